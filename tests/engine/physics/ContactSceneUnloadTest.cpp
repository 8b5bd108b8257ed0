// Contacts across a scene load: what the old scene takes away ends without a word to the
// survivors; every other end is reported as usual.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

/// Runs an action when its object goes: a goodbye handler of the leaving scene.
class Goodbye : public Component {
  DH_COMPONENT(Goodbye)
  std::function<void()> action;
  void OnDisable() override {
    if (action) action();
  }
};

class ContactSceneUnload : public PhysicsScene {
 protected:
  GameObject* doll = nullptr;  // kept across loads
  GameObject* list = nullptr;  // kept across loads, overlapping the doll

  void SetUp() override {
    world.Scenes().SetBuild({
        std::make_shared<CodeScene>("old",
                                    [this](World&) {
                                      SceneBox("seat", {0, 0});
                                    }),
        std::make_shared<CodeScene>("new",
                                    [this](World&) {
                                      SceneBox("bed", {0, 0});
                                    }),
        std::make_shared<CodeScene>("empty", [](World&) {}),
    });
    ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
    doll = Box("doll", {0, 0.5f});
    list = Box("list", {0, 0.6f}, {1, 1}, true, BodyKind::Static);
    world.DontDestroyOnLoad(doll);
    world.DontDestroyOnLoad(list);
    Step();
    Take();
  }

  // An object of the scene being built: the manager runs its lifecycle.
  void SceneBox(const std::string& name, Vec2 position) {
    GameObject* o = Object(name, {position.x, position.y, 0});
    AddBox(o, {4, 1});
  }

  void Load(int index) {
    world.Scenes().LoadScene(index);
    world.Frame(0.001);  // the load only: no physics step
  }
};

TEST_F(ContactSceneUnload, ContactWithAnUnloadedObjectEndsWithoutAnExitToTheSurvivor) {
  Load(2);
  EXPECT_EQ(Take(), Events{}) << "the doll still believes it touches the seat";
  Step(2);
  EXPECT_EQ(Take(), (Events{"doll stay list", "list stay doll", "doll stay list", "list stay doll"}))
      << "the ended contact does not come back as a stay or an exit later either";
  EXPECT_EQ(Physics().ContactCount(), 1u);
}

TEST_F(ContactSceneUnload, TheNewSceneBeginsItsOwnContactsAtTheNextStep) {
  Load(1);
  EXPECT_EQ(Take(), Events{});
  Step();
  const Events got = Take();
  EXPECT_NE(std::find(got.begin(), got.end(), "doll enter bed"), got.end());
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.ends_with("seat"); }),
            0);
}

// A goodbye handler of the leaving scene that switches off a surviving collider ends a contact
// between two survivors: that end is reported as at any other time.
TEST_F(ContactSceneUnload, AnEndBetweenSurvivorsDuringTheUnloadIsStillReported) {
  world.Find("seat")->AddComponent<Goodbye>()->action = [this] {
    list->GetComponent<BoxCollider2D>()->SetEnabled(false);
  };
  Load(2);
  EXPECT_EQ(Take(), (Events{"doll exit list", "list exit doll"}));
}

TEST_F(ContactSceneUnload, OutsideALoadADestroyedObjectsContactsEndWithAnExitAsBefore) {
  Load(1);
  Step();
  Take();
  world.Destroy(world.Find("bed"));
  world.Frame(0.001);
  EXPECT_EQ(Take(), (Events{"doll exit bed"}));
}

}  // namespace
}  // namespace dh::test
