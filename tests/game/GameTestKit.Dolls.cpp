// The test doll: every part a doll's behaviour reaches, wired as the builds' dolls are.
#include <memory>

#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/Doll_Sleeve.h"
#include "tests/game/GameTestKit.h"

namespace gametest {

namespace {

// Parts with colliders lie behind the doll's own box, so that a finger picks the doll.
constexpr float kBehindTheDoll = 0.05f;

// An empty name gives a renderer without a sprite, since Picture returns null for it. Sleeves and
// the cape start that way.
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
  // A second Picture call makes a second sprite, so this is not the same object as the one the
  // renderer got above, though both have the same name. Compare pictures by name, not by pointer.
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
  // The fur renderer starts off, so the body's own renderer is the one that shows at first. Both
  // hold a picture named "fur standing", so the name alone does not tell which of them is visible.
  b->myBodySpriteRenderer->SetEnabled(false);
  b->myCapeSpriteRenderer = AddPicture(*world.CreateObject("Cape", body), "");
  b->myParticleSystem = body->AddComponent<dh::ParticleSystem>();
  b->myAudioSource = body->AddComponent<dh::AudioSource>();
  return b;
}

// Returns the head and stores the face and the mouth in `t` on the way, because they are built
// beneath it: the mouth is a child of the face, the face a child of the head.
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
  // Head and face add no depth of their own, so a doll at z = -11 has its mouth at -10.95,
  // slightly further from a camera at z = -100 than the doll's own box.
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

// Builds the root's components first, then the child parts, and adds the controller once the parts
// it points at exist. The root is woken last, when all these links are set; anything added to the
// doll's wiring belongs before that call.
TestDoll AddDoll(dh::World& world, const DollOptions& options) {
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
  // The box is 0.2 high around y = -0.9, so it reaches from -1.0 to -0.8 and ends level with the
  // bottom of the doll's own box, which is 2 high around the pivot.
  t.foot = AddTriggerBox(*feet, {0.6f, 0.2f});
  feet->AddComponent<Doll_Foot>();
  t.bodyPart = AddBody(world, *root);
  t.head = AddHead(world, *root, t);
  t.leftArm = AddArm(world, *root, "LeftArm", Doll_Arm::side::left, -0.5f);
  t.rightArm = AddArm(world, *root, "RightArm", Doll_Arm::side::right, 0.5f);
  // The body refers to the arms and the head as objects, so these links can only be made after all
  // of them have been built.
  t.bodyPart->myLeftArm = &t.leftArm->gameObject();
  t.bodyPart->myRightArm = &t.rightArm->gameObject();
  t.bodyPart->myHead = &t.head->gameObject();
  t.seatContact = world.CreateObject("SeatContact", root);
  // The seat box spans -0.7 to -0.5 below the pivot, clear of the foot box, whose top is at -0.8.
  t.seatContact->transform.SetLocalPosition({0, -0.6f, kBehindTheDoll});
  AddTriggerBox(*t.seatContact, {0.5f, 0.2f});
  t.blanket = world.CreateObject("Blanket", root);
  // None of the seven blanket pictures set below has this name, so a test can tell that no colour
  // has been put on yet.
  AddPicture(*t.blanket, "no blanket yet");
  t.blanket->SetActive(false);

  t.doll = root->AddComponent<Doll_Controller>();
  t.doll->myRigidbody2D = t.body;
  // The root itself carries just one box, the 1 x 2 trigger from above; the boxes of feet, mouth
  // and seat are on child objects.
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
  // Without this option `t.slot` stays null, so a test that reads the recorded reports has to ask
  // for it.
  if (options.withDrawerSlot) {
    dh::GameObject* slot = world.CreateObject("Slot");
    t.slot = slot->AddComponent<RecordingSlot>();
    // The number in the name is not the one reported: FixedTab answers 3 until a test changes
    // `number`.
    dh::GameObject* tab = world.CreateObject("Tab (1)");
    tab->AddComponent<FixedTab>();
    // Slot and tab are roots of their own, so waking the doll would not reach them. They are woken
    // first and are live by the time the doll wakes.
    world.Awaken({slot, tab});
    t.doll->myCharacterDrawerSlot = slot;
    t.doll->myCharacterDrawerTab = tab;
  }
  world.Awaken(root);
  return t;
}

dh::Vec3 TestDoll::Position() const {
  return doll->transform().Position();
}
// Returns a reference to the group's own string, so a kept reference follows later changes. Copy
// it to compare the layer before and after a step.
const std::string& TestDoll::Layer() const {
  return group->sortingLayerName;
}
dh::Color TestDoll::HeadTint() const {
  return head->mySpriteRenderer->color;
}
// Reads the separate fur renderer, which starts switched off, not the body's own renderer.
dh::Color TestDoll::FurTint() const {
  return bodyPart->myBodySpriteRenderer->color;
}

// Accepts a null renderer and one without a sprite. It does not look at whether the renderer or
// its object is switched on, so a hidden part still gives its picture's name.
std::string TestDoll::Shows(const dh::SpriteRenderer* renderer) {
  return renderer && renderer->sprite ? renderer->sprite->name : "";
}

std::shared_ptr<const dh::Sprite> Picture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto sprite = std::make_shared<dh::Sprite>();
  sprite->name = name;
  return sprite;
}

}  // namespace gametest
