#pragma once
// An animation-state player: each clip of its controller is a state of the clip's name. One
// state plays at a time; its time runs with the game's delta time times `speed`, and its
// normalised time is that time over the clip's length (it keeps growing past 1; a clip of no
// length reads 1 at once). A cross-fade starts the new state at once and keeps the old one
// running until the fade is over. When first enabled it plays the first clip, if nothing was
// played before.
//
// Each step (Update, or Advance) first takes the triggers set since the last step: a trigger
// switches to the state its transition names, or, without a transition, to the state of the
// trigger's own name; a trigger that leads nowhere is dropped (logged). Then the current
// clip's curves are written into the fields they bind (see AnimationClip), so UI widgets,
// transforms and any reflected float follow the clip; a binding whose object, component or
// field is missing is skipped (logged once).
#include "platform/engine/Scene/Component.h"
#include "platform/render/AnimationClip.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace render {

class Animator : public engine::Component {
public:
    // The clips of its controller, in order.
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    float speed = 1.0f;

    // Taken at the next step (Advance(0) takes it at once).
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // The clip of that name; null when none.
    const AnimationClip* FindClip(std::string_view name) const;
    bool HasState(std::string_view name) const { return FindClip(name) != nullptr; }

    // Switches to the state at `normalizedTime` (NaN reads as 0) and ends any fade. False, with
    // an error logged and nothing changed, when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Like Play, the old state fading out over `fadeSeconds` (0 or less: at once).
    bool CrossFade(std::string_view state, float fadeSeconds, float normalizedTime = 0.0f);
    // Runs the states by `deltaTime` seconds times `speed`; 0 only settles what Play changed.
    // A negative or non-finite step is ignored.
    void Advance(float deltaTime);

    // The current state's clip; null before anything played.
    const AnimationClip* currentClip() const;
    // Of the current state; 1 without one.
    float normalizedTime() const;
    bool isInTransition() const { return previous_.clip >= 0; }
    // 0 at the start of a fade to 1 at its end; 1 without one.
    float transitionProgress() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        int clip = -1;
        float time = 0.0f;
    };
    int IndexOf(std::string_view name) const;
    float Normalized(const State& s) const;

    void TakeTriggers();
    void ApplyCurves();

    std::vector<std::string> triggers_;
    std::vector<std::string> reported_;
    State current_;
    State previous_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;

    BOOST_DESCRIBE_CLASS(Animator, (engine::Component), (clips, transitions, speed), (), ())
};

}  // namespace render
