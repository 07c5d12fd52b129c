/*
 * Turns a list of world items into SDL geometry calls and keeps the SDL copies of the textures
 * they use. Draw sends each item through AddMesh or AddLine, which append vertices to shared
 * buffers and let Finish project them, pick the usable triangles and set the batch's depth; the
 * batches are then sorted and submitted. Batches refer to the buffers by offset, since the buffers
 * may move while items are still being added. DrawScreenGeometry skips that path and submits
 * ready-made pixel geometry at once. Both get their textures from Upload, and both leave the
 * renderer without a clip rectangle.
 */
#include "platform/render/FrameDrawer.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace render {

namespace {
// Beyond this many pixels off the target a triangle is dropped rather than handed to SDL,
// whose rasteriser works in fixed point.
constexpr float kGuardBand = 1.0e6f;

// SDL's texture coordinates (v counted from the top) for a uv counted from the bottom. SDL
// refuses a whole draw call when one coordinate lies outside 0..1, and float rounding of
// generated meshes lands just outside (-1e-8); it cannot repeat a texture either, so every
// coordinate is held within 0..1 (a NaN reads 0).
float Unit(float x) { return x >= 0.0f ? (x <= 1.0f ? x : 1.0f) : 0.0f; }
// The v axis is flipped before clamping: uv (0.25, 0), on the bottom edge, becomes (0.25, 1).
SDL_FPoint SdlUv(glm::vec2 uv) { return SDL_FPoint{Unit(uv.x), Unit(1.0f - uv.y)}; }
bool InUnit(SDL_FPoint p) { return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f; }

bool Usable(float v) { return std::isfinite(v) && std::fabs(v) < kGuardBand; }

// The negated comparison makes a NaN give lo. Both limits are tested before rounding, which keeps
// huge values away from lround, whose result would not fit an int.
int ClampToInt(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(std::lround(v));
}
}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer is borrowed, not destroyed here, and must still exist at this point: destroying an
// SDL renderer frees its textures too.
FrameDrawer::~FrameDrawer() {
    for (auto& [id, up] : uploads_) SDL_DestroyTexture(up.texture);
}

// Entries hold only a weak pointer, so the cache does not keep a Texture alive; once its owners
// are gone this frees the SDL copy.
void FrameDrawer::DropDeadTextures() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

