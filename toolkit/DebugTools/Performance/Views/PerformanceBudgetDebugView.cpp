/*
 * Builds the budget label's text in two halves and applies the simulation inputs. UpdateShownState
 * puts the template counts and CPU speed into shownStateString when the view is enabled or a
 * setting is applied, while Update adds the frame rate and CPU items to that stored text on each
 * call. The button handlers write straight into the settings held by PerformanceBudgetManager and
 * finish with UpdateShownState, so the manager's simulated templates and the stored text follow
 * the change.
 */
#include "toolkit/DebugTools/Performance/Views/PerformanceBudgetDebugView.h"

#include "platform/base/Log.h"
#include "toolkit/DebugTools/Panel/DebugNumberText.h"
#include "toolkit/DebugTools/Performance/DebugPerformanceLocalSettings.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"
#include "toolkit/core/Utils/MathUtils.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <cmath>
#include <fmt/format.h>

namespace KestruneTools::DebugTools {
namespace {

// Items spent as the counter shows them: "NaN" before the calibration.
std::string ItemsText(float items) { return std::isnan(items) ? std::string("NaN") : fmt::format("{0}", items); }

// Changes only the letters a to z, whatever the locale, and leaves other bytes alone, which is
// enough for the comparison with "CPU".
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void PerformanceBudgetDebugView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown()) PerformanceBudgetManager::instance().CalcCPUSpeed();
    stateLabel = &owner.AddControl<DebugLabel>();
    stateLabel->wrap = false;
    templateNameInput = &owner.AddControl<DebugInputField>("Template");
    templateSimulatedCountInput = &owner.AddControl<DebugInputField>("Simulated count");
    templateSimulatedCountInput->numeric = true;
    DebugButton& apply = owner.AddControl<DebugButton>("Apply count");
    apply.onClick.Add([this] { OnApplySimulatedCountPressed(); });
    DebugButton& all = owner.AddControl<DebugButton>("Simulate all budgets");
    all.sameLine = true;
    all.onClick.Add([this] { OnSimulateAllBudgetTemplates(); });
    templateSimulatedDistanceInput = &owner.AddControl<DebugInputField>("Distance");
    templateSimulatedDistanceInput->numeric = true;
    templateSimulatedDistanceInput->SetText(
        DebugNumberText::Format(PerformanceBudgetManager::settings().templatesSimulationDist));
    DebugButton& dist = owner.AddControl<DebugButton>("Apply distance");
    dist.onClick.Add([this] { OnApplySimulatedTemplatesDist(); });
}

void PerformanceBudgetDebugView::UpdateShownState() {
    // Runs before the counts are read below, so the text includes whatever this call changes in
    // them.
    PerformanceBudgetManager::instance().UpdateSimulatedTemplates();
    const DebugPerformanceSettings& s = PerformanceBudgetManager::settings();
    std::string text = "template shown count/budget (simulated count)";
    for (const auto& [name, count] : PerformanceTemplate::shownCounts()) {
        const auto [budget, simulated] = s.GetTemplateSettings(name);
        // A count of 3 with a budget of 10 and a simulated count of 5 gives a line ending in "3/10
        // (5)".
        text += fmt::format("\n{0} {1}/{2} ({3})", name, count, budget, simulated);
    }
    text += "\nCPU speed = " + Utils::ToStringWithSuffixes(DebugPerformanceLocalSettings::CPUSpeed()) + " items/sec";
    shownStateString = std::move(text);
}

// At 50 frames per second this gives 1000 / 50 = 20 ms. A missing counter is treated as a rate of
// 0, and the test for a positive rate keeps the division away from zero.
float PerformanceBudgetDebugView::GetFrameMS() const {
    const float f = fps ? fps->fpsFloat() : 0.0f;
    return f > 0.0f ? 1000.0f / f : 0.0f;
}

// Joins the stored half with figures read anew on each call. Without a frame-rate counter the line
// reads "fps = 0, dt = 0ms"; at 60 frames per second the 16.67 ms are rounded to 17.
std::string PerformanceBudgetDebugView::StateText() const {
    const DebugPerformanceSettings& s = PerformanceBudgetManager::settings();
    return shownStateString +
           fmt::format("\nfps = {0}, dt = {1}ms", fps ? fps->fps() : 0, Utils::RoundToInt(GetFrameMS())) +
           fmt::format("\nCPU {0}/{1} ({2})", ItemsText(PerformanceBudgetManager::GetCPUItemsSpent()), s.CPUPerformanceBudget,
                       s.CPUPerformanceSimulatedSpending);
}

void PerformanceBudgetDebugView::Update() {
    if (stateLabel) stateLabel->text = StateText();
}

void PerformanceBudgetDebugView::OnApplySimulatedCountPressed() {
    int count = 0;
    const std::string countText = templateSimulatedCountInput ? templateSimulatedCountInput->value() : std::string();
    if (!DebugNumberText::TryParseInt(countText, count)) {
        engine::Log::Error("simulated count {0} is not a whole number", countText);
        return;
    }
    DebugPerformanceSettings& s = PerformanceBudgetManager::settings();
    const std::string name = templateNameInput ? templateNameInput->value() : std::string();
    // The CPU name is tested first, so a template with that name in any letter case cannot be
    // reached from here. Other names go to FindBudget exactly as typed.
    if (UpperAscii(name) == "CPU") {
        s.SetSimulatedSpending(count);
    } else if (PerformanceTemplateBudget* b = s.FindBudget(name)) {
        // This writes the field directly, so the bound has to be applied here.
        b->simulatedCount = DebugPerformanceSettings::BoundSimulatedCount(count);
    } else {
        engine::Log::Error("template {0} does not exist", name);
        // An unknown name leaves both the settings and the shown text as they were.
        return;
    }
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnSimulateAllBudgetTemplates() {
    DebugPerformanceSettings& s = PerformanceBudgetManager::settings();
    // Budgets pass through the same bound as typed counts, so a budget outside it is simulated at
    // the bounded value rather than at the budget itself.
    for (PerformanceTemplateBudget& b : s.templatesBudget) b.simulatedCount = DebugPerformanceSettings::BoundSimulatedCount(b.budgetCount);
    s.SetSimulatedSpending(s.CPUPerformanceBudget);
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnApplySimulatedTemplatesDist() {
    float dist = 0.0f;
    const std::string text = templateSimulatedDistanceInput ? templateSimulatedDistanceInput->value() : std::string();
    if (!DebugNumberText::TryParseFloat(text, dist)) {
        engine::Log::Error("simulated distance {0} is not a number", text);
        return;
    }
    PerformanceBudgetManager::settings().templatesSimulationDist = dist;
    // The distance is not part of the shown text; the call matters here for the update of the
    // simulated templates it makes through the manager.
    UpdateShownState();
}

}  // namespace KestruneTools::DebugTools
