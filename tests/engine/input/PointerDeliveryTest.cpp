#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace dh {
namespace {

/// Writes the pointer notifications its object gets.
class PointerLog : public Component {
  DH_COMPONENT(PointerLog)
  std::vector<std::string>* log = nullptr;
  void OnPointerDown() override { log->push_back(gameObject().name + " down"); }
  void OnPointerDrag() override { log->push_back(gameObject().name + " drag"); }
  void OnPointerUp() override { log->push_back(gameObject().name + " up"); }
};

// A 1000x1000 screen over a camera at the origin: 100 pixels per world unit, the world origin
// at pixel (500, 500). A lamp with a 2x2 box sits at world (3, 0), that is pixel (800, 500).
class PointerDelivery : public testing::Test {
 protected:
  PointerDelivery() {
    world.System<Screen>().SetSize(1000, 1000);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition({0, 0, -100});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    lamp = world.CreateObject("lamp");
    lamp->transform.SetPosition({3, 0, 0});
    lamp->AddComponent<BoxCollider2D>()->size = {2, 2};
    recorder = lamp->AddComponent<PointerLog>();
    recorder->log = &log;
    world.Awaken({cam, lamp});
    world.Frame();
  }
  void Frame() { world.Frame(0.02); }
  World world;
  Input& input = world.System<Input>();
  GameObject* lamp;
  PointerLog* recorder;
  std::vector<std::string> log;
};

TEST_F(PointerDelivery, DownDragEveryFrameThenUpToTheObjectPressed) {
  input.FingerDown(0, {800, 500});
  Frame();
  input.FingerMove(0, {100, 100});  // off the lamp: it still follows the press
  Frame();
  Frame();
  input.FingerUp(0);
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"lamp down", "lamp drag", "lamp drag", "lamp up"}));
}

TEST_F(PointerDelivery, OnlyThePointerFingerPressesAndOnlyOnACollider) {
  input.FingerDown(0, {100, 100});  // nothing there
  Frame();
  input.FingerDown(1, {800, 500});  // a second finger is not the pointer
  Frame();
  input.FingerUp(0);
  input.FingerUp(1);
  Frame();
  EXPECT_TRUE(log.empty());
  recorder->SetEnabled(false);
  input.FingerDown(0, {850, 550});
  Frame();
  EXPECT_TRUE(log.empty());  // a switched-off component hears nothing
}

// A canceled touch ends the press like a lift, so what was grabbed is always let go.
TEST_F(PointerDelivery, CancelEndsThePress) {
  input.FingerDown(0, {800, 500});
  Frame();
  input.FingerCancel(0);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"lamp down", "lamp up"}));
}

TEST_F(PointerDelivery, InterfaceAboveTheColliderTakesThePress) {
  GameObject* panel = world.CreateObject("panel");
  auto* rect = panel->AddComponent<ScreenRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->size = {0, 0};
  panel->AddComponent<Image>();
  world.Awaken(panel);
  input.FingerDown(0, {800, 500});
  Frame();
  input.FingerUp(0);
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerDelivery, ObjectDestroyedWhilePressedGetsNothingMore) {
  input.FingerDown(0, {800, 500});
  Frame();
  world.Destroy(lamp);
  Frame();
  input.FingerUp(0);
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"lamp down"});
  EXPECT_FALSE(input.GetPointer().pressed);
}

}  // namespace
}  // namespace dh
