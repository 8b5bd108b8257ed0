/*
 * Exercises an event through a shared list of strings: handlers append to it when called, and the
 * tests compare the list with the expected call order. The parameterized test registers three
 * handlers and lets the first change the subscriptions while a raise is still running, then raises
 * again to see the change take hold. The last test ties a subscription to an object's lifetime.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dh {
namespace {

using Lines = std::vector<std::string>;

TEST(EventTest, RaiseCallsSubscribersInOrderWithTheArguments) {
  Event<int, const std::string&> e;
  Lines calls;
  e.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  SubscriptionId b =
      e.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  e.Subscribe([&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });
  e.Raise(1, "x");
  e.Unsubscribe(b);
  e.Unsubscribe(b);      // again: ignored
  e.Unsubscribe(12345);  // unknown: ignored
  e.Raise(2, "y");
  EXPECT_EQ(calls, (Lines{"a1x", "b1x", "c1x", "a2y", "c2y"}));
  // Three subscriptions less the one for b leave 2; the repeated and unknown ids must not lower
  // the count further.
  EXPECT_EQ(e.SubscriberCount(), 2u);
}

// Each case changes the subscribers from inside the first raise; `first` and `second` are the
// calls of that raise and of the next one.
struct SnapshotCase {
  const char* name;
  friend void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }
  // Receives the ids of handlers a, b and c as ids[0], ids[1] and ids[2], so a case can remove a
  // chosen one.
  std::function<void(Event<>&, Lines&, std::vector<SubscriptionId>&)> duringRaise;
  Lines first;
  Lines second;
};

class EventSnapshotTest : public ::testing::TestWithParam<SnapshotCase> {};

TEST_P(EventSnapshotTest, ChangesDuringARaiseTakeEffectAtTheNextRaise) {
  Event<> e;
  Lines calls;
  std::vector<SubscriptionId> ids;
  bool done = false;
  ids.push_back(e.Subscribe([&] {
    calls.push_back("a");
    if (done) return;
    // Set before the change runs, because a nested raise calls this handler again. Without it the
    // nested cases would recurse without end, and the second raise would apply the change twice.
    done = true;
    GetParam().duringRaise(e, calls, ids);
  }));
  ids.push_back(e.Subscribe([&] { calls.push_back("b"); }));
  ids.push_back(e.Subscribe([&] { calls.push_back("c"); }));

  e.Raise();
  EXPECT_EQ(calls, GetParam().first);
  // Leaves only the second raise's calls for the next comparison.
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Core, EventSnapshotTest,
    ::testing::Values(
        SnapshotCase{
            "Subscribe",
            [](Event<>& e, Lines& calls, auto&) { e.Subscribe([&calls] { calls.push_back("new"); }); },
            {"a", "b", "c"},
            {"a", "b", "c", "new"}},
        SnapshotCase{"UnsubscribeLater",
                     [](Event<>& e, Lines&, auto& ids) { e.Unsubscribe(ids[2]); },
                     {"a", "b", "c"},
                     {"a", "b"}},
        SnapshotCase{"UnsubscribeSelf",
                     [](Event<>& e, Lines&, auto& ids) { e.Unsubscribe(ids[0]); },
                     {"a", "b", "c"},
                     {"b", "c"}},
        SnapshotCase{"UnsubscribeThenSubscribeAgain",
                     [](Event<>& e, Lines& calls, auto& ids) {
                       e.Unsubscribe(ids[1]);
                       e.Subscribe([&calls] { calls.push_back("b2"); });
                     },
                     {"a", "b", "c"},
                     {"a", "c", "b2"}},
        // A raise begun inside a handler is a later raise: it sees what was subscribed before it.
        SnapshotCase{"NestedRaiseSeesEarlierChanges",
                     [](Event<>& e, Lines& calls, auto& ids) {
                       e.Unsubscribe(ids[2]);
                       e.Subscribe([&calls] { calls.push_back("new"); });
                       calls.push_back("[");
                       // The outer raise is still at its first handler here. The nested one runs
                       // a, b and new between the brackets, then the outer one goes on with b and
                       // c, although c is already unsubscribed.
                       e.Raise();
                       calls.push_back("]");
                     },
                     {"a", "[", "a", "b", "new", "]", "b", "c"},
                     {"a", "b", "new"}},
        // ... and what a nested raise's handlers change does not reach the outer raise.
        SnapshotCase{"NestedChangesSpareTheOuterRaise",
                     [](Event<>& e, Lines& calls, auto& ids) {
                       // The nested raise calls a, b, c, n, and the outer one then still calls b
                       // and c. The next raise gives a, c, n, late: its own n subscribes another
                       // late, which has to wait for a further raise. The captured references lead
                       // to the test's locals, so they stay valid after this function returns.
                       SubscriptionId nested = e.Subscribe([&e, &calls, &ids] {
                         calls.push_back("n");
                         e.Unsubscribe(ids[1]);
                         e.Subscribe([&calls] { calls.push_back("late"); });
                       });
                       ids.push_back(nested);
                       e.Raise();
                     },
                     {"a", "a", "b", "c", "n", "b", "c"},
                     {"a", "c", "n", "late"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Listener : Object {};

TEST(EventTest, OwnedSubscriptionEndsWithItsOwner) {
  Event<int> e;
  std::vector<int> got;
  auto owner = std::make_unique<Listener>();
  // The owned handler records n and the free one -n, so the sign tells who was called: 1, -1 from
  // the first raise, and -2 alone once the owner is gone.
  e.Subscribe(*owner, [&](int n) { got.push_back(n); });
  e.Subscribe([&](int n) { got.push_back(-n); });
  e.Raise(1);
  owner.reset();  // destroyed without unsubscribing
  e.Raise(2);
  EXPECT_EQ(got, (std::vector<int>{1, -1, -2}));
  EXPECT_EQ(e.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace dh
