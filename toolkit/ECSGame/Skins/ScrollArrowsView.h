#pragma once
// Arrows beside a horizontal scroll view: each frame the left arrow can be pressed from the
// middle on (normalised position >= 0.5), the right one up to the middle (<= 0.5); both at
// exactly 0.5. What the arrows do is bound in the scene.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Widgets/ScrollRect.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

class ScrollArrowsView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Ref<ui::Button> arrowLeft;
    engine::Ref<ui::Button> arrowRight;

    // Enables or disables the scroll view and shows or hides both arrows.
    void SetEnabled(bool enabled);
    // One refresh of the arrows (what each frame does).
    void UpdateArrows();

protected:
    void Update() override { UpdateArrows(); }

    BOOST_DESCRIBE_CLASS(ScrollArrowsView, (engine::Component), (scrollRect, arrowLeft, arrowRight), (), ())
};

}  // namespace KestruneTools::ECSGame
