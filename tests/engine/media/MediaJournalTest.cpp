/*
 * Checks that the journal counts the sounds, effects, triggers and entered states of one object,
 * filtered by kind, name and serial. The fixture builds a single object with a source, an effect
 * and an animator; each test drives these and then asks for counts. The journal is a world system
 * made on first access, so a test that wants its plays noted has to touch it before playing.
 */
#include "engine/media/MediaJournal.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace dh {
namespace {

class Journal : public testing::Test {
 protected:
  Journal() {
    auto tone = std::make_shared<AudioClip>();
    tone->name = "beep";
    tone->duration = 1;
    clip = tone;
    object = world.CreateObject("speaker");
    source = object->AddComponent<AudioSource>();
    source->clip = clip;
    effect = object->AddComponent<ParticleSystem>();
    animator = object->AddComponent<Animator>();
    // A single state is enough to give the animator an entry state, which it enters on a later
    // frame.
    animator->states.resize(1);
    animator->states[0].name = "Idle";
    world.Awaken(object);
  }
  // An empty name and a since of 0 leave nothing out. Asking goes through System, which creates
  // the journal, so even a count of zero starts the noting.
  int Count(MediaJournal::Kind kind, const char* name = "", uint64_t since = 0) {
    return world.System<MediaJournal>().Count(*object, kind, name, since);
  }
  World world;
  std::shared_ptr<const AudioClip> clip;
  GameObject* object;
  AudioSource* source;
  ParticleSystem* effect;
  Animator* animator;
};

TEST_F(Journal, NotesNothingUntilAskedFor) {
  source->Play();
  // FindSystem only looks and creates nothing, so this has to come before the first Count.
  EXPECT_EQ(world.FindSystem<MediaJournal>(), nullptr);
  EXPECT_EQ(Count(MediaJournal::Kind::Sound), 0) << "a play before anyone listened is not noted";
  source->Play();
  EXPECT_EQ(Count(MediaJournal::Kind::Sound), 1);
}

TEST_F(Journal, NotesEachKindByNameAndSerial) {
  world.System<MediaJournal>();
  source->Play();
  // The serial the coming entry will get: counting from it takes in the second play and leaves out
  // the first.
  const uint64_t later = world.System<MediaJournal>().Next();
  source->Play();
  effect->Play();
  animator->SetTrigger("Go");
  world.Frame();  // the animator enters its entry state
  EXPECT_EQ(Count(MediaJournal::Kind::Sound), 2);
  EXPECT_EQ(Count(MediaJournal::Kind::Sound, "beep"), 2);
  EXPECT_EQ(Count(MediaJournal::Kind::Sound, "boop"), 0);
  EXPECT_EQ(Count(MediaJournal::Kind::Sound, "", later), 1);
  EXPECT_EQ(Count(MediaJournal::Kind::Effect), 1);
  EXPECT_EQ(Count(MediaJournal::Kind::Trigger, "Go"), 1);
  EXPECT_EQ(Count(MediaJournal::Kind::State, "Idle"), 1);
  EXPECT_EQ(Count(MediaJournal::Kind::State, "Go"), 0) << "a trigger is no state";
}

// What cannot be seen or heard was not played: a silent source, a switched-off source or effect.
TEST_F(Journal, NotesOnlyWhatCanBeSeenOrHeard) {
  world.System<MediaJournal>();
  source->clip = nullptr;
  source->Play();
  // The clip goes back so that only the switched-off source can keep the next play out.
  source->clip = clip;
  source->SetEnabled(false);
  source->Play();
  effect->SetEnabled(false);
  effect->Play();
  EXPECT_EQ(Count(MediaJournal::Kind::Sound), 0);
  EXPECT_EQ(Count(MediaJournal::Kind::Effect), 0);
}

// Entries hold their object weakly: once it is gone they match no object made after it, even one
// the heap puts where it was.
TEST_F(Journal, ADestroyedObjectsPlaysMatchNoLaterObject) {
  world.System<MediaJournal>();
  source->Play();
  world.Destroy(object);
  // The destroy is carried out by the frame, so the old object is gone before the next one is
  // made.
  world.Frame();
  GameObject* later = world.CreateObject("later");
  world.Awaken(later);
  EXPECT_EQ(world.System<MediaJournal>().Count(*later, MediaJournal::Kind::Sound, "", 0), 0);
  // The entry itself stays in the journal; only its match with an object is lost.
  EXPECT_EQ(world.System<MediaJournal>().Entries().size(), 1u);
}

}  // namespace
}  // namespace dh
