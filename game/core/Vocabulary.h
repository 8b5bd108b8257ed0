#pragma once
// The labels that scene data puts on objects and the game's code compares: tags, physics layers and
// sorting-layer names. Every comparison is exact and case-sensitive; a label not listed here has no
// effect. Scenes must use these values as they stand.
#include <string_view>

/// Object tags the code tests (on the object itself, its parent, or the other party of a contact).
namespace Tag {
inline constexpr std::string_view kDoll = "Doll";
inline constexpr std::string_view kDollArm = "DollArm";
inline constexpr std::string_view kDollBody = "DollBody";
inline constexpr std::string_view kDollHead = "DollHead";
inline constexpr std::string_view kDollFace = "DollFace";
inline constexpr std::string_view kDollMask = "DollMask";
inline constexpr std::string_view kPropMask = "PropMask";
inline constexpr std::string_view kOwl = "Owl";
inline constexpr std::string_view kStaircase = "Staircase";
inline constexpr std::string_view kChair = "Chair";
inline constexpr std::string_view kBed = "Bed";
inline constexpr std::string_view kCharacterDrawer = "CharacterDrawer";
inline constexpr std::string_view kLeftEdge = "LeftEdge";
inline constexpr std::string_view kRightEdge = "RightEdge";
inline constexpr std::string_view kBin = "Bin";
inline constexpr std::string_view kToilet = "Toilet";
inline constexpr std::string_view kContainer = "Container";
inline constexpr std::string_view kPlate = "Plate";
inline constexpr std::string_view kMachine = "Machine";
inline constexpr std::string_view kHob = "Hob";
inline constexpr std::string_view kCupboardDoor = "CupboardDoor";
inline constexpr std::string_view kClosetDoor = "ClosetDoor";
inline constexpr std::string_view kShopCounter = "ShopCounter";
inline constexpr std::string_view kUnpurchased = "Unpurchased";
inline constexpr std::string_view kCannotBeHeld = "CannotBeHeld";
inline constexpr std::string_view kProp = "Prop";
inline constexpr std::string_view kCostume = "Costume";
inline constexpr std::string_view kFood = "Food";
inline constexpr std::string_view kDrink = "Drink";
inline constexpr std::string_view kBottle = "Bottle";
inline constexpr std::string_view kHat = "Hat";
inline constexpr std::string_view kAccessory = "Accessory";
inline constexpr std::string_view kPerfume = "Perfume";
inline constexpr std::string_view kToiletPaper = "ToiletPaper";
inline constexpr std::string_view kToiletRoll = "ToiletRoll";
inline constexpr std::string_view kKitchenRoll = "KitchenRoll";
inline constexpr std::string_view kTrolley = "Trolley";
inline constexpr std::string_view kShoppingBag = "ShoppingBag";
inline constexpr std::string_view kDeliveryBox = "DeliveryBox";
inline constexpr std::string_view kPizzaBox = "PizzaBox";
inline constexpr std::string_view kGroceryBag = "GroceryBag";
inline constexpr std::string_view kHalloweenLaser = "HalloweenLaser";
}  // namespace Tag

/// Physics layer numbers the code tests. No code sets a layer; scenes assign them.
namespace Layer {
inline constexpr int kTappable = 8;     ///< carries a Tap_Controller; tapped when the finger lifts
inline constexpr int kPropSurface = 9;  ///< tables, shelves, counters: props land here, dolls do not
inline constexpr int kFloor = 10;       ///< floor colliders carrying an ENV_FloorCollider
inline constexpr int kDoll = 12;        ///< the object carrying Doll_Controller
inline constexpr int kDollPaw = 15;     ///< a doll's arm; the only holder a prop is parented to
inline constexpr int kProp = 17;        ///< the object carrying Prop_Controller
inline constexpr int kBackground = 21;  ///< dragging it scrolls the camera
}  // namespace Layer

/// Sorting-layer names the code sets or compares. Their drawing order is the build's.
namespace SortingLayer {
/// The doll, prop or draggable under a finger; reading it is how the code asks "is this held?".
inline constexpr std::string_view kSelected = "Selected";
inline constexpr std::string_view kCharacters = "Characters";
inline constexpr std::string_view kProps = "Props";
inline constexpr std::string_view kFurniture = "Furniture";
inline constexpr std::string_view kHiddenDoll = "HiddenDoll";
inline constexpr std::string_view kCharacterDrawer = "CharacterDrawer";
inline constexpr std::string_view kDefault = "Default";
/// Prop levels 0, -1, -2 and -3 (shelf surfaces).
inline constexpr std::string_view kShelves = "Shelves";
inline constexpr std::string_view kShelves00 = "Shelves00";
inline constexpr std::string_view kHiddenShelves02 = "HiddenShelves02";
inline constexpr std::string_view kHiddenShelves03 = "HiddenShelves03";
/// Floor levels 1..36 draw on "Floor01".."Floor36": this prefix and the level in two digits.
inline constexpr std::string_view kFloorPrefix = "Floor";
inline constexpr int kFloorLevelMax = 36;
/// Staircase layers "Staircase01".."Staircase03", likewise.
inline constexpr std::string_view kStaircasePrefix = "Staircase";
/// The layer a prop takes when let go, until it lands.
inline constexpr std::string_view kFloor20 = "Floor20";
}  // namespace SortingLayer
