/*
 * Forwards each press of the linked widget to one event, so handlers may subscribe before or after
 * the button awakes.
 */
#include "game/App/Level/BrodixHomeButton.h"

namespace Brodix {

void BrodixHomeButton::Awake() {
    ComponentHasInstance::Awake();
    if (ui::Button* button = _button.get())
        button->onClick.Add(engine::Ref<BrodixHomeButton>(this), [this] { pressed_.Invoke(); });
}

void BrodixHomeButton::SubscribeButtonPressed(std::function<void()> action) {
    if (action) pressed_.Add(std::move(action));
}

}  // namespace Brodix
