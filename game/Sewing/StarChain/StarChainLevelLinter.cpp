/*
 * Finds a level's faults by building it, reading the finished objects and destroying them again.
 * The overload taking a name loads the template and passes it to the other, which turns errors
 * logged during the build into problems and then runs CheckLevel on the root. Problems collect in
 * one list, so a single run reports as many as it can; an empty list means the level passed. A
 * check is cut short only where the objects it reads are absent.
 */
#include "game/Sewing/StarChain/StarChainLevelLinter.h"

#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/StarChain/StarChainLinePainter.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/StarChain/StarChainThreadLineRenderer.h"
#include "game/Sewing/StarChain/StarChainThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/reflect/Registry.h"
#include "platform/render/SpriteRenderer.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace Sewing {

namespace {

// Accepts null, so messages can be composed without testing the hole first. The number is added
// only for a StarChainHole.
std::string DotName(const SewingHole* hole) {
    if (!hole) return "(missing)";
    const auto* dot = dynamic_cast<const StarChainHole*>(hole);
    return dot ? fmt::format("{} (dot {})", hole->name(), dot->number) : hole->name();
}

// The thread length of the mode's thread template, checking its parts.
std::optional<float> ThreadLength(const engine::TemplateAsset& stitch, std::vector<std::string>& problems) {
    if (!stitch) {
        problems.push_back("the level names no thread template");
        return std::nullopt;
    }
    // A trial thread is built because the parts and the rope length are read from live components.
    engine::SceneObject* line = engine::Instantiate(*stitch);
    if (!line) {
        problems.push_back("the thread template cannot be built");
        return std::nullopt;
    }
    // Stays empty when there is no rope, and the caller then leaves out the hop check instead of
    // comparing with a made-up length.
    std::optional<float> length;
    if (!line->GetComponent<StarChainLinePainter>()) problems.push_back("the thread template has no Sewing.StarChainLinePainter");
    if (!line->GetComponent<StarChainThreadLineRenderer>())
        problems.push_back("the thread template has no Sewing.StarChainThreadLineRenderer");
    if (const auto* spine = line->GetComponent<StarChainThreadSpine>()) {
        length = spine->maxLength;
        if (!spine->fixMaxLength)
            problems.push_back("the thread's rope has fixMaxLength off: the chain could never tighten to its end");
    } else {
        problems.push_back("the thread template has no Sewing.StarChainThreadSpine");
    }
    // The length was copied out above, so nothing points into the thread once it is destroyed.
    engine::DestroyImmediate(line);
    return length;
}

void CheckLevel(engine::SceneObject& root, std::vector<std::string>& problems) {
    const auto* level = root.GetComponentInChildren<SewingLevel>(true);
    // The manager counts only on the root object itself, whereas the level component may sit
    // anywhere below it, even on an inactive object.
    const auto* manager = root.GetComponent<StarChainManager>();
    if (!level) problems.push_back("no Sewing.SewingLevel in the level");
    if (!manager) problems.push_back("a dot-to-dot level needs a Sewing.StarChainManager on its root");
    // Everything further down reads both objects, so this is as far as the check can go without
    // them.
    if (!level || !manager) return;

    const StarChainImage* image = manager->levelImage.get();
    if (!image) {
        problems.push_back("the manager names no picture (levelImage)");
    } else {
        // A texture on either the sprite or the picture will do, because StarChainImage::Awake
        // copies the picture's own onto the sprite.
        const render::SpriteRenderer* colour = image->colorImage.get();
        if (!colour) problems.push_back("the picture has no colour image");
        else if (!colour->sprite.texture && !image->texture) problems.push_back("the picture's colour image has no texture");
    }

    const auto& dots = manager->holes;
    if (dots.size() < 2) problems.push_back(fmt::format("the picture has {} dots; it needs at least two", dots.size()));
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // An empty reference fails this cast too, so it is reported here and the later loops can
        // pass over it silently. Entries are counted from 1 in the message.
        const auto* dot = dynamic_cast<const StarChainHole*>(dots[i].get());
        if (!dot) {
            problems.push_back(fmt::format("entry {} of the picture is not a Sewing.StarChainHole", i + 1));
            continue;
        }
        // Written as i + 1 so that no subtraction from the unsigned size is needed, which would
        // wrap round for an empty list.
        const bool final = i + 1 == dots.size();
        if (dot->isLast && !final) problems.push_back(fmt::format("dot {} is marked last but the chain goes on", DotName(dot)));
        if (!dot->isLast && final) problems.push_back(fmt::format("the final dot {} is not marked last", DotName(dot)));
    }

