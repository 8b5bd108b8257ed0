/*
 * Keeps the first PERSIST_Doll_04 through the `instance` of its own class.
 */
#include "game/dolls/PERSIST_Doll_04.h"

#include "engine/core/Singleton.h"

bool PERSIST_Doll_04::KeepInstance() {
  return dh::KeepFirstInstance(this, instance);
}
