#pragma once
// Base of everything a weak reference can point at. The alive token is shared only with
// references (as weak pointers); killing it makes every reference read as null at once.
#include <memory>

namespace dh {

class World;

class Object {
 public:
  Object() = default;
  // A copy is a new object: it gets its own token and never shares the original's.
  Object(const Object&) : alive_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<char> AliveToken() const { return alive_; }
  bool IsAlive() const { return alive_ != nullptr; }

 protected:
  friend class World;
  /// Called when the object is really destroyed; references read null from here on.
  void KillReferences() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace dh
