#include "game/props/ENV_Bin.h"

void ENV_Bin::Reflect(dh::Reflector& r) {
  r.field("binOpen", binOpen);
  r.method("FlipBinLid", &ENV_Bin::FlipBinLid);
}

void ENV_Bin::Awake() {}
void ENV_Bin::FlipBinLid() {
  binOpen = !binOpen;
}
