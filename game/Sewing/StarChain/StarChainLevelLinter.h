#pragma once
// Rejects a dot-to-dot level that cannot be played to its picture. The level is built in the
// running engine (nothing steps) and destroyed again. It fails when it cannot be built cleanly
// (not found, errors logged while building), when it has no Sewing.SewingLevel or
// Sewing.StarChainManager, when the manager names no picture or the picture no colour image
// (with its texture), when the picture has fewer than two dots, when a dot other than the
// final one is marked last or the final one is not, when the thread template lacks the mode's
// painter, rope or renderer or its rope cannot report full tightness (fixMaxLength off, so the
// closing self-tightening would never end), when a hop from one dot to the next is longer than
// the thread (a dot is reached only with enough thread paid out from the dot before it), or
// when a dot lies outside the zoomed-out view (less LevelLinter::kViewMargin).
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace Sewing {

class StarChainLevelLinter {
public:
    static std::vector<std::string> Check(const engine::Template& level);
    // The level resource by name ("templates/levels/StarChain1").
    static std::vector<std::string> Check(const std::string& resourceName);
    // Names of the shipped dot-to-dot levels: "templates/levels/StarChain1", ...
    static std::vector<std::string> Levels();
};

}  // namespace Sewing
