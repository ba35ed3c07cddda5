#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
  // 0 for a file, and when no server answered.
  int status = 0;
  std::string body;
  // Empty on success. A status of 400 or more is an error too.
  std::string error;
};

// A GET of an http, https or file URL, running on a thread of its own from construction. Destruction aborts it.
//   HttpRequest request(url);
//   while (!request.IsDone()) co_await NextFrame();
class HttpRequest {
 public:
  // `onPiece` sees every piece of the body on the worker, as it arrives; what it throws fails the request.
  explicit HttpRequest(const std::string& url, std::function<void(std::string_view)> onPiece = {});
  ~HttpRequest();

  // When headless, this waits for up to a frame's length, so that the simulated clock does not outrun the network.
  bool IsDone() const;
  // From 0 to 1. It moves with every piece that arrives, even when the server tells no size.
  float Progress() const;
  // Throws until the request is done.
  const HttpResponse& Response() const;

  // Ends the request with an error, at once, whatever the server does.
  void Abort();

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer;
};

// Writes every byte but letters, digits and "-._~" as %XX.
std::string EscapeUrl(std::string_view text);

std::string FileUrl(const std::filesystem::path& path);

}  // namespace engine
