#pragma once
// A small timer held by value: its owner starts it and calls OnUpdate with the frame time;
// it is finished once `elapsed` is strictly beyond `duration`. Progress is elapsed / duration
// (over 1 when the duration is 0) and is not clamped, except by smoothProgress.
//   HcUtils::Process fade(0.5f);  ...  fade.OnUpdate(dt);  alpha = fade.smoothProgress();
namespace HcUtils {

struct Process {
    float elapsed = 0.0f;   // seconds
    float duration = 0.0f;  // seconds
    bool isGoing = false;

    Process() = default;
    // isGoing when the duration is 0 or more.
    explicit Process(float duration_);

    void Start(float duration_);
    // Nothing once finished; else elapsed grows by deltaTime (whatever isGoing says).
    void OnUpdate(float deltaTime);
    bool isFinished() const { return elapsed > duration; }
    float progress() const;
    // 3t^2 - 2t^3 of the progress clamped to 0..1.
    float smoothProgress() const;
    // sin(progress x pi / 2), progress not clamped.
    float easeOutProgress() const;
    // When finished: elapsed = 0, isGoing = false, true; otherwise false and nothing changes.
    bool StopIsFinished();
    void StopProcess();
};

}  // namespace HcUtils
