#pragma once
// The interface layer above the scene. Interface elements (images and buttons) register while they
// are enabled on active objects. They draw in tree order: top-level trees by their rectangle's
// sorting order, then by creation; inside a tree parents before children, siblings in order; what
// draws last is on top and is what the pointer hits.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/ScreenRect.h"

namespace dh {

class Button;
class GameObject;
class Image;
class World;
struct DrawList;

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);

  /// Whether an active, enabled interface element that takes the pointer lies under the point.
  bool IsPointerOverUi(Vec2 screenPoint) const;
  /// The topmost element under the point, or null.
  GameObject* ElementAt(Vec2 screenPoint) const;
  /// The button that a press at the point reaches: the one on the topmost element there, or on
  /// its nearest ancestor. Null when the topmost element belongs to no button.
  Button* ButtonAt(Vec2 screenPoint) const;
  /// The object's rectangle in screen pixels (an object without a ScreenRect fills its parent's).
  ScreenBox RectOf(const GameObject& object) const;

  void Add(Image& image);
  void Remove(Image& image);
  void Add(Button& button);
  void Remove(Button& button);
  void ComponentFreed(Component& component) override;

 private:
  struct Element {
    GameObject* object;
    Image* image;  // null for a button without an image
  };
  std::vector<Element> ElementsInDrawOrder() const;
  void AppendItems(DrawList& list) const;

  World& world_;
  std::vector<Image*> images_;
  std::vector<Button*> buttons_;
};

}  // namespace dh
