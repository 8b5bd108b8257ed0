#pragma once
// Some components keep part of their state owing: changes decided elsewhere (many at once, in
// O(1)) are applied to the object only when someone looks. Such a component registers with its
// object (GameObject::SetDeferredChanges) and overrides Component::ApplyDeferredChanges; the
// object applies what is owed before its transform is read or changed (Transform), before its
// reflected fields are listed (ListFields: dump, expects, scene writes, clones) and before a
// Deferred field below is read or written. Nothing else needs to know that anything was owed.
namespace dh {

class Component;

namespace detail {
void ApplyDeferredChangesOf(Component* owner);
}

/// A field whose value its component may still owe changes to: reading or writing it first
/// brings the owner's object up to date. A copy is a plain snapshot of the value, bound to
/// nothing (a saved record handed elsewhere); assigning to a bound field keeps its binding.
template <class T>
class Deferred {
 public:
  explicit Deferred(Component* owner, T value = T{}) : owner_(owner), value_(value) {}
  Deferred() = default;
  Deferred(const Deferred& other) : value_(static_cast<T>(other)) {}
  Deferred& operator=(const Deferred& other) { return *this = static_cast<T>(other); }
  Deferred& operator=(T value) {
    detail::ApplyDeferredChangesOf(owner_);
    value_ = value;
    return *this;
  }

  operator T() const {
    detail::ApplyDeferredChangesOf(owner_);
    return value_;
  }

  /// The value as it stands, owing or not: for the owner's own bookkeeping and for reflection
  /// (ListFields brings the object up to date first).
  T& Raw() { return value_; }
  const T& Raw() const { return value_; }

 private:
  Component* owner_ = nullptr;
  T value_{};
};

}  // namespace dh
