#pragma once
// What one frame draws: meshes, line strips, sprites and text, in world space. The frame
// drawer transforms them for a camera and paints them in order: lower sortingOrder first;
// within one order, farther items (by the camera depth of their bounds' centre; a layered
// mesh, such as a sprite's quad, by its plane's depth on the camera's axis) first; equal
// depths keep the order they were added in.
#include "platform/render/LineStyle.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace render {

class Font;

struct DrawItem {
    enum class Kind { Mesh, Line };
    Kind kind = Kind::Mesh;
    int sortingOrder = 0;
    // The layer of the object that drew it: only cameras whose culling mask holds it paint
    // it. -1 (items not drawn for an object, such as debug lines) is painted by every camera.
    int layer = -1;
    // Mesh
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    Color tint = Color::White();
    std::shared_ptr<Texture> texture;
    // Line (world-space points)
    std::vector<glm::vec3> points;
    LineStyle line;
};

class DrawList {
public:
    void Clear() { items_.clear(); }
    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    // Puts every item from index `first` on (those added since the list had `first` items)
    // on `layer`.
    void AssignLayer(std::size_t first, int layer);

    void AddMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& model, const Color& tint,
                 std::shared_ptr<Texture> texture, int sortingOrder = 0);
    void AddLine(std::vector<glm::vec3> worldPoints, const LineStyle& style, int sortingOrder = 0);
    void AddSprite(const Sprite& sprite, const glm::mat4& model, const Color& tint, bool flipX = false,
                   bool flipY = false, int sortingOrder = 0);
    // Text with its lines' height in world units; pivot as for sprites. A missing font or
    // empty text draws nothing.
    void AddText(Font* font, const std::string& utf8, const glm::mat4& model, float height, const Color& color,
                 glm::vec2 pivot = {0.5f, 0.5f}, int sortingOrder = 0);

private:
    std::vector<DrawItem> items_;
};

}  // namespace render
