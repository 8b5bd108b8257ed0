// Dolls and props apply the draw-order steps they are owed only when they are looked at. Random
// sequences of settles, enables and disables, sleeps, container and plate changes, floor hand-offs,
// moves, parent moves and reads are played on real dolls and props and, beside them, on plain
// objects stepped back at every settle by the rule as written: every other enabled one of the kind
// steps back one order (never below 0) and, inside its floor band and unless asleep, in a
// container or on a plate, one depth step. Orders, sorting orders and positions must agree bit for
// bit whenever they are looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneDump.h"
#include "game/core/FloorLevels.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Controller.h"
#include "game/state/PERSISTENCE.h"

namespace {

struct Member {
  bool isDoll = false;
  Doll_Controller* doll = nullptr;
  Prop_Controller* prop = nullptr;
  dh::GameObject* plain = nullptr;  // stepped back by the rule as written
  dh::SortingGroup* plainGroup = nullptr;
  int order = 0;
  int savedOrder = 0;  // a doll's saved record
  int level = 1;
  bool enabled = true;
  bool sleeping = false, inContainer = false, onPlate = false;

  dh::GameObject& real() const { return doll ? doll->gameObject() : prop->gameObject(); }
  dh::SortingGroup* realGroup() const {
    return doll ? doll->mySortingGroup.Get() : prop->mySortingGroup.Get();
  }
  dh::Component& controller() const {
    if (doll) return *doll;
    return *prop;
  }
};

// Copied rather than bit_cast: the browser build's standard library does not have it yet.
uint32_t Bits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

class DrawOrderDifferential : public ::testing::TestWithParam<uint32_t> {
 protected:
  static constexpr int kDolls = 8;
  static constexpr int kProps = 24;
  static constexpr int kSteps = 1500;

  dh::World world;
  std::mt19937 random{GetParam()};
  std::vector<Member> members;
  // Per kind: a parent at the origin and a moved, turned and scaled one, for the real objects and
  // for their plain twins.
  struct Parents {
    dh::GameObject* real[2];
    dh::GameObject* plain[2];
  } parents[2];

  void SetUp() override {
    for (int kind = 0; kind < 2; ++kind)
      for (int twin = 0; twin < 2; ++twin) {
        dh::GameObject*(&slot)[2] = twin == 0 ? parents[kind].real : parents[kind].plain;
        slot[0] = world.CreateObject("Origin");
        slot[1] = world.CreateObject("Shelf");
        slot[1]->transform.SetPosition({3.3f, -1.7f, -0.7f});
        slot[1]->transform.SetRotation(7.5f);
        slot[1]->transform.SetLocalScale({0.8f, 0.9f, 1.1f});
      }
    for (int i = 0; i < kDolls + kProps; ++i) AddMember(i < kDolls);
    // Counts past 100, so that the depth's fraction wraps while the orders keep growing.
    *PERSISTENCE::propCount += 150;
  }

  dh::GameObject* Parent(bool doll, bool plain, int which) {
    Parents& p = parents[doll ? 0 : 1];
    if (which == 2) return nullptr;
    return plain ? p.plain[which] : p.real[which];
  }

  void AddMember(bool doll) {
    Member m;
    m.isDoll = doll;
    m.level = Pick(1, 5);
    const int parent = Pick(0, 2);
    const dh::Vec3 at = {Uniform(-20, 20), Uniform(-5, 5), InBand(m.level)};
    dh::GameObject* real = world.CreateObject(doll ? "Doll" : "Prop", Parent(doll, false, parent));
    real->transform.SetPosition(at);
    real->AddComponent<dh::SortingGroup>();
    real->AddComponent<dh::SpriteRenderer>()->sprite = std::make_shared<dh::Sprite>();
    if (doll)
      m.doll = real->AddComponent<Doll_Controller>();
    else
      m.prop = real->AddComponent<Prop_Controller>();
    world.Awaken(real);
    m.plain = world.CreateObject("Plain", Parent(doll, true, parent));
    m.plain->transform.SetPosition(at);
    m.plainGroup = m.plain->AddComponent<dh::SortingGroup>();
    SetLevel(m, m.level);
    members.push_back(m);
  }

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  float InBand(int level) {
    return FloorLevels::PropDepthBase(level) - static_cast<float>(Pick(0, 99)) / 100;
  }
  Member& Any() { return members[static_cast<std::size_t>(Pick(0, static_cast<int>(members.size()) - 1))]; }

  // ---- the rule as written, on the plain twins

  void LiteralStep(Member& m) {
    if (m.isDoll && m.sleeping) return;
    if (m.order > 0) {
      --m.order;
      m.plainGroup->sortingOrder = m.order;
      m.savedOrder = m.order;
    }
    if (!m.isDoll && (m.inContainer || m.onPlate)) return;
    const dh::Vec3 p = m.plain->transform.Position();
    const float z = FloorLevels::StepBackDepth(p.z, m.level);
    if (z != p.z) m.plain->transform.SetPosition({p.x, p.y, z});
  }

