/*
 * Gives each performance test a known start state and undoes its changes to the process-wide
 * settings afterwards. PerformanceTest builds on DebugPanelTest: SetUp saves the settings and the
 * calibrated speed before replacing the settings with defaults, and TearDown writes both back. A
 * derived fixture must therefore call this SetUp before changing anything, and this TearDown last.
 * InfoLog is separate and gathers info lines for as long as it lives.
 */
#pragma once
// Shared fixture of the performance tools' tests: the performance settings, the calibrated
// speed, the shown counts, the CPU readers, the stopwatches and the debug sleep are put back
// after each test; info lines are collected as error lines are.
#include "DebugPanelFixture.h"
#include "tests/support/ErrorLog.h"
#include "toolkit/DebugTools/Performance/CPUAndroid.h"
#include "toolkit/DebugTools/Performance/CPUPC.h"
#include "toolkit/DebugTools/Performance/DebugPerformanceLocalSettings.h"
#include "toolkit/DebugTools/Performance/DebugPerformanceSettings.h"
#include "toolkit/DebugTools/Performance/DebugSleeps.h"
#include "toolkit/DebugTools/Performance/PerformanceTemplate.h"
#include "toolkit/DebugTools/Performance/StopWatchByName.h"
#include "platform/engine/Scene/Screen.h"

#include <string>
#include <vector>

namespace debugtest {

class InfoLog {
public:
    InfoLog() {
        handle_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Info) lines.push_back(line);
        });
    }
    ~InfoLog() { engine::Log::RemoveListener(handle_); }
    // The listener holds this, so a copy would leave the callback filling the first object while
    // both destructors removed the same handle.
    InfoLog(const InfoLog&) = delete;
    InfoLog& operator=(const InfoLog&) = delete;
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int handle_ = 0;
};

class PerformanceTest : public DebugPanelTest {
protected:
    using Settings = KestruneTools::DebugTools::DebugPerformanceSettings;
    using Local = KestruneTools::DebugTools::DebugPerformanceLocalSettings;

    void SetUp() override {
        DebugPanelTest::SetUp();
        savedPerf_ = Settings::instance();
        savedSpeed_ = Local::instance().cpuSpeed;
        // Default settings keep a project's own budgets out of the tests. The calibrated speed is
        // not reset, so a test that depends on it sets it.
        Settings::instance() = Settings{};
        KestruneTools::DebugTools::PerformanceTemplate::shownCounts().clear();
        KestruneTools::DebugTools::CPUAndroid::Reset();
        KestruneTools::DebugTools::CPUPC::Reset();
        KestruneTools::DebugTools::StopWatchByName::Clear();
        engine::Screen::ResetRequests();
    }
    void TearDown() override {
        KestruneTools::DebugTools::DebugSleeps::SetSleepMS(0);
        DebugPanelTest::TearDown();
        Settings::instance() = savedPerf_;
        Local::instance().cpuSpeed = savedSpeed_;
        // Cleared after the base teardown, so that counts changed during it do not reach the next
        // test.
        KestruneTools::DebugTools::PerformanceTemplate::shownCounts().clear();
        KestruneTools::DebugTools::CPUAndroid::SetStatPath(KestruneTools::DebugTools::CPUAndroid::kDefaultPath);
        KestruneTools::DebugTools::CPUAndroid::Reset();
        KestruneTools::DebugTools::CPUPC::SetProcRoot("/proc");
        KestruneTools::DebugTools::CPUPC::SetTicksPerSecond(0);
        KestruneTools::DebugTools::CPUPC::Reset();
        engine::Screen::ResetRequests();
    }
    static Settings& perf() { return Settings::instance(); }

private:
    Settings savedPerf_;
    double savedSpeed_ = -1.0;
};

}  // namespace debugtest
