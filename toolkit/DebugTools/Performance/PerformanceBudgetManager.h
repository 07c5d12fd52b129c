#pragma once
// Measures the game's script time every frame, expresses it in CPU items (runs of one fixed
// dummy computation, counted per second by a one-second calibration), and, in the Develop
// build mode with DebugPerformanceSettings.performanceBudgetTracking on, checks the budgets
// (each error logged once per run) and spends the simulated CPU load. It also keeps the
// simulated instances of budgeted templates (in any build mode).
//
// Created on first use (instance()) as an object kept across scene loads. Its two measuring
// points sit on its own object: the first restarts the script stopwatch before any component's
// Update (the engine's beforeUpdate hook), the last stops it after every LateUpdate (the
// tween hook), so a frame's script time covers Update, routines and LateUpdate.
//
// Owns the simulated instances (children of the main camera) and their prototypes (kept under
// an inactive child of its own object, so they never count as shown).
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Performance/DebugPerformanceSettings.h"
#include "toolkit/DebugTools/Performance/HighResStopwatch.h"
#include "toolkit/DebugTools/Performance/PerformanceTemplate.h"
#include "toolkit/core/Scene/ComponentSingleton.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace KestruneTools::DebugTools {

class PerformanceBudgetManager : public ComponentSingleton<PerformanceBudgetManager> {
public:
    static constexpr float TemplatesCheckInterval = 3.0f;
    static constexpr std::size_t kFramesAveraged = 100;
    static constexpr const char* kTemplateBudgetError =
        "template {0} count is {1} excedes budget {2}. Performance problems inbound";
    static constexpr const char* kCPUBudgetError = "CPU budget exceeded ({0}/{1})";

    float remainingToCheckTemplates = 0.0f;
    bool templatesBudgetExceededErrorWritten = false;
    bool cpuBudgetExceededErrorWritten = false;
    std::vector<std::int64_t> lastFramesScriptsElapsedMS;  // at most the last 100 frames
    float dummyCount = 0.0f;                                 // receives every dummy result
    std::map<std::string, std::vector<engine::Ref<PerformanceTemplate>>> simulatedTemplates;

    static DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }
    static std::int64_t lastFrameScriptsElapsedMS() { return lastFrameMS_; }
    static float scriptsMSPerFrame() { return msPerFrame_; }

    // One CPU item.
    void DoDummyCPUOperation();
    // Runs dummy computations for one second and stores their rate as the CPU speed. Blocks
    // the main thread for about a second.
    void CalcCPUSpeed();
    // Items the mean frame spends (scriptsMSPerFrame x speed, rounded half to even); NaN
    // before the calibration.
    static float GetCPUItemsSpent();

    // Makes or trims the simulated instances of every budget entry and places them anew.
    void UpdateSimulatedTemplates();
    // A prototype for simulated instances of `templateName` (a live object that stays
    // inactive): the loaded templates of performanceTemplatesForSimulation are searched
    // first; tests may add one with AddSimulationPrototype. Null (logged once per name) when
    // none carries that name. Without a main camera nothing is made (logged once).
    PerformanceTemplate* FindSimulationPrototype(const std::string& templateName);
    // Takes a copy of `source` as the prototype of its PerformanceTemplate's name.
    void AddSimulationPrototype(engine::SceneObject& source);

    void OnFirstScriptStartedFrame();
    void OnLastScriptFinishedFrame();

    // The per-frame work in Develop with tracking on (also callable directly).
    void UpdateTemplates();
    void UpdateCPUPerformanceSimlation();
    void UpdateErrorIfCPUBudgetExceeded();

    BOOST_DESCRIBE_CLASS(PerformanceBudgetManager, (), (), (), ())

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform& prototypesParent();
    void LoadPrototypes();

    HighResStopwatch scriptsTotalSW_;
    HighResStopwatch simulationSW_;
    engine::Ref<engine::SceneObject> prototypes_;
    bool prototypesLoaded_ = false;
    bool cameraMissingLogged_ = false;  // until a camera is found again
    std::vector<std::string> missingPrototypes_;
    std::int64_t windowSum_ = 0;
    inline static std::int64_t lastFrameMS_ = 0;
    inline static float msPerFrame_ = 0.0f;
};

}  // namespace KestruneTools::DebugTools
