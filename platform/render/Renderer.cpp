/*
 * Keeps one process-wide list of renderers, joined on enable and left on disable or destruction,
 * from which each frame's drawing order comes.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace render {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
void Unregister(Renderer* r) { std::erase(Registry(), r); }
}  // namespace

Renderer::~Renderer() { Unregister(this); }

void Renderer::OnEnable() {
    // Enabling twice keeps the first place and adds no duplicate.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Renderer::OnDisable() { Unregister(this); }

Bounds Renderer::bounds() const { return Bounds(transform().position(), glm::vec3(0.0f)); }

// Returns a copy, so the list may change while a caller iterates.
std::vector<Renderer*> Renderer::allRenderers() {
    std::vector<Renderer*> out;
    for (Renderer* r : Registry()) {
        if (r->isActiveAndEnabled()) out.push_back(r);
    }
    return out;
}

}  // namespace render
