/*
 * Keeps the enabled images and buttons, orders them by their place in the object tree, and uses
 * that one order both for drawing and for finding what the pointer hits. RenderSystem calls
 * AppendItems through an overlay, which emits the images from back to front, while ElementAt walks
 * the same list from the front. Order and rectangles are worked out anew on each call, so moved or
 * reparented objects need no notice.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dh {

namespace {

// Where an object stands in tree order: the top-level order, then its place at every level.
std::vector<uint64_t> TreePlace(const GameObject& object) {
  std::vector<uint64_t> place;
  const GameObject* o = &object;
  // Ends up as the outermost object with a ScreenRect; the sortingOrder of rectangles nested
  // inside it has no effect.
  const GameObject* topRect = o->GetComponent<ScreenRect>() ? o : nullptr;
  for (; o->Parent(); o = o->Parent()) {
    const auto& siblings = o->Parent()->Children();
    place.push_back(static_cast<uint64_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    if (o->Parent()->GetComponent<ScreenRect>()) topRect = o->Parent();
  }
  place.push_back(o->CreationIndex());
  const ScreenRect* rect = topRect ? topRect->GetComponent<ScreenRect>() : nullptr;
  // Shifted so that negative orders sort before positive ones in an unsigned key.
  place.push_back(static_cast<uint64_t>(static_cast<int64_t>(rect ? rect->sortingOrder : 0)) ^ (1ull << 63));
  // Collected from the object upwards, compared from the top down. The third child of a root with
  // creation index 7 and order 0 gets {2^63, 7, 2}; its parent's {2^63, 7} is a prefix of that and
  // sorts first, so parents draw below their children.
  std::reverse(place.begin(), place.end());
  return place;
}

// A button that cannot be pressed shows it, as platform buttons do.
Color Greyed(Color c, bool greyed) {
  return greyed ? Tint(c, {0.78f, 0.78f, 0.78f, 0.5f}) : c;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  // The callback holds this, so the system must stay alive and in place for as long as
  // RenderSystem may call it.
  world.System<RenderSystem>().AddOverlay([this](DrawList& list) { AppendItems(list); });
}

ScreenBox UiSystem::RectOf(const GameObject& object) const {
  const Screen& screen = world_.System<Screen>();
  // Recurses up to the root, which gets the whole screen, then places each rectangle on the way
  // back down.
  const ScreenBox parent =
      object.Parent()
          ? RectOf(*object.Parent())
          : ScreenBox{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
  const ScreenRect* rect = object.GetComponent<ScreenRect>();
  return rect ? rect->Place(parent, screen.UiScale()) : parent;
}

std::vector<UiSystem::Element> UiSystem::ElementsInDrawOrder() const {
  std::vector<std::pair<std::vector<uint64_t>, Element>> placed;
  for (Image* image : images_)
    placed.push_back({TreePlace(image->gameObject()), {&image->gameObject(), image}});
  // A button that shares its object with a registered image is already covered by that image's
  // entry. One without still needs an entry to be hit.
  for (Button* button : buttons_) {
    GameObject& o = button->gameObject();
    const bool drawn =
        std::any_of(images_.begin(), images_.end(), [&](Image* i) { return &i->gameObject() == &o; });
    if (!drawn) placed.push_back({TreePlace(o), {&o, nullptr}});
  }
  // Images on the same object have equal places; the stable sort keeps them in the order they
  // registered.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Element> elements;
  elements.reserve(placed.size());
  for (auto& p : placed) elements.push_back(p.second);
  return elements;
}

GameObject* UiSystem::ElementAt(Vec2 point) const {
  const std::vector<Element> elements = ElementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    // Skipped, not returned as a miss, so the element underneath can take the pointer.
    if (it->image && !it->image->raycastTarget) continue;
    if (RectOf(*it->object).Contains(point)) return it->object;
  }
  return nullptr;
}

bool UiSystem::IsPointerOverUi(Vec2 point) const {
  return ElementAt(point) != nullptr;
}

Button* UiSystem::ButtonAt(Vec2 point) const {
  // Only the topmost element and its ancestors are tried, so an unrelated image on top blocks a
  // button below it. A button that is not interactable is still returned; Press is what refuses
  // it.
  for (GameObject* o = ElementAt(point); o; o = o->Parent())
    for (Button* b : o->GetComponents<Button>())
      if (b->IsActiveAndEnabled()) return b;
  return nullptr;
}

void UiSystem::AppendItems(DrawList& list) const {
  for (const Element& e : ElementsInDrawOrder()) {
    if (!e.image) continue;
    const Image& image = *e.image;
    const ScreenBox box = RectOf(*e.object);
    const Button* button = e.object->GetComponent<Button>();
    DrawItem item;
    item.kind = DrawKind::Image;
    item.sprite = image.sprite;
    const Color tint = image.sprite ? Tint(image.sprite->color, image.color) : image.color;
    item.color = Greyed(tint, button && !button->interactable);
    // Counter-clockwise from the bottom left, as y points up.
    item.corners = {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
    item.center = (box.min + box.max) * 0.5f;
    item.size = box.Size();
    item.fill = image.fillMethod;
    item.fillAmount = Clamp(image.fillAmount, 0, 1);
    item.object = e.object;
    list.items.push_back(std::move(item));
  }
}

// ---------------------------------------------------------------- registries

void UiSystem::Add(Image& image) {
  // A second entry would draw the image twice.
  if (std::find(images_.begin(), images_.end(), &image) == images_.end()) images_.push_back(&image);
}
void UiSystem::Remove(Image& image) {
  std::erase(images_, &image);
}
void UiSystem::Add(Button& button) {
  if (std::find(buttons_.begin(), buttons_.end(), &button) == buttons_.end()) buttons_.push_back(&button);
}
void UiSystem::Remove(Button& button) {
  std::erase(buttons_, &button);
}

// The lists hold plain pointers, so a freed component must leave them. Removing one that already
// left on disable does nothing.
void UiSystem::ComponentFreed(Component& component) {
  if (auto* image = dynamic_cast<Image*>(&component)) Remove(*image);
  if (auto* button = dynamic_cast<Button*>(&component)) Remove(*button);
}

}  // namespace dh
