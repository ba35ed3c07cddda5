#include "engine/platform/http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/owned.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 8;
constexpr long kLongestSilenceSeconds = 60;
constexpr int kPollMilliseconds = 1000;
// Where progress stands at one half when the server tells no size.
constexpr double kGuessedHalfSize = 256 << 10;
constexpr double kLongestAbortSeconds = 0.25;
constexpr const char* kAborted = "The request was aborted";
constexpr const char* kTooLarge = "The response is too large";

// What the worker touches. It outlives the request when an abort cannot wait for the worker to finish.
class Work {
 public:
  explicit Work(std::function<void(std::string_view)> onPiece) : onPiece(std::move(onPiece)) {
    if (!easy || !multi) throw std::runtime_error("An HTTP request could not be made");
  }

  void Configure(const std::string& url) {
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise aborting would wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Work::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  }

  // Whatever the worker throws ends as a failed response rather than the program.
  HttpResponse Run(const std::optional<std::string>& filePath) {
    try {
      return filePath ? Read(*filePath) : Perform();
    } catch (const std::exception& error) {
      return {0, "", error.what()};
    } catch (...) {
      return {0, "", "The request failed"};
    }
  }

  void Abort() {
    isAborted = true;
    curl_multi_wakeup(multi.get());
  }

  std::atomic<float> progress = 0;

 private:
  HttpResponse Perform() {
    curl_multi_add_handle(multi.get(), easy.get());
    const CURLcode result = RunToEnd();
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy.get());

    if (failure) std::rethrow_exception(failure);
    if (result != CURLE_OK) {
      const char* error = result == CURLE_WRITE_ERROR ? kTooLarge : curl_easy_strerror(result);
      return {static_cast<int>(status), "", isAborted ? kAborted : error};
    }
    progress = 1;
    return {static_cast<int>(status), std::move(body), status >= 400 ? fmt::format("HTTP status {}", status) : ""};
  }

  // Read here rather than by the library, which would open whatever stands at the name by then: a pipe swapped in
  // for the file would block the worker where no abort reaches it.
  HttpResponse Read(const std::string& path) {
    try {
      body = ReadFile(path, kLargestBody);
    } catch (const std::system_error& error) {
      if (error.code() == std::errc::invalid_argument) return {0, "", path + " is no regular file"};
      if (error.code() == std::errc::file_too_large) return {0, "", kTooLarge};
      return {0, "", curl_easy_strerror(CURLE_FILE_COULDNT_READ_FILE)};
    }
    if (isAborted) return {0, "", kAborted};
    if (onPiece) onPiece(body);
    progress = 1;
    return {0, std::move(body), ""};
  }

  // Taking fewer bytes than are offered ends the transfer. Nothing may be thrown through the library's frames: what
  // is thrown here is thrown again once the library is out of the way.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Work& self = *static_cast<Work*>(context);
    try {
      return self.Keep({bytes, count});
    } catch (...) {
      self.failure = std::current_exception();
      return 0;
    }
  }

  std::size_t Keep(std::string_view piece) {
    if (isAborted || body.size() + piece.size() > kLargestBody) return 0;
    if (onPiece) onPiece(piece);
    body.append(piece);
    curl_off_t total = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto received = static_cast<double>(body.size());
    const double expected = total > 0 ? static_cast<double>(total) : received + kGuessedHalfSize;
    progress = static_cast<float>(std::min(received / expected, 1.0));
    return piece.size();
  }

  CURLcode RunToEnd() {
    while (!isAborted) {
      int count = 0;
      if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      if (const CURLMsg* end = curl_multi_info_read(multi.get(), &count)) return end->data.result;
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  // The first handle sets up the library, which is why handles are made on the main thread.
  const Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  const Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  const std::function<void(std::string_view)> onPiece;
  std::atomic<bool> isAborted = false;
  // Only the worker touches these.
  std::string body;
  std::exception_ptr failure;
};

std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  const Owned<char, curl_free> owned(text);
  return std::string(text);
}

// The decoded path of a file URL. Nothing when the URL is no file's.
std::optional<std::string> FilePath(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  if (UrlPart(parts.get(), CURLUPART_SCHEME, 0) != "file") return std::nullopt;
  // A path that does not decode, such as one with a %00 in it, names no file.
  return UrlPart(parts.get(), CURLUPART_PATH, CURLU_URLDECODE).value_or("");
}

}  // namespace

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& url, std::function<void(std::string_view)> onPiece)
      : work(std::make_shared<Work>(std::move(onPiece))) {
    std::optional<std::string> filePath = FilePath(url);
    if (Device::IsForcedOffline() && !filePath) {
      response = HttpResponse{0, "", "The device is offline"};
      return;
    }
    if (!filePath) work->Configure(url);
    std::promise<HttpResponse> promise;
    answer = promise.get_future();
    std::thread([work = work, filePath = std::move(filePath), promise = std::move(promise)]() mutable {
      promise.set_value(work->Run(filePath));
    }).detach();
  }

  ~Transfer() { Abort(); }

  // A worker stuck in the system is left to end on its own: quitting must not wait on it.
  void Abort() {
    if (!answer.valid()) return;
    work->Abort();
    if (!WaitFor(kLongestAbortSeconds)) response = HttpResponse{0, "", kAborted};
    answer = {};
  }

  bool WaitFor(double seconds) {
    if (answer.valid() && answer.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) {
      response = answer.get();
    }
    return response.has_value();
  }

  float Progress() const { return work->progress; }

  std::optional<HttpResponse> response;

 private:
  const std::shared_ptr<Work> work;
  std::future<HttpResponse> answer;
};

HttpRequest::HttpRequest(const std::string& url, std::function<void(std::string_view)> onPiece)
    : transfer(std::make_unique<Transfer>(url, std::move(onPiece))) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
  return transfer->WaitFor(Application::Current().GetOptions().headless ? Application::kSimulatedFrame : 0);
}

float HttpRequest::Progress() const { return transfer->Progress(); }

const HttpResponse& HttpRequest::Response() const { return transfer->response.value(); }

void HttpRequest::Abort() { transfer->Abort(); }

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                         (letter >= '0' && letter <= '9') || Contains("-._~", {&letter, 1});
    escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  }
  return escaped;
}

std::string FileUrl(const std::filesystem::path& path) {
  return "file://" + ReplaceAll(EscapeUrl(std::filesystem::absolute(path).string()), "%2F", "/");
}

}  // namespace engine
