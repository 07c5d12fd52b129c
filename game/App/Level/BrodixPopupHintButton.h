#pragma once
// The pop-up hint: the level manager offers it now and then (ShowUsed(false)); the offer pops
// in, pulses, and its ring empties over GameConfig.popupHintDuration seconds, after which it
// shrinks away. A press asks for a rewarded video (none when a hint was already used on the
// level); a finished video uses a hint without taking one from the balance and restarts the
// level with the hint, a declined one makes the offer shrink away at once. The restarted
// level shows the button in its used face, whose press re-applies the hint.
#include "game/App/Level/CoreGameTopButton.h"
#include "platform/ui/Core/Image.h"

namespace Brodix {

class BrodixPopupHintButton : public CoreGameTopButton {
public:
    static BrodixPopupHintButton* instance() { return instance_.get(); }

    engine::Ref<engine::Transform> _spark;
    engine::Ref<ui::Image> _progressImage;
    engine::Ref<ui::Button> _usedButton;
    glm::vec3 _startSparkPosition{0.0f};
    float _elapsedTime = 0.0f;
    bool _awaken = false;
    bool _isTicking = false;
    engine::Ref<engine::SceneObject> _unUsedParent;
    engine::Ref<engine::SceneObject> _usedParent;

    static float Duration();
    bool isTicking() const { return _isTicking; }

    void ShowUsed(bool used);
    void Disable();
    void Click() override;
    void ExecuteAction() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTweens();

    static inline engine::Ref<BrodixPopupHintButton> instance_;

    BOOST_DESCRIBE_CLASS(BrodixPopupHintButton, (CoreGameTopButton),
                         (_spark, _progressImage, _usedButton, _unUsedParent, _usedParent), (), ())
};

}  // namespace Brodix
