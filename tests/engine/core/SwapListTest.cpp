#include "engine/core/SwapList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Member {
  int place = -1;
  int id = 0;
};
using List = dh::SwapList<Member, &Member::place>;

std::vector<int> Ids(const List& list) {
  std::vector<int> ids;
  for (const Member* m : list) ids.push_back(m->id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Every member's place must stay the index it stands at, or a later Remove takes off the wrong one.
void ExpectPlacesTrue(const List& list) {
  int i = 0;
  for (const Member* m : list) EXPECT_EQ(m->place, i++) << "member " << m->id;
}

TEST(SwapList, LeaversGiveTheirPlaceToTheLastAndEveryPlaceStaysTrue) {
  std::vector<Member> members(5);
  for (int i = 0; i < 5; ++i) members[i].id = i;
  List list;
  for (Member& m : members) list.Add(m);
  list.Add(members[2]);  // twice listed is once listed
  EXPECT_EQ(list.size(), 5u);

  list.Remove(members[1]);  // from the middle
  list.Remove(members[4]);  // the last
  list.Remove(members[1]);  // no longer listed: nothing happens
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(members[1].place, -1);
  ExpectPlacesTrue(list);

  list.Remove(members[0]);
  list.Add(members[1]);  // comes back at the end
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
  ExpectPlacesTrue(list);
}

}  // namespace
