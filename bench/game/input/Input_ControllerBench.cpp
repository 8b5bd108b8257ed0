// What a frame costs while ten fingers carry props about among many resting ones: the touch router
// moves the ten, the physics step finds what each carried prop now lies over, and every prop runs
// its frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/input/Input_Controller.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"

namespace {

constexpr int kFingers = 10;
constexpr double kFrame = 0.02;  // one physics step per frame

// A prop as scenes build it: a box, a kinematic body, a sorting group, a picture, a sound, a foot.
void AddProp(dh::World& world, dh::GameObject* list, dh::Vec3 at) {
  dh::GameObject* o = world.CreateObject("Prop", list);
  o->layer = Layer::kProp;
  o->transform.SetPosition(at);
  o->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
  o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
  o->AddComponent<dh::SortingGroup>();
  o->AddComponent<dh::SpriteRenderer>();
  o->AddComponent<dh::AudioSource>();
  dh::GameObject* foot = world.CreateObject("Foot", o);
  foot->transform.SetLocalPosition({0, -0.5f, 0});
  auto* sensor = foot->AddComponent<dh::BoxCollider2D>();
  sensor->size = {0.8f, 0.1f};
  sensor->isTrigger = true;
  foot->AddComponent<Prop_Foot>();
  o->AddComponent<Prop_Controller>();
}

// Resting props in rows 1.2 apart over a scene 120 wide and 12 high; the camera sees the middle.
struct Scene {
  explicit Scene(int props) {
    world.System<dh::Screen>().SetSize(1280, 800);
    dh::GameObject* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform.SetPosition({0, 0, -100});
    camera->AddComponent<dh::Camera>();
    auto* router = world.CreateObject("Input")->AddComponent<Input_Controller>();
    router->xScreenMin = -60;
    router->xScreenMax = 60;
    router->yScreenMax = 6;
    dh::GameObject* list = world.CreateObject("Props");
    list->AddComponent<PERSIST_PROPS>();
    const int perRow = 100;
    for (int i = 0; i < props; ++i)
      AddProp(world, list, {-60 + 1.2f * (i % perRow), -6 + 1.2f * (i / perRow), -12});
    world.Awaken({camera, &router->gameObject(), list});
    world.Frame(kFrame);
    // Ten fingers go down on ten props of the row in view.
    for (int f = 0; f < kFingers; ++f) Input().FingerDown(f, Screen(FingerStart(f)));
    world.Frame(kFrame);
  }

  int CarriedProps() const {
    int carried = 0;
    for (const Prop_Controller* prop : world.FindObjectsOfType<Prop_Controller>())
      carried += prop->isSelected;
    return carried;
  }
  dh::Vec2 FingerStart(int f) const { return {-6 + 1.2f * f, -6}; }
  dh::Input& Input() { return world.System<dh::Input>(); }
  dh::Vec2 Screen(dh::Vec2 at) {
    const dh::Vec3 p = dh::Camera::Main(world)->WorldToScreenPoint({at.x, at.y, 0});
    return {p.x, p.y};
  }
  // Each finger circles about where it went down, so the carried props pass over their neighbours.
  void MoveFingers(int frame) {
    for (int f = 0; f < kFingers; ++f) {
      const float angle = 0.05f * frame + f;
      const dh::Vec2 start = FingerStart(f);
      Input().FingerMove(f, Screen({start.x + 3 * std::cos(angle), start.y + 4 + 3 * std::sin(angle)}));
    }
  }

  dh::World world;
};

void BM_TenFingersCarryingAmongProps(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (scene.CarriedProps() != kFingers) state.SkipWithError("the fingers did not pick up ten props");
  int frame = 0;
  for (auto _ : state) {
    scene.MoveFingers(frame++);
    scene.world.Frame(kFrame);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["props"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TenFingersCarryingAmongProps)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
