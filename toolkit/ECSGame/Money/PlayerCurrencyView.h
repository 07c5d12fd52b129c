#pragma once
// Base of the on-screen money counters: the shown number rolls toward the real value each
// frame, and Bump (a coin arriving) vibrates once and plays the icon's tween. Counters live
// with their scene objects; `instance()` is the last counter created and reads null once it is
// destroyed.
//
// Rolling: shown = MoveTowards(shown, real, m x addSpeed x GameTime::deltaTime) with m the
// larger magnitude of the two numbers, so at addSpeed 10 any gap closes within about a tenth
// of a second (a negative balance rolls toward its value too). A real value that is not a
// number leaves the shown one where it is.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::ECSGame::Player::Money {

class PlayerCurrencyView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> money;                // the number
    float addSpeed = 10;                         // rolling speed, in sizes of the number per second
    engine::Ref<UI::TweenInTime> moneyIcoTween;  // the icon's bump; coins fly to its object

    // State others read.
    double shownValue = 0;  // the number on screen

    static PlayerCurrencyView* instance() { return instance_.get(); }

    virtual double realValue() const = 0;
    // Writes the number (no dollar sign here).
    virtual void ShowValue(double value);
    // A coin arrived: one vibration and one play of the icon tween.
    virtual void Bump();

    void Show(double value);
    static std::string ToShownMoney(double amount, bool dollarSign);
    // One rolling step of `value` toward `target` for a frame of `deltaTime` seconds.
    static double Roll(double value, double target, float speed, float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    inline static engine::Ref<PlayerCurrencyView> instance_;

    BOOST_DESCRIBE_CLASS(PlayerCurrencyView, (engine::Component), (money, addSpeed, moneyIcoTween), (), ())
};

}  // namespace KestruneTools::ECSGame::Player::Money
