#pragma once
// The machine's own performance settings: the calibrated CPU speed in CPU items per second
// (-1 until PerformanceBudgetManager::CalcCPUSpeed measured it; the value lives for the run).
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools::DebugTools {

class DebugPerformanceLocalSettings : public SettingsScriptable<DebugPerformanceLocalSettings> {
public:
    double cpuSpeed = -1.0;

    bool inRepository() const override { return false; }

    static bool CPUSpeedKnown() { return instance().cpuSpeed > 0.0; }
    static double CPUSpeed() { return instance().cpuSpeed; }

    BOOST_DESCRIBE_CLASS(DebugPerformanceLocalSettings, (), (cpuSpeed), (), ())
};

}  // namespace KestruneTools::DebugTools
