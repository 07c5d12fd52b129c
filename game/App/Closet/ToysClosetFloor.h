#pragma once
// One floor of the closet's shelf: its slots (`toysPositions`, two on the floor template) and
// the toys it has placed, bottom slot first. AddToy builds the toy template under
// `toyContainer` at the next slot's local position and sets it up; the floor owns its toys'
// objects (they go with it). ScaleUp is the floor's appear animation (its tween is bound to
// the floor and ends with it). The coming-soon floor carries one too, with no slots.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

namespace Brodix {

class ToysClosetCamera;
class ToysClosetToy;

class ToysClosetFloor : public engine::Component {
public:
    // Values of the template.
    engine::TemplateAsset toyTemplate;  // a toy (carries a ToysClosetToy on its root)
    engine::Ref<engine::Transform> toyContainer;
    std::vector<engine::Ref<engine::Transform>> toysPositions;  // the slots
    engine::Ref<render::Renderer> model;                        // the floor's art

    // State.
    std::vector<engine::Ref<ToysClosetToy>> toys;  // placed toys, in slot order
    tween::TweenPtr scaleTween;

    int ToysCount() const { return static_cast<int>(toysPositions.size()); }

    // The new toy, set up; null (logged) when the floor has no free slot or the toy template
    // cannot be built.
    ToysClosetToy* AddToy(const engine::TemplateAsset& toyLevel, ToysClosetCamera* camera, int toyIndex, bool isLocked,
                          int starsCount, bool isBonus);
    // y scale 0.001, then 1.1 (0.4 s, out-sine), 0.9 (0.25 s, in-out-sine), 1 (0.25 s,
    // in-out-sine), then onComplete.
    void ScaleUp(std::function<void()> onComplete = {});

    BOOST_DESCRIBE_CLASS(ToysClosetFloor, (), (toyTemplate, toyContainer, toysPositions, model), (), ())
};

}  // namespace Brodix