  void Settle(Member& settling) {
    if (settling.isDoll)
      settling.doll->AdjustDollOrderInLayer();
    else
      settling.prop->AdjustPropOrderInLayer();
    settling.order = settling.isDoll ? *PERSISTENCE::dollCount : *PERSISTENCE::propCount;
    settling.savedOrder = settling.order;
    settling.plainGroup->sortingOrder = settling.order;
    const dh::Vec3 p = settling.plain->transform.Position();
    settling.plain->transform.SetPosition({p.x, p.y, FloorLevels::FrontOrderDepth(p.z, settling.order)});
    for (Member& other : members)
      if (&other != &settling && other.isDoll == settling.isDoll && other.enabled) LiteralStep(other);
  }

  // ---- changes made alike to both

  void SetLevel(Member& m, int level) {
    m.level = level;
    if (m.doll)
      m.doll->FloorLayer = level;
    else
      m.prop->FloorLayer = level;
  }

  void ToggleEnabled(Member& m) {
    m.enabled = !m.enabled;
    if (Pick(0, 1) == 0)
      m.controller().SetEnabled(m.enabled);
    else
      m.real().SetActive(m.enabled);
    // Whichever way it went off, it comes back on the same way it went.
    if (m.enabled) {
      m.controller().SetEnabled(true);
      m.real().SetActive(true);
    }
  }

  void ToggleHeld(Member& m) {
    if (m.doll) {
      m.sleeping = !m.sleeping;
      m.doll->dollIsSleeping = m.sleeping;
    } else if (Pick(0, 1) == 0) {
      m.inContainer = !m.inContainer;
      m.prop->inContainer = m.inContainer;
    } else {
      m.onPlate = !m.onPlate;
      m.prop->onPlate = m.onPlate;
    }
  }

  void Move(Member& m) {
    const float z = Pick(0, 2) == 0 ? -3.0f : InBand(Pick(1, 5));
    const dh::Vec3 to{Uniform(-20, 20), Uniform(-5, 5), z};
    m.real().transform.SetPosition(to);
    m.plain->transform.SetPosition(to);
  }

  void MoveShelf() {
    const int kind = Pick(0, 1);
    const dh::Vec3 by{Uniform(-1, 1), Uniform(-1, 1), 0};
    for (dh::GameObject* shelf : {parents[kind].real[1], parents[kind].plain[1]})
      shelf->transform.SetLocalPosition(shelf->transform.LocalPosition() + by);
  }

  void Read() {
    switch (Pick(0, 2)) {
      case 0:
        world.System<dh::RenderSystem>().Rebuild();
        break;
      case 1:
        dh::DumpWorld(world);
        break;
      default:
        ListFields(Any().controller());
        break;
    }
  }

  // ---- comparing what anyone looking would see

  void ExpectAlike(Member& m, const std::string& when) {
    const dh::Transform& real = m.real().transform;
    const dh::Transform& plain = m.plain->transform;
    const int order =
        m.doll ? static_cast<int>(m.doll->myOrderInLayer) : static_cast<int>(m.prop->myOrderInLayer);
    ASSERT_EQ(order, m.order) << when;
    ASSERT_EQ(static_cast<int>(m.realGroup()->sortingOrder), static_cast<int>(m.plainGroup->sortingOrder))
        << when;
    if (m.doll) {
      ASSERT_EQ(static_cast<int>(m.doll->dollSavedState.myOrderInLayer), m.savedOrder) << when;
    }
    const dh::Vec3 a = real.Position(), b = plain.Position();
    const dh::Vec3 la = real.LocalPosition(), lb = plain.LocalPosition();
    ASSERT_EQ(Bits(a.x), Bits(b.x)) << when;
    ASSERT_EQ(Bits(a.y), Bits(b.y)) << when;
    ASSERT_EQ(Bits(a.z), Bits(b.z)) << when << ": depth " << a.z << " against " << b.z;
    ASSERT_EQ(Bits(la.x), Bits(lb.x)) << when;
    ASSERT_EQ(Bits(la.y), Bits(lb.y)) << when;
    ASSERT_EQ(Bits(la.z), Bits(lb.z)) << when;
  }
};

TEST_P(DrawOrderDifferential, OwedStepsAgreeWithEverySettleStepping) {
  for (int step = 0; step < kSteps; ++step) {
    const int what = Pick(0, 99);
    Member& m = Any();
    if (what < 35)
      Settle(m);
    else if (what < 42)
      ToggleEnabled(m);
    else if (what < 55)
      ToggleHeld(m);
    else if (what < 65)
      SetLevel(m, std::vector<int>{-3, -2, -1, 0, 1, 2, 3, 4, 5, 51}[static_cast<std::size_t>(Pick(0, 9))]);
    else if (what < 75)
      Move(m);
    else if (what < 80)
      MoveShelf();
    else if (what < 86)
      Read();
    // Looking at a few changes nothing; the others keep what they owe.
    for (int look = 0; look < 2; ++look) {
      Member& seen = Any();
      ASSERT_NO_FATAL_FAILURE(ExpectAlike(
          seen, "step " + std::to_string(step) + ", member " + std::to_string(&seen - members.data())));
    }
  }
  for (Member& m : members)
    ASSERT_NO_FATAL_FAILURE(ExpectAlike(m, "at the end, member " + std::to_string(&m - members.data())));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawOrderDifferential, ::testing::Values(1u, 2u, 3u, 17u, 99u, 2026u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                           return "seed" + std::to_string(info.param);
                         });

}  // namespace
