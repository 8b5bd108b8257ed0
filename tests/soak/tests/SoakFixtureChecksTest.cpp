// The fixture invariants must fail when a fixture's count leaves its supply or its picture leaves
// its flag, or the soak proves nothing about them.
#include "../SoakFixtureChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fixtures/ENV_BowlingLane.h"
#include "game/fixtures/ENV_Door.h"
#include "game/fixtures/ENV_DuckMachine.h"
#include "game/fixtures/ENV_Lamp.h"
#include "game/fixtures/ENV_TicketMachine.h"
#include "game/fixtures/ENV_ToiletRollHolder.h"
#include "game/state/PERSISTENCE.h"

namespace {

// Each call makes a new sprite, so two pictures can be told apart by pointer although both are
// blank.
std::shared_ptr<const dh::Sprite> Picture() {
  return std::make_shared<dh::Sprite>();
}

// One fixture of each kind the cases break, each shown in the state its flag names.
struct FixtureWorld {
  // Renderers, pictures and the stored sheet count are all set before Awaken, so each fixture
  // finds them when it starts and can bring its picture in line with its flag.
  FixtureWorld() {
    dh::GameObject* stateObject = world.CreateObject("PlayState");
    state = stateObject->AddComponent<PERSISTENCE>();
    dh::GameObject* doorObject = world.CreateObject("Door");
    door = doorObject->AddComponent<ENV_Door>();
    door->mySpriteRenderer = doorObject->AddComponent<dh::SpriteRenderer>();
    door->openDoor = Picture();
    door->closedDoor = Picture();
    dh::GameObject* lampObject = world.CreateObject("Lamp");
    lamp = lampObject->AddComponent<ENV_Lamp>();
    lamp->lightSpriteRenderer = world.CreateObject("Light", lampObject)->AddComponent<dh::SpriteRenderer>();
    dh::GameObject* laneObject = world.CreateObject("Lane");
    lane = laneObject->AddComponent<ENV_BowlingLane>();
    lane->mySpriteRenderer = laneObject->AddComponent<dh::SpriteRenderer>();
    lane->FullPins = Picture();
    lane->Spare = Picture();
    lane->Strike = Picture();
    dh::GameObject* holderObject = world.CreateObject("Holder");
    holder = holderObject->AddComponent<ENV_ToiletRollHolder>();
    // This side goes with sheetsLeftDownstairs01: the holder takes its 4 sheets from the play
    // state, which is why a case below expects "its 4 sheets". Both must be set before the holder
    // wakes.
    holder->thisToiletRollHolder = toiletRollHolder::downstairsLeft;
    state->sheetsLeftDownstairs01 = 4;
    tickets = world.CreateObject("Tickets")->AddComponent<ENV_TicketMachine>();
    ducks = world.CreateObject("Ducks")->AddComponent<ENV_DuckMachine>();
    world.Awaken({stateObject, doorObject, lampObject, laneObject, holderObject, &tickets->gameObject(),
                  &ducks->gameObject()});
    world.Frame();
  }

  dh::World world;
  PERSISTENCE* state;
  ENV_Door* door;
  ENV_Lamp* lamp;
  ENV_BowlingLane* lane;
  ENV_ToiletRollHolder* holder;
  ENV_TicketMachine* tickets;
  ENV_DuckMachine* ducks;
};

// Works the fixtures only through their own methods, so that a rule which is too strict for normal
// play shows up here, as the broken cases further down could not show it.
TEST(SoakFixtureChecks, FixturesWorkedThroughTheirOperationsKeepEveryRule) {
  FixtureWorld w;
  ASSERT_EQ(soak::CheckFixtures(w.world), "");
  // Seven taps go past every supply if each takes one: the tickets end at 6, the ducks at 5 and
  // the sheets at 4. The later taps therefore try machines that are already empty, and the door
  // and lamp end in the opposite state from their start.
  for (int tap = 0; tap < 7; ++tap) {
    w.door->ActivateDoor();
    w.lamp->FlipLampState();
    w.lane->GoBowling();
    w.tickets->IssueTicket();
    w.ducks->IssueDuck();
    w.holder->DispenseSheetOfToiletPaper();
    ASSERT_EQ(soak::CheckFixtures(w.world), "") << "after tap " << tap;
  }
  // The roll is changed after the holder has been used up, so the way back from empty is checked
  // as well as the way down.
  w.holder->ReplaceToiletRoll();
  EXPECT_EQ(soak::CheckFixtures(w.world), "");
}

TEST(SoakFixtureChecks, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and get the world as
    // their argument.
    void (*breakIt)(FixtureWorld&);
    const char* expected;
  };
  // Every case writes a field directly and leaves its partner alone, as a flag without its picture
  // or a count without its empty flag. Most counts lie one step outside their range, such as 11
  // and -1 for 0 .. 10, 7 for 0 .. 6 and 6 for 0 .. 5, so a bound that is off by one is caught.
  const Case cases[] = {
      {"door picture", [](FixtureWorld& w) { w.door->doorOpen = !w.door->doorOpen; },
       "Door: the door's picture disagrees with doorOpen"},
      {"lamp light", [](FixtureWorld& w) { w.lamp->lampOn = !w.lamp->lampOn; },
       "Lamp: the light disagrees with lampOn"},
      {"bowling pins", [](FixtureWorld& w) { w.lane->currentState = 2; },
       "Lane: the pins disagree with currentState 2"},
      {"bowling state unknown", [](FixtureWorld& w) { w.lane->currentState = 3; }, "currentState 3"},
      {"holder above its roll", [](FixtureWorld& w) { w.holder->sheetsRemaining = 11; },
       "Holder: sheetsRemaining is 11, outside 0 .. 10"},
      {"holder below empty", [](FixtureWorld& w) { w.holder->sheetsRemaining = -1; },
       "Holder: sheetsRemaining is -1"},
      {"holder empty with sheets", [](FixtureWorld& w) { w.holder->empty = true; },
       "Holder: empty disagrees with its 4 sheets"},
      {"tickets past the supply", [](FixtureWorld& w) { w.tickets->ticketCounter = 7; },
       "Tickets: ticketCounter is 7, outside 0 .. 6"},
      {"ticket machine empty too soon", [](FixtureWorld& w) { w.tickets->machineEmpty = true; },
       "Tickets: machineEmpty disagrees with ticketCounter 0"},
      {"ducks past the supply", [](FixtureWorld& w) { w.ducks->duckCounter = 6; },
       "Ducks: duckCounter is 6, outside 0 .. 5"},
      {"stored count below zero", [](FixtureWorld& w) { w.state->sheetsLeftUpstairs02 = -3; },
       "the play state: sheetsLeftUpstairs02 is -3"},
      {"stored tickets past the supply", [](FixtureWorld& w) { w.state->ticketMachineCounter = 9; },
       "the play state: ticketMachineCounter is 9"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure below, which would otherwise give only a line shared by
    // all cases.
    SCOPED_TRACE(c.what);
    // A new world for each case keeps one breach from hiding or causing the next.
    FixtureWorld w;
    ASSERT_EQ(soak::CheckFixtures(w.world), "");
    c.breakIt(w);
    // Checked with no frame in between, as an update might bring flag and picture together again.
    const std::string broken = soak::CheckFixtures(w.world);
    EXPECT_NE(broken.find(c.expected), std::string::npos) << broken;
  }
}

}  // namespace
