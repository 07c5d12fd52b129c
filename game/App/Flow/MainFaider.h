#pragma once
// The full-screen fader that covers the screen from the SDK wrapper's creation until the SDK is
// ready: Show makes it opaque at once in its start colour, Hide fades it out over one second
// and then switches it off. It plugs itself into the wrapper's fader links at creation.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>

namespace ui {
class Image;
}

namespace Brodix::UI {

class MainFaider : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Image> _image;
    render::Color _startColor = render::Color::White();

    void Show();
    void Hide();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(MainFaider, (engine::Component), (_image, _startColor), (), ())
};

}  // namespace Brodix::UI
