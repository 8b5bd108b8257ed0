#include "game/props/Prop_Controller.h"

void Prop_Controller::Reflect(dh::Reflector& r) {
  r.field("propRotates", propRotates);
  r.field("rotationWhenSelected", rotationWhenSelected);
  r.field("propIsOnLevel", propIsOnLevel);
  r.field("Props", Props);
  r.field("presentSlot", presentSlot);
  r.field("presentReceivedFromSanta", presentReceivedFromSanta);
  r.field("myFoot", myFoot);
  r.field("isChildedToDoll", isChildedToDoll);
  r.field("isInStocking", isInStocking);
  r.field("isCandy", isCandy);
  r.field("isToiletPaper", isToiletPaper);
  r.field("isKitchenPaper", isKitchenPaper);
  r.field("isTray", isTray);
  r.field("isportion", isportion);
  r.field("isDish", isDish);
  r.field("isSliceOfPizza", isSliceOfPizza);
  r.field("isHalloweenCandy", isHalloweenCandy);
  r.field("isHalloweenPotion", isHalloweenPotion);
  r.field("isFoodTray", isFoodTray);
  r.field("propID", propID);
  r.field("currentLevel", currentLevel);
  r.field("propSavedState", propSavedState);
  r.field("scalesWhenSelected", scalesWhenSelected);
  r.field("scaleFrom", scaleFrom);
  r.field("scaleTo", scaleTo);
  r.field("moveUpBy", moveUpBy);
  r.field("moveUpByVector", moveUpByVector);
  r.field("newScale", newScale);
  r.field("OriginalScale", OriginalScale);
  r.field("originalSize", originalSize);
  r.field("originalOffset", originalOffset);
  r.field("ExpandWhenSelected", ExpandWhenSelected);
  r.field("ExpandWhileHeld", ExpandWhileHeld);
  r.field("xPosInPaw", xPosInPaw);
  r.field("yPosInPaw", yPosInPaw);
  r.field("heldPropOffsetVector", heldPropOffsetVector);
  r.field("floorOffset", floorOffset);
  r.field("isSelected", isSelected);
  r.field("collidingWithFloor", collidingWithFloor);
  r.field("floorVector", floorVector);
  r.field("FloorLayer", FloorLayer);
  r.field("FloorCollisionEnum", FloorCollisionEnum);
  r.field("myOrderInLayer", myOrderInLayer);
  r.field("boolFlag", boolFlag);
  r.field("CDX", CDX);
  r.field("currentMousePositionInScreenSpace", currentMousePositionInScreenSpace);
  r.field("currentMousePositionInWorldSpace", currentMousePositionInWorldSpace);
  r.field("overLeftPaw", overLeftPaw);
  r.field("overRightPaw", overRightPaw);
  r.field("overOpenBin", overOpenBin);
  r.field("overDollHead", overDollHead);
  r.field("overDoll", overDoll);
  r.field("overPlate", overPlate);
  r.field("onPlate", onPlate);
  r.field("overHiddenShelfDoor", overHiddenShelfDoor);
  r.field("cupboardCount", cupboardCount);
  r.field("overCD", overCD);
  r.field("overDollFace", overDollFace);
  r.field("overContainer", overContainer);
  r.field("inContainer", inContainer);
  r.field("overMachine", overMachine);
  r.field("inMachine", inMachine);
  r.field("overToilet", overToilet);
  r.field("hasBeenReleased", hasBeenReleased);
  r.field("timeWhenReleased", timeWhenReleased);
  r.field("leftPawObject", leftPawObject);
  r.field("rightPawObject", rightPawObject);
  r.field("binObject", binObject);
  r.field("dollHeadObject", dollHeadObject);
  r.field("dollObject", dollObject);
  r.field("dollFaceObject", dollFaceObject);
  r.field("containerObject", containerObject);
  r.field("plateObject", plateObject);
  r.field("machineObject", machineObject);
  r.field("toiletObject", toiletObject);
}

// The behaviour below arrives with the engine's physics and render modules.
void Prop_Controller::Awake() {}
void Prop_Controller::OnEnable() {}
void Prop_Controller::OnDisable() {}
void Prop_Controller::Start() {}
void Prop_Controller::OnTriggerEnter2D(dh::Collider2D&) {}
void Prop_Controller::OnTriggerStay2D(dh::Collider2D&) {}
void Prop_Controller::OnTriggerExit2D(dh::Collider2D&) {}
void Prop_Controller::OnTouchBegan() {}
void Prop_Controller::OnTouchEnded() {}
void Prop_Controller::SetFloorLayer(int) {}
void Prop_Controller::AdjustPropOrderInLayer() {}
void Prop_Controller::ReducePositionInOrderInLayer() {}
