#pragma once
// The bonus level's countdown, added at run time to the game manager's object. Before its
// first frame it shows the timer bar and starts full (GameConfig.bonusLevelInterruptionTime
// seconds); every frame while on it loses the frame's game time (nothing while paused) and
// fills the bar; at zero it raises OnTimerEnd once, switches off and destroys itself. Whoever
// destroys it (itself, or the end of the level) hides the bar. Hold it through a Ref, which
// reads empty once it is gone.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <functional>

namespace Brodix {

class LevelTimer : public engine::Component {
public:
    float TimeLeft() const { return timeLeft_; }
    float MaxTime() const { return maxTime_; }
    bool IsOn() const { return isOn_; }
    // Remaining share, 0 to 1 (0 for a countdown of no length).
    float Progress() const { return maxTime_ > 0.0f ? timeLeft_ / maxTime_ : 0.0f; }
    void Activate() { isOn_ = true; }
    void Deactivate() { isOn_ = false; }
    void Reset();

    engine::Event<> OnTimerEnd;
    void SubscribeTimerEnd(std::function<void()> action) { OnTimerEnd.Add(std::move(action)); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float timeLeft_ = 0.0f;
    float maxTime_ = 0.0f;
    bool isOn_ = true;
    bool ended_ = false;
};

}  // namespace Brodix
