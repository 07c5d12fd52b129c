#pragma once
// Puts a regular level into the active scene: the game config as it ships (when there is none
// yet; "templates/GameConfig"), the level camera, the level object from its template
// ("templates/levels/Level<N>"), the thread head and the level's game manager, wired to each
// other as the level's own objects would be. The level's SewingLevel names the classes of the
// thread head and of the camera controller (see SewingLevel.h).
// The level's components start in the next frame.
#include <string>

namespace engine {
class SceneObject;
}

namespace Sewing {

class SewingLevelLoader {
public:
    // Resource name of regular level `number` (counted from 1).
    static std::string LevelName(int number);
    // Regular levels shipped: Level1, Level2 ... up to the first missing number.
    static int LevelCount();
    // The level's root object, or nullptr (logged) when level `number` does not exist or is
    // not a sewing level.
    static engine::SceneObject* Build(int number);
    // Any level template by resource name ("templates/levels/NailsLevel1"), built as a regular
    // level is; nullptr (logged) when it does not exist or is not a sewing level. The types of
    // a variant's level must be registered by the caller.
    static engine::SceneObject* BuildNamed(const std::string& resourceName);
    // Levels named "templates/levels/<prefix>1", "<prefix>2" ... up to the first missing one.
    static int LevelCount(const std::string& prefix);
    // The game config object as it ships; the config's defaults (logged as an error) when its
    // template is missing or holds no config.
    static void CreateShippedConfig();
};

}  // namespace Sewing
