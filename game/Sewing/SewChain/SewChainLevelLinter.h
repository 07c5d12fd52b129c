#pragma once
// The level linter's rules for ordered-holes levels, on top of every regular rule (LevelLinter,
// which lets other holes lie near a hop's target in this mode): the level carries a
// Sewing.SewChainManager whose light count fits the scale table, its order reaches every hole
// of the level (a hole outside it could never be captured), every hole of the order carries a
// Sewing.HoleLighter with a light dot, the stitch template draws with the mode's thread
// renderer, and the level's camera is the mode's camera, zoomed out on the origin at its size.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Sewing {

class SewChainLevelLinter {
public:
    // The problems of the ordered-holes level resource, regular rules first; empty when it passes.
    static std::vector<std::string> Check(const std::string& resourceName);
    // The mode's rules alone, on a built level.
    static void Rules(engine::SceneObject& level, std::vector<std::string>& problems);
    // Names of the shipped ordered-holes levels: "templates/levels/SewChain1", ...
    static std::vector<std::string> Levels();
};

}  // namespace Sewing
