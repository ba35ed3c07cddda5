#pragma once

#include <functional>

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;
void OnStopServices(std::function<void()> stop);
}  // namespace detail

// The running application's one `T`, made on first use on the main thread.
template <class T>
T& Service() {
  if (!detail::service<T>) [[unlikely]] {
    detail::service<T> = new T();
    detail::OnStopServices([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

// Null unless something has used the service.
template <class T>
T* FindService() {
  return detail::service<T>;
}

// Ends the services, the last made first. The application does so after the last object is gone.
void StopServices();

}  // namespace engine
