#pragma once
// One result star. SetState(collected) shows or hides it; a collected star pops in (its scale
// from 10 down to 1 over 0.3 s with the out-flash ease), and its burst shows when the pop
// ends. The two-argument form pops over 0.5 s, or with withAnimation false sets scale 1 at
// once without a burst. The tween is bound to the star's transform, so it ends quietly when
// the star is destroyed.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class StarView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> starParent;
    engine::Ref<engine::Component> animator;  // read by no code
    engine::Ref<engine::SceneObject> particles;

    void SetState(bool collected);
    void SetState(bool collected, bool withAnimation);

private:
    void Pop(float duration);

    BOOST_DESCRIBE_CLASS(StarView, (engine::Component), (starParent, animator, particles), (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
