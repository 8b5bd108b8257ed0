/*
 * Appends entries under rising serials and counts them by scanning the list, so a caller can keep
 * Next() before an action and later count only what followed.
 */
#include "engine/media/MediaJournal.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace dh {

void MediaJournal::Note(Component& source, Kind kind, std::string_view name) {
  entries_.push_back({next_++, kind, Ref<GameObject>(&source.gameObject()), std::string(name)});
}

int MediaJournal::Count(const GameObject& object, Kind kind, std::string_view name, uint64_t since) const {
  int count = 0;
  // With since 3, entries 0 to 2 are passed over and entry 3 counts.
  for (const Entry& e : entries_)
    if (e.serial >= since && e.kind == kind && e.object.Get() == &object && (name.empty() || e.name == name))
      ++count;
  return count;
}

void MediaJournal::NoteIfListened(Component& source, Kind kind, std::string_view name) {
  if (MediaJournal* journal = source.world().FindSystem<MediaJournal>()) journal->Note(source, kind, name);
}

}  // namespace dh