// Gives the SDL copy of an image, made on first use and remade when its revision differs from the
// one recorded. With a null result the geometry is drawn in vertex colours alone.
SDL_Texture* FrameDrawer::Upload(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    auto it = uploads_.find(texture->id());
    if (it != uploads_.end()) {
        if (it->second.revision == texture->revision()) return it->second.texture;
        // Changed pixels (or size): hand the new image over in place of the old one.
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, texture->surface());
    ++textureUploads_;
    if (!t) {
        engine::Log::Error("texture upload failed: {0}", SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // A failed upload is remembered too (as null), so the error is logged once.
    uploads_[texture->id()] = Uploaded{texture, t, texture->revision()};
    return t;
}

void FrameDrawer::DrawScreenGeometry(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip,
                                     bool opaque) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The interface's meshes come with SDL's coordinates already; only those out of 0..1 are
    // copied and held inside (see SdlUv).
    if (!std::all_of(vertices, vertices + vertexCount, [](const SDL_Vertex& v) { return InUnit(v.tex_coord); })) {
        screenScratch_.assign(vertices, vertices + vertexCount);
        for (SDL_Vertex& v : screenScratch_) v.tex_coord = SDL_FPoint{Unit(v.tex_coord.x), Unit(v.tex_coord.y)};
        vertices = screenScratch_.data();
    }
    SDL_Texture* tex = Upload(texture);
    SDL_RenderSetClipRect(renderer_, clip);
    // SDL uses the renderer's blend mode only for untextured geometry; a texture brings its own,
    // set in Upload. The choice needs tex, so Upload comes first.
    SDL_SetRenderDrawBlendMode(renderer_, opaque && !tex ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++geometryCalls_;
    if (SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, indices, indexCount) != 0) {
        engine::Log::Error("drawing failed: {0}", SDL_GetError());
    } else {
        trianglesDrawn_ += indexCount / 3;
    }
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::ClearViewport(const CameraView& camera, const Color& color) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Color c = color.ToSDL();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const PixelRect& v = camera.viewport;
    int x0 = ClampToInt(v.x, 0, w), x1 = ClampToInt(v.x + v.width, 0, w);
    // The viewport counts y from the bottom and SDL from the top: with h = 600, y = 0 and height
    // 150 the rows run from 450 to 600. Edges are rounded, not sizes, so viewports that share an
    // edge meet without a gap or overlap.
    int y0 = ClampToInt(static_cast<float>(h) - (v.y + v.height), 0, h);
    int y1 = ClampToInt(static_cast<float>(h) - v.y, 0, h);
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
}

// Needs batch.firstVertex set and vertices_ already grown by eye.size() entries from there; only
// their positions are written here. outputHeight_ must be current, which Draw sees to.
void FrameDrawer::Finish(Batch& batch, const std::vector<glm::vec3>& eye, const std::vector<int>& tris,
                         const CameraView& camera, const glm::mat4& proj, bool sortTriangles,
                         const std::vector<float>* triKeys, const float* planeDepth) {
    batch.firstIndex = static_cast<int>(indices_.size());
    const int count = static_cast<int>(eye.size());
    vertexDepth_.resize(static_cast<std::size_t>(count));
    float minDepth = 0.0f, maxDepth = 0.0f;
    for (int i = 0; i < count; ++i) {
        const glm::vec3& e = eye[static_cast<std::size_t>(i)];
        glm::vec3 s = camera.ClipToScreen(proj * glm::vec4(e, 1.0f));
        float depth = -e.z;
        vertexDepth_[static_cast<std::size_t>(i)] = depth;
        if (i == 0 || depth < minDepth) minDepth = depth;
        if (i == 0 || depth > maxDepth) maxDepth = depth;
        SDL_Vertex& v = vertices_[static_cast<std::size_t>(batch.firstVertex + i)];
        v.position.x = s.x;
        v.position.y = static_cast<float>(outputHeight_) - s.y;
    }
    batch.depth = planeDepth ? *planeDepth : 0.5f * (minDepth + maxDepth);
    // Whole steps give an order that sorting can rely on, which a comparison with a tolerance
    // would not: a could tie with b and b with c while a and c differ. A depth of 5.00003 gives
    // about 50000.3 steps and shares key 50000 with 5.0. The fallback keys of 2^50 lie just
    // outside the 1e15 limit, beyond any ordinary key.
    const float steps = batch.depth / kDepthTie;
    // A depth past the range (or not a number) sorts as the farthest.
    batch.depthKey = std::isfinite(steps) && std::fabs(steps) < 1.0e15f ? std::llround(steps) : (steps < 0.0f ? -(1LL << 50) : 1LL << 50);

    // Keep the triangles that lie inside the clip range with usable coordinates.
    triScratch_.clear();
    const float nearZ = camera.nearClipPlane, farZ = camera.farClipPlane;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            int idx = tris[t + static_cast<std::size_t>(k)];
            if (idx < 0 || idx >= count) {
                ok = false;
                break;
            }
            float d = vertexDepth_[static_cast<std::size_t>(idx)];
            const SDL_Vertex& v = vertices_[static_cast<std::size_t>(batch.firstVertex + idx)];
            // A NaN depth fails these comparisons, so the depth sort below meets none. One bad
            // corner drops the whole triangle.
            ok = d >= nearZ && d <= farZ && Usable(v.position.x) && Usable(v.position.y);
        }
        if (ok) triScratch_.push_back(static_cast<int>(t));
    }
    if (triKeys && triKeys->size() >= tris.size() / 3) {
        const std::vector<float>& keys = *triKeys;
        std::stable_sort(triScratch_.begin(), triScratch_.end(), [&](int a, int b) {
            return keys[static_cast<std::size_t>(a / 3)] > keys[static_cast<std::size_t>(b / 3)];
        });
    } else if (sortTriangles && minDepth != maxDepth) {
        // Sums order triangles just as averages would. A mesh all at one depth skips this and
        // keeps its own triangle order.
        auto triDepth = [&](int t) {
            auto at = [&](int k) { return vertexDepth_[static_cast<std::size_t>(tris[static_cast<std::size_t>(t + k)])]; };
            return at(0) + at(1) + at(2);
        };
        std::stable_sort(triScratch_.begin(), triScratch_.end(),
                         [&](int a, int b) { return triDepth(a) > triDepth(b); });
    }
    for (int t : triScratch_) {
        // Indices stay relative to the batch's first vertex, because Draw passes SDL a pointer
        // starting there.
        for (int k = 0; k < 3; ++k) indices_.push_back(tris[static_cast<std::size_t>(t + k)]);
    }
    batch.vertexCount = count;
    batch.indexCount = static_cast<int>(indices_.size()) - batch.firstIndex;
}

