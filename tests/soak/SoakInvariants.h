#pragma once
// What must hold after every frame of play, whatever the fingers did:
//  - every doll of the doll list exists and is held, seated, in a bed, in a car, lying in its own
//    drawer slot, or else active and inside the scenes played so far (a doll only marked for the
//    drawer, as one pushed back out of it, counts as loose);
//  - every prop of the prop list exists (a prop left behind with the scene it belonged to is
//    allowed to go with it), and a listed prop is switched off only over a bin, a toilet or a
//    doll's face (eating), or as packaging that has let out what it held, or as a spare roll going
//    into the empty holder it refills;
//  - every seat and bed marked taken holds exactly one doll of the list that sits on it or lies in
//    it, no doll is named by two, and each bed agrees with its record in the play state;
//  - no object has a position, rotation or scale that is not a finite number, or lies absurdly far;
//  - the draw list is in drawing order: world items by sorting layer, order in layer and depth,
//    sorting groups as units, then interface images;
//  - after every load of a main scene (1 .. 4) each doll that no finger holds is loose in the scene,
//    under the doll list or parked under its own drawer slot (on the bonus level: parked), and each
//    listed prop that no doll carries and that belongs to another main scene is hidden and inert
//    (scale 0, box off, body not simulated);
//  - every doll lying in a drawer slot is one whose home that slot is, at most one of them shows
//    there, and with the drawer open it shows exactly when its tab is the one shown; a doll pushes
//    the trolley exactly when a trolley rides under it;
//  - a scene change never stays half done: the loading curtain and the sound pause end within the
//    longest wait of a change;
//  - the fixtures' counts lie within their supply and each shows the state its flag names
//    (SoakFixtureChecks.h);
//  - containers and surprise boxes keep their slots and contents (SoakContainerChecks.h), and
//    food that refills its spot and frying pans keep theirs (SoakFoodChecks.h);
//  - paws, heads and faces agree with what they hold and wear, and each meal put its food away in
//    its frame (SoakWearChecks.h).
// Later behaviour is held to account by adding invariants here; the player stays as it is.
#include <string>
#include <vector>

#include "SoakContainerChecks.h"
#include "SoakFoodChecks.h"
#include "SoakWearChecks.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds2D.h"

namespace dh {
class GameObject;
class World;
}  // namespace dh

namespace soak {

class LoadWatch;

class SoakInvariants {
 public:
  SoakInvariants(dh::World& world, const LoadWatch& loads);

  /// Checks everything after a frame; the first broken invariant as a sentence, or empty.
  std::string Check();

  /// Known faults of the game seen since the last call, one sentence each. They do not fail the
  /// soak; each is written up where the game has it, and its tolerance goes once it is mended.
  std::vector<std::string> TakeKnownFaults();

  /// What the play reached, for the soak's closing line: frames in which a doll or a prop was
  /// held, and props switched off (thrown away).
  struct Reach {
    long long dollFrames = 0, propFrames = 0, propsSwitchedOff = 0;
  };
  const Reach& Reached() const { return reach_; }

  /// Farther than this from the origin, in world units, counts as lost in space.
  static constexpr float kFarAway = 1e4f;
  /// How far beyond the scenes' fixtures and views a loose doll may be before it counts as lost.
  static constexpr float kSceneMargin = 5;
  /// The longest a change may show its curtain or pause sound: the bonus button's 3 s, with room
  /// for the load's frame.
  static constexpr double kLongestChange = 3.5;

 private:
  struct PropSeen {
    const dh::GameObject* object = nullptr;
    bool active = false;
    bool kept = false;          // its tree survives scene loads
    bool overDisposer = false;  // over a bin, a toilet or a face in that frame
  };

  std::string CheckObjects() const;
  std::string CheckFalls() const;
  std::string CheckDolls();
  std::string CheckSeatsAndBeds();
  std::string CheckProps();
  std::string CheckDrawList() const;
  std::string CheckDollsAfterLoad() const;
  std::string CheckPropsAfterLoad() const;
  std::string CheckSceneChangeEnds();
  std::string CheckDrawer() const;
  std::string CheckTrolleys() const;
  void GrowSceneBounds(bool withFixtures);
  bool InsideScenes(const dh::GameObject& object) const;
  bool OverDisposer(const dh::GameObject& prop) const;
  int EatingEvents() const;

  dh::World& world_;
  const LoadWatch& loads_;
  int loadsSeen_ = -1;
  bool haveBounds_ = false;
  dh::Bounds2D scenes_;
  bool sawDollList_ = false, sawPropList_ = false;
  std::vector<PropSeen> props_;
  int eatingEvents_ = 0;
  double curtainSince_ = -1, pausedSince_ = -1;  // game time it was first seen, or -1
  Reach reach_;
  std::vector<std::string> knownFaults_;
  soak::ContainerChecks containers_;
  soak::FoodChecks food_;
  soak::WearChecks wear_;
};

}  // namespace soak
