/*
 * Gives each test a new engine and gathers callbacks as lines such as "root.Awake" in one list.
 * SetUp fixes the frame length before creating the engine. TearDown destroys the engine before
 * clearing the list, so callbacks recorded during its destruction do not leak into the next test.
 * Tests advance frames with Step or Steps, then read and empty the list with Take.
 */
#pragma once
// Shared test fixture: a fresh engine on the fixed test clock, and a component that records
// its callbacks into one log.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& CallLog() {
    // A static local of an inline function is one object for the whole program, so all test
    // sources that include this header share the list.
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag = {}) : tag_(std::move(tag)) {}
    // Without a tag, name() is asked at each call and not stored at construction.
    std::string Tag() const { return tag_.empty() ? name() : tag_; }

protected:
    void Rec(const char* what) { CallLog().push_back(Tag() + "." + what); }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Rec("Quit"); }

private:
    std::string tag_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        CallLog().clear();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
        CallLog().clear();
    }
    // The log since the last call.
    std::vector<std::string> Take() {
        auto out = CallLog();
        CallLog().clear();
        return out;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    std::unique_ptr<engine::Engine> eng;
};

using Lines = std::vector<std::string>;

}  // namespace enginetest
