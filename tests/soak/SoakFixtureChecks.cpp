/*
 * Compares the counts and flags of fixtures with their limits and with the picture or light they
 * show, changing nothing. CheckFixtures runs the counted dispensers first and goes on to the
 * two-state fixtures only if those agree, so the caller gets one sentence about the first
 * disagreement, or an empty string. Holders and machines are tested by templates that rely on
 * shared field names. No state is kept between calls, so each result depends on the world as it
 * stands.
 */
#include "SoakFixtureChecks.h"

#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fixtures/ENV_BowlingLane.h"
#include "game/fixtures/ENV_Door.h"
#include "game/fixtures/ENV_DoubleDoor.h"
#include "game/fixtures/ENV_DuckMachine.h"
#include "game/fixtures/ENV_Fireplace.h"
#include "game/fixtures/ENV_Grill.h"
#include "game/fixtures/ENV_KitchenRollHolder.h"
#include "game/fixtures/ENV_Lamp.h"
#include "game/fixtures/ENV_NumberCounter.h"
#include "game/fixtures/ENV_Printer.h"
#include "game/fixtures/ENV_TicketMachine.h"
#include "game/fixtures/ENV_ToiletRollHolder.h"
#include "game/fixtures/ENV_Window.h"
#include "game/state/PERSISTENCE.h"

