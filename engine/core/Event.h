#pragma once
// Class-wide events. Raising calls the subscribers in subscription order, synchronously. The set
// of subscribers is fixed when a raise begins: one that subscribes during a raise is first called
// by the next raise, and one that unsubscribes during a raise is still called by this one. No
// copy is made per raise, so an event with thousands of listeners stays cheap.
//
// A subscription can name its owner (a component or object): once the owner is destroyed the
// handler is never called again, so a handler that captured `this` cannot outlive it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace dh {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
 public:
  SubscriptionId Subscribe(std::function<void(Args...)> handler) {
    SubscriptionId id = nextId_++;
    entries_.push_back({id, std::move(handler), raiseSerial_, kNever, {}, false});
    return id;
  }
  /// As above; the subscription ends by itself when `owner` is destroyed.
  SubscriptionId Subscribe(const Object& owner, std::function<void(Args...)> handler) {
    SubscriptionId id = Subscribe(std::move(handler));
    entries_.back().owner = owner.AliveToken();
    entries_.back().owned = true;
    return id;
  }

  /// Unknown or already removed ids are ignored.
  void Unsubscribe(SubscriptionId id) {
    for (auto& e : entries_)
      if (e.id == id && e.removedAfter == kNever) {
        e.removedAfter = raiseSerial_;
        stale_ = true;
      }
    Compact();
  }

  void Raise(Args... args) {
    const uint64_t serial = ++raiseSerial_;
    ++depth_;
    // Index loop: entries appended by a handler are not called by this raise.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];  // a deque: growing it keeps this entry in place
      if (e.addedAfter >= serial || e.removedAfter < serial) continue;
      if (e.OwnerGone()) {
        stale_ = true;
        continue;
      }
      e.handler(args...);
    }
    --depth_;
    Compact();
  }

  std::size_t SubscriberCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.removedAfter == kNever && !e.OwnerGone();
    return n;
  }

 private:
  static constexpr uint64_t kNever = UINT64_MAX;
  struct Entry {
    SubscriptionId id;
    std::function<void(Args...)> handler;
    uint64_t addedAfter;    // serial of the latest raise begun when it subscribed
    uint64_t removedAfter;  // likewise for unsubscribing; kNever while subscribed
    AliveFlag owner;
    bool owned;
    bool OwnerGone() const { return owned && owner.expired(); }
  };

  // Only when an entry is known to have gone stale: a raise then costs one pass over the entries,
  // not two, however many listen.
  void Compact() {
    if (depth_ != 0 || !stale_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removedAfter != kNever || e.OwnerGone(); });
    stale_ = false;
  }

  std::deque<Entry> entries_;
  SubscriptionId nextId_ = 1;
  uint64_t raiseSerial_ = 0;
  int depth_ = 0;
  bool stale_ = false;  // an entry was unsubscribed or found without its owner since the last compaction
};

}  // namespace dh
