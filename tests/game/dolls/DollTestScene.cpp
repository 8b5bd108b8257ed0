#include "DollTestScene.h"

#include <algorithm>
#include <memory>

#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {

namespace {

using gametest::AddTriggerBox;

// Parts with colliders lie behind the doll's own box, so that a finger picks the doll.
constexpr float kBehindTheDoll = 0.05f;

dh::SpriteRenderer* AddPicture(dh::GameObject& object, const std::string& name) {
  auto* renderer = object.AddComponent<dh::SpriteRenderer>();
  renderer->sprite = Picture(name);
  return renderer;
}

Doll_Arm* AddArm(dh::World& world, dh::GameObject& doll, const char* name, Doll_Arm::side side, float x) {
  dh::GameObject* arm = world.CreateObject(name, &doll);
  arm->layer = Layer::kDollPaw;
  arm->tag = std::string(Tag::kDollArm);
  arm->transform.SetLocalPosition({x, 0.1f, 0});
  auto* a = arm->AddComponent<Doll_Arm>();
  a->thisArm = side;
  a->mySpriteRenderer = AddPicture(*arm, "straight arm");
  a->straightArmFur = Picture("straight arm");
  a->bentArmFur = Picture("bent arm");
  dh::GameObject* sleeveObject = world.CreateObject("Sleeve", arm);
  auto* sleeve = sleeveObject->AddComponent<Doll_Sleeve>();
  sleeve->myArm = a;
  sleeve->mySpriteRenderer = AddPicture(*sleeveObject, "");
  a->mySleeve = sleeve;
  return a;
}

Doll_Body* AddBody(dh::World& world, dh::GameObject& doll) {
  dh::GameObject* body = world.CreateObject("Body", &doll);
  body->tag = std::string(Tag::kDollBody);
  auto* b = body->AddComponent<Doll_Body>();
  b->mySpriteRenderer = AddPicture(*body, "fur standing");
  b->bodyFurStanding = Picture("fur standing");
  b->bodyFurSitting = Picture("fur sitting");
  dh::GameObject* fur = world.CreateObject("Fur", body);
  b->myBodySpriteRenderer = AddPicture(*fur, "fur standing");
  b->myBodySpriteRenderer->SetEnabled(false);
  b->myCapeSpriteRenderer = AddPicture(*world.CreateObject("Cape", body), "");
  b->myParticleSystem = body->AddComponent<dh::ParticleSystem>();
  b->myAudioSource = body->AddComponent<dh::AudioSource>();
  return b;
}

Doll_Head* AddHead(dh::World& world, dh::GameObject& doll, TestDoll& t) {
  dh::GameObject* head = world.CreateObject("Head", &doll);
  head->tag = std::string(Tag::kDollHead);
  auto* h = head->AddComponent<Doll_Head>();
  h->mySpriteRenderer = AddPicture(*head, "head with ears");
  h->headWithEars = Picture("head with ears");
  h->headForHat = Picture("head for hat");
  h->headForWig = Picture("head for wig");
  h->closedEyeSprite = Picture("closed eye");
  h->myAnimator = head->AddComponent<dh::Animator>();
  h->shampooPE = head->AddComponent<dh::ParticleSystem>();
  h->leftEye = AddPicture(*world.CreateObject("LeftEye", head), "open eye");
  h->rightEye = AddPicture(*world.CreateObject("RightEye", head), "open eye");
  dh::GameObject* face = world.CreateObject("Face", head);
  face->tag = std::string(Tag::kDollFace);
  t.face = face->AddComponent<Doll_Face>();
  dh::GameObject* mouth = world.CreateObject("Mouth", face);
  mouth->transform.SetLocalPosition({0, 0.3f, kBehindTheDoll});
  t.mouth = mouth->AddComponent<Doll_Mouth>();
  AddPicture(*mouth, "mouth");
  t.mouth->myCollider = AddTriggerBox(*mouth, {0.2f, 0.1f});
  t.mouth->myParticleSystem = mouth->AddComponent<dh::ParticleSystem>();
  t.mouth->myAudioSource = mouth->AddComponent<dh::AudioSource>();
  t.mouth->healthyFace = Picture("healthy mouth");
  t.mouth->sickFace = Picture("sick mouth");
  return h;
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
  t.bodyPart = AddBody(world, *root);
  t.head = AddHead(world, *root, t);
  t.leftArm = AddArm(world, *root, "LeftArm", Doll_Arm::side::left, -0.5f);
  t.rightArm = AddArm(world, *root, "RightArm", Doll_Arm::side::right, 0.5f);
  t.bodyPart->myLeftArm = &t.leftArm->gameObject();
  t.bodyPart->myRightArm = &t.rightArm->gameObject();
  t.bodyPart->myHead = &t.head->gameObject();
  t.seatContact = world.CreateObject("SeatContact", root);
  t.seatContact->transform.SetLocalPosition({0, -0.6f, kBehindTheDoll});
  AddTriggerBox(*t.seatContact, {0.5f, 0.2f});
  t.blanket = world.CreateObject("Blanket", root);
  AddPicture(*t.blanket, "no blanket yet");
  t.blanket->SetActive(false);

  t.doll = root->AddComponent<Doll_Controller>();
  t.doll->myRigidbody2D = t.body;
  t.doll->myCollider2D = root->GetComponent<dh::BoxCollider2D>();
  t.doll->myHead = t.head;
  t.doll->myFace = t.face;
  t.doll->myFeet = feet;
  t.doll->myLeftArm = &t.leftArm->gameObject();
  t.doll->myRightArm = &t.rightArm->gameObject();
  t.doll->dollsArse = t.seatContact;
  t.doll->myBlanket = t.blanket;
  t.doll->redBlanket = Picture("red blanket");
  t.doll->purpleBlanket = Picture("purple blanket");
  t.doll->yellowBlanket = Picture("yellow blanket");
  t.doll->blueBlanket = Picture("blue blanket");
  t.doll->pinkBlanket = Picture("pink blanket");
  t.doll->greenBlanket = Picture("green blanket");
  t.doll->lilacBlanket = Picture("lilac blanket");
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

PERSISTENCE* DollScene::AddPlayState() {
  dh::GameObject* object = world.CreateObject("PlayState");
  auto* state = object->AddComponent<PERSISTENCE>();
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    state->OutfitListForStandingOutfit.push_back(Picture("standing " + n));
    state->OutfitListForSittingOutfit.push_back(Picture("sitting " + n));
    state->OutfitListForStraightArm.push_back(Picture("straight sleeve " + n));
    state->OutfitListForBentArm.push_back(Picture("bent sleeve " + n));
    state->OutfitListForCapes.push_back(Picture("cape " + n));
  }
  state->showingFurBehindCostumes = {true, false, false};
  state->wearingCapeWithCostume = {false, true, false};
  state->wearingCastCostume = {false, false, true};
  world.Awaken(object);
  return state;
}

ENV_Seat* DollScene::AddSeat(dh::Vec3 position, dh::Vec2 seatPosition, dh::Vec2 size) {
  dh::GameObject* object = gametest::AddTrigger(world, "Seat", std::string(Tag::kChair), 0, position, size);
  auto* seat = object->AddComponent<ENV_Seat>();
  seat->seatPosition = seatPosition;
  return seat;
}

ENV_Bed* DollScene::AddBed(int bedNumber, dh::Vec3 position, dh::Vec2 bedPosition,
                           ENV_Bed::bedDirection direction, ENV_Bed::blanketColour colour) {
  dh::GameObject* object = world.CreateObject("Bed " + std::to_string(bedNumber));
  object->tag = std::string(Tag::kBed);
  object->transform.SetPosition(position);
  AddTriggerBox(*object, {3, 1.2f});
  auto* bed = object->AddComponent<ENV_Bed>();
  bed->bedNumber = bedNumber;
  bed->bedPosition = bedPosition;
  bed->thisBedDirection = direction;
  bed->thisBlanketColour = colour;
  bed->OrderInBed = 40 + bedNumber;
  world.Awaken(object);
  return bed;
}

void DollScene::Carry(TestDoll& t, dh::Vec3 to) {
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition(to);
  Steps(1);
  t.doll->OnTouchEnded();
}

dh::GameObject* DollScene::AddArea(const std::string& tag, dh::Vec3 position, dh::Vec2 size, int layer) {
  return gametest::AddTrigger(world, tag, tag, layer, position, size);
}

std::string TestDoll::Shows(const dh::SpriteRenderer* renderer) {
  return renderer && renderer->sprite ? renderer->sprite->name : "";
}

std::shared_ptr<const dh::Sprite> Picture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto sprite = std::make_shared<dh::Sprite>();
  sprite->name = name;
  return sprite;
}

int DollScene::LogCount(const std::string& line) {
  const std::vector<std::string>& lines = world.GetLog().Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void DollScene::Steps(int steps) {
  for (int i = 0; i < steps; ++i) world.Frame(0.02);
}

}  // namespace dolltest
