/*
 * Checks saving, loading and downloading, and above all what is reported when they fail. The
 * loading routines answer through a callback, so Await runs one to its end and returns its single
 * value and status. UrlOf puts bytes behind a local address for the downloads to fetch. Saves go
 * through Note and are compared with what is read back and with the log.
 */
#include "quillkit/file_extend.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/render/picture.h"
#include "quillkit/file_utils.h"
#include "support/engine_test.h"
#include "support/local_server.h"

using namespace engine;

namespace {

// Serves both formats: saves use FromBytes and ToBytes, while JSON downloads fill it through
// Describe.
struct Note {
  std::string text;

  static Note FromBytes(std::string_view bytes) { return {std::string(bytes)}; }
  std::string ToBytes() const { return text; }
  void Describe(Fields& fields) { fields("text", text); }
};

class Files : public EngineTest {
 protected:
  template <class T>
  using Outcome = std::pair<Asset<T>, FileStatus>;

  // Runs one of the loading routines until it has reported.
  template <class T>
  Outcome<T> Await(Routine (*load)(FileExtend::Result<T>, std::string), const std::string& source) {
    std::vector<Outcome<T>> reports;
    const auto note = [&](Asset<T> value, FileStatus status) { reports.emplace_back(value, status); };
    const RoutineHandle routine = Make<FileExtend>().StartRoutine(load(note, source));
    // The callback refers to the local list of reports, so the routine has to end before Await
    // returns.
    EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 10));
    EXPECT_EQ(reports.size(), 1u);
    // Throws if nothing was reported, which ends the test here.
    return reports.at(0);
  }

  std::string UrlOf(std::string_view bytes) {
    // One file serves all calls, so an address has to be fetched before the next one is asked for.
    ReplaceFile(options.dataDir / "download", bytes);
    return FileUrl(options.dataDir / "download");
  }
};

TEST_F(Files, ASaveReplacesTheOldFileWholeOrNotAtAll) {
  FileExtend::SaveData("Note", Note{"a long first note"});
  // Shorter than the first note, so any remainder of the old file would show.
  FileExtend::SaveData("Note", Note{"short"});
  // Takes the temporary file's name with what cannot be removed, so that writing fails.
  create_directories(options.dataDir / ".Note.gd.tmp/in the way");
  FileExtend::SaveData("Note", Note{"lost"});
  EXPECT_EQ(Logged("[SaveData] Exception: Note "), 1);
  EXPECT_EQ(FileExtend::LoadData<Note>("Note").value().text, "short");
}

TEST_F(Files, AResourceIsDeliveredOnlyAsWhatItIs) {
  EXPECT_TRUE(Await(FileExtend::DOLoadRes<AudioClip>, "Sounds/sfx_click").first);
  EXPECT_EQ(Await(FileExtend::DOLoadRes<AudioClip>, "Sounds/none").second, FileStatus::NotFound);
  // The resource exists but is JSON and no sound, which gives Fail, while a missing one gives
  // NotFound. Asked for as plain bytes, the same resource is delivered.
  EXPECT_EQ(Await(FileExtend::DOLoadRes<AudioClip>, "en-UK").second, FileStatus::Fail);
  EXPECT_EQ(Await(FileExtend::DOLoadRes<int>, "en-UK").second, FileStatus::Fail);
  EXPECT_THAT(Await(FileExtend::DOLoadRes<FileExtend::Bytes>, "en-UK").first,
              testing::Pointee(testing::ElementsAreArray(ReadFile(options.contentDir / "resources/en-UK.json"))));
}

TEST_F(Files, ADownloadEndsWithItsValueOrWithWhyNot) {
  const Asset<Picture> picture = Await(FileExtend::DOLoadTexture, UrlOf(Bitmap(3, 2).EncodePng())).first;
  EXPECT_TRUE(picture && picture->Size() == Vec2(3, 2));
  EXPECT_EQ(Await(FileExtend::DOLoadTexture, UrlOf("no picture")).second, FileStatus::Fail);

  const Asset<Note> note = Await(FileExtend::DODownloadJson<Note>, UrlOf(R"({"text": "hi"})")).first;
  EXPECT_TRUE(note && note->text == "hi");
  EXPECT_EQ(Await(FileExtend::DODownloadJson<Note>, UrlOf("")).second, FileStatus::Fail);
  // Text that arrives but cannot be parsed is told apart from a failed download.
  EXPECT_EQ(Await(FileExtend::DODownloadJson<Note>, UrlOf("{")).second, FileStatus::Exception);
}

TEST_F(Files, AStalledTextureTimesOutOnGameTime) {
  const LocalServer silent("");
  Time::SetScale(10);
  EXPECT_EQ(Await(FileExtend::DOLoadTexture, silent.Url()).second, FileStatus::TimeOut);
  // The limit is 5 seconds of game time, about half a real second at this scale. The tolerance
  // leaves room for frames that are ten times as long.
  EXPECT_NEAR(Time::Now(), 5, 0.4);
}

TEST_F(Files, NamesComeFromTheEndOfAPath) {
  // The name starts after the last slash and ends at its first dot, so the dot in the folder does
  // not matter. Each run of spaces and hyphens inside becomes one underscore, and those at the
  // ends are dropped.
  EXPECT_EQ(FileUtils::GetIdByPath("a.b/ One - two-three four .tar.gz"), "One_two_three_four");
  EXPECT_EQ(FileUtils::GetNameByPath("a.b/plain"), "");
  EXPECT_EQ(FileExtend::HideUrl("https://host/a/b/c.png"), "a/b/c.png");
  EXPECT_EQ(FileExtend::HideUrl("a/b"), "");
}

TEST_F(Files, ASaveThatCanBeNeitherReadNorMovedAsideIsNotWrittenOver) {
  struct Unreadable {
    static Unreadable FromBytes(std::string_view) { throw std::runtime_error("damaged"); }
  };
  // Short enough to be saved under, but too long to take the ending of a file that is moved aside.
  const std::string name(243, 'n');
  // The temporary name adds a dot, ".gd" and ".tmp" to the 243 letters. That makes 251, within the
  // usual limit of 255 for a file name.
  FileExtend::SaveData(name, Note{"precious"});
  // A save that cannot be read would be moved aside, but here it has to stay where it is. The next
  // save must then give up, or it would destroy the only copy.
  EXPECT_FALSE(FileExtend::LoadData<Unreadable>(name));
  FileExtend::SaveData(name, Note{"fresh"});
  EXPECT_EQ(Logged("[SaveData] Exception: "), 1);
  EXPECT_EQ(ReadFile(FileExtend::FileNameToPath(name + ".gd")), "precious");
}

}  // namespace
