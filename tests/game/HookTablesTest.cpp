// Every type name that a lower floor looks up must name a registered class that offers the hook's
// interface, or be marked as not built yet; a class that arrives must be marked built (or, for a
// stand-in of its own floor, be called by name), so no look-up silently finds nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/dolls/DollHooks.h"
#include "game/fixtures/FixtureHooks.h"
#include "game/input/InputHooks.h"
#include "game/props/PropHooks.h"

namespace {

struct Table {
  const char* header;
  std::span<const HookEntry> rows;
};

const Table kTables[] = {{"game/dolls/DollHooks.h", kDollHooks},
                         {"game/props/PropHooks.h", kPropHooks},
                         {"game/fixtures/FixtureHooks.h", kFixtureHooks},
                         {"game/input/InputHooks.h", kInputHooks}};

// Whether one row agrees with the registry; empty when it does, else what is wrong.
std::string Problem(const dh::ComponentRegistry& registry, const HookEntry& row) {
  const std::string name(row.typeName);
  const bool registered = registry.Contains(row.typeName);
  switch (row.state) {
    case HookState::kBuilt: {
      if (!registered) return name + " is not a registered type";
      if (!row.offeredBy(*registry.Create(row.typeName)))
        return name + " does not offer " + std::string(row.interfaceName);
      return "";
    }
    case HookState::kNotBuilt:
      return registered ? name + " is built now: mark its row built" : "";
    case HookState::kStandIn:
      return registered ? name + " is built now: call it by name and remove its stand-in row" : "";
  }
  return "unknown state";
}

TEST(HookTables, EveryNameIsARegisteredTypeOfferingItsInterfaceOrMarkedNotBuilt) {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  for (const Table& table : kTables)
    for (const HookEntry& row : table.rows) EXPECT_EQ(Problem(registry, row), "") << table.header;
}

// The check itself must catch each kind of mismatch.
class OffersNothing : public dh::Component {
  DH_COMPONENT(OffersNothing)
};

TEST(HookTables, TheCheckRefusesEachKindOfMismatch) {
  dh::ComponentRegistry registry;
  registry.Register<OffersNothing>();
  const NamedHook<ClosableDoor> registeredButWrong{"OffersNothing"};
  const NamedHook<ClosableDoor> missing{"NoSuchType"};
  EXPECT_EQ(Problem(registry, HookRow(missing, "ClosableDoor", HookState::kBuilt)),
            "NoSuchType is not a registered type");
  EXPECT_EQ(Problem(registry, HookRow(registeredButWrong, "ClosableDoor", HookState::kBuilt)),
            "OffersNothing does not offer ClosableDoor");
  EXPECT_NE(Problem(registry, HookRow(registeredButWrong, "ClosableDoor", HookState::kNotBuilt)), "");
  EXPECT_NE(Problem(registry, HookRow(registeredButWrong, "ClosableDoor", HookState::kStandIn)), "");
  EXPECT_EQ(Problem(registry, HookRow(missing, "ClosableDoor", HookState::kNotBuilt)), "");
}

}  // namespace
