/*
 * Offers a way past the current level: Click settles whether a video must be watched first, and
 * ExecuteAction chooses between ending the level and using the hint.
 */
#include "game/App/Level/BrodixSkipLevelButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/SceneObject.h"

namespace Brodix {

void BrodixSkipLevelButton::Awake() {
    CoreGameTopButton::Awake();
    instance_ = engine::Ref<BrodixSkipLevelButton>(this);
}

void BrodixSkipLevelButton::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

// Show activates the object, so this runs at each appearance and matches the video badge to the
// level then in play.
void BrodixSkipLevelButton::OnEnable() {
    if (UISpark* spark = _spark.get()) spark->Play();
    SetActive(_AdIcon, !LevelLinks::IsBonusLevel());
}

void BrodixSkipLevelButton::Click() {
    CoreGameTopButton::Click();
    if (LevelLinks::IsBonusLevel()) {
        ExecuteAction();
        return;
    }
    LevelLinks::Rewarded({this, [this](bool success) {
                              // Without success nothing happens and the button stays as it is,
                              // ready for another press.
                              if (success) ExecuteAction();
                          }},
                         AdPlacement::core_skip_rv);
}

void BrodixSkipLevelButton::ExecuteAction() {
    if (!GameConfig::Current().useHintOnSkip) {
        if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) sewing->SkipLevel();
        return;
    }
    // Marked before the hint step is called, so that the step already finds the hint used.
    LevelLinks::SetTipUsedOnThisLevel();
    LevelLinks::Call(LevelLinks::hintUsedStep, "the screen flow's hint step");
}

void BrodixSkipLevelButton::Show() { gameObject().SetActive(true); }

void BrodixSkipLevelButton::Hide() { gameObject().SetActive(false); }

}  // namespace Brodix