void FrameDrawer::LayerOrder(const Mesh& mesh, const glm::mat4& modelView, float& planeDepth) {
    // The mesh's local z axis seen from the camera: depth is -z in eye space, so one unit of
    // local z moves a layer this much farther away (negative when the mesh is seen from behind).
    const glm::vec3 axis = glm::vec3(modelView * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    const float fartherPerZ = -axis.z;
    float maxZ = 0.0f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float z = mesh.vertices[i].z;
        if (i == 0 || z > maxZ) maxZ = z;
    }
    const std::size_t n = mesh.vertices.size();
    triKeys_.assign(mesh.triangles.size() / 3, 0.0f);
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < 3; ++k) {
            const int idx = mesh.triangles[t + k];
            if (idx >= 0 && static_cast<std::size_t>(idx) < n) sum += mesh.vertices[static_cast<std::size_t>(idx)].z;
        }
        // Seen from the front with fartherPerZ = 1, cloth at z = 0 gets key 0 and a patch at z =
        // -0.01 gets -0.03, so the cloth is painted first. From behind the factor is -1, the patch
        // gets 0.03 and goes first, under the cloth.
        const float key = fartherPerZ * sum;
        triKeys_[t / 3] = std::isfinite(key) ? key : 0.0f;  // broken data still sorts consistently
    }
    // The back plane (the largest local z: the cloth under its patches) meets the camera's axis
    // (eye x = y = 0) at o.z + (a.x o.x + a.y o.y) / a.z; a plane seen almost edge-on is
    // measured at the mesh's origin instead.
    const glm::vec3 o = glm::vec3(modelView * glm::vec4(0.0f, 0.0f, maxZ, 1.0f));
    const float len = glm::length(axis);
    if (len > 0.0f && std::fabs(axis.z) > 0.05f * len) {
        // With axis (0.6, 0, -0.8) and o = (2, 0, -10) the depth is 10 + 1.5 = 11.5, while o
        // itself lies at 10. Near edge-on, axis.z approaches 0 and the quotient would grow without
        // bound.
        planeDepth = -(o.z + (axis.x * o.x + axis.y * o.y) / axis.z);
    } else {
        planeDepth = -o.z;
    }
}

