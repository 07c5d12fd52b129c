#pragma once
// Rejects a level that the sewing rules cannot finish. The level is built in the running engine
// (inactive objects are not started; nothing steps), checked in its torn pose, and destroyed.
//
// A level fails when it cannot be built cleanly (not found, errors logged while building, no
// SewingLevel, SewingManager or SewingToy), when the toy's parts and torn poses do not match,
// when the hint order is empty, names a missing, repeated, untakeable or hidden hole, or does
// not start at the first hole the manager registered, when the hint helper's order is not the
// hint order (or the level has no hint helper), when a lesson names no holes or its thread's
// start hole, when a destination is the hole itself,
// lies on the same part, is missing from the hint order or is not stitched right after or
// before its hole, when a destination pair already lies within its win distance in the torn
// pose, when one hop of the hint order is longer than the stitch's thread, when a straight
// drag along a hop would capture another hole before the hop's target (unless the manager
// captures in the hint order only, SewingManager::CapturesInOrderOnly), when a torn part reaches
// outside the camera's view (less kViewMargin; the view's width follows the screen's aspect), or
// when, assembled, a hole with a destination does not lie on the cloth of both parts (at least
// kSeamInset inside their outlines): the parts of a mended toy overlap at their seams.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Template;
}

namespace Sewing {

class LevelLinter {
public:
    static constexpr float kViewMargin = 0.4f;   // world units
    static constexpr float kSeamInset = 0.05f;   // world units
    // Name prefixes of the shipped bonus levels that play in the regular mode (harder layouts;
    // decoy holes): "templates/levels/BonusHarder1", ...
    static constexpr const char* kRegularBonusPrefixes[] = {"BonusHarder", "BonusFakeHoles"};

    // Rules of a level variant, run on the built level after the regular rules.
    using ExtraRules = std::function<void(engine::SceneObject& level, std::vector<std::string>& problems)>;

    // The problems of the level template, one line each; empty when it passes.
    static std::vector<std::string> Check(const engine::Template& level, const ExtraRules& extra = {});
    // The level resource by name ("templates/levels/Level1").
    static std::vector<std::string> Check(const std::string& resourceName, const ExtraRules& extra = {});
    // Names of the shipped regular levels in play order: "templates/levels/Level1", ... up to
    // the first missing number.
    static std::vector<std::string> RegularLevels();
    // Names of the shipped levels "templates/levels/<prefix>1", ... up to the first missing one.
    static std::vector<std::string> NumberedLevels(const std::string& prefix);
};

}  // namespace Sewing
