#pragma once
// Button bindings and animation events name operations as text, which the field types cannot
// check. An operation that is not in its type's reflection, or that takes another argument, can
// never be called: the press or the event would only log a problem while the child plays. So the
// loader refuses such a scene, naming the binding or state, like any other mistake.
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectDraft.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

/// Checks the operations that `component` (as read from `draft`) names. `sameObject` are the
/// components of its object, which animation events are called on.
void CheckOperations(Component& component, const ComponentDraft& draft,
                     const std::vector<Component*>& sameObject, const ComponentRegistry& registry,
                     Problems& problems);

}  // namespace dh
