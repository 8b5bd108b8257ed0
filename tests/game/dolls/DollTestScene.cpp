#include "DollTestScene.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {

namespace {

using gametest::AddTriggerBox;

template <class T>
T* AddChildWith(dh::World& world, dh::GameObject& parent, const char* name) {
  return world.CreateObject(name, &parent)->AddComponent<T>();
}

}  // namespace

TestDoll DollScene::AddDoll(const DollOptions& options) {
  dh::GameObject* root = world.CreateObject("Doll");
  root->layer = 12;
  root->tag = "Doll";
  root->transform.SetPosition(options.position);
  TestDoll t;
  t.body = root->AddComponent<dh::Rigidbody2D>();
  t.body->isKinematic = true;
  AddTriggerBox(*root, {1, 2});
  t.group = root->AddComponent<dh::SortingGroup>();
  // A picture, so that the frame's draw list shows the doll.
  root->AddComponent<dh::SpriteRenderer>()->sprite = std::make_shared<dh::Sprite>();
  root->AddComponent<dh::AudioSource>();
  t.persistence = root->AddComponent<Doll_Persistence>();

  dh::GameObject* feet = world.CreateObject("Feet", root);
  feet->transform.SetLocalPosition({0, -0.9f, 0});
  t.foot = AddTriggerBox(*feet, {0.6f, 0.2f});
  feet->AddComponent<Doll_Foot>();
  t.bodyPart = AddChildWith<RecordingBody>(world, *root, "Body");
  t.head = AddChildWith<RecordingHead>(world, *root, "Head");
  t.face = AddChildWith<RecordingFace>(world, *root, "Face");

  t.doll = root->AddComponent<Doll_Controller>();
  t.doll->myRigidbody2D = t.body;
  t.doll->myHead = t.head;
  t.doll->myFace = t.face;
  t.doll->myFeet = feet;
  t.doll->OriginalScale = {1, 1, 1};
  t.doll->isShopDoll = options.shopDoll;
  if (options.withDrawerSlot) {
    dh::GameObject* slot = world.CreateObject("Slot");
    t.slot = slot->AddComponent<RecordingSlot>();
    dh::GameObject* tab = world.CreateObject("Tab (1)");
    tab->AddComponent<FixedTab>();
    world.Awaken({slot, tab});
    t.doll->myCharacterDrawerSlot = slot;
    t.doll->myCharacterDrawerTab = tab;
  }
  world.Awaken(root);
  return t;
}

dh::GameObject* DollScene::AddFloor(int level, ENV_FloorCollider::FloorCollidesWith collidesWith,
                                    dh::Vec3 position, dh::Vec2 size) {
  return gametest::AddFloor(world, level, collidesWith, position, size);
}

dh::GameObject* DollScene::AddArea(const std::string& tag, dh::Vec3 position, dh::Vec2 size, int layer) {
  return gametest::AddTrigger(world, tag, tag, layer, position, size);
}

void DollScene::Steps(int steps) {
  for (int i = 0; i < steps; ++i) world.Frame(0.02);
}

}  // namespace dolltest
