#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on this machine that sends the same bytes to every caller, and then keeps the connection open.
// So a reply that is shorter than it claims to be is a server that stalls.
class LocalServer {
 public:
  explicit LocalServer(std::string reply) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0) {
      throw std::runtime_error("No local port is free");
    }
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread = std::thread(&LocalServer::Serve, this, std::move(reply));
  }

  ~LocalServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  static std::string Reply(int status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  const std::string& Url() const { return url; }

 private:
  void Serve(const std::string& reply) const {
    std::vector<int> callers;
    for (int caller; (caller = accept(listener, nullptr, nullptr)) >= 0;) {
      callers.push_back(caller);
      char request[4096];
      if (recv(caller, request, sizeof request, 0) > 0) send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    for (const int caller : callers) close(caller);
  }

  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string url;
  std::thread thread;
};
