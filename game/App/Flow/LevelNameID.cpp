/*
 * Fills the level badge from the config of the level's kind, looked up afresh on each call. A
 * missing LevelsConfig and a missing entry for the kind end the same way, before the badge is
 * touched.
 */
#include "game/App/Flow/LevelNameID.h"

#include "game/App/Levels/LevelsConfig.h"
#include "platform/base/Log.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <fmt/format.h>

namespace Brodix::UI {

void LevelNameID::SetLevel(LevelType levelType, int index) {
    const LevelsConfig* configs = LevelsConfig::instance();
    const LevelConfig* config = configs ? configs->GetLevelTypeConfig(levelType) : nullptr;
    if (!config) {
        engine::Log::Info("no presentation for this level kind: the level badge keeps its text");
        return;
    }
    if (_text) {
        // Name and number are joined without a space: name "L" with index 12 gives "L12".
        _text->SetText(fmt::format("{0}{1}", config->name, index));
        _text->color = config->color;
    }
    if (_icon) _icon->sprite = config->icon;
}

}  // namespace Brodix::UI
