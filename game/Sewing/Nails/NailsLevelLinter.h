#pragma once
// The level linter's rules for nails levels, on top of every regular rule (LevelLinter): the
// level carries a Sewing.SewingNailsManager with at least one nail and no missing entry, its
// stitch template carries the nails rope (PointNumbers.SewingNailsThreadSpine), and no hole
// lies within a nail's radius plus one rope segment, where the wrapping thread is pushed off
// it.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace PointNumbers {

class NailsLevelLinter {
public:
    // The problems of the nails level resource, regular rules first; empty when it passes.
    static std::vector<std::string> Check(const std::string& resourceName);
    // The nails rules alone, on a built level.
    static void Rules(engine::SceneObject& level, std::vector<std::string>& problems);
    // Names of the shipped nails levels: "templates/levels/NailsLevel1", ...
    static std::vector<std::string> Levels();
};

}  // namespace PointNumbers
