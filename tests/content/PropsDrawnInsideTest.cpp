// The main build's props laid in the washing machine's drum or in a basket are drawn inside it: a
// holder switches the prop's sorting group off, so the prop's own pictures then rank by their own
// layers, in the drum among the scene's pictures, in a basket among the basket's. Every prop of the
// ground floor and every prop template is put in each holder and the frame's drawing order read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneFile.h"
#include "game/GameComponents.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_Controller.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(DH_SOURCE_DIR) / "content";
constexpr int kGroundFloor = 1;

bool Within(const dh::GameObject* object, const dh::GameObject& root) {
  for (; object; object = object->Parent())
    if (object == &root) return true;
  return false;
}

// Places in the frame's drawing order (back to front) of the world items drawn by `root`'s tree.
std::vector<std::size_t> DrawnPlaces(const dh::DrawList& list, const dh::GameObject& root) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < list.worldCount; ++i)
    if (Within(list.items[i].object, root)) places.push_back(i);
  return places;
}

class PropsDrawnInside : public ::testing::Test {
 protected:
  void SetUp() override {
    dh::RegisterEngineComponents(registry_);
    RegisterGameComponents(registry_);
    dh::Problems problems;
    build_ = dh::SceneBuild::Open(kContent / "main", registry_, problems);
    ASSERT_TRUE(problems.Empty()) << problems.List().front().Text();
    world_.System<dh::Screen>().SetSize(1280, 800);
    build_->Install(world_);
    // The ground floor with one of every prop template laid in its laundry, so that props the
    // floor only makes while it plays (a parcel's teddy, an open pizza box) are tried too.
    std::string objects;
    int n = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "shared" / "props")) {
      const std::string stem = entry.path().stem().string();
      if (stem == "prop") continue;
      objects += std::string(objects.empty() ? "" : ",\n") + R"({"template": "shared/props/)" + stem +
                 R"(.json", "id": "Tried_)" + stem + R"(", "transform": {"position": [)" +
                 std::to_string(60 + (n++ % 12)) + ", -2.5, -11]}}";
    }
    std::vector<std::shared_ptr<dh::SceneSource>> scenes = build_->Scenes();
    scenes[kGroundFloor] = build_->SceneFromText(
        "ground_floor_with_templates.json",
        R"({"include": ["main/scenes/1_mall_ground_floor.json"], "objects": [)" + objects + "]}");
    world_.Scenes().SetBuild(scenes);
    std::vector<std::string> loadProblems = world_.Scenes().LoadNow(kGroundFloor);
    ASSERT_TRUE(loadProblems.empty()) << loadProblems.front();
    world_.Frames(10);
  }

  dh::GameObject& Object(const std::string& path) {
    dh::GameObject* o = world_.System<dh::ObjectIds>().Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  /// Every prop of this floor the drum takes: top-level props (not a part of another) that carry no
  /// container.
  std::vector<dh::GameObject*> LooseProps() {
    std::vector<dh::GameObject*> props;
    for (Prop_Controller* controller : world_.FindObjectsOfType<Prop_Controller>()) {
      dh::GameObject& object = controller->gameObject();
      const dh::GameObject* parent = object.Parent();
      if (parent && parent->GetComponentInParent<Prop_Controller>(true)) continue;
      if (object.GetComponentInChildren<Prop_Container>(true)) continue;
      // Props of the other floors wait here shrunk to nothing.
      if (dh::Transform::IsFlat(object.transform.LossyScale())) continue;
      // Pictures a prop shows only at times (a sheet waiting in its holder, a parcel the postman
      // holds) are tried too.
      for (dh::SpriteRenderer* picture : object.GetComponentsInChildren<dh::SpriteRenderer>(true))
        if (picture->sprite) picture->SetEnabled(true);
      props.push_back(&object);
    }
    return props;
  }

  /// What the pick-up does besides leaving the holder: the prop is its own group again.
  static void TakeOut(dh::GameObject& prop) {
    if (auto* group = prop.GetComponentInChildren<dh::SortingGroup>(true)) group->SetEnabled(true);
  }

  const dh::DrawList& Frame() { return world_.System<dh::RenderSystem>().Rebuild(); }

  dh::ComponentRegistry registry_;
  std::shared_ptr<dh::SceneBuild> build_;
  dh::World world_;
};

TEST_F(PropsDrawnInside, EveryPropInTheDrumIsDrawnInFrontOfTheMachine) {
  dh::GameObject& machine = Object("Laundry/WashingMachine");
  auto* drum = Object("Laundry/WashingMachine/Drum").GetComponent<MACHINE_Container>();
  ASSERT_NE(drum, nullptr);
  const std::vector<dh::GameObject*> props = LooseProps();
  ASSERT_GT(props.size(), 40u);
  for (dh::GameObject* prop : props) {
    SCOPED_TRACE(prop->name);
    drum->AddProp(prop);
    ASSERT_TRUE(drum->Holds(*prop));
    const dh::DrawList& list = Frame();
    const std::vector<std::size_t> machinePlaces = DrawnPlaces(list, machine);
    const std::vector<std::size_t> propPlaces = DrawnPlaces(list, *prop);
    ASSERT_FALSE(machinePlaces.empty());
    ASSERT_FALSE(propPlaces.empty()) << "nothing of the prop is drawn";
    EXPECT_GT(propPlaces.front(), machinePlaces.back()) << "a picture of the prop is behind the machine";
    drum->RemoveProp(prop);
    TakeOut(*prop);
  }
}

// A basket's and the trolley's contents rank among the holder's own pictures: the prop must show
// in front of the basket's body rather than vanish behind it.
TEST_F(PropsDrawnInside, EveryPropInABasketIsDrawnInFrontOfTheBasket) {
  const struct {
    const char* holder;   // the prop that carries the container
    const char* opening;  // the container's object
  } kHolders[] = {{"Props/GroundFloor/Basket2", "Props/GroundFloor/Basket2/Opening"},
                  {"Props/Trolley1", "Props/Trolley1/Basket"}};
  const std::vector<dh::GameObject*> props = LooseProps();
  for (const auto& holder : kHolders) {
    dh::GameObject& body = Object(holder.holder);
    auto* container = Object(holder.opening).GetComponent<Prop_Container>();
    ASSERT_NE(container, nullptr);
    for (dh::GameObject* prop : props) {
      if (prop->tag == "ShoppingBag") continue;  // a bag lets its items out instead
      SCOPED_TRACE(std::string(holder.holder) + " holding " + prop->name);
      dh::GameObject* parent = prop->Parent();
      container->AddProp(prop);
      ASSERT_TRUE(container->Holds(*prop));
      const dh::DrawList& list = Frame();
      const std::vector<std::size_t> propPlaces = DrawnPlaces(list, *prop);
      ASSERT_FALSE(propPlaces.empty()) << "nothing of the prop is drawn";
      // The holder's own picture: the item its root object draws.
      std::size_t bodyPlace = list.worldCount;
      for (std::size_t i = 0; i < list.worldCount; ++i)
        if (list.items[i].object == &body) bodyPlace = i;
      ASSERT_LT(bodyPlace, list.worldCount);
      EXPECT_GT(propPlaces.front(), bodyPlace) << "a picture of the prop is behind the holder's body";
      container->RemoveProp(prop);
      prop->SetParent(parent);
      TakeOut(*prop);
    }
  }
}

}  // namespace