namespace soak {

namespace {

constexpr int kSheets = 10, kTickets = 6, kDucks = 5, kNumbers = 6;

std::string NameOf(const dh::Component& c) {
  std::string name = c.gameObject().name;
  for (const dh::GameObject* o = c.gameObject().Parent(); o; o = o->Parent()) name = o->name + "/" + name;
  return name;
}

// Both ends are included: with most at 10, the counts 0 and 10 pass while -1 and 11 fail.
bool Within(int count, int most) {
  return count >= 0 && count <= most;
}

std::string OutOfBounds(const std::string& who, const char* count, int value, int most) {
  std::ostringstream out;
  out << who << ": " << count << " is " << value << ", outside 0 .. " << most;
  return out.str();
}

// A renderer that is there shows the picture of the state; without a renderer or without a picture
// for that state there is nothing to disagree.
bool Shows(const dh::Ref<dh::SpriteRenderer>& renderer, const std::shared_ptr<const dh::Sprite>& picture) {
  // Compares which Sprite object is shown, not its pixels, so a second Sprite with the same image
  // counts as a disagreement.
  return !renderer || !picture || renderer->sprite == picture;
}

bool Lit(const dh::Ref<dh::SpriteRenderer>& renderer, bool on) {
  return !renderer || renderer->enabled() == on;
}

// Tests the count's range, then the flag against the count, then the picture against the flag, so
// each step builds on a value already tested. With 0 sheets empty must be true, and with 1 to 10
// it must be false.
template <class Holder>
std::string CheckHolder(const Holder& holder) {
  if (!Within(holder.sheetsRemaining, kSheets))
    return OutOfBounds(NameOf(holder), "sheetsRemaining", holder.sheetsRemaining, kSheets);
  if (holder.empty != (holder.sheetsRemaining <= 0))
    return NameOf(holder) + ": empty disagrees with its " + std::to_string(holder.sheetsRemaining) +
           " sheets";
  if (!Shows(holder.mySpriteRenderer, holder.empty ? holder.emptyRoll : holder.fullRoll))
    return NameOf(holder) + ": the roll's picture disagrees with empty";
  return {};
}

// Machines count upwards what they have handed out, the reverse of the holders' remaining sheets:
// at 5 of 6 tickets machineEmpty must be false, at 6 it must be true. The count and its field name
// are passed in because the machines name that field differently.
template <class Machine>
std::string CheckMachine(const Machine& machine, int count, const char* field, int supply) {
  if (!Within(count, supply)) return OutOfBounds(NameOf(machine), field, count, supply);
  if (machine.machineEmpty != (count >= supply))
    return NameOf(machine) + ": machineEmpty disagrees with " + field + " " + std::to_string(count);
  return {};
}

// Tests only the ranges of the stored counts. They are not compared here with the fixtures in the
// scene.
std::string CheckPlayState(const dh::World& world) {
  for (const PERSISTENCE* state : world.FindObjectsOfType<PERSISTENCE>(true)) {
    const std::pair<const char*, int> sheets[] = {{"sheetsLeftUpstairs01", state->sheetsLeftUpstairs01},
                                                  {"sheetsLeftUpstairs02", state->sheetsLeftUpstairs02},
                                                  {"sheetsLeftDownstairs01", state->sheetsLeftDownstairs01},
                                                  {"sheetsLeftDownstairs02", state->sheetsLeftDownstairs02}};
    for (const auto& [field, value] : sheets)
      if (!Within(value, kSheets)) return OutOfBounds("the play state", field, value, kSheets);
    if (!Within(state->ticketMachineCounter, kTickets))
      return OutOfBounds("the play state", "ticketMachineCounter", state->ticketMachineCounter, kTickets);
    if (!Within(state->printerCounter, kTickets))
      return OutOfBounds("the play state", "printerCounter", state->printerCounter, kTickets);
  }
  return {};
}

// Each test asks first whether broken is still empty, so the first fault is kept and the loops
// after it run through without checking anything. A new loop needs the same guard, or it would
// overwrite an earlier message.
std::string CheckDispensers(const dh::World& world) {
  std::string broken = CheckPlayState(world);
  for (const auto* h : world.FindObjectsOfType<ENV_ToiletRollHolder>())
    if (broken.empty()) broken = CheckHolder(*h);
  for (const auto* h : world.FindObjectsOfType<ENV_KitchenRollHolder>())
    if (broken.empty()) broken = CheckHolder(*h);
  for (const auto* m : world.FindObjectsOfType<ENV_TicketMachine>())
    if (broken.empty()) broken = CheckMachine(*m, m->ticketCounter, "ticketCounter", kTickets);
  for (const auto* m : world.FindObjectsOfType<ENV_Printer>())
    if (broken.empty()) broken = CheckMachine(*m, m->printerCounter, "printerCounter", kTickets);
  for (const auto* m : world.FindObjectsOfType<ENV_DuckMachine>())
    if (broken.empty()) broken = CheckMachine(*m, m->duckCounter, "duckCounter", kDucks);
  // Counter is an index rather than an amount, so with kNumbers at 6 its highest value is 5,
  // whereas the handed-out counts may reach their full supply.
  for (const auto* c : world.FindObjectsOfType<ENV_NumberCounter>())
    if (broken.empty() && !Within(c->Counter, kNumbers - 1))
      broken = OutOfBounds(NameOf(*c), "Counter", c->Counter, kNumbers - 1);
  return broken;
}

std::string CheckTwoStateFixtures(const dh::World& world) {
  for (const auto* d : world.FindObjectsOfType<ENV_Door>())
    if (!Shows(d->mySpriteRenderer, d->doorOpen ? d->openDoor : d->closedDoor))
      return NameOf(*d) + ": the door's picture disagrees with doorOpen";
  for (const auto* d : world.FindObjectsOfType<ENV_DoubleDoor>())
    if (!Shows(d->mySpriteRenderer, d->doorOpen ? d->openDoor : d->closedDoor))
      return NameOf(*d) + ": the doors' picture disagrees with doorOpen";
  for (const auto* w : world.FindObjectsOfType<ENV_Window>())
    if (!Shows(w->mySpriteRenderer, w->windowOpen ? w->openWindow : w->closedWindow))
      return NameOf(*w) + ": the window's picture disagrees with windowOpen";
  for (const auto* l : world.FindObjectsOfType<ENV_Lamp>())
    if (!Lit(l->lightSpriteRenderer, l->lampOn)) return NameOf(*l) + ": the light disagrees with lampOn";
  for (const auto* f : world.FindObjectsOfType<ENV_Fireplace>())
    if (!Lit(f->mySpriteRenderer, f->isOn)) return NameOf(*f) + ": the flame disagrees with isOn";
  // This renderer draws the cold coals, so it must be enabled exactly while grillOn is false, the
  // opposite of the lamp and the fireplace.
  for (const auto* g : world.FindObjectsOfType<ENV_Grill>())
    if (!Lit(g->grillSpriteRenderer, !g->grillOn))
      return NameOf(*g) + ": the cold coals disagree with grillOn";
  for (const auto* b : world.FindObjectsOfType<ENV_BowlingLane>()) {
    // The order follows currentState: 0 is full pins, 1 a spare and 2 a strike. The range test
    // below has to stay on the left of the ||, since it keeps a state such as 3 from indexing past
    // this array.
    const std::shared_ptr<const dh::Sprite>* pins[] = {&b->FullPins, &b->Spare, &b->Strike};
    if (!Within(b->currentState, 2) || !Shows(b->mySpriteRenderer, *pins[b->currentState]))
      return NameOf(*b) + ": the pins disagree with currentState " + std::to_string(b->currentState);
  }
  return {};
}

}  // namespace

std::string CheckFixtures(const dh::World& world) {
  std::string broken = CheckDispensers(world);
  if (broken.empty()) broken = CheckTwoStateFixtures(world);
  return broken;
}

}  // namespace soak
