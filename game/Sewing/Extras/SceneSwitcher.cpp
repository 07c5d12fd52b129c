#include "game/Sewing/Extras/SceneSwitcher.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Shortcuts.h"

namespace Sewing {

void SceneSwitcher::Update() {
    if (engine::Shortcuts::Pressed(SDLK_s)) engine::SceneManager::LoadScene(nextScene);
}

}  // namespace Sewing
