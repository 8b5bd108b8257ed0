#pragma once
#include "game/dolls/PERSIST_Doll_01.h"

/// The same carry-over as PERSIST_Doll_01, for another doll: its own class so that it has its own
/// run-wide instance.
class PERSIST_Doll_06 : public PERSIST_Doll_01 {
  DH_COMPONENT(PERSIST_Doll_06)
 public:
  inline static dh::PerRun<dh::Ref<PERSIST_Doll_06>> instance;

 protected:
  bool KeepInstance() override;
};
