/*
 * Fills a browser row from a scene object and passes clicks on it to the owning view. Show stores
 * the object and view that both click handlers need, so a click before the first Show does
 * nothing. The handlers capture this, which holds because a row cannot be copied or moved.
 */
#include "toolkit/DebugTools/ChromaKey/TransformView.h"

#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/ChromaKey/SceneDisablingView.h"

namespace KestruneTools::DebugTools::ChromaKey {

TransformView::TransformView() : toChildrenParent(">") {
    nameLabel.sameLine = true;
    childCountLabel.sameLine = true;
    toChildrenParent.sameLine = true;
    enabledCheckbox.onValueChanged.Add([this](bool) { OnEnabledChanged(); });
    toChildrenParent.onClick.Add([this] { OnToChildrenPressed(); });
}

void TransformView::Show(engine::Transform& t, SceneDisablingView& owner) {
    curr = &t;
    view = &owner;
    // Set silently, since a notifying change would run OnEnabledChanged and switch the object
    // itself.
    enabledCheckbox.SetIsOnWithoutNotify(t.gameObject().activeInHierarchy());
    enabledCheckbox.interactable = !owner.IsProtected(t);
    nameLabel.text = t.gameObject().name();
    childCountLabel.text = std::to_string(t.children().size());
    toChildrenParent.visible = !t.children().empty();
}

void TransformView::OnEnabledChanged() {
    engine::Transform* t = curr.get();
    if (!t || !view || view->programChange) return;
    const engine::SceneObject& o = t->gameObject();
    // With its own flag on but an ancestor off, the object stays hidden whatever the box says, so
    // the click is dropped.
    if (!(o.activeSelf() && !o.activeInHierarchy())) view->SetTransformEnabled(*t, enabledCheckbox.isOn());
    // A refused change (hidden by an ancestor, protected) shows the object's state again.
    if (engine::Transform* still = curr.get()) enabledCheckbox.SetIsOnWithoutNotify(still->gameObject().activeInHierarchy());
}

void TransformView::OnToChildrenPressed() {
    if (view && curr) view->ShowTransform(curr.get());
}

}  // namespace KestruneTools::DebugTools::ChromaKey
