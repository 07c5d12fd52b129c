/*
 * Runs the regular level linter on a nails level and hands it Rules as the extra pass on the built
 * level. Rules looks up the nails manager, reads the rope's segment length from a temporary copy
 * of the stitch, and then measures each nail against each hole.
 */
#include "game/Sewing/Nails/NailsLevelLinter.h"

#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Nails/NailsRegistration.h"
#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/Nails/SewingNailsNail.h"
#include "game/Sewing/Nails/SewingNailsThreadSpine.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/reflect/Registry.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace PointNumbers {

std::vector<std::string> NailsLevelLinter::Check(const std::string& resourceName) {
    // Must come before the check, because building the level needs the nails component types to be
    // known.
    RegisterNailsTypes(reflect::Registry::Default());
    return Sewing::LevelLinter::Check(resourceName, &NailsLevelLinter::Rules);
}

std::vector<std::string> NailsLevelLinter::Levels() {
    return Sewing::LevelLinter::NumberedLevels(Sewing::SewingNailsManager::kLevelPrefix);
}

void NailsLevelLinter::Rules(engine::SceneObject& level, std::vector<std::string>& problems) {
    const auto* manager = level.GetComponent<Sewing::SewingNailsManager>();
    if (!manager) {
        problems.push_back("a nails level needs a Sewing.SewingNailsManager");
        // The remaining rules all read the manager, so none can run without it.
        return;
    }
    if (manager->nails.empty()) problems.push_back("the nails manager lists no nail");

    // Stays zero when no nails rope is found, so the distance rule below then tests against the
    // nail's radius alone.
    float segment = 0.0f;
    const auto* info = level.GetComponent<Sewing::SewingLevel>();
    // The manager's own stitch template takes precedence; the level's is used when the manager has
    // none.
    const engine::TemplateAsset stitch = manager->sewingLineTemplate ? manager->sewingLineTemplate
                                                                     : (info ? info->stitchTemplate : engine::TemplateAsset{});
    if (engine::SceneObject* line = stitch ? engine::Instantiate(*stitch) : nullptr) {
        if (const auto* spine = line->GetComponent<SewingNailsThreadSpine>()) {
            segment = spine->sewingSegmentLength;
        } else {
            problems.push_back("the stitch template of a nails level has no PointNumbers.SewingNailsThreadSpine");
        }
        // The copy exists only to read the segment length, and goes at once so it does not stay in
        // the built level.
        engine::DestroyImmediate(line);
    }

    for (std::size_t i = 0; i < manager->nails.size(); ++i) {
        const SewingNailsNail* nail = manager->nails[i].get();
        if (!nail) {
            problems.push_back(fmt::format("nail {} of the nails manager is missing", i));
            continue;
        }
        // Written as a negation so that a NaN radius is reported along with zero and negative
        // ones.
        if (!(nail->radius > 0.0f)) problems.push_back(fmt::format("nail {} has no radius", nail->name()));
        for (const auto& ref : manager->holes) {
            const Sewing::SewingHole* hole = ref.get();
            if (!hole) continue;
            // Measured in the plane, ignoring z. With radius 0.1 and segment 0.05, a hole 0.14
            // away is reported and one 0.2 away passes.
            const float d = glm::length(glm::vec2(hole->position() - nail->Position()));
            if (d <= nail->radius + segment)
                problems.push_back(fmt::format("hole {} lies {:.2f} from nail {}, within its radius and a rope segment",
                                               hole->name(), d, nail->name()));
        }
    }
}

}  // namespace PointNumbers
