// The one thread that a cache of the platform serves.
#pragma once

#include <atomic>

#if defined(__has_builtin)
#if __has_builtin(__builtin_thread_pointer)
#define ZOR_FIRST_THREAD_POINTER 1
#endif
#endif

// Caches that the platform keeps for speed (boxes for reuse, the last
// answer of an interface query, property look-ups) serve one thread, the
// first that claims them, for good: in practice the user-interface
// thread. Only that thread touches what the cache keeps, so the cache
// needs no lock; other threads take the long way. The claim is atomic, so
// two threads that arrive first at the same moment cannot both take it.
class ZORFirstThread {
 public:
  // The calling thread: its own pointer where the compiler reads it, else
  // the address of a variable of the thread's own.
  static const void* Calling() noexcept {
#ifdef ZOR_FIRST_THREAD_POINTER
    return __builtin_thread_pointer();
#else
    static thread_local const char mine = 0;
    return &mine;
#endif
  }
  // Whether the cache serves the calling thread; a cache nobody claimed serves no one.
  bool IsCaller() const noexcept { return _thread.load(std::memory_order_relaxed) == Calling(); }
  // Whether the cache serves the calling thread, claiming it for that thread when no thread has.
  bool ClaimForCaller() noexcept {
    const void* self = Calling();
    const void* owner = _thread.load(std::memory_order_relaxed);
    if (owner) return owner == self;
    return _thread.compare_exchange_strong(owner, self, std::memory_order_relaxed);
  }

 private:
  std::atomic<const void*> _thread{nullptr};
};
