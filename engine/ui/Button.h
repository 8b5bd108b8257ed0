#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ButtonBinding.h"

namespace dh {

/// An interface button: a press calls its bindings in order while it is interactable.
class Button : public Component {
  DH_COMPONENT(Button)
  bool interactable = true;
  std::vector<ButtonBinding> onPress;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// What a finger lifting on the button does. Nothing happens unless the button is interactable,
  /// enabled and on an active object; a binding that names nothing existing is logged and skipped.
  void Press();

 private:
  void Call(const ButtonBinding& binding, std::size_t index);
  void Problem(std::size_t index, const ButtonBinding& binding, const std::string& what);
};

}  // namespace dh
