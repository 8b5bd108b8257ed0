#pragma once
// Base of everything a weak reference can point at. The alive token is shared only with
// references; killing it makes every reference read as null at once.
// Most objects and components are never referenced, so the token is made on the first request
// rather than with the object: a prop holds a dozen of them. References are kept by the dozen in
// game components, so the token is one small counted cell (one pointer per holder) instead of a
// shared pointer's control block (two pointers per holder). Its count is not atomic: objects and
// their references belong to the game's thread only.
#include <cstdint>
#include <memory>  // for the many users that rely on it coming with this header
#include <utility>

namespace dh {

class World;
class Object;

/// A holder of an object's alive token: tells whether the object is still there.
class AliveFlag {
 public:
  AliveFlag() = default;
  AliveFlag(const AliveFlag& other) : cell_(other.cell_) { Hold(); }
  AliveFlag(AliveFlag&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  AliveFlag& operator=(AliveFlag other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~AliveFlag() { Release(); }

  /// True when it never held a token or the object has been destroyed.
  bool expired() const { return !cell_ || !cell_->alive; }

 private:
  friend class Object;
  struct Cell {
    uint32_t holders;
    bool alive;
  };
  explicit AliveFlag(Cell* cell) : cell_(cell) { Hold(); }
  void Hold() {
    if (cell_) ++cell_->holders;
  }
  void Release() {
    if (cell_ && --cell_->holders == 0) delete cell_;
  }

  Cell* cell_ = nullptr;
};

class Object {
 public:
  Object() = default;
  // A copy is a new object: it gets its own token and never shares the original's.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Kill(); }

  AliveFlag AliveToken() const {
    if (!cell_) cell_ = new AliveFlag::Cell{1, true};  // the object's own hold
    return AliveFlag(cell_);
  }
  bool IsAlive() const { return cell_ != &killed_; }

 protected:
  friend class World;
  /// Called when the object is really destroyed; references read null from here on.
  void KillReferences() { Kill(); }

 private:
  // Never alive, never freed (the object's hold on it is never given back); a killed object
  // points here so that references first taken afterwards read null too.
  inline static AliveFlag::Cell killed_{1, false};

  void Kill() {
    if (cell_ && cell_ != &killed_) {
      cell_->alive = false;
      if (--cell_->holders == 0) delete cell_;
    }
    cell_ = &killed_;
  }

  mutable AliveFlag::Cell* cell_ = nullptr;  // null until first asked for
};

}  // namespace dh
