#pragma once
// The hierarchy browser of the "ChromaKey" tab: lists the root objects of the loaded scenes
// (roots this tool switched off stay listed), descends into children, shows the depth and the
// path ("Root->Child") of the object in view, and switches any object on or off with its row's
// checkbox. What the panel needs cannot be switched off: the browser's own object and its
// ancestors, the UI event systems and their ancestors, and the camera that draws the panel
// (the world camera of the nearest canvas above the browser when that canvas is not a screen
// overlay, else the main camera) and its ancestors.
//
// The roots and the protected set are collected at every enable; `curr` then returns to the
// root list. Changes raised by the rows while the view rebuilds them (programChange) are
// ignored. Owned by ChromaKeyDebugView, which draws its controls.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Transform.h"
#include "toolkit/DebugTools/ChromaKey/TransformView.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools {
class DebugControl;
}

namespace KestruneTools::DebugTools::ChromaKey {

class SceneDisablingView {
public:
    static constexpr const char* PathSeparator = "->";

    DebugLabel depthLabel;
    DebugLabel pathLabel;
    DebugButton backParent{"Back"};
    std::set<const engine::Transform*> protectedTransforms;
    bool transformsInited = false;
    engine::Ref<engine::Transform> curr;
    bool programChange = false;
    std::vector<std::unique_ptr<TransformView>> transformViews;
    std::vector<engine::Ref<engine::Transform>> transformModels;
    engine::Event<engine::Transform&, bool> onSetTransformEnabled;

    // `self`: the object the browser lives on (the panel's item).
    void Awake(engine::SceneObject& self);
    void OnEnable();
    void OnDisable() { transformsInited = false; }

    const std::vector<engine::Ref<engine::Transform>>& roots();
    void ShowTransform(engine::Transform* t);
    void OnToParentPressed();
    void SetTransformEnabled(engine::Transform& t, bool enabled);
    bool IsProtected(const engine::Transform& t) const { return protectedTransforms.contains(&t); }
    // Depth (transforms from `t` up to its root, both counted; 0 for none) and path (names from
    // the root down joined by "->").
    static std::pair<int, std::string> GetDepthPath(const engine::Transform* t);
    static int GetDepth(const engine::Transform* t) { return GetDepthPath(t).first; }
    static std::string GetPath(const engine::Transform* t) { return GetDepthPath(t).second; }
    void UpdateView();
    // The shown rows' controls after the labels and the back button, in drawing order.
    void AppendControls(std::vector<DebugControl*>& out);

private:
    void CollectRoots();
    void CollectProtected();
    engine::Ref<engine::SceneObject> self_;
    std::vector<engine::Ref<engine::Transform>> roots_;
};

}  // namespace KestruneTools::DebugTools::ChromaKey
