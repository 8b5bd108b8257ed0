/*
 * Checks how a camera converts between screen pixels and world points, and which camera counts as
 * the main one. The fixture sets the screen size, then makes one camera live at a fixed place, and
 * its tests run once per screen size. They compare known corners, convert points there and back,
 * and hold the view of the draw list against the camera after a frame. The main camera test builds
 * its own world and takes its candidates away one by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace dh {
namespace {

struct ScreenCase {
  std::string name;
  int width, height;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenWorld : public testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    world.System<Screen>().SetSize(GetParam().width, GetParam().height);
    GameObject* o = world.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform.SetPosition({3, -5.2f, -100});
    camera = o->AddComponent<Camera>();
    // Half the height of the view: around y -5.2 it spans -10.2 to -0.2 whatever the screen size,
    // while the width follows the aspect.
    camera->orthographicSize = 5;
    world.Awaken(o);
  }
  World world;
  Camera* camera = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_P(ScreenWorld, ScreenCornersMapToTheViewEdges) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  // For 1024 by 768 this is 5 * 1024 / 768, about 6.67, so the left edge is at x -3.67.
  const float halfWidth = 5 * w / h;
  ExpectNear(camera->ScreenToWorldPoint({w / 2, h / 2, 0}), {3, -5.2f, -100});
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {3 - halfWidth, -10.2f, -100});
  // The screen z is the distance in front of the camera: -100 + 100 gives world z 0, and 97 below
  // gives -3.
  ExpectNear(camera->ScreenToWorldPoint({w, h, 100}), {3 + halfWidth, -0.2f, 0});
  ExpectNear(camera->ScreenToWorldPoint({w, 0, 97}), {3 + halfWidth, -10.2f, -3});
  EXPECT_NEAR(camera->HalfWidth(), halfWidth, 1e-4f);
}

TEST_P(ScreenWorld, WorldToScreenAndBack) {
  // The last point is at the camera's own depth, so its screen z is 0 and must still convert back.
  for (Vec3 p : {Vec3{3, -5.2f, 0}, Vec3{-4.5f, 1.25f, -3}, Vec3{12, -9, -35}, Vec3{0, 0, -100}}) {
    const Vec3 screen = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(screen), p);
  }
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  for (Vec3 s : {Vec3{0, 0, 0}, Vec3{w, h, 10}, Vec3{w * 0.25f, h * 0.9f, 97}}) {
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(s)), s);
  }
}

// The draw list's view converts world points as the camera does.
TEST_P(ScreenWorld, DrawViewMatchesTheCamera) {
  // The draw list read below is the one this frame makes.
  world.Frame();
  const DrawView& view = world.System<RenderSystem>().LastDrawList().view;
  ASSERT_TRUE(view.hasCamera);
  EXPECT_EQ(view.screenWidth, GetParam().width);
  const Vec3 p{-1.5f, 2.5f, 0};
  const Vec2 s = view.WorldToScreen(p.xy());
  const Vec3 expected = camera->WorldToScreenPoint(p);
  EXPECT_NEAR(s.x, expected.x, 1e-2f);
  EXPECT_NEAR(s.y, expected.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenWorld,
                         testing::Values(ScreenCase{"FourByThree", 1024, 768},
                                         ScreenCase{"SixteenByTen", 1280, 800},
                                         ScreenCase{"SixteenByNine", 1920, 1080},
                                         ScreenCase{"NineteenHalfByNine", 2340, 1080}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST(CameraMain, PrefersTheTaggedActiveCameraElseTheFirstActiveOne) {
  World world;
  EXPECT_EQ(Camera::Main(world), nullptr);
  GameObject* a = world.CreateObject("a");
  auto* first = a->AddComponent<Camera>();
  GameObject* b = world.CreateObject("b");
  b->tag = "MainCamera";
  auto* tagged = b->AddComponent<Camera>();
  GameObject* c = world.CreateObject("c");
  c->tag = "MainCamera";
  c->AddComponent<Camera>();
  // Awakened in the reverse of creation order. With b and c both tagged, b has to win because it
  // was created earlier, not because it was enabled earlier.
  world.Awaken({c, b, a});  // enabling order must not matter
  EXPECT_EQ(Camera::Main(world), tagged);
  b->SetActive(false);
  EXPECT_EQ(Camera::Main(world), c->GetComponent<Camera>());
  c->GetComponent<Camera>()->SetEnabled(false);
  // No active tagged camera is left, so the untagged one on a is used.
  EXPECT_EQ(Camera::Main(world), first);
  world.Destroy(a);
  world.Frame();
  // The cameras on b and c still exist, but one object is inactive and the other camera is
  // disabled, so neither counts.
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace dh
