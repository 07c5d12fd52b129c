/*
 * Turns meshes, lines, sprites and text into draw items of two kinds. Text becomes a sprite of a
 * rendered bitmap and a sprite becomes a textured quad, so both end in AddMesh. New items go to
 * the back of the list, which lets AssignLayer pick out a batch by the index where it began.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Font.h"

namespace render {

// The caller notes size() before adding a batch and passes it here afterwards; if nothing was
// added, the loop does not run.
void DrawList::AssignLayer(std::size_t first, int layer) {
    for (std::size_t i = first; i < items_.size(); ++i) items_[i].layer = layer;
}

void DrawList::AddMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& model, const Color& tint,
                       std::shared_ptr<Texture> texture, int sortingOrder) {
    if (!mesh) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Mesh;
    item.sortingOrder = sortingOrder;
    item.mesh = std::move(mesh);
    item.model = model;
    item.tint = tint;
    item.texture = std::move(texture);
    items_.push_back(std::move(item));
}

void DrawList::AddLine(std::vector<glm::vec3> worldPoints, const LineStyle& style, int sortingOrder) {
    if (worldPoints.size() < 2) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.sortingOrder = sortingOrder;
    item.points = std::move(worldPoints);
    item.line = style;
    items_.push_back(std::move(item));
}

void DrawList::AddSprite(const Sprite& sprite, const glm::mat4& model, const Color& tint, bool flipX, bool flipY,
                         int sortingOrder) {
    glm::vec2 size = sprite.Size();
    // Shifts the quad so that the pivot falls on the model's origin: a 2 by 4 sprite with pivot
    // (0, 0) gets its centre at (1, 2).
    glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot) * size;
    auto quad = std::make_shared<Mesh>(Mesh::Quad(size, centre));
    quad->layered = true;  // flat: sorts by its plane, so a mark stays on the cloth it lies on
    for (auto& uv : quad->uv) {
        // Mirrors the picture inside the quad, so the shape and pivot stay where they are.
        if (flipX) uv.x = 1.0f - uv.x;
        if (flipY) uv.y = 1.0f - uv.y;
    }
    AddMesh(std::move(quad), model, tint, sprite.texture, sortingOrder);
}

void DrawList::AddText(Font* font, const std::string& utf8, const glm::mat4& model, float height,
                       const Color& color, glm::vec2 pivot, int sortingOrder) {
    // The negated test also rejects a NaN height, and a height of 0 must not reach the division
    // below.
    if (!font || utf8.empty() || !(height > 0.0f)) return;
    auto tex = font->Render(utf8);
    if (!tex || tex->height() <= 0) return;
    // The rendered bitmap is one font line tall; scale it so that line is `height` units.
    Sprite s;
    s.texture = tex;
    // A bitmap 64 pixels tall drawn at height 0.5 gets 128 pixels per unit, and 64 / 128 gives
    // back 0.5.
    s.pixelsPerUnit = static_cast<float>(tex->height()) / height;
    s.pivot = pivot;
    AddSprite(s, model, color, false, false, sortingOrder);
}

}  // namespace render
