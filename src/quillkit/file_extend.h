#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/platform/http.h"
#include "engine/prelude.h"

namespace engine {
class Picture;
}

NAMED_ENUM(FileStatus, Fail = -1, Download, Success, TimeOut, NoInternet, NotFound, Exception);

using ProcessChangedDelegate = Delegate<float>;

// Save files, packed resources and downloads. No failure is thrown: it is logged or reported. Each routine reports
// exactly once, at its end.
class FileExtend final : public engine::Component {
 public:
  // The value is null unless the status is `Success`.
  template <class T>
  using Result = std::function<void(Asset<T>, FileStatus)>;
  using Bytes = std::vector<std::uint8_t>;

  // The progress of a texture download, from 0 to 1.
  static inline Static<ProcessChangedDelegate> OnProcessChanged;

  // Writes `data.ToBytes()` to "<fileName>.gd". A failure leaves the old file whole.
  template <class T>
  static void SaveData(const std::string& fileName, const T& data) {
    WriteSave(fileName, [&] { return data.ToBytes(); });
  }
  // Saves "<fileName>.gd" with the preferences from now on, as one save: each save of them writes `record()->ToBytes()`
  // there too, unless `record` gives null. Reads the preferences first, which finishes a save that a kill cut short.
  template <class T>
  static void SaveWithPreferences(const std::string& fileName, std::function<const T*()> record) {
    TieToPreferences(fileName, [record = std::move(record)]() -> std::optional<std::string> {
      const T* data = record();
      return data ? std::optional(data->ToBytes()) : std::nullopt;
    });
  }
  // Reads it back with `T::FromBytes`. A file that cannot be read is moved out of the next save's way.
  template <class T>
  static std::optional<T> LoadData(const std::string& fileName) {
    std::optional<T> data;
    ReadSave(fileName, [&](std::string_view bytes) { data = T::FromBytes(bytes); });
    return data;
  }

  // The file's place in the data folder.
  static std::filesystem::path FileNameToPath(const std::string& fileName);
  static void Delete(const std::filesystem::path& path);
  static void DeleteData(const std::string& fileName) { Delete(fileName); }
  static void Save(const std::function<void(FileStatus)>& status, const std::filesystem::path& path,
                   std::string_view fileBytes);
  template <class T>
  static void SaveItemJson(T& data, const std::filesystem::path& path) {
    WriteJson(engine::ToJson(data), path);
  }

  // `T` is a kind of resource, or `std::string` or `Bytes` for the contents of a text resource.
  template <class T>
  static engine::Routine DOLoadRes(Result<T> result, std::string fileName);
  // Gives up after 5 s of game time without progress.
  static engine::Routine DOLoadTexture(Result<engine::Picture> result, std::string url);
  static engine::Routine DOLoadSprite(std::string url, std::function<void(Asset<engine::Picture>)> result);
  template <class T>
  static engine::Routine DODownloadJson(Result<T> result, std::string url);

  static bool IsConnected();
  static std::string NetworkType();
  // The last three parts of a URL.
  static std::string HideUrl(const std::string& url);

 private:
  template <class T>
  struct Outcome {
    Asset<T> value;
    FileStatus status;
  };

  static void WriteSave(const std::string& fileName, const std::function<std::string()>& serialize);
  static void TieToPreferences(const std::string& fileName, std::function<std::optional<std::string>()> bytes);
  static void ReadSave(const std::string& fileName, const std::function<void(std::string_view)>& deserialize);
  static void WriteJson(const std::string& json, const std::filesystem::path& path);

  template <class T>
  static Outcome<T> LoadResource(const std::string& fileName);
  template <class T>
  static Outcome<T> ParseJson(const engine::HttpResponse& response, const std::string& url);
};

template <class T>
engine::Routine FileExtend::DOLoadRes(Result<T> result, std::string fileName) {
  co_await engine::NextFrame();
  const Outcome<T> outcome = LoadResource<T>(fileName);
  engine::CallIfSet(result, outcome.value, outcome.status);
}

template <class T>
FileExtend::Outcome<T> FileExtend::LoadResource(const std::string& fileName) {
  using engine::Resources;
  try {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>) {
      if (const auto asset = Resources::Load<engine::TextAsset>(fileName))
        return {std::make_shared<T>(asset->text.begin(), asset->text.end()), FileStatus::Success};
    } else if constexpr (engine::FileAsset<T>) {
      if (const auto asset = Resources::Load<T>(fileName)) return {asset, FileStatus::Success};
    } else {
      return {nullptr, FileStatus::Fail};
    }
    return {nullptr, Resources::Exists(fileName) ? FileStatus::Fail : FileStatus::NotFound};
  } catch (const std::exception& error) {
    engine::Log::Error("[FileHelper] DOLoadRes: {}", error.what());
    return {nullptr, FileStatus::Fail};
  }
}

template <class T>
engine::Routine FileExtend::DODownloadJson(Result<T> result, std::string url) {
  const engine::HttpRequest request(url);
  while (!request.IsDone()) co_await engine::NextFrame();
  const Outcome<T> outcome = ParseJson<T>(request.Response(), url);
  engine::CallIfSet(result, outcome.value, outcome.status);
}

template <class T>
FileExtend::Outcome<T> FileExtend::ParseJson(const engine::HttpResponse& response, const std::string& url) {
  if (!response.error.empty() || response.body.empty()) return {nullptr, FileStatus::Fail};
  try {
    return {std::make_shared<T>(engine::FromJson<T>(response.body, url)), FileStatus::Success};
  } catch (const std::exception& error) {
    engine::Log::Error("[FileHelper] DODownloadJson: {}", error.what());
    return {nullptr, FileStatus::Exception};
  }
}
