#include "game/Sewing/Extras/SceneSwitcher.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Input/Shortcuts.h"

namespace Sewing {

// Reads nextScene only at the key press, so a name changed earlier takes effect.
void SceneSwitcher::Update() {
    if (engine::Shortcuts::Pressed(SDLK_s)) engine::SceneManager::LoadScene(nextScene);
}

}  // namespace Sewing