void FrameDrawer::AddMesh(const DrawItem& item, const CameraView& camera, const glm::mat4& view,
                          const glm::mat4& proj) {
    const Mesh& mesh = *item.mesh;
    const std::size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;
    // Colours and uvs count only when there is one per vertex. Otherwise the tint alone is used,
    // or the texture is left out.
    const bool hasColors = mesh.colors.size() == n;
    const bool hasUv = mesh.uv.size() == n;
    glm::mat4 modelView = view * item.model;

    Batch batch;
    batch.sortingOrder = item.sortingOrder;
    if (hasUv) batch.texture = item.texture;
    const std::size_t first = vertices_.size();
    batch.firstVertex = static_cast<int>(first);
    vertices_.resize(first + n);
    eyeScratch_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        eyeScratch_[i] = glm::vec3(modelView * glm::vec4(mesh.vertices[i], 1.0f));
        SDL_Vertex& v = vertices_[first + i];
        v.color = (hasColors ? mesh.colors[i] * item.tint : item.tint).ToSDL();
        v.tex_coord = hasUv ? SdlUv(mesh.uv[i]) : SDL_FPoint{0.0f, 0.0f};
    }
    if (mesh.layered) {
        float planeDepth = 0.0f;
        LayerOrder(mesh, modelView, planeDepth);
        Finish(batch, eyeScratch_, mesh.triangles, camera, proj, false, &triKeys_, &planeDepth);
    } else {
        Finish(batch, eyeScratch_, mesh.triangles, camera, proj, true);
    }
    // A batch whose triangles were all dropped is not queued; its vertices remain in the buffer
    // unused.
    if (batch.indexCount > 0) batches_.push_back(std::move(batch));
}

void FrameDrawer::AddLine(const DrawItem& item, const CameraView& camera, const glm::mat4& view,
                          const glm::mat4& proj) {
    lineScratch_.Clear();
    // The view goes in here and no model matrix is applied, so the item's points are in world
    // space and the result is already in eye space.
    LineStrip::Build(item.points, item.line, view, lineScratch_);
    const std::size_t n = lineScratch_.eye.size();
    if (n == 0) return;
    Batch batch;
    batch.sortingOrder = item.sortingOrder;
    batch.texture = item.line.texture;
    const std::size_t first = vertices_.size();
    batch.firstVertex = static_cast<int>(first);
    vertices_.resize(first + n);
    for (std::size_t i = 0; i < n; ++i) {
        SDL_Vertex& v = vertices_[first + i];
        v.color = lineScratch_.colors[i].ToSDL();
        v.tex_coord = SdlUv(lineScratch_.uv[i]);
    }
    Finish(batch, lineScratch_.eye, lineScratch_.indices, camera, proj, false);
    if (batch.indexCount > 0) batches_.push_back(std::move(batch));
}

void FrameDrawer::Draw(const DrawList& list, const CameraView& camera) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputHeight_ = h;
    trianglesDrawn_ = 0;
    // batches_ still holds the last call's textures until it is cleared below, so one released
    // elsewhere since then has its SDL copy freed at the next Draw.
    DropDeadTextures();
    vertices_.clear();
    indices_.clear();
    batches_.clear();

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 proj = camera.ProjectionMatrix();
    for (const DrawItem& item : list.items()) {
        if (item.layer >= 0 && !camera.DrawsLayer(item.layer)) continue;
        if (item.kind == DrawItem::Kind::Mesh) {
            if (item.mesh) AddMesh(item, camera, view, proj);
        } else {
            AddLine(item, camera, view, proj);
        }
    }

    std::vector<std::size_t> order(batches_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Batch& x = batches_[a];
        const Batch& y = batches_[b];
        // sortingOrder wins over depth: order 1 at depth 50 is painted after order 0 at depth 2.
        // Within one order the larger key goes first, and full ties keep the list's order because
        // the sort is stable.
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return x.depthKey > y.depthKey;
    });

    const PixelRect& v = camera.viewport;
    int x0 = ClampToInt(v.x, 0, w), x1 = ClampToInt(v.x + v.width, 0, w);
    int y0 = ClampToInt(static_cast<float>(h) - (v.y + v.height), 0, h);
    int y1 = ClampToInt(static_cast<float>(h) - v.y, 0, h);
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (std::size_t bi : order) {
        const Batch& b = batches_[bi];
        SDL_Texture* tex = Upload(b.texture);
        ++geometryCalls_;
        if (SDL_RenderGeometry(renderer_, tex, vertices_.data() + b.firstVertex, b.vertexCount,
                               indices_.data() + b.firstIndex, b.indexCount) != 0) {
            engine::Log::Error("drawing failed: {0}", SDL_GetError());
            continue;
        }
        trianglesDrawn_ += b.indexCount / 3;
    }
    // ClearViewport sets no clip of its own, so a leftover one would cut the next clear.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace render
