/*
 * Times the scripts of each frame between two hooks, turns the mean into CPU items by the
 * calibrated speed, and compares those and the shown template counts with their budgets. The last
 * hook adds the frame to a sliding window, so the checks in Update work on frames already
 * finished. The simulated load runs inside Update and therefore counts as script time itself.
 * Simulated instances are cloned from inactive prototypes; they are made, trimmed and placed only
 * in UpdateSimulatedTemplates, which OnEnable calls and Update does not.
 */
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringFirstComponent.h"
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringLastComponent.h"
#include "toolkit/DebugTools/Performance/DebugPerformanceLocalSettings.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Utils/MathUtils.h"
#include "toolkit/core/Utils/RandomUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestruneTools::DebugTools {
namespace {

// Draws points in the cube and rejects those outside the sphere, which keeps the spread even;
// about half of the draws pass. For example (0.9, 0.9, 0) has the squared length 1.62 and is drawn
// again, while (0.5, 0.5, 0.5) with 0.75 is returned.
glm::vec3 RandomInsideUnitSphere() {
    for (;;) {
        const glm::vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace

void PerformanceBudgetManager::Awake() {
    ComponentSingleton::Awake();
    // A duplicate gets no measuring components, and OnEnable skips it too, so it makes no
    // simulated instances.
    if (isDuplicate()) return;
    gameObject().AddComponent<CPUTimeMeasuringFirstComponent>();
    gameObject().AddComponent<CPUTimeMeasuringLastComponent>();
}

void PerformanceBudgetManager::OnEnable() {
    if (isDuplicate()) return;
    UpdateSimulatedTemplates();
}

void PerformanceBudgetManager::OnDestroy() {
    ComponentSingleton::OnDestroy();
    // The instances hang under the camera, not under this object, so they would outlive it if they
    // were not destroyed here. A reference may already be empty when other code destroyed the
    // instance.
    for (auto& [name, list] : simulatedTemplates)
        for (auto& t : list)
            if (PerformanceTemplate* p = t.get()) engine::Destroy(&p->gameObject());
    simulatedTemplates.clear();
}

void PerformanceBudgetManager::Update() {
    if (!BuildModeSettings::develop() || !settings().performanceBudgetTracking) return;
    UpdateTemplates();
    UpdateCPUPerformanceSimlation();
    // Reads the mean of earlier frames: the load spent just above enters it only when this frame's
    // last hook has run.
    UpdateErrorIfCPUBudgetExceeded();
}

void PerformanceBudgetManager::OnFirstScriptStartedFrame() { scriptsTotalSW_.Restart(); }

void PerformanceBudgetManager::OnLastScriptFinishedFrame() {
    scriptsTotalSW_.Stop();
    lastFrameMS_ = scriptsTotalSW_.elapsedMilliseconds();
    lastFramesScriptsElapsedMS.push_back(lastFrameMS_);
    // windowSum_ must stay the sum of the list, so each push and erase adjusts it. With 100
    // entries summing to 1600, a new 26 and a leaving 16 give 1610, a mean of 16.1 ms. Times are
    // whole milliseconds, so a frame of 0.9 ms enters as 0.
    windowSum_ += lastFrameMS_;
    while (lastFramesScriptsElapsedMS.size() > kFramesAveraged) {
        windowSum_ -= lastFramesScriptsElapsedMS.front();
        lastFramesScriptsElapsedMS.erase(lastFramesScriptsElapsedMS.begin());
    }
    msPerFrame_ = static_cast<float>(windowSum_) / static_cast<float>(lastFramesScriptsElapsedMS.size());
}

// The CPU speed is a rate of exactly this work: after a change to the loop count or the math, a
// speed measured before no longer fits.
void PerformanceBudgetManager::DoDummyCPUOperation() {
    for (int i = 0; i < 100; ++i) {
        const int r = Utils::Random(10, 1000);
        const float v = std::sin(std::pow(std::sqrt(static_cast<float>(r)), 2.4f));
        dummyCount = v * v + v * 32.0f / (v / 3.0f);
    }
}

void PerformanceBudgetManager::CalcCPUSpeed() {
    simulationSW_.Restart();
    std::int64_t count = 0;
    while (simulationSW_.elapsedTicks() < HighResStopwatch::frequency()) {
        DoDummyCPUOperation();
        ++count;
    }
    simulationSW_.Stop();
    // The loop ends after a whole item, a little past one second, so the count is divided by the
    // time really taken: 5001 items in 1.0002 s give 5000 per second.
    const double seconds = static_cast<double>(simulationSW_.elapsedTicks()) / static_cast<double>(HighResStopwatch::frequency());
    DebugPerformanceLocalSettings::instance().cpuSpeed = static_cast<double>(count) / seconds;
}

float PerformanceBudgetManager::GetCPUItemsSpent() {
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown()) return std::numeric_limits<float>::quiet_NaN();
    // A mean of 16 ms at 5000 items per second gives 16 * 0.001 * 5000 = 80 items.
    const float items = msPerFrame_ * 0.001f * static_cast<float>(DebugPerformanceLocalSettings::CPUSpeed());
    return static_cast<float>(Utils::RoundHalfEven(items));
}

void PerformanceBudgetManager::UpdateTemplates() {
    if (templatesBudgetExceededErrorWritten) return;
    remainingToCheckTemplates -= engine::Time::deltaTime();
    if (remainingToCheckTemplates > 0.0f) return;
    // The countdown starts at 0, so the first call checks at once and later ones wait 3 seconds of
    // deltaTime.
    remainingToCheckTemplates = TemplatesCheckInterval;
    for (const auto& [name, count] : PerformanceTemplate::shownCounts()) {
        // A name without a budget entry has the budget 0, so a single shown instance of it is an
        // error. The flag does not end the loop: all templates over budget in this pass are logged
        // before the checks stop.
        const int budget = settings().GetBudget(name);
        if (count > budget) {
            engine::Log::Error(kTemplateBudgetError, name, count, budget);
            templatesBudgetExceededErrorWritten = true;
        }
    }
}

void PerformanceBudgetManager::UpdateCPUPerformanceSimlation() {
    // Bounded here as well: a settings file may hold any number.
    const std::int64_t items =
        std::min(settings().CPUPerformanceSimulatedSpending, DebugPerformanceSettings::kMaxSimulatedSpending);
    if (items <= 0) return;
    simulationSW_.Restart();
    for (std::int64_t i = 0; i < items; ++i) DoDummyCPUOperation();
    simulationSW_.Stop();
}

void PerformanceBudgetManager::UpdateErrorIfCPUBudgetExceeded() {
    if (cpuBudgetExceededErrorWritten) return;
    const float spent = GetCPUItemsSpent();
    const float budget = static_cast<float>(settings().CPUPerformanceBudget);
    if (spent > budget) {  // never true for NaN
        cpuBudgetExceededErrorWritten = true;
        engine::Log::Error(kCPUBudgetError, spent, budget);
    }
}

engine::Transform& PerformanceBudgetManager::prototypesParent() {
    if (!prototypes_) {
        engine::SceneObject& holder = engine::SceneObject::Create("SimulationPrototypes", &transform());
        // Must come before anything is placed under the holder; otherwise a prototype's OnEnable
        // would run and add it to shownCounts.
        holder.SetActive(false);
        prototypes_ = &holder;
    }
    return prototypes_->transform();
}

void PerformanceBudgetManager::AddSimulationPrototype(engine::SceneObject& source) {
    engine::Instantiate(source, &prototypesParent());
}

void PerformanceBudgetManager::LoadPrototypes() {
    if (prototypesLoaded_) return;
    // Set before the loading, so a template that fails is logged once and not tried again, and
    // names added to the settings later are not picked up.
    prototypesLoaded_ = true;
    for (const std::string& name : settings().performanceTemplatesForSimulation) {
        const auto t = engine::Resources::LoadTemplate(name);
        if (!t) {
            engine::Log::Error("simulation template {0} could not be loaded", name);
            continue;
        }
        engine::Instantiate(*t, &prototypesParent());
    }
}

PerformanceTemplate* PerformanceBudgetManager::FindSimulationPrototype(const std::string& templateName) {
    LoadPrototypes();
    // The first match wins, in child order. Only the child's own object is looked at, so a
    // PerformanceTemplate deeper in a prototype is not found.
    for (engine::Transform* child : prototypesParent().children()) {
        if (child->gameObject().IsDestroying()) continue;
        auto* t = child->gameObject().GetComponent<PerformanceTemplate>();
        if (t && t->templateName == templateName) return t;
    }
    if (std::find(missingPrototypes_.begin(), missingPrototypes_.end(), templateName) == missingPrototypes_.end()) {
        missingPrototypes_.push_back(templateName);
        engine::Log::Error("no simulation template carries the template name {0}", templateName);
    }
    return nullptr;
}

void PerformanceBudgetManager::UpdateSimulatedTemplates() {
    const DebugPerformanceSettings& s = settings();
    for (const PerformanceTemplateBudget& budget : s.templatesBudget) {
        auto& list = simulatedTemplates[budget.templateName];
        // Instances destroyed by other code leave the list.
        std::erase_if(list, [](const engine::Ref<PerformanceTemplate>& t) { return !t; });
        // The clamp has to come before the cast: a count of -1 would otherwise become a huge
        // size_t.
        const std::size_t wanted = static_cast<std::size_t>(std::clamp(budget.simulatedCount, 0, DebugPerformanceSettings::kMaxSimulatedCount));
        // Trims from the front, the oldest first: with 5 instances and 2 wanted, the first three
        // go. This needs neither camera nor prototype, so a count can be lowered without them.
        while (list.size() > wanted) {
            if (PerformanceTemplate* oldest = list.front().get()) engine::Destroy(&oldest->gameObject());
            list.erase(list.begin());
        }
        if (list.size() < wanted) {
            render::Camera* camera = render::Camera::main();
            PerformanceTemplate* prototype = FindSimulationPrototype(budget.templateName);
            // A missing prototype has already been logged by the search, so the camera is reported
            // only when it is the one thing lacking.
            if (prototype && !camera && !cameraMissingLogged_) {
                cameraMissingLogged_ = true;
                engine::Log::Error("simulated instances of {0} need a main camera", budget.templateName);
            }
            if (camera) cameraMissingLogged_ = false;
            while (camera && prototype && list.size() < wanted)
                list.emplace_back(engine::Instantiate(*prototype, &camera->transform()));
        }
        // Every instance is scattered again, kept ones included. The position is local to the
        // camera: with the distance 10 and the spread 0.1 it lies within 1 unit of the point 10
        // units along +z.
        for (auto& t : list) {
            if (PerformanceTemplate* p = t.get()) {
                const glm::vec3 forward{0.0f, 0.0f, 1.0f};
                p->transform().SetLocalPosition((forward + RandomInsideUnitSphere() * s.templatesSimulationDisp) *
                                                s.templatesSimulationDist);
            }
        }
    }
}

}  // namespace KestruneTools::DebugTools
