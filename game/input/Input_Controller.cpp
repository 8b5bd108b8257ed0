#include "game/input/Input_Controller.h"

#include "game/input/Camera_Controller.h"

void Input_Controller::Reflect(dh::Reflector& r) {
  r.field("drawerOpen", drawerOpen);
  r.field("xScreenMin", xScreenMin);
  r.field("xScreenMax", xScreenMax);
  r.field("yScreenMin", yScreenMin);
  r.field("yScreenMax", yScreenMax);
  r.field("LeftEdgeBoundary4x3", LeftEdgeBoundary4x3);
  r.field("RightEdgeBoundary4x3", RightEdgeBoundary4x3);
  r.field("ScreenAspectRatio", ScreenAspectRatio);
  r.field("LeftEdgeBoundary", LeftEdgeBoundary);
  r.field("RightEdgeBoundary", RightEdgeBoundary);
  r.field("newPositionalVector", newPositionalVector);
  r.field("TouchOffset", TouchOffset);
  r.field("touchedObjects", touchedObjects);
  r.field("touchPosition", touchPosition);
  r.field("newGOcenter", newGOcenter);
  r.field("Origin", Origin);
  r.field("Diference", Diference);
  r.field("objectBeingDragged", objectBeingDragged);
  r.field("GOcenter", GOcenter);
  r.field("offset", offset);
  r.field("draggingMode", draggingMode);
  r.field("TargetCameraPosition", TargetCameraPosition);
  r.field("newTargetCameraPosition", newTargetCameraPosition);
  r.field("isSliding", isSliding);
  r.field("startTime", startTime);
  r.field("startPos", startPos);
  r.method("CalculateEdgeBoundaries", &Input_Controller::CalculateEdgeBoundaries);
}

void Input_Controller::Awake() { CalculateEdgeBoundaries(); }

// Registered in Start, when every object of the scene (the run-wide camera included) has woken.
void Input_Controller::Start() {
  if (Camera_Controller* camera = Camera_Controller::instance->Get()) camera->UIManager = this;
}

void Input_Controller::Update() {}

void Input_Controller::CalculateEdgeBoundaries() {}
