/*
 * Checks a built ordered-holes level for the settings that its manager, lights, thread and camera
 * depend on, adding one text per problem. Check registers the component types and hands Rules to
 * the regular linter as an extra set of rules. Rules gives up at once without a SewChainManager,
 * and without a SewingLevel it leaves out the stitch and camera rules; otherwise it goes on after
 * a problem, so one run can report several. Null hole references are skipped, not reported.
 */
#include "game/Sewing/SewChain/SewChainLevelLinter.h"

#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/SewChain/HoleLighter.h"
#include "game/Sewing/SewChain/SewChainCamera.h"
#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/SewChain/SewChainRegistration.h"
#include "game/Sewing/SewChain/SewChainThreadLineRenderer.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/reflect/Registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Sewing {

std::vector<std::string> SewChainLevelLinter::Check(const std::string& resourceName) {
    // Comes first so that the level's templates can name these classes when the level is built.
    RegisterSewChainTypes(reflect::Registry::Default());
    return LevelLinter::Check(resourceName, &SewChainLevelLinter::Rules);
}

std::vector<std::string> SewChainLevelLinter::Levels() { return LevelLinter::NumberedLevels(SewChainManager::kLevelPrefix); }

void SewChainLevelLinter::Rules(engine::SceneObject& level, std::vector<std::string>& problems) {
    const auto* manager = level.GetComponent<SewChainManager>();
    if (!manager) {
        problems.push_back("an ordered-holes level needs a Sewing.SewChainManager");
        return;
    }
    // The upper bound itself passes, since this is a number of lights and not an index: 5 is fine,
    // 6 is reported. At run time the manager clamps the value instead.
    if (manager->lightCount < 0 || manager->lightCount > static_cast<int>(SewChainManager::kLightScales.size()))
        problems.push_back(fmt::format("the manager's lightCount {} is outside 0 ... {}", manager->lightCount,
                                       SewChainManager::kLightScales.size()));

    const auto* info = level.GetComponent<SewingLevel>();
    const auto* help = level.GetComponentInChildren<Brodix::SewingHelp>(true);
    // Same preference as SewChainManager::HolesOrder, but read from this level's own objects. The
    // empty vector makes the whole expression a temporary copy, which the const reference keeps
    // alive until the function ends.
    const auto& order = help ? help->holesOrder : (info ? info->hintOrder : std::vector<engine::Ref<SewingHole>>{});
    for (const auto& ref : manager->holes) {
        const SewingHole* hole = ref.get();
        if (!hole) continue;
        const bool inOrder = std::any_of(order.begin(), order.end(), [&](const auto& o) { return o.get() == hole; });
        if (!inOrder) problems.push_back(fmt::format("hole {} is not in the order: it could never be captured", hole->name()));
    }
    for (const auto& ref : order) {
        SewingHole* hole = ref.get();
        if (!hole) continue;
        auto* lighter = hole->GetComponent<HoleLighter>();
        if (!lighter) {
            problems.push_back(fmt::format("hole {} of the order has no Sewing.HoleLighter", hole->name()));
        } else if (lighter->lightDots.empty() || !lighter->lightDots.front()) {
            problems.push_back(fmt::format("the light of hole {} has no dot", hole->name()));
        }
    }

    if (!info) return;
    // The manager's template wins over the level's. The stitch is built only to look at its
    // components and is destroyed right after; having neither template adds no problem here.
    const engine::TemplateAsset stitch = manager->sewingLineTemplate ? manager->sewingLineTemplate : info->stitchTemplate;
    if (engine::SceneObject* line = stitch ? engine::Instantiate(*stitch) : nullptr) {
        if (!line->GetComponent<SewChainThreadLineRenderer>())
            problems.push_back("the stitch template of an ordered-holes level has no Sewing.SewChainThreadLineRenderer");
        engine::DestroyImmediate(line);
    }
    if (info->cameraClass != "Sewing.SewChainCamera")
        problems.push_back(fmt::format("the level's camera class is \"{}\", not Sewing.SewChainCamera", info->cameraClass));
    // The tolerance forgives rounding: 15.00005 passes, 15.001 is reported.
    if (std::fabs(info->cameraSize - SewChainCamera::kDefaultStartOrthoSize) > 1e-4f)
        problems.push_back(fmt::format("the level's camera size {} is not the ordered-holes camera's zoomed-out size {}",
                                       info->cameraSize, SewChainCamera::kDefaultStartOrthoSize));
    // Compared exactly, and z is not looked at.
    if (info->cameraPosition.x != 0.0f || info->cameraPosition.y != 0.0f)
        problems.push_back("the level's camera is not centred on the origin, where the ordered-holes camera zooms out to");
}

}  // namespace Sewing
