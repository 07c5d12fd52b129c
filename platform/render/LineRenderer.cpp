/*
 * Holds a polyline and its look, and on Collect hands the draw list a world-space copy of the
 * points with a LineStyle filled from the public fields. Points stay in the space they were set
 * in; Collect and bounds each apply the object's matrix when useWorldSpace is off. The width
 * setters store no width of their own: they go through SetEndKey, which edits the first or last
 * key of widthCurve.
 */
#include "platform/render/LineRenderer.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace render {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u, glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetEndKey(bool start, float width) {
    // The curve is multiplied by widthMultiplier when read, so the wanted width is divided by it
    // first: width 3 with multiplier 2 stores 1.5. A zero multiplier would hide whatever is
    // stored, so it becomes 1 and the width is stored unchanged.
    float value = widthMultiplier != 0.0f ? width / widthMultiplier : width;
    if (widthMultiplier == 0.0f) widthMultiplier = 1.0f;
    if (widthCurve.length() == 0) {
        widthCurve = AnimationCurve::Constant(value);
        return;
    }
    int index = start ? 0 : widthCurve.length() - 1;
    Keyframe k = widthCurve.keys()[static_cast<std::size_t>(index)];
    k.value = value;
    widthCurve.MoveKey(index, k);
}

void LineRenderer::SetStartWidth(float width) { SetEndKey(true, width); }
void LineRenderer::SetEndWidth(float width) { SetEndKey(false, width); }

void LineRenderer::Collect(DrawList& list) const {
    if (positions_.size() < 2) return;
    std::vector<glm::vec3> world = positions_;
    if (!useWorldSpace) {
        glm::mat4 m = transform().localToWorldMatrix();
        for (auto& p : world) p = glm::vec3(m * glm::vec4(p, 1.0f));
    }
    LineStyle style;
    style.widthCurve = widthCurve;
    style.widthMultiplier = widthMultiplier;
    style.colorGradient = colorGradient;
    style.tint = color;
    style.texture = texture;
    style.textureMode = textureMode;
    style.tileLength = tileLength;
    style.textureScale = textureScale;
    style.textureOffset = textureOffset;
    list.AddLine(std::move(world), style, sortingOrder);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    const glm::mat4 m = useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    Bounds b(glm::vec3(m * glm::vec4(positions_.front(), 1.0f)), glm::vec3(0.0f));
    for (const glm::vec3& p : positions_) b.Encapsulate(glm::vec3(m * glm::vec4(p, 1.0f)));
    float widest = 0.0f;
    for (const Keyframe& k : widthCurve.keys()) widest = std::max(widest, std::abs(k.value * widthMultiplier));
    // With an infinite key value the box stays at the points alone.
    if (std::isfinite(widest)) b.Expand(widest);
    return b;
}

}  // namespace render