    // The manager's own thread template takes precedence over the level's.
    const engine::TemplateAsset stitch = manager->sewingLineTemplate2 ? manager->sewingLineTemplate2 : level->stitchTemplate;
    if (auto thread = ThreadLength(stitch, problems)) {
        // Starting at 1 pairs each dot with the one before it; with fewer than two dots there is
        // nothing to compare.
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const SewingHole* a = dots[i - 1].get();
            const SewingHole* b = dots[i].get();
            if (!a || !b) continue;
            // Measured in three dimensions, so a difference in z lengthens the hop. Dots at (0, 0,
            // 0) and (3, 4, 0) are 5 apart: a thread of 4 is reported, one of exactly 5 passes.
            const float hop = glm::distance(a->Position(), b->Position());
            if (hop > *thread)
                problems.push_back(fmt::format("the hop from {} to {} ({:.2f}) is longer than the thread ({:.2f})",
                                               DotName(a), DotName(b), hop, *thread));
        }
    }

    // The zoomed-out view: the camera's own size when the level carries one, else the level's.
    const auto* view = root.GetComponentInChildren<StarChainCamera>(true);
    const float size = view ? view->startOrthoSize : level->cameraSize;
    const engine::ScreenInfo screen = engine::Application::screen();
    // The casts avoid integer division, which would turn a portrait aspect into 0. A screen
    // without height counts as square.
    const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    // The size is half the view's height. Size 15 on a 1080 x 1920 screen gives 8.4375 by 15
    // before the margin is taken off, so the result for the sides depends on the screen the check
    // runs on.
    const glm::vec2 half = glm::vec2(size * aspect, size) - glm::vec2(LevelLinter::kViewMargin);
    for (const auto& ref : dots) {
        const SewingHole* dot = ref.get();
        if (!dot) continue;
        // Distances are taken from the world origin, so the zoomed-out view is assumed to be
        // centred there.
        const glm::vec2 d = glm::abs(glm::vec2(dot->Position()));
        if (d.x > half.x || d.y > half.y)
            problems.push_back(fmt::format("dot {} lies outside the zoomed-out view", DotName(dot)));
    }
}

}  // namespace

std::vector<std::string> StarChainLevelLinter::Check(const engine::Template& levelTemplate) {
    // Must come before the build. A call through the name overload gets here a second time, so
    // registering has to tolerate repeats.
    RegisterStarChainTypes(reflect::Registry::Default());
    std::vector<std::string> problems;
    engine::SceneObject* root = nullptr;
    {
        // The capture lives only in this block, so errors logged by later steps are not blamed on
        // the build. A picture without a dots container, for one, is logged by RegisterHoles and
        // surfaces here.
        engine::LogCapture capture;
        root = engine::Instantiate(levelTemplate);
        for (const auto& e : capture.Entries())
            if (e.level == engine::LogLevel::Error) problems.push_back("while building: " + e.message);
    }
    // Errors captured from the failed build are already in the list and go back with this message.
    if (!root) {
        problems.push_back("the level cannot be built");
        return problems;
    }
    CheckLevel(*root, problems);
    engine::DestroyImmediate(root);
    return problems;
}

std::vector<std::string> StarChainLevelLinter::Check(const std::string& resourceName) {
    RegisterStarChainTypes(reflect::Registry::Default());
    auto level = engine::Resources::LoadTemplate(resourceName);
    if (!level) return {fmt::format("level \"{}\" not found or not valid JSON", resourceName)};
    return Check(*level);
}

std::vector<std::string> StarChainLevelLinter::Levels() { return LevelLinter::NumberedLevels(StarChainManager::kLevelPrefix); }

}  // namespace Sewing
