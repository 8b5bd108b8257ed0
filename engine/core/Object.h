#pragma once
// Base of everything a weak reference can point at. The alive token is shared only with
// references (as weak pointers); killing it makes every reference read as null at once.
// Most objects and components are never referenced, so the token is made on the first request
// rather than with the object: a prop holds a dozen of them.
#include <memory>

namespace dh {

class World;

class Object {
 public:
  Object() = default;
  // A copy is a new object: it gets its own token and never shares the original's.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<char> AliveToken() const {
    if (!alive_) alive_ = std::make_shared<char>(0);
    return alive_;  // once killed: owns nothing, so the weak pointer reads as expired
  }
  bool IsAlive() const { return alive_.get() != &killedMark_; }

 protected:
  friend class World;
  /// Called when the object is really destroyed; references read null from here on.
  // The killed state is a pointer that owns nothing (aliasing an empty owner), so that telling
  // "killed" from "not asked for yet" costs no more room than the token itself.
  void KillReferences() { alive_ = std::shared_ptr<char>(std::shared_ptr<char>(), &killedMark_); }

 private:
  inline static char killedMark_ = 0;
  mutable std::shared_ptr<char> alive_;  // null until first asked for
};

}  // namespace dh
