/*
 * Keeps the first PERSIST_Doll_06 through the `instance` of its own class.
 */
#include "game/dolls/PERSIST_Doll_06.h"

#include "engine/core/Singleton.h"

bool PERSIST_Doll_06::KeepInstance() {
  return dh::KeepFirstInstance(this, instance);
}
