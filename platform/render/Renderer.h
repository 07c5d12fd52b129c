#pragma once
// Base of the components that draw: while enabled on an active object a renderer is listed,
// and each frame the render system asks every listed renderer, in the order they became
// enabled, to add itself to the frame's draw list.
#include "platform/engine/Component.h"
#include "platform/render/DrawList.h"

#include <vector>

namespace render {

class Renderer : public engine::Component {
public:
    ~Renderer() override;

    // Lower orders are painted first (under higher ones), whatever their depth.
    int sortingOrder = 0;

    virtual void Collect(DrawList& list) const = 0;

    // Enabled renderers on active objects, in the order they became enabled.
    static std::vector<Renderer*> allRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
