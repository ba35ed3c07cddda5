/*
 * Saves pass through `SavePath`, so writing, reading and saving along with the preferences agree
 * on one file and one size limit. The templates in the header supply the conversion to and from
 * bytes, and the functions here do the file work and turn exceptions into log lines. Downloads are
 * routines that poll a request once a frame and then hand their outcome to a callback.
 */
#include "quillkit/file_extend.h"

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr float kLongestStall = 5;

// No save is larger; a file that is must be something else.
constexpr std::size_t kLargestSave = 16 << 20;

fs::path SavePath(const std::string& fileName) { return FileExtend::FileNameToPath(fileName + ".gd"); }

void KeptAs(const fs::path& aside) { Log::Warning("[LoadData] The unreadable file is kept as {}", aside.string()); }

// Whatever the reason it could not be read, the file may be the player's, so it is never written over. One that
// cannot be moved now is moved before the next save is written.
void KeepUnreadable(const fs::path& path, const std::string& fileName) {
  // This runs while another failure is being handled, so its own exceptions are caught too and
  // loading simply yields nothing.
  try {
    if (const std::optional<fs::path> aside = MoveAside(path)) KeptAs(*aside);
  } catch (const std::exception& error) {
    Log::Error("[LoadData]: Exception: {} {}", fileName, error.what());
  }
}

