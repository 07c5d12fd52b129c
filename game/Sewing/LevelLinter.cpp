/*
 * Builds a level template into real objects and returns each broken rule as a line of text; an
 * empty list means no rule was broken. Check gathers build errors, hands the built root to
 * CheckLevel and then to the caller's extra rules, and destroys it. CheckLevel goes from missing
 * components to hole order, distances, view and seams, and returns early when later rules would
 * have nothing to work on. The helpers append to the same problems list, so one run can report
 * many faults.
 */
#include "game/Sewing/LevelLinter.h"

#include "game/Sewing/Shapes/ClothShape.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <set>

namespace Sewing {

namespace {

// Builds a path from the hole upwards and stops before the topmost object, whose name is left out:
// hole H1 on PartA under Toy under the level root reads "Toy/PartA/H1".
std::string HoleName(const SewingHole* hole) {
    if (!hole) return "(none)";
    std::string path = hole->name();
    for (const engine::Transform* t = hole->transform().parent(); t && t->parent(); t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Compares x and y only, so a difference in depth does not count.
float Distance(const SewingHole& a, const SewingHole& b) { return glm::length(glm::vec2(a.position() - b.position())); }

// The thread length of the stitch template (its rope's maximum length).
std::optional<float> ThreadLength(const engine::TemplateAsset& stitch, std::vector<std::string>& problems) {
    if (!stitch) {
        problems.push_back("the level names no stitch template");
        return std::nullopt;
    }
    // The length sits on a component of the template, so a temporary copy is built to read it. An
    // empty result tells the caller to skip the hop lengths; the reason is already in problems.
    engine::SceneObject* line = engine::Instantiate(*stitch);
    if (!line) {
        problems.push_back("the stitch template cannot be built");
        return std::nullopt;
    }
    std::optional<float> length;
    if (const auto* spine = line->GetComponent<SewingThreadSpine>()) {
        length = spine->maxLength;
    } else {
        problems.push_back("the stitch template has no Sewing.SewingThreadSpine");
    }
    // Runs whether or not a spine was found, so the temporary line does not stay in the scene; the
    // length was copied out before.
    engine::DestroyImmediate(line);
    return length;
}

// Every part of the torn toy lies in the camera's view, kMargin inside its edges, so the
// player sees (and can reach) every part and hole from the start.
void CheckView(const SewingLevel& level, const SewingToy& toy, std::vector<std::string>& problems) {
    constexpr float kMargin = LevelLinter::kViewMargin;
    const engine::ScreenInfo screen = engine::Application::screen();
    // A screen without height would divide by zero, so it counts as square.
    const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    // cameraSize is half the view's height: size 5 on a 1080 by 1920 screen gives half-extents of
    // 2.8125 by 5.
    const glm::vec2 half{level.cameraSize * aspect, level.cameraSize};
    const glm::vec2 centre{level.cameraPosition};
    for (const auto& ref : toy.toyParts) {
        const SewingCloth* part = ref.get();
        const auto* renderer = part ? part->GetComponent<render::MeshRenderer>() : nullptr;
        // A missing part or one without a mesh has no vertices to measure; CheckLevel reports
        // missing parts itself.
        if (!renderer || !renderer->mesh) continue;
        const glm::mat4 m = part->transform().localToWorldMatrix();
        float beyond = 0.0f;
        for (const glm::vec3& v : renderer->mesh->vertices) {
            // Gives the overshoot on each axis, negative inside the view. With a half-extent of 5
            // and a margin of, say, 0.2, a vertex 5.1 from the centre gives 5.1 - 4.8 = 0.3.
            const glm::vec2 d = glm::abs(glm::vec2(m * glm::vec4(v, 1.0f)) - centre) - (half - glm::vec2(kMargin));
            // Starting from 0, this keeps the worst overshoot over both axes and all vertices, so
            // a part is reported once however many vertices stick out.
            beyond = std::max({beyond, d.x, d.y});
        }
        if (beyond > 0.0f)
            problems.push_back(fmt::format("torn part {} reaches {:.2f} outside the camera's view (less its {:.2f} margin)",
                                           part->name(), beyond, kMargin));
    }
}

// In the assembled pose each hole with a destination lies on the cloth of both its own part and
// its destination's part: the parts overlap at their seams, as a sewn toy's do, and leave no gap.
// The toy is left in its assembled pose.
void CheckSeamsMeet(const SewingManager& manager, SewingToy& toy, std::vector<std::string>& problems) {
    constexpr float kInset = LevelLinter::kSeamInset;
    toy.GoToOrigin(true, false);
    auto onCloth = [&](const SewingCloth* part, const SewingHole& hole) {
        const auto* shape = part ? part->GetComponent<ClothShape>() : nullptr;
        // The shape is tested in the part's own space, so the hole's position is converted first.
        // A part without a ClothShape covers nothing and is reported as a gap.
        return shape && shape->Covers(glm::vec2(part->transform().InverseTransformPoint(hole.position())), kInset);
    };
    for (const auto& ref : manager.holes) {
        const SewingHole* hole = ref.get();
        const SewingHole* destination = hole ? hole->destinationHole.get() : nullptr;
        // A hole that names itself is already reported by CheckLevel and has no seam to test.
        if (!destination || destination == hole) continue;
        // Both sides are tested separately, so one hole can yield two problems.
        for (const SewingCloth* part : {hole->parentCloth(), destination->parentCloth()}) {
            if (!onCloth(part, *hole))
                problems.push_back(fmt::format("assembled, hole {} does not lie on the cloth of {}: the seam to {} leaves a gap",
                                               HoleName(hole), part ? part->name() : "(no part)", HoleName(destination)));
        }
    }
}

void CheckLevel(engine::SceneObject& root, std::vector<std::string>& problems) {
    auto* level = root.GetComponentInChildren<SewingLevel>(true);
    auto* manager = root.GetComponentInChildren<SewingManager>(true);
    auto* toy = root.GetComponentInChildren<SewingToy>(true);
    if (!level) problems.push_back("no Sewing.SewingLevel in the level");
    if (!manager) problems.push_back("no Sewing.SewingManager in the level");
    if (!toy) problems.push_back("no Sewing.SewingToy in the level");
    // Leaves only after all three lookups, so one run names every missing component.
    if (!level || !manager || !toy) return;

    if (toy->toyParts.empty()) problems.push_back("the toy has no parts");
    if (toy->toyParts.size() != toy->toyTornParts.size())
        problems.push_back(fmt::format("the toy has {} parts but {} torn poses", toy->toyParts.size(), toy->toyTornParts.size()));
    // Walks the parts, not the poses. With 5 parts and 4 poses the count mismatch is reported
    // above, and the index guard below keeps the fifth part from reading past the poses.
    for (std::size_t i = 0; i < toy->toyParts.size(); ++i) {
        const SewingCloth* part = toy->toyParts[i].get();
        if (!part) {
            problems.push_back(fmt::format("toy part {} is missing", i));
        } else if (part->transform().parent() != &toy->transform()) {
            problems.push_back(fmt::format("toy part {} is not a direct child of the toy", part->name()));
        }
        if (i < toy->toyTornParts.size() && !toy->toyTornParts[i]) problems.push_back(fmt::format("torn pose {} is missing", i));
    }

    // Holds the hint order without its empty entries, so positions can shift: A, nothing, B
    // becomes A, B with B at index 1. The hop and neighbour rules below count in this list.
    std::vector<SewingHole*> order;
    for (std::size_t i = 0; i < level->hintOrder.size(); ++i) {
        SewingHole* hole = level->hintOrder[i].get();
        if (!hole) {
            problems.push_back(fmt::format("hint order entry {} names no hole", i));
            continue;
        }
        order.push_back(hole);
    }
    // The rules below use order.front(), so an empty order has to end the check here.
    if (order.empty()) {
        problems.push_back("the hint order is empty");
        return;
    }
    // The guided retry replays the same order: the hint helper lists it hole for hole.
    const auto* help = root.GetComponentInChildren<Brodix::SewingHelp>(true);
    if (!help) {
        problems.push_back("no Brodix.SewingHelp in the level: a spent hint has nothing to replay");
    } else {
        // Compares with the raw hintOrder, empty entries included. The sizes are compared first,
        // which keeps the index within both lists.
        bool same = help->holesOrder.size() == level->hintOrder.size();
        for (std::size_t i = 0; same && i < help->holesOrder.size(); ++i) same = help->holesOrder[i] == level->hintOrder[i];
        if (!same) problems.push_back("the hint helper's holesOrder differs from the level's hintOrder");
        if (help->holesOrder.size() < 2) problems.push_back("the hint helper needs two hint holes or more");
    }
    // A lesson shows its first hole at once and reveals the others one per capture: each must
    // be a hole of the level that the thread can take.
    if (manager->useTutorial) {
        const SewingTutorial* lesson = manager->tutorial.get();
        // The tutorial counts as missing both when the reference is empty and when its list is, so
        // the loop below has at least one entry.
        if (!lesson || lesson->tutorialHolesOrder.empty()) {
            problems.push_back("the level runs its tutorial but names no tutorial with holes");
        } else {
            for (const auto& ref : lesson->tutorialHolesOrder) {
                if (!ref) problems.push_back("the tutorial's order names no hole");
                else if (ref.get() == order.front()) problems.push_back("the tutorial's order lists the thread's start hole");
            }
        }
    }
    std::set<const SewingHole*> seen;
    for (SewingHole* hole : order) {
        // insert reports false when the hole is already in the set, so the second and later
        // appearances are reported, not the first.
        if (!seen.insert(hole).second) problems.push_back(fmt::format("hole {} appears twice in the hint order", HoleName(hole)));
        if (!hole->CanBeTaked() || !hole->Visible())
            problems.push_back(fmt::format("hint hole {} cannot be taken", HoleName(hole)));
        if (!hole->transform().IsChildOf(toy->transform()))
            problems.push_back(fmt::format("hint hole {} is not on the toy", HoleName(hole)));
    }

    // An empty hole list gives null here, which differs from order.front() and is reported with
    // the name "(none)".
    const SewingHole* firstRegistered = manager->holes.empty() ? nullptr : manager->holes.front().get();
    if (firstRegistered != order.front())
        problems.push_back(fmt::format("the first registered hole {} is not the hint order's first {}", HoleName(firstRegistered),
                                       HoleName(order.front())));

    // Returns the first position in the filtered order, or -1 for a hole that the hints never
    // visit.
    auto indexOf = [&](const SewingHole* h) {
        auto it = std::find(order.begin(), order.end(), h);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    for (const auto& ref : manager->holes) {
        const SewingHole* hole = ref.get();
        if (!hole) continue;
        const SewingHole* destination = hole->destinationHole.get();
        // A hole may have no destination; the pair rules below apply only to holes that name one.
        if (!destination) continue;
        if (destination == hole) {
            problems.push_back(fmt::format("hole {} names itself as its destination", HoleName(hole)));
            continue;
        }
        if (destination->parentCloth() == hole->parentCloth())
            problems.push_back(fmt::format("hole {} and its destination {} lie on the same part", HoleName(hole), HoleName(destination)));
        // A pair already within its win distance in the torn toy would count as connected without
        // a stitch. Holes with justConnectForWin are exempt from this rule.
        if (!hole->justConnectForWin && hole->IsConnectedTo(destination))
            problems.push_back(fmt::format("hole {} is already within {} of its destination {} when torn", HoleName(hole),
                                           hole->winDistance(), HoleName(destination)));
        // The two must be neighbours in the hint order, in either direction: positions 3 and 4 or
        // 4 and 3 pass, 3 and 5 do not.
        const int a = indexOf(hole), b = indexOf(destination);
        if (a < 0 || b < 0) {
            problems.push_back(fmt::format("hole {} or its destination {} is missing from the hint order", HoleName(hole),
                                           HoleName(destination)));
        } else if (std::abs(a - b) != 1) {
            problems.push_back(fmt::format("hole {} is not stitched straight to its destination {} in the hint order",
                                           HoleName(hole), HoleName(destination)));
        }
    }

    // A finger brings the thread head onto a hop's target: any other hole still open that is in
    // the thread's reach there must lie beyond the capture radius of the target, or the finger
    // may take it first. Reach is the hop's length (the thread paid out on a straight drag).
    const float radius = Brodix::GameConfig::Current().holeMagnetDistance;
    // When the manager captures in order only, no other hole can be taken first, so the whole loop
    // is skipped.
    for (std::size_t i = 1; i < order.size() && !manager->CapturesInOrderOnly(); ++i) {
        const float hop = Distance(*order[i - 1], *order[i]);
        for (const auto& ref : manager->holes) {
            const SewingHole* other = ref.get();
            if (!other || other == order[i] || !other->Visible() || !other->CanBeTaked()) continue;
            const int step = indexOf(other);
            // Holes before the hop's target were captured on earlier hops. A hole outside the hint
            // order has step -1 and stays a candidate, since the finger could still take it.
            if (step >= 0 && static_cast<std::size_t>(step) < i) continue;  // already taken
            // Both conditions must hold for a conflict. With a hop of 3 and a radius of 0.5, a
            // hole 2.8 from the start and 0.4 from the target is reported, while one 3.2 from the
            // start is out of reach.
            if (Distance(*other, *order[i - 1]) > hop || Distance(*other, *order[i]) > radius) continue;
            problems.push_back(fmt::format("hole {} lies within the capture radius ({:.2f}) of the hop's target {} from {}",
                                           HoleName(other), radius, HoleName(order[i]), HoleName(order[i - 1])));
        }
    }

    // Must come before CheckSeamsMeet, which moves the parts into the assembled pose; this rule
    // measures them torn.
    CheckView(*level, *toy, problems);
    CheckSeamsMeet(*manager, *toy, problems);

    if (auto thread = ThreadLength(level->stitchTemplate, problems)) {
        for (std::size_t i = 1; i < order.size(); ++i) {
            const float hop = Distance(*order[i - 1], *order[i]);
            if (hop > *thread)
                problems.push_back(fmt::format("the hop from {} to {} ({:.2f}) is longer than the thread ({:.2f})",
                                               HoleName(order[i - 1]), HoleName(order[i]), hop, *thread));
        }
    }
}

}  // namespace

std::vector<std::string> LevelLinter::Check(const engine::Template& levelTemplate, const ExtraRules& extra) {
    std::vector<std::string> problems;
    engine::SceneObject* root = nullptr;
    {
        // The capture covers only the building, so errors logged by later rules are not mixed in.
        // Its entries are copied into problems before the scope ends.
        engine::LogCapture capture;
        root = engine::Instantiate(levelTemplate);
        for (const auto& e : capture.Entries())
            if (e.level == engine::LogLevel::Error) problems.push_back("while building: " + e.message);
    }
    // Errors captured while building stay in the list, ahead of this line, and often explain it.
    if (!root) {
        problems.push_back("the level cannot be built");
        return problems;
    }
    CheckLevel(*root, problems);
    // Runs even when CheckLevel returned early, so an extra rule cannot count on the level,
    // manager or toy being present.
    if (extra) extra(*root, problems);
    // The problems are plain strings and outlive the root; an extra rule must not keep pointers
    // into the level past this point.
    engine::DestroyImmediate(root);
    return problems;
}

std::vector<std::string> LevelLinter::Check(const std::string& resourceName, const ExtraRules& extra) {
    auto level = engine::Resources::LoadTemplate(resourceName);
    // A level that cannot be loaded returns this one problem, and the extra rules do not run.
    if (!level) return {fmt::format("level \"{}\" not found or not valid JSON", resourceName)};
    return Check(*level, extra);
}

std::vector<std::string> LevelLinter::RegularLevels() { return NumberedLevels("Level"); }

std::vector<std::string> LevelLinter::EasierLevels() { return NumberedLevels("EasyLevel"); }

std::vector<std::string> LevelLinter::NumberedLevels(const std::string& prefix) {
    std::vector<std::string> names;
    // Counts up from 1 and stops at the first number without a file: with Level1, Level2 and
    // Level4 present, only the first two are listed.
    for (int n = 1;; ++n) {
        std::string name = fmt::format("templates/levels/{}{}", prefix, n);
        // The path is tested for being empty before it is dereferenced, so a name that resolves to
        // nothing ends the list just as a missing file does.
        if (!engine::Resources::PathOf(name) || !std::filesystem::exists(*engine::Resources::PathOf(name))) break;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Sewing
