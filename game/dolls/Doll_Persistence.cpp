#include "game/dolls/Doll_Persistence.h"

#include "game/dolls/Doll_Controller.h"

void Doll_Persistence::Reflect(dh::Reflector& r) {
  r.field("dollIsOnLevel", dollIsOnLevel);
  r.field("lastPosition", lastPosition);
  r.field("lastSortingLayer", lastSortingLayer);
  r.field("MyDoll", MyDoll);
}

void Doll_Persistence::Awake() {
  MyDoll = GetComponent<Doll_Controller>();
}
