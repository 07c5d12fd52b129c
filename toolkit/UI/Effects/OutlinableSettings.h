#pragma once
// The outline tooling's record (content/settings/OutlinableSettings.json): which meshes have
// welded outline copies, the outline material and the layer drawn above post effects. The
// tooling reads it; nothing reads it while the game runs.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KestruneTools::UI {

class OutlinableSettings : public SettingsScriptable<OutlinableSettings> {
public:
    struct Outlinable {
        std::int64_t hash = 0;
        std::string mesh;  // resource name
        float weld = 0;
    };

    std::vector<Outlinable> outlinables;
    std::string material;  // resource name
    float weldDist = 0.01f;
    int layerAbovePostEffects = 0;

    std::optional<std::string> SubFolder() const override { return std::string(); }

    BOOST_DESCRIBE_CLASS(OutlinableSettings, (), (outlinables, material, weldDist, layerAbovePostEffects), (), ())
};
BOOST_DESCRIBE_STRUCT(OutlinableSettings::Outlinable, (), (hash, mesh, weld))

}  // namespace KestruneTools::UI
