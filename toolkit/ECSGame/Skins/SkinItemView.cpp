/*
 * Ties one item view to one skin of the controller by index. Show sets the index, locked and
 * selected derive their answers from the controller on each call, and UpdateView turns those
 * answers into visible objects. Nothing about the skin's state is cached, so UpdateView must run
 * again after the controller changes.
 */
#include "toolkit/ECSGame/Skins/SkinItemView.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"
#include "toolkit/UI/Windows.h"

#include <algorithm>

namespace KestruneTools::ECSGame {

void SkinItemView::Awake() {
    if (ui::Button* button = activateButton.get())
        button->onClick.Add(engine::Ref<SkinItemView>(this), [this] { ActivateSkin(); });
    else
        engine::Log::Error("SkinItemView \"{0}\" has no activate button", name());
}

// Without a controller or a valid index the answer is locked, so IsLocked only gets indexes in
// range.
bool SkinItemView::locked() const {
    const SkinsController* c = controller();
    if (!c || skinInd < 0 || skinInd >= c->skinsCount()) return true;
    return c->IsLocked(skinInd);
}

bool SkinItemView::selected() const {
    const SkinsController* c = controller();
    return c && skinInd >= 0 && c->activeSkinInd() == skinInd;
}

void SkinItemView::Show(const SkinViewConfig* value) {
    config = value;
    skinInd = -1;
    if (const SkinsController* c = controller()) {
        const auto configs = c->viewConfigs();
        // Compares addresses, not contents: the pointer must come from the controller's own list.
        // The third config gives index 2; null or an unknown pointer leaves -1.
        const auto found = std::find(configs.begin(), configs.end(), value);
        if (value && found != configs.end()) skinInd = static_cast<int>(found - configs.begin());
    }
    UpdateView();
}

void SkinItemView::UpdateView() {
    if (ui::Image* image = ico.get())
        if (config && config->ico) image->sprite = *config->ico;
    const bool isLocked = locked();
    if (engine::SceneObject* o = selectionParent.get()) o->SetActive(selected());
    if (engine::SceneObject* o = unlockedParent.get()) o->SetActive(!isLocked);
    if (engine::SceneObject* o = lockedParent.get()) o->SetActive(isLocked);
}

void SkinItemView::ActivateSkin() {
    SkinsController* c = controller();
    if (!c || skinInd < 0) return;
    c->ActivateSkin(skinInd);
    // The whole window is refreshed, not just this item, because the previously selected item must
    // lose its mark too.
    if (SkinsWindow* window = UI::Window::Get<SkinsWindow>()) window->UpdateView();
}

void SkinItemView::PlayUnlockEffect() {
    // Only switches the effect object on; nothing in this class switches it off again.
    if (engine::SceneObject* o = unlockParticles.get()) o->SetActive(true);
}

}  // namespace KestruneTools::ECSGame
