#pragma once
// What the world has played, in order: every sound a source started, every particle effect that
// started, every animator trigger set and state entered. Scripts and tests check sounds, effects
// and animations against it ("the bin played its sound since the prop was let go"). Nothing is
// noted until something asks for the journal (World::System<MediaJournal>()), so play without a
// listener costs only the look-up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace dh {

class Component;
class GameObject;
class World;

class MediaJournal : public WorldSystem {
 public:
  enum class Kind { Sound, Effect, Trigger, State };
  struct Entry {
    uint64_t serial;
    Kind kind;
    Ref<GameObject> object;  ///< whose component played it
    std::string name;        ///< the clip's asset name, the trigger or the state; empty for effects
  };

  explicit MediaJournal(World&) {}

  /// Notes what a component played; called by the media components themselves.
  void Note(Component& source, Kind kind, std::string_view name);
  /// The serial the next entry will get: what is noted from now on has at least this serial.
  uint64_t Next() const { return next_; }
  /// How many times the object's own components played `kind` (named `name`, unless empty) with a
  /// serial of at least `since`. Entries of objects destroyed since count no more.
  int Count(const GameObject& object, Kind kind, std::string_view name, uint64_t since) const;
  const std::vector<Entry>& Entries() const { return entries_; }

  /// Notes into the world's journal if anything has asked for one.
  static void NoteIfListened(Component& source, Kind kind, std::string_view name);

 private:
  std::vector<Entry> entries_;
  uint64_t next_ = 0;
};

}  // namespace dh
