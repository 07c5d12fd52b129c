#pragma once
// Paints draw lists through a camera onto an SDL renderer: vertices are transformed on the
// CPU (model, view, projection), items are put in painter's order (see DrawList) and each is
// handed to SDL_RenderGeometry. Triangles of one mesh are also painted far to near, so a
// closed 3D mesh shows its front; a layered mesh (flat artwork, see Mesh) is painted by layer
// instead and sorts among the items by its back plane. Depths that differ by less than
// kDepthTie count as equal, so items on one plane keep their order however it is turned.
// Triangles that reach outside the clip range are dropped.
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineStrip.h"

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render {

class FrameDrawer {
public:
    // World units within which two items' depths count as the same depth.
    static constexpr float kDepthTie = 1.0e-4f;

    explicit FrameDrawer(SDL_Renderer* renderer);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    // Fills the camera's viewport with a colour, alpha included.
    void ClearViewport(const CameraView& camera, const Color& color);
    // Paints the items the camera draws: those on a layer of its culling mask, and those on no
    // layer (-1).
    void Draw(const DrawList& list, const CameraView& camera);

    // Triangles already in target pixels (origin top-left, as SDL counts rows), drawn at once
    // in one SDL_RenderGeometry call with the texture (null: vertex colours only), clipped to
    // `clip` (target pixels, top-left origin) when given. The canvas UI draws through this.
    // `opaque` (untextured geometry whose vertices all have alpha 255) is written without
    // blending, which is the same picture drawn faster.
    void DrawScreenGeometry(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount, const SDL_Rect* clip = nullptr, bool opaque = false);

    int trianglesDrawn() const { return trianglesDrawn_; }
    // Since the drawer was made: textures handed to the renderer (first use, or again after
    // a change of their pixels), and SDL_RenderGeometry calls. A steady frame adds no upload.
    std::int64_t textureUploads() const { return textureUploads_; }
    std::int64_t geometryCalls() const { return geometryCalls_; }

private:
    struct Batch {
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        float depth = 0.0f;
        long long depthKey = 0;  // depth in kDepthTie steps: the painter's order compares these
        int sortingOrder = 0;
        std::shared_ptr<Texture> texture;
    };
    struct Uploaded {
        std::weak_ptr<Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
    };

    void AddMesh(const DrawItem& item, const CameraView& camera, const glm::mat4& view, const glm::mat4& proj);
    void AddLine(const DrawItem& item, const CameraView& camera, const glm::mat4& view, const glm::mat4& proj);
    // Projects the batch's eye-space points (its vertices already hold colour and uv) and
    // appends the triangles that can be drawn: far to near by their vertices' depth when
    // sortTriangles, by triKeys (one per triangle, largest first) when given, else in order.
    // The batch's depth is its bounds' middle unless planeDepth is given.
    void Finish(Batch& batch, const std::vector<glm::vec3>& eye, const std::vector<int>& tris,
                const CameraView& camera, const glm::mat4& proj, bool sortTriangles,
                const std::vector<float>* triKeys = nullptr, const float* planeDepth = nullptr);
    // The layer keys of a layered mesh's triangles (farther layers larger) and the depth of its
    // back plane on the camera's axis.
    void LayerOrder(const Mesh& mesh, const glm::mat4& modelView, float& planeDepth);
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    void DropDeadTextures();

    SDL_Renderer* renderer_;
    int outputHeight_ = 0;
    int trianglesDrawn_ = 0;
    std::int64_t textureUploads_ = 0;
    std::int64_t geometryCalls_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> screenScratch_;  // screen geometry whose texture coordinates needed holding in 0..1
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<float> vertexDepth_;
    std::vector<glm::vec3> eyeScratch_;
    std::vector<int> triScratch_;
    std::vector<float> triKeys_;
    LineGeometry lineScratch_;
    std::unordered_map<std::uint64_t, Uploaded> uploads_;
};

}  // namespace render
