#pragma once
// Base of the in-level buttons (hint, pop-up hint, skip, undo): the engine button, whose press
// calls the virtual Click, and the button's two faces (available and unavailable; either may
// be absent). The base Click plays the press pulse (scale 1 -> 1.2 -> 1 over 0.2 s).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace ui {
class Graphic;
class Label;
}
namespace KestruneTools::UI {
class FadeText;
}

namespace Brodix {

class CoreGameTopButton : public engine::Component {
public:
    engine::Ref<ui::Button> _button;
    engine::Ref<engine::SceneObject> _availableParent;
    engine::Ref<engine::SceneObject> _unavailableParent;

    virtual void Click();
    virtual void ExecuteAction() {}
    // The available face when `show`, the unavailable one otherwise.
    virtual void Show(bool show);
    virtual void Hide() { Show(false); }

protected:
    void Awake() override;
    // Switches an optional object.
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
        if (engine::SceneObject* o = object.get()) o->SetActive(on);
    }
    // The player's coins; 0 (logged once) without a money controller or its record.
    static double Coins();
    // Shows or hides an optional label's object / writes its text.
    static void ShowLabel(const engine::Ref<ui::Label>& label, bool on);
    static void SetText(const engine::Ref<ui::Label>& label, const std::string& text);
    // Shows or hides the object that holds the label (a badge), or the label's own object when
    // it sits directly on the button.
    void ShowLabelParent(const engine::Ref<ui::Label>& label, bool on);
    // Alpha 1 or 0.3 on every graphic of the list, colours otherwise kept.
    static void SetIconsAlpha(const std::vector<engine::Ref<ui::Graphic>>& icons, bool full);
    // A floating label with `text` rising from `at` (the label's own position when none), under
    // the level caption's interface root (the fade template's parent without one).
    static void PlayFade(const engine::Ref<KestruneTools::UI::FadeText>& fade, const std::string& text,
                         const engine::Ref<ui::Label>& at);

    BOOST_DESCRIBE_CLASS(CoreGameTopButton, (), (_button, _availableParent, _unavailableParent), (), ())
};

}  // namespace Brodix
