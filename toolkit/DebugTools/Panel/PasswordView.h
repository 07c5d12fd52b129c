#pragma once
// The debug panel's keypad. Show(onResponse) opens it (its own object becomes active) with an
// empty entry; each digit appends to the entry, and once the entry is as long as the access
// code's decimal text the keypad closes and answers whether they are equal. There is no cancel
// key and no limit on attempts. While the keypad is open the panel's view routes input to it
// alone.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace KestruneTools {

class PasswordView : public engine::Component {
public:
    std::function<void(bool)> onResponse;
    std::string enteredPassword;

    void Show(std::function<void(bool)> response);
    // A digit outside 0..9 is ignored (logged).
    void OnDigitPressed(int digit);
    // Closes the keypad, then answers.
    void OnFinished(bool success);

    // The decimal text of the access code (DebugPanelSettings.password).
    static std::string password();
    bool shown() const;

    BOOST_DESCRIBE_CLASS(PasswordView, (), (), (), ())
};

}  // namespace KestruneTools
