/*
 * Gives the in-level buttons their press wiring, the press pulse and helpers for labels, icons and
 * faces. Awake connects the engine button to the virtual Click, so an override decides what a
 * press does and calls the base for the pulse. References are checked before use, so a template
 * may leave parts out.
 */
#include "game/App/Level/CoreGameTopButton.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <exception>
#include "platform/ui/Core/Graphic.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/UI/Effects/FadeText.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix {

void CoreGameTopButton::Awake() {
    // An override of Awake has to call this one, or presses never reach Click.
    if (ui::Button* button = _button.get()) button->onClick.Add(engine::Ref<CoreGameTopButton>(this), [this] { Click(); });
}

void CoreGameTopButton::Click() {
    ui::Button* button = _button.get();
    if (!button) return;
    engine::Transform& t = button->transform();
    // A killed tween can leave the scale part-way. Without the reset to 1, a quick second press
    // could start at, say, 1.15 and swing back to that size for good.
    tween::TweenManager::Instance().Kill(&t);
    t.SetLocalScale(glm::vec3(1.0f));
    tween::TargetTweens::Scale(t, 1.2f, 0.1f)->SetLoops(2, tween::LoopType::Yoyo);
}

void CoreGameTopButton::ShowLabel(const engine::Ref<ui::Label>& label, bool on) {
    if (ui::Label* l = label.get()) l->gameObject().SetActive(on);
}

double CoreGameTopButton::Coins() {
    const auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
    if (!money) return 0.0;
    try {
        return money->amount();
    } catch (const std::exception& e) {
        // One flag for all buttons: the balance is read on every frame by some of them, and a
        // lasting failure would flood the log.
        static bool logged = false;
        if (!logged) engine::Log::Error("the coin balance cannot be read: {0}", e.what());
        logged = true;
        return 0.0;
    }
}

void CoreGameTopButton::ShowLabelParent(const engine::Ref<ui::Label>& label, bool on) {
    ui::Label* l = label.get();
    if (!l) return;
    engine::Transform* parent = l->transform().parent();
    // A label directly on the button has the button as its parent, and switching that off would
    // hide the whole button.
    if (parent && parent != &transform()) {
        parent->gameObject().SetActive(on);
    } else {
        l->gameObject().SetActive(on);
    }
}

void CoreGameTopButton::SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.get()) l->SetText(text);
}

void CoreGameTopButton::SetIconsAlpha(const std::vector<engine::Ref<ui::Graphic>>& icons, bool full) {
    for (const auto& ref : icons) {
        if (ui::Graphic* g = ref.get()) g->color.a = full ? 1.0f : 0.3f;
    }
}

void CoreGameTopButton::PlayFade(const engine::Ref<KestruneTools::UI::FadeText>& fade, const std::string& text,
                                 const engine::Ref<ui::Label>& at) {
    KestruneTools::UI::FadeText* f = fade.get();
    if (!f) return;
    engine::Transform* parent = nullptr;
    // The caption's root comes first because it does not depend on the button's faces, which a
    // redraw may switch off while the text is still rising.
    if (auto* caption = KestruneTools::ECSGame::LevelBasedView::instance()) parent = &caption->transform();
    if (!parent) parent = f->transform().parent();
    const glm::vec3 where = at ? at->transform().position() : f->transform().position();
    (void)f->PlayInstance(text, where, parent);
}

void CoreGameTopButton::Show(bool show) {
    SetActive(_availableParent, show);
    SetActive(_unavailableParent, !show);
}

}  // namespace Brodix
