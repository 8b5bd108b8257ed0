#pragma once
#include <cstddef>
#include <vector>

namespace dh {

/// The members a system lists, in no particular order. Each member keeps its own place in the
/// member `Place` points to (-1 when not listed), so that joining and leaving cost the same however
/// many there are: a leaver's place goes to the last member.
template <class T, int T::*Place>
class SwapList {
 public:
  /// Lists `member` once; a member already listed stays where it is.
  void Add(T& member) {
    if (member.*Place >= 0) return;
    member.*Place = static_cast<int>(members_.size());
    members_.push_back(&member);
  }

  /// Takes `member` off the list; one not listed is left alone.
  void Remove(T& member) {
    const int i = member.*Place;
    if (i < 0) return;
    members_[i] = members_.back();
    members_[i]->*Place = i;
    members_.pop_back();
    member.*Place = -1;
  }

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }
  std::size_t size() const { return members_.size(); }

 private:
  std::vector<T*> members_;
};

}  // namespace dh
