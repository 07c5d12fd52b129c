/*
 * Turns a sprite or a plain colour into mesh geometry for one rectangle: a whole quad, up to nine
 * quads, a cut quad or a triangle fan. Populate sets the texture first, then hands the rectangle
 * and colour to Simple, Sliced or Filled, which append to the mesh and change nothing in the
 * image. Positions have y up while v runs down from the sprite's top row, so the two vertical
 * directions are opposite wherever texture coordinates are worked out.
 */
#include "platform/ui/Core/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

// NaN and infinity become 0, so a broken fill amount draws nothing instead of spreading into
// vertex positions.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void Image::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !hasTexture()) return;
    // With both anchors on one point the parent's size no longer contributes, and sizeDelta alone
    // is the size.
    r->anchorMax = r->anchorMin;
    r->sizeDelta = {static_cast<float>(activeSprite().texture->width()), static_cast<float>(activeSprite().texture->height())};
}

void Image::Populate(UiMesh& mesh, const Rect& rect) {
    const render::Color c = drawColor();
    mesh.SetTexture(activeSprite().texture);
    switch (type) {
        case ImageType::Simple: Simple(mesh, rect, c); break;
        case ImageType::Sliced:
            // Sliced divides by the texture's size, so an image without a texture must take the
            // plain quad instead.
            if (hasTexture()) Sliced(mesh, rect, c); else Simple(mesh, rect, c);
            break;
        case ImageType::Filled: Filled(mesh, rect, c); break;
    }
}

void Image::Simple(UiMesh& mesh, const Rect& rect, const render::Color& c) const {
    Rect r = rect;
    if (preserveAspect && hasTexture() && rect.width > 0 && rect.height > 0) {
        const float spriteAspect = static_cast<float>(activeSprite().texture->width()) / static_cast<float>(activeSprite().texture->height());
        const float rectAspect = rect.width / rect.height;
        // Fitted inside, placed so the rectangle's pivot point stays where it is.
        const glm::vec2 pivotAt = {-rect.x / rect.width, -rect.y / rect.height};
        // The sprite is wider than the rectangle, so the width stays and the height shrinks. A 2:1
        // sprite in a 100 x 100 rectangle with y = -50 gets h = 50 and pivotAt.y = 0.5, so y moves
        // up by 25 to -25 and the pivot stays in the middle.
        if (spriteAspect > rectAspect) {
            const float h = rect.width / spriteAspect;
            r.y += (rect.height - h) * pivotAt.y;
            r.height = h;
        } else {
            const float w = rect.height * spriteAspect;
            r.x += (rect.width - w) * pivotAt.x;
            r.width = w;
        }
    }
    mesh.AddQuad(r.min(), r.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, c);
}

void Image::Sliced(UiMesh& mesh, const Rect& rect, const render::Color& c) const {
    const float tw = static_cast<float>(activeSprite().texture->width()), th = static_cast<float>(activeSprite().texture->height());
    const float ppu = std::isfinite(pixelsPerUnitMultiplier) && pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // Negative borders count as 0; otherwise the grid lines below would fall outside the
    // rectangle.
    const glm::vec4 b = glm::max(border, glm::vec4(0.0f));
    // Border sizes in rectangle units, shrunk evenly when they do not fit.
    float left = b.x * ppu, bottom = b.y * ppu, right = b.z * ppu, top = b.w * ppu;
    // Each axis shrinks on its own. With left 30, right 10 and width 20, k is 0.5 and the borders
    // become 15 and 5, leaving no middle column. The texture coordinates still use the full
    // border, so the corners are squeezed, not cropped.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};
    // uv: u from the left, v from the top row down.
    const float us[4] = {0.0f, b.x / tw, 1.0f - b.z / tw, 1.0f};
    const float vs[4] = {1.0f, 1.0f - b.y / th, b.w / th, 0.0f};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            // Empty cells are left out, such as those of a zero border or of a middle that
            // shrinking used up.
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
            mesh.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy]}, c);
        }
}

void Image::Filled(UiMesh& mesh, const Rect& rect, const render::Color& c) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        glm::vec2 p0 = rect.min(), p1 = rect.max();
        glm::vec2 uv0{0.0f, 0.0f}, uv1{1.0f, 1.0f};
        if (fillMethod == FillMethod::Horizontal) {
            // Position and u are cut by the same share, so the sprite is revealed and not
            // squashed. With amount 0.25 and width 200 the quad is the right 50 units and u runs
            // from 0.75 to 1. Origins other than 1 fill from the left.
            if (fillOrigin == 1) {
                p0.x = p1.x - rect.width * amount;
                uv0.x = 1.0f - amount;
            } else {
                p1.x = p0.x + rect.width * amount;
                uv1.x = amount;
            }
        } else {
            if (fillOrigin == 1) {  // from the top: v runs down from the top row
                p0.y = p1.y - rect.height * amount;
                uv1.y = amount;
            } else {
                p1.y = p0.y + rect.height * amount;
                uv0.y = 1.0f - amount;
            }
        }
        mesh.AddQuad(p0, p1, uv0, uv1, c);
        return;
    }
    // Radial: a fan from the centre over the boundary points between the start and end angles
    // (the rectangle's corners where the sweep passes them), so every edge stays straight.
    const glm::vec2 centre = rect.center();
    const glm::vec2 half = rect.size() * 0.5f;
    // An empty rectangle has no boundary to walk, and addVertex would divide by its size.
    if (!(half.x > 0 && half.y > 0)) return;
    const float pi = std::numbers::pi_v<float>;
    const float startAngles[4] = {-pi / 2, 0.0f, pi / 2, pi};  // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise fill is a negative sweep.
    const float sweep = amount * 2.0f * pi * (fillClockwise ? -1.0f : 1.0f);
    auto boundary = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    auto addVertex = [&](glm::vec2 p) {
        const glm::vec2 t = (p - rect.min()) / rect.size();
        mesh.AddVertex(UiVertex{p, {t.x, 1.0f - t.y}, c});
        return static_cast<int>(mesh.vertices.size()) - 1;
    };
    const int centreIndex = addVertex(centre);
    std::vector<float> angles{start};
    // Corner angles crossed by the sweep.
    const float cornerAngle = std::atan2(half.y, half.x);
    const float corners[4] = {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2 * pi - cornerAngle};
    // The sweep can run from -2.5 pi to 3 pi, beyond the single turn the corner angles cover, so
    // they are tried shifted by whole turns. The strict comparisons drop a corner that coincides
    // with the start or end.
    for (int turn = -2; turn <= 2; ++turn)
        for (float ca : corners) {
            const float a = ca + 2.0f * pi * static_cast<float>(turn);
            const bool inside = sweep > 0 ? (a > start && a < start + sweep) : (a < start && a > start + sweep);
            if (inside) angles.push_back(a);
        }
    // The start stays first and the corners follow in sweep order. A square filled clockwise by
    // half from the bottom gives -90, -135, -225 and -270 degrees, hence three triangles.
    std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return sweep > 0 ? x < y : x > y; });
    angles.push_back(start + sweep);
    int previous = addVertex(boundary(angles[0]));
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const int next = addVertex(boundary(angles[i]));
        mesh.AddTriangle(centreIndex, previous, next);
        previous = next;
    }
}

}  // namespace ui
