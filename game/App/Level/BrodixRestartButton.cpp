#include "game/App/Level/BrodixRestartButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/InLevelButtons.h"
#include "platform/engine/SceneObject.h"

namespace Brodix {

void BrodixRestartButton::Awake() {
    ComponentHasInstance::Awake();
    if (ui::Button* button = _button.get())
        button->onClick.Add(engine::Ref<BrodixRestartButton>(this),
                            [] { LevelLinks::Call(LevelLinks::restartLevel, "the screen flow's restart"); });
    Sewing::InLevelButtons::restartInteractable = {this, [this](bool on) { SetInteractable(on); }};
    Sewing::InLevelButtons::restartSpark = {this, [this](bool on) { SetSpark(on); }};
}

void BrodixRestartButton::SetInteractable(bool interactable) {
    if (ui::Button* button = _button.get()) button->interactable = interactable;
}

void BrodixRestartButton::SetSpark(bool on) {
    UISpark* spark = _spark.get();
    if (!spark) return;
    if (on) {
        spark->Play();
    } else {
        spark->Stop();
    }
}

}  // namespace Brodix