Asset<Picture> PictureIn(const HttpResponse& response, const std::string& url) {
  // A failed request is thrown as an exception so that it shares the log line and null result of a
  // picture that cannot be decoded.
  try {
    if (!response.error.empty()) throw std::runtime_error(response.error);
    // Decoded on the decoding threads, as a picture of the content is.
    const Asset<Picture> picture = Picture::FromEncoded(response.body, std::filesystem::path(url).stem().string(), url);
    Log::Info("[FileHelper] DOLoadTexture:  {}", url);
    return picture;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

}  // namespace

fs::path FileExtend::FileNameToPath(const std::string& fileName) {
  return Application::Current().DataFolder() / fileName;
}

void FileExtend::WriteSave(const std::string& fileName, const std::function<std::string()>& serialize) {
  const fs::path path = SavePath(fileName);
  // `serialize` runs inside the block and before the file is replaced, so if it throws, the old
  // save is untouched.
  try {
    // Checked before the write, since afterwards the file would exist either way. The log line
    // carries a time only when an earlier save was replaced.
    const std::string replacedAt = fs::exists(path) ? " " + DateTime::Now().ToString() : "";
    // What the reader would refuse is not written: the old file stays.
    if (const auto aside = ReplaceFile(path, serialize(), kLargestSave)) KeptAs(*aside);
    Log::Info("[SaveData] Done: {}{}\n{}", fileName, replacedAt, path.string());
  } catch (const std::exception& error) {
    Log::Error("[SaveData] Exception: {} {}", fileName, error.what());
  }
}

void FileExtend::TieToPreferences(const std::string& fileName, std::function<std::optional<std::string>()> bytes) {
  const fs::path path = SavePath(fileName);
  // The callback is called at later saves, so it holds its own copies of the name and path. A file
  // moved aside is reported even when the save itself failed.
  const auto report = [fileName, path](const std::optional<fs::path>& keptAs, const char* failure) {
    if (keptAs) KeptAs(*keptAs);
    if (failure) return Log::Error("[SaveData] Exception: {} {}", fileName, failure);
    Log::Info("[SaveData] Done: {}\n{}", fileName, path.string());
  };
  Preferences::Accompany({path.filename().string(), kLargestSave, std::move(bytes), report});
}

void FileExtend::ReadSave(const std::string& fileName, const std::function<void(std::string_view)>& deserialize) {
  const fs::path path = SavePath(fileName);
  try {
    const std::optional<std::string> bytes = ReadFileIfAny(path, kLargestSave);
    // A missing save, as on a first run, is only a warning, and nothing is moved aside.
    if (!bytes) return Log::Warning("[LoadData] Error {} NOT found", fileName);
    // An exception from parsing is treated like one from reading: the file counts as unreadable
    // and is set aside below.
    deserialize(*bytes);
    Log::Info("[LoadData] Done: {}", fileName);
  } catch (const std::exception& error) {
    Log::Error("[LoadData]: Exception: {} {}", fileName, error.what());
    KeepUnreadable(path, fileName);
  }
}

void FileExtend::Delete(const fs::path& path) {
  std::error_code error;
  // Removing a file that does not exist is not an error here, so it passes without a log line.
  fs::remove(path, error);
  if (error) Log::Error("[WWWWHeper] + Delete: {}", error.message());
}

void FileExtend::Save(const std::function<void(FileStatus)>& status, const fs::path& path, std::string_view fileBytes) {
  const std::string shownPath = ReplaceAll(path.string(), "/", "\\");
  FileStatus outcome = FileStatus::Success;
  try {
    // A bare file name has no parent folder to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    ReplaceFile(path, fileBytes);
    Log::Info("Saved Data to: {}", shownPath);
  } catch (const std::exception& error) {
    Log::Warning("Failed To Save Data to: {}", shownPath);
    Log::Warning("Error: {}", error.what());
    // Errors from the file system derive from `system_error` and are reported as `NotFound`,
    // whatever their cause; other exceptions give `Fail`.
    outcome = dynamic_cast<const std::system_error*>(&error) ? FileStatus::NotFound : FileStatus::Fail;
  }
  CallIfSet(status, outcome);
}

void FileExtend::WriteJson(const std::string& json, const fs::path& path) {
  try {
    ReplaceFile(path, IndentJson(json));
    Log::Info("File created: {}", path.string());
  } catch (const std::exception& error) {
    Log::Error("[FileHelper] SaveItemJson: {}", error.what());
  }
}

// The URL and callback are taken by value because the routine goes on after the call that started
// it.
Routine FileExtend::DOLoadTexture(Result<Picture> result, std::string url) {
  HttpRequest request(url);
  float progress = 0;
  float stall = 0;
  while (!request.IsDone()) {
    // Stores the new progress and keeps the previous one for comparison.
    const float before = std::exchange(progress, request.Progress());
    // Any change resets the stall. With progress stuck at 0.4 and frames of 0.5 s, the tenth such
    // frame reaches 5 and gives up. Waiting for the first byte counts as well, since progress
    // starts at 0.
    stall = progress == before ? stall + Time::Delta() : 0;
    if (stall >= kLongestStall) {
      Log::Error("[FileHelper] DOLoadTexture: {} TimeOut", url);
      request.Abort();
      CallIfSet(result, nullptr, FileStatus::TimeOut);
      // Leaving here keeps the callback from being called a second time below.
      co_return;
    }
    // Sent only while the request is running, so completion is learnt from the callback, not from
    // a final 1.
    OnProcessChanged(progress);
    co_await NextFrame();
  }
  const Asset<Picture> picture = PictureIn(request.Response(), url);
  CallIfSet(result, picture, picture ? FileStatus::Success : FileStatus::Fail);
}

// A picture serves as both texture and sprite.
Routine FileExtend::DOLoadSprite(std::string url, std::function<void(Asset<Picture>)> result) {
  // The status is dropped, so a null picture is the caller's only sign of failure.
  const auto handOver = [result = std::move(result)](Asset<Picture> picture, FileStatus) {
    CallIfSet(result, picture);
  };
  return DOLoadTexture(handOver, std::move(url));
}

bool FileExtend::IsConnected() { return Device::IsOnline(); }

std::string FileExtend::NetworkType() {
  switch (Device::NetworkReachability()) {
    case Reachability::CarrierDataNetwork:
      return "Mobile";
    case Reachability::LocalAreaNetwork:
      return "Wifi";
    default:
      return "Unknow";
  }
}

std::string FileExtend::HideUrl(const std::string& url) {
  const std::vector<std::string> parts = Split(url, '/');
  // "a/b/c/d.png" gives "b/c/d.png", while "c/d.png" has too few parts and gives an empty string.
  if (parts.size() < 3) return "";
  return fmt::format("{}/{}/{}", parts.end()[-3], parts.end()[-2], parts.back());
}
