#pragma once
// Like FillParentRect, every frame: for rectangles whose values something else keeps changing
// (an animation, a layout) and that must still cover their parent. The rectangle is its own
// object's, looked up once at creation.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class RectTransform;
}

namespace KestruneTools::UI {

class FillParentRectAlways : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<ui::RectTransform> rect;

    BOOST_DESCRIBE_CLASS(FillParentRectAlways, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
