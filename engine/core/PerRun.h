#pragma once
// Class-wide values (instances, counters, events) that belong to one run of the game. A new World
// starts a new run, and every PerRun value reads as its initial value again, so tests never leak
// state into one another.
#include <cstdint>

namespace dh {

namespace detail {
uint64_t CurrentRunId();
}

template <class T>
class PerRun {
 public:
  PerRun() = default;
  explicit PerRun(T initial) : initial_(initial), value_(initial) {}

  T& Get() const {
    uint64_t run = detail::CurrentRunId();
    if (run_ != run) {
      value_ = initial_;
      run_ = run;
    }
    return value_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  PerRun& operator=(const T& v) {
    Get() = v;
    return *this;
  }

 private:
  T initial_{};
  mutable T value_{};
  mutable uint64_t run_ = 0;
};

}  // namespace dh
