#pragma once
// One row of the hierarchy browser: a checkbox showing whether the object is active in the
// hierarchy (greyed for a protected object), its name, its child count, and a button that
// opens its children (shown only when it has some).
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Transform.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

namespace KestruneTools::DebugTools::ChromaKey {

class SceneDisablingView;

class TransformView {
public:
    DebugToggle enabledCheckbox;
    DebugLabel nameLabel;
    DebugLabel childCountLabel;
    DebugButton toChildrenParent;  // the children button; hidden without children
    engine::Ref<engine::Transform> curr;
    SceneDisablingView* view = nullptr;

    TransformView();
    TransformView(const TransformView&) = delete;
    TransformView& operator=(const TransformView&) = delete;

    void Show(engine::Transform& t, SceneDisablingView& owner);
    // The checkbox's change: switches the object unless the owner is rebuilding, or the
    // object's own flag is on while an inactive ancestor hides it.
    void OnEnabledChanged();
    void OnToChildrenPressed();
};

}  // namespace KestruneTools::DebugTools::ChromaKey
