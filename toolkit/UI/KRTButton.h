#pragma once
// The toolkit's button behaviour, put beside a ui::Button on the same object: each click
// vibrates once (default strength, through Haptic) when `haptic` is set, then plays
// `sound` when one is named. Sounds go through the player installed with SetSoundPlayer (the
// game's audio); while none is installed a button with a sound logs "audio is not enabled"
// once and the press has no other effect. The ui::Button is found when this component is
// created; without one it logs an error and never fires.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace ui {
class Button;
}

namespace KestruneTools::UI {

class KRTButton : public engine::Component {
public:
    using SoundPlayer = std::function<void(const std::string& sound)>;

    // Values of the template.
    bool haptic = false;
    std::string sound;              // the sound's resource name; empty for none
    bool initedInEditMode = false;  // an editor-time flag, kept for the templates

    // Found at creation.
    engine::Ref<ui::Button> button;

    // An empty player removes it.
    static void SetSoundPlayer(SoundPlayer player);

    // An editor hook; the running game never calls it.
    virtual void InitInEditMode() {}
    virtual void OnPressed();

protected:
    void Awake() override;

private:
    bool audioMissingLogged_ = false;

    BOOST_DESCRIBE_CLASS(KRTButton, (engine::Component), (haptic, sound, initedInEditMode), (), ())
};

}  // namespace KestruneTools::UI
