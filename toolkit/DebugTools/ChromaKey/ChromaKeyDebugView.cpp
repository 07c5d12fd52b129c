/*
 * Joins three tools in one tab and passes the panel's life-cycle calls on to them. The green
 * background is a separate object whose active flag is the switch; the marked-object list is
 * refreshed every update, while the hierarchy browser is refreshed on enabling.
 */
#include "toolkit/DebugTools/ChromaKey/ChromaKeyDebugView.h"

#include "toolkit/DebugTools/ChromaKey/ChromaKeyBackground.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"

namespace KestruneTools::DebugTools::ChromaKey {

void ChromaKeyDebugView::AwakePlaying() {
    enabledCheckbox = &AddControl<DebugToggle>("Green background");
    engine::SceneObject& background = engine::SceneObject::Create("ChromaKeyBackground");
    background.AddComponent<ChromaKeyBackground>();
    // The tab starts with the background off.
    background.SetActive(false);
    engine::DontDestroyOnLoad(&background);
    enabledParent = &background;
    // The checkbox reads the object's own flag instead of a copy, and both callbacks tolerate the
    // object being gone.
    AddToggle(
        *enabledCheckbox, [this] { return enabledParent && enabledParent->activeSelf(); },
        [this](bool on) {
            if (enabledParent) enabledParent->SetActive(on);
        });
    AddControl<DebugLabel>("Marked objects").emphasis = true;
    sceneDisabling->Awake(gameObject());
}

void ChromaKeyDebugView::OnEnablePlaying() {
    KRTModuleDebugPanel::OnEnablePlaying();
    sceneDisabling->OnEnable();
}

void ChromaKeyDebugView::UpdatePlaying() { markedObjects.Update(); }

void ChromaKeyDebugView::OnDisable() {
    KRTModuleDebugPanel::OnDisable();
    sceneDisabling->OnDisable();
}

void ChromaKeyDebugView::OnDestroy() {
    KRTModuleDebugPanel::OnDestroy();
    // The object outlives scene loads, so it has to be destroyed together with the view.
    if (engine::SceneObject* b = enabledParent.get()) engine::Destroy(b);
}

// Drawing order: the panel's own controls, the marked-object rows, then the hierarchy browser.
std::vector<DebugControl*> ChromaKeyDebugView::drawnControls() const {
    std::vector<DebugControl*> out = KRTModuleDebugPanel::drawnControls();
    markedObjects.AppendControls(out);
    sceneDisabling->AppendControls(out);
    return out;
}

}  // namespace KestruneTools::DebugTools::ChromaKey
