#include "engine/ui/canvas.h"
#include "journeys/menus_journey.h"

using namespace engine;

namespace {

class Layers : public MenusJourney {
 protected:
  // Where the object is painted among the overlays: in the turn of the canvas that holds it.
  std::pair<int, int> TurnOf(const std::string& name) {
    return Named(name).GetComponentInParent<Canvas>()->DrawOrder();
  }
};

TEST_F(Layers, TheFullScreenAdvertLiesOverEverythingAndTheJoystickOverTheBanner) {
  OpenMainScreen();
  AwaitText("Fizzwhistle Soda");

  const auto page = TurnOf("AdPage");
  for (const Overlay* overlay : Roster<Overlay>::All()) {
    if (overlay != Named("AdPage").GetComponentInParent<Canvas>().Get()) {
      EXPECT_LT(overlay->DrawOrder(), page) << overlay->Name();
    }
  }
  // Above, below.
  for (const auto& [upper, lower] : {std::pair("AdPage", "NoticeBar"),
                                     {"AdPage", "FlyingCoins"},
                                     {"Joystick", "AdBanner"},
                                     {"AdBanner", "CoinCounter"},
                                     {"Splash", "Joystick"},
                                     {"LoadingScreen", "Joystick"},
                                     {"NoticeBar", "FlyingCoins"}}) {
    EXPECT_GT(TurnOf(upper), TurnOf(lower)) << upper << " over " << lower;
  }
}

}  // namespace
