#pragma once
// Weak handles to scene objects and components. They read as null once the target is destroyed,
// so code that keeps a reference across frames or routine waits checks it before use.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace dh {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: null converts implicitly, as with pointers
  Ref(T* target) : ptr_(target) {  // NOLINT
    if (target) alive_ = static_cast<const Object*>(target)->AliveToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  /// The target, or null when it was never set or has been destroyed.
  T* Get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  AliveFlag alive_;
};

}  // namespace dh
