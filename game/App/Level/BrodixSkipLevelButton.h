#pragma once
// The skip-level button: hidden until the level manager shows it (GameConfig's skip delay after
// Play). On a regular level the skip costs a rewarded video (its badge shows); on a bonus level
// it is free. The skip ends the level through the sewing manager, or, with
// GameConfig.useHintOnSkip, restarts it with the hint.
#include "game/App/Level/CoreGameTopButton.h"
#include "game/App/Level/UISpark.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

namespace Brodix {

class BrodixSkipLevelButton : public CoreGameTopButton {
public:
    static BrodixSkipLevelButton* instance() { return instance_.get(); }

    engine::Ref<UISpark> _spark;
    engine::Ref<engine::SceneObject> _AdIcon;  // the video badge

    void Click() override;
    void ExecuteAction() override;
    using CoreGameTopButton::Show;
    void Show();  // the button's object on
    void Hide() override;  // the button's object off

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BrodixSkipLevelButton> instance_;

    BOOST_DESCRIBE_CLASS(BrodixSkipLevelButton, (CoreGameTopButton), (_spark, _AdIcon), (), ())
};

}  // namespace Brodix
