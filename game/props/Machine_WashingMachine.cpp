/*
 * Turns the door's state into one of two animator triggers.
 */
#include "game/props/Machine_WashingMachine.h"

#include "engine/media/Animator.h"

void Machine_WashingMachine::Reflect(dh::Reflector& r) {
  r.field("WashingMachineDoor", WashingMachineDoor);
  r.field("myAnimator", myAnimator);
  r.method("TriggerWashCycle", &Machine_WashingMachine::TriggerWashCycle);
}

void Machine_WashingMachine::Awake() {
  if (!myAnimator) myAnimator = GetComponent<dh::Animator>();
}

void Machine_WashingMachine::TriggerWashCycle(bool open) {
  // The argument is the door's state, not the cycle's: true sends "Deactivate", false "Activate".
  if (myAnimator) myAnimator->SetTrigger(open ? "Deactivate" : "Activate");
}
