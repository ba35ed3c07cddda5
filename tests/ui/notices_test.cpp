/*
 * Drives the toast bar and the message box on a bare canvas, in simulated time, and judges them by
 * what can be read and pressed. The fixture collects the names of the sounds and the answers given
 * in two strings, so a single comparison checks which ones came and in what order. The "Below"
 * button lies under the notices: a tap that reaches it shows that nothing blocks touches.
 */
#include "engine/audio/audio.h"
#include "support/canvas_test.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"

using namespace engine;
using enum UIAnimStatus;

namespace {

class Notices : public CanvasTest {
 protected:
  void SetUp() override {
    Start();
    LoadOnCanvas(R"({"template": "managers/audio"}, {"template": "ui/widgets/button", "name": "Below"},
                    {"template": "ui/notice_bar"}, {"template": "ui/message_box"})");
    Audio::onPlayed.Add(&Named("Audio"), [this](const AudioClip& clip) { sounds += clip.name + " "; });
  }

  // Waits long enough for the box to finish opening, so a test that follows starts from a settled
  // box.
  void Ask(const std::string& cancel = "No", bool canGoBack = true) {
    PopupMes::Show(
        "Title", "Sure?", "Yes", [this] { answers += "yes "; }, cancel, [this] { answers += "no "; }, canGoBack);
    RunSeconds(0.4);
  }

  std::string sounds;
  std::string answers;
};

TEST_F(Notices, TheNewestMessageStaysItsOwnGameTime) {
  UIToast::ShowError("First");
  RunSeconds(1);
  EXPECT_TRUE(Reads("First"));
  UIToast::ShowNotice("  Second ");
  RunSeconds(1);
  EXPECT_TRUE(Reads("Second"));

  // The bar already carries this text, as the spaces around the earlier "Second" do not count. The
  // call is logged as a return, yet it still sounds: three calls, three clips.
  UIToast::ShowNotice("Second");
  EXPECT_EQ(Logged("Sample mes... return"), 1);
  EXPECT_EQ(sounds, "sfx_error sfx_notice sfx_notice ");
  // Ten seconds at scale 0 must take nothing off the notice's stay. Counted from the repeated
  // call, it is still up after 2.9 seconds of game time and gone after 3.3.
  Time::SetScale(0);
  RunSeconds(10);
  Time::SetScale(1);
  RunSeconds(2.9);
  EXPECT_TRUE(Reads("Second"));
  RunSeconds(0.4);
  EXPECT_EQ(UIToast::Status(), IsHide);
  EXPECT_FALSE(Reads("Second"));
}

TEST_F(Notices, OnlyALoadingNoticeBlocksTouches) {
  UIToast::ShowLoading("Wait", 30);
  RunSeconds(0.5);
  // Close() does not lift a loading notice here: half a second later it still blocks, until an
  // ordinary notice replaces it. Its own "CloseNotice" button, tapped below, does hide it.
  UIToast::instance->Close();
  RunSeconds(0.5);
  EXPECT_FALSE(TryTap("Below"));
  UIToast::ShowNotice("Done");
  EXPECT_TRUE(TryTap("Below"));

  UIToast::ShowLoading("Wait", 30);
  RunSeconds(0.5);
  ASSERT_TRUE(TryTap("CloseNotice"));
  RunSeconds(0.3);
  EXPECT_EQ(UIToast::Status(), IsHide);
  EXPECT_TRUE(TryTap("Below"));
}

TEST_F(Notices, AMessageThatMeetsTheBarLeavingIsShown) {
  // The first pass repeats the text that the leaving bar still carries, which must not be dropped
  // as a duplicate. The second brings a new one.
  for (const char* next : {"First", "Second"}) {
    UIToast::ShowNotice("First");
    RunSeconds(3.07);
    UIToast::ShowNotice(next);
    RunSeconds(1);
    EXPECT_TRUE(Reads(next));
    RunSeconds(3);
  }
}

TEST_F(Notices, ANoticeThatEndsAtOnceLeavesTheBarUsable) {
  // With a stay of 0 the end is due while the bar is still arriving. It must settle as hidden and
  // take the next notice.
  UIToast::ShowLoading("Gone", 0);
  RunSeconds(1);
  EXPECT_EQ(UIToast::Status(), IsHide);
  EXPECT_TRUE(TryTap("Below"));
  UIToast::ShowNotice("Next");
  RunSeconds(1);
  EXPECT_TRUE(Reads("Next"));
}

TEST_F(Notices, TheFirstAnswerRunsOnceTheBoxHasHidden) {
  Ask();
  EXPECT_FALSE(TryTap("Below"));
  // Both buttons still take a tap, but the first answer stands: one click sounds, and "no "
  // arrives after the hiding, not at the tap.
  ASSERT_TRUE(TryTap("CancelButton"));
  ASSERT_TRUE(TryTap("ConfirmButton"));
  EXPECT_EQ(answers, "");
  RunSeconds(0.3);
  EXPECT_EQ(answers, "no ");
  EXPECT_EQ(sounds, "sfx_popup sfx_click ");

  // An empty cancel text leaves no cancel button to press.
  Ask("");
  EXPECT_FALSE(TryTap("CancelButton"));
  ASSERT_TRUE(TryTap("ConfirmButton"));
  RunSeconds(0.3);
  EXPECT_EQ(answers, "no yes ");
}

TEST_F(Notices, TheBackKeyClosesTheBoxWithoutAnAnswerIfAllowed) {
  // The refused back key leaves the box open, so the second call meets a box that is still up, and
  // the key must then close it.
  for (const bool canGoBack : {false, true}) {
    Ask("No", canGoBack);
    Input::PressKey(Key::Back);
    RunSeconds(0.3);
    EXPECT_EQ(PopupMes::Status(), canGoBack ? IsHide : IsShow);
  }
  EXPECT_EQ(answers, "");
}

TEST_F(Notices, AnAnswerMayOpenTheBoxAgain) {
  // "Dropped" arrives while "One" is opening and is ignored. "Two" is asked for from the answer
  // itself, which runs once the box has hidden, so it is accepted.
  PopupMes::Show("One", "", "Yes", [] { PopupMes::Show("Two", "", "Yes"); });
  PopupMes::Show("Dropped", "", "Yes");
  RunSeconds(0.4);
  EXPECT_TRUE(Reads("One"));
  ASSERT_TRUE(TryTap("ConfirmButton"));
  RunSeconds(1);
  EXPECT_TRUE(Reads("Two"));
}

TEST_F(Notices, ADoubleTapOnAnOpeningBoxAnswersItOnce) {
  PopupMes::Show(
      "One", "", "Yes", [] { PopupMes::Show("Two", "", "Yes"); }, "No", [this] { answers += "no "; });
  // At 0.15 seconds the box is still opening. Confirm's answer opens "Two", and the empty
  // `answers` proves that the cancel tap after it did not count.
  RunSeconds(0.15);
  ASSERT_TRUE(TryTap("ConfirmButton") && TryTap("CancelButton"));
  RunSeconds(2);
  EXPECT_EQ(answers, "");
  EXPECT_TRUE(Reads("Two"));
}

}  // namespace
