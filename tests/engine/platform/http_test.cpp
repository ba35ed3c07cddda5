/*
 * Runs HTTP and file requests against small local servers and a data folder and checks their
 * outcome. A request works on a thread of its own while the test runs frames and polls IsDone,
 * then reads the response. Failures of every kind are reported in the error text with an empty
 * body. Several tests hold or mislead the worker to show that the main thread does not wait for it
 * longer than a short limit.
 */
#include "engine/platform/http.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <new>
#include <thread>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"
#include "support/hostile_disk.h"
#include "support/local_server.h"

using namespace engine;

namespace {

class Http : public EngineTest {
 protected:
  // Waits up to ten seconds; a request that is still not done fails the expectation.
  HttpResponse Get(const std::string& url) {
    HttpRequest request(url);
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }, 10));
    return request.Response();
  }

  std::string LocalFile() {
    // The space and the '#' have to be escaped in the URL, since a bare '#' would start a fragment
    // and cut the name short.
    const std::filesystem::path file = app->DataFolder() / "a shot #1.png";
    ReplaceFile(file, "pixels");
    return FileUrl(file);
  }
};

TEST_F(Http, FetchesFromServersThroughRedirectsAndFromFiles) {
  const LocalServer server(LocalServer::Reply(200, "hello"));
  const LocalServer moved(LocalServer::Reply(302, "", "Location: " + server.Url() + "\r\n"));
  const HttpResponse response = Get(moved.Url());
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "hello");
  EXPECT_EQ(Get(LocalFile()).body, "pixels");
}

TEST_F(Http, EveryFailureIsAnErrorAndNoServerCanPointAtAFile) {
  const LocalServer missing(LocalServer::Reply(404, ""));
  // The redirect points at a file that does exist, so following it would show up as a body of
  // "pixels".
  const LocalServer thief(LocalServer::Reply(302, "", "Location: " + LocalFile() + "\r\n"));
  const std::string urls[] = {missing.Url(), thief.Url(), LocalFile() + "x", "ftp://127.0.0.1/", ""};
  for (const std::string& url : urls) {
    const HttpResponse response = Get(url);
    EXPECT_NE(response.error, "") << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Http, OfflineReachesFilesButNoServer) {
  const LocalServer server(LocalServer::Reply(200, "hello"));
  options.offline = true;
  // The option is set after the fixture has started, so the app is started again with it.
  Restart();
  EXPECT_FALSE(Device::IsOnline());
  EXPECT_NE(Get(server.Url()).error, "");
  EXPECT_EQ(Get(LocalFile()).body, "pixels");
}

TEST_F(Http, AStalledDownloadShowsItsProgressAndAbortsAtOnce) {
  // The reply promises 8 bytes and sends 2, so progress stays at 2 / 8 = 0.25 and the request
  // cannot finish.
  const LocalServer server("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
  HttpRequest request(server.Url());
  EXPECT_TRUE(RunUntil([&] { return !request.IsDone() && request.Progress() == 0.25f; }, 10));

  const auto start = std::chrono::steady_clock::now();
  request.Abort();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800));
  EXPECT_NE(request.Response().error, "");
}

TEST_F(Http, AWorkerThatIsHeldIsLeftAfterAQuarterOfASecond) {
  const LocalServer server("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
  // Each worker is held in its first piece until the test ends, or long enough for a longer wait to fail the test.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const auto held = std::make_shared<std::atomic<int>>(0);
  // Captures by value: a worker left behind may still use the future and the counter after its
  // request is gone.
  const auto hold = [released, held](std::string_view) {
    ++*held;
    released.wait_for(std::chrono::seconds(10));
  };
  for (const bool isDestroyed : {false, true}) {
    auto request = std::make_unique<HttpRequest>(server.Url(), hold);
    const int before = *held;
    ASSERT_TRUE(RunUntil([&] { return !request->IsDone() && *held > before; }, 10));

    const auto start = std::chrono::steady_clock::now();
    // Destroying a request without aborting it first has to give up on the worker just as quickly.
    if (isDestroyed) {
      request.reset();
    } else {
      request->Abort();
      EXPECT_EQ(request->Response().error, "The request was aborted");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700))
        << (isDestroyed ? "destroyed" : "aborted");
  }
  // Lets the abandoned workers finish now instead of waiting out their ten seconds.
  release.set_value();
}

TEST_F(Http, WhatTheWorkerThrowsFailsTheRequest) {
  const LocalServer server(LocalServer::Reply(200, "hello"));
  for (const std::string& url : {server.Url(), LocalFile()}) {
    // The exception is thrown on the worker's thread, where it would end the whole program if it
    // escaped.
    HttpRequest request(url, [](std::string_view) { throw std::bad_alloc(); });
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 10)) << url;
    EXPECT_NE(request.Response().error, "") << url;
    EXPECT_EQ(request.Response().body, "") << url;
  }
}

TEST_F(Http, APipeOrADeviceIsNoFileAndIsNeverWaitedOn) {
  const std::filesystem::path pipe = app->DataFolder() / "pipe";
  const PlantedPipes pipes({pipe});
  // Opening a pipe to read blocks until a writer comes, and /dev/zero has no end, so neither may
  // be read like a file.
  for (const std::string& url : {FileUrl(pipe), std::string("file:///dev/zero")}) {
    EXPECT_FALSE(pipes.Stall(5, [&] { EXPECT_NE(Get(url).error, "") << url; }));
  }
}

TEST_F(Http, AFileSwappedForAPipeIsNeverWaitedOn) {
  const std::filesystem::path pipe = app->DataFolder() / "pipe";
  const std::filesystem::path file = app->DataFolder() / "file";
  const std::filesystem::path name = app->DataFolder() / "tuning";
  const PlantedPipes pipes({pipe});
  ReplaceFile(file, "pixels");
  std::filesystem::create_symlink(file, name);
  // Renaming a fresh link over the name replaces it in one step, so the name exists at every
  // moment and leads to either the file or the pipe. The thread is declared after the pipes, so it
  // is stopped and joined before they go.
  std::jthread swapper([&](std::stop_token stop) {
    const std::filesystem::path link = app->DataFolder() / "link";
    for (bool isPipe = true; !stop.stop_requested(); isPipe = !isPipe) {
      std::filesystem::create_symlink(isPipe ? pipe : file, link);
      std::filesystem::rename(link, name);
    }
  });
  EXPECT_FALSE(pipes.Stall(5, [&] {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const HttpResponse response = Get(FileUrl(name));
      // Only two outcomes are allowed: the whole file without an error, or a refusal that names
      // the path. A check made on the name before opening it could pass on the file and then open
      // the pipe.
      EXPECT_EQ(response.error, response.body == "pixels" ? "" : name.string() + " is no regular file");
    }
  }));
}

}  // namespace
