#pragma once
// Obsolete: the framework's debug actions for an older fixed page layout, kept for scenes that
// still carry it. Its operations are wired to scene buttons; each does what the matching item
// of the "ECS" tab does (GameRootDebugView, PlayerMoneyDebugView, GameTimeDebugView,
// LocationsDebugView's next location). Whenever enabled it shows the game-root, money,
// locations and time sections, hides the level and bonus sections (each only when present) and
// makes the reset button usable.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {


class ECSCommonDebugView : public engine::Component {
public:
    // Which sections this game shows.
    static constexpr bool gameRoot = true;
    static constexpr bool money = true;
    static constexpr bool locations = true;
    static constexpr bool time = true;
    static constexpr bool level = false;
    static constexpr bool bonus = false;

    engine::Ref<engine::SceneObject> gameRootParent;
    engine::Ref<ui::Button> resetButton;
    engine::Ref<engine::SceneObject> moneyParent;
    engine::Ref<engine::SceneObject> levelParent;
    engine::Ref<engine::SceneObject> locationsParent;
    engine::Ref<engine::SceneObject> timeParent;
    engine::Ref<engine::SceneObject> bonusParent;
    engine::Ref<ui::Button> bonusButtonTemplate;
    engine::Ref<engine::Component> tutorialEnabled;
    engine::Ref<engine::SceneObject> tutorialParent;

    void OnResetPressed();
    void OnEmailSavePressed();
    void OnX10Pressed();
    void OnDiv10Pressed();
    // The locations controller's DebugChangeLocation with the current index + 1.
    void OnNextLocationPressed();
    void OnXDot25TimePressed();
    void OnXDot50TimePressed();
    void OnX1TimePressed();
    void OnX2TimePressed();
    void OnX4TimePressed();
    void InitBonus() {}
    void InitTutorial() {}

    BOOST_DESCRIBE_CLASS(ECSCommonDebugView, (),
                         (gameRootParent, resetButton, moneyParent, levelParent, locationsParent, timeParent,
                          bonusParent, bonusButtonTemplate, tutorialEnabled, tutorialParent),
                         (), ())

protected:
    void OnEnable() override;
};

}  // namespace KestruneTools
