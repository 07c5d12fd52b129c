#pragma once
// Draws a polyline as a camera-facing strip. Points are in world space, or with
// useWorldSpace = false in the object's local space. The width along the line is
// widthCurve(t) * widthMultiplier for t in 0..1 of its length; the colour is colorGradient(t)
// tinted by `color`; the optional texture is stretched over the line or repeated every
// tileLength world units, placed by textureScale and textureOffset.
#include "platform/render/Renderer.h"

#include <vector>

namespace render {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    AnimationCurve widthCurve = AnimationCurve::Constant(1.0f);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;
    // Placement of the texture as a material's main-texture scale and offset (see LineStyle).
    glm::vec2 textureScale{1.0f, 1.0f};
    glm::vec2 textureOffset{0.0f, 0.0f};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end; negative reads as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read as the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    // Width at the ends; setting one changes that end key of the curve (or, for an empty
    // curve, makes it constant).
    float startWidth() const { return widthCurve.Evaluate(0.0f) * widthMultiplier; }
    float endWidth() const { return widthCurve.Evaluate(1.0f) * widthMultiplier; }
    void SetStartWidth(float width);
    void SetEndWidth(float width);
    void SetColors(const Color& start, const Color& end) { colorGradient = Gradient::Between(start, end); }

    void Collect(DrawList& list) const override;
    // Around the points, grown by the widest width of the line.
    Bounds bounds() const override;

private:
    void SetEndKey(bool start, float width);
    std::vector<glm::vec3> positions_;

    BOOST_DESCRIBE_CLASS(LineRenderer, (Renderer),
                         (useWorldSpace, widthCurve, widthMultiplier, colorGradient, color, texture, textureMode,
                          tileLength, textureScale, textureOffset),
                         (), (positions_))
};

}  // namespace render
