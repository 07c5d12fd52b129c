#pragma once
// Shrinks an element uniformly, each time it is enabled, until its rectangle (scaled about its
// centre) fits inside its parent's rectangle; an element that already fits keeps scale 1 and
// none is ever enlarged. The arithmetic assumes the element is centred on its parent's centre
// by its anchored position (the usual layout of a badge or a price tag).
//
// An element of size 0 along an axis fits along it whatever its size; an element whose centre
// lies outside its parent gets scale 0 (it cannot fit), never a mirrored negative scale.
#include "platform/engine/Scene/Component.h"

#include <glm/vec2.hpp>

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class ScaleDownToFitInParent : public engine::Component {
public:
    // The scale for a parent of size `parent`, an element of size `size` at anchored position
    // `pos`: the smallest of 1 and the room on each side over the element's half extent.
    static float FitScale(glm::vec2 parent, glm::vec2 size, glm::vec2 pos);

protected:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(ScaleDownToFitInParent, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
