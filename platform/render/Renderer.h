#pragma once
// Base of the components that draw: while enabled on an active object a renderer is listed,
// and each frame the render system asks every listed renderer, in the order they became
// enabled, to add itself to the frame's draw list.
#include "platform/engine/Scene/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawList.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace render {

class Renderer : public engine::Component {
public:
    ~Renderer() override;

    // Lower orders are painted first (under higher ones), whatever their depth.
    int sortingOrder = 0;

    virtual void Collect(DrawList& list) const = 0;
    // The world-space box around what it draws; a box of size zero at the object's position
    // when it draws nothing.
    virtual Bounds bounds() const;

    // Enabled renderers on active objects, in the order they became enabled.
    static std::vector<Renderer*> allRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Renderer, (engine::Component), (sortingOrder), (), ())
};

}  // namespace render
