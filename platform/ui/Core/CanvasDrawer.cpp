/*
 * Draws the visible graphics of the root canvases as screen triangles, joining neighbours into
 * shared draw calls. DrawAll rebuilds a canvas, lets its graphics fill one reused mesh in turn,
 * and passes that mesh to the batcher, which turns it into pixels with y down. Geometry waits
 * there until a run with another texture, clip or opacity arrives or the canvas ends, so hierarchy
 * order is kept. The mesh, the batcher and the counters are static and shared between calls, so
 * DrawAll must not be entered again while it runs.
 */
#include "platform/ui/Core/CanvasDrawer.h"

#include "platform/engine/Scene/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Graphic.h"

#include <cmath>

namespace ui {
namespace {

CanvasDrawer::Stats g_stats;

// Pending geometry of one texture and clip, flushed when either changes.
class Batcher {
public:
    // Drops leftover geometry without drawing it. The drawer is kept as a plain pointer, so it
    // must live until the last Flush of the frame.
    void Begin(render::FrameDrawer& drawer, int height) {
        drawer_ = &drawer;
        height_ = height;
        open_ = false;
        vertices_.clear();
        indices_.clear();
    }

    void Add(const UiMesh& mesh, const Canvas::Element& e) {
        // A graphic whose place is not a number (a broken value somewhere above it) is left out.
        for (int k = 0; k < 4; ++k)
            if (!std::isfinite(e.quad[k].x) || !std::isfinite(e.quad[k].y) || std::fabs(e.quad[k].x) > 1e7f ||
                std::fabs(e.quad[k].y) > 1e7f)
                return;
        SDL_Rect clip{};
        if (e.clipped) {
            // Rounds outwards so that partly covered pixels stay visible, and flips y. With height
            // 100, a clip from y 10.5 to 20.2 becomes rows 79 to 90, 11 pixels tall.
            const float x0 = std::floor(e.clip.x), x1 = std::ceil(e.clip.xMax());
            const float y0 = std::floor(static_cast<float>(height_) - e.clip.yMax());
            const float y1 = std::ceil(static_cast<float>(height_) - e.clip.y);
            clip = {static_cast<int>(std::fmax(x0, -1e6f)), static_cast<int>(std::fmax(y0, -1e6f)),
                    static_cast<int>(std::fmax(0.0f, std::fmin(x1 - x0, 1e6f))),
                    static_cast<int>(std::fmax(0.0f, std::fmin(y1 - y0, 1e6f)))};
            if (clip.w <= 0 || clip.h <= 0) return;  // clipped away
        }
        for (std::size_t r = 0; r < mesh.runs.size(); ++r) {
            const UiMesh::Run& run = mesh.runs[r];
            const int first = run.firstIndex;
            // A run ends where the next one starts, so runs must be stored in ascending firstIndex
            // order.
            const int last = r + 1 < mesh.runs.size() ? mesh.runs[r + 1].firstIndex : static_cast<int>(mesh.indices.size());
            if (last <= first) continue;
            // A run counts as opaque when it has no texture and its vertices keep full alpha after
            // the group alpha: a vertex alpha of 1 under a group at 0.5 already makes it blended.
            bool opaque = !run.texture;
            for (int i = first; opaque && i < last; ++i) {
                const int src = mesh.indices[static_cast<std::size_t>(i)];
                opaque = src >= 0 && src < static_cast<int>(mesh.vertices.size()) &&
                         mesh.vertices[static_cast<std::size_t>(src)].color.a * e.alpha >= 1.0f;
            }
            // This must come before the fields below are overwritten, because Flush draws the
            // pending geometry with the old texture, clip and opacity.
            if (open_ && (texture_ != run.texture || clipped_ != e.clipped || opaque_ != opaque ||
                          (e.clipped && (clip.x != clip_.x || clip.y != clip_.y || clip.w != clip_.w || clip.h != clip_.h))))
                Flush();
            open_ = true;
            opaque_ = opaque;
            texture_ = run.texture;
            clipped_ = e.clipped;
            clip_ = clip;
            // Rounding corners to whole pixels suits upright rectangles; on a rotated or skewed
            // one it would bend the edges.
            const bool snap = run.pixelSnap && e.world[0][1] == 0.0f && e.world[1][0] == 0.0f;
            // Vertices of this run only: the ones its triangles name.
            remap_.assign(mesh.vertices.size(), -1);
            for (int i = first; i < last; ++i) {
                const int src = mesh.indices[static_cast<std::size_t>(i)];
                if (src < 0 || src >= static_cast<int>(mesh.vertices.size())) continue;
                // The first use of a vertex appends it to the batch, and later uses take the same
                // index. With 8 vertices pending, a quad of 4 vertices and 6 indices adds vertices
                // 8 to 11 and six indices that name them.
                int& dst = remap_[static_cast<std::size_t>(src)];
                if (dst < 0) {
                    const UiVertex& v = mesh.vertices[static_cast<std::size_t>(src)];
                    const glm::vec4 p = e.world * glm::vec4(v.position, 0.0f, 1.0f);
                    render::Color c = v.color;
                    c.a *= e.alpha;
                    SDL_Vertex out;
                    // Canvas space has y up from the bottom, SDL has y down from the top: at
                    // height 1920, y 1900 becomes 20.
                    out.position = {p.x, static_cast<float>(height_) - p.y};
                    if (snap) out.position = {std::round(out.position.x), std::round(out.position.y)};
                    out.color = c.ToSDL();
                    out.tex_coord = {v.uv.x, v.uv.y};
                    dst = static_cast<int>(vertices_.size());
                    vertices_.push_back(out);
                }
                indices_.push_back(dst);
            }
        }
    }

    // Also resets the batch when there is nothing to draw, so calling it twice in a row is
    // harmless.
    void Flush() {
        if (open_ && !indices_.empty()) {
            drawer_->DrawScreenGeometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                       static_cast<int>(indices_.size()), clipped_ ? &clip_ : nullptr, opaque_);
            ++g_stats.drawCalls;
            g_stats.triangles += static_cast<int>(indices_.size() / 3);
        }
        vertices_.clear();
        indices_.clear();
        open_ = false;
    }

private:
    render::FrameDrawer* drawer_ = nullptr;
    int height_ = 0;
    bool open_ = false;
    // Shared ownership keeps the texture alive while geometry that needs it is pending.
    std::shared_ptr<render::Texture> texture_;
    bool clipped_ = false;
    bool opaque_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> remap_;
};

}  // namespace

void CanvasDrawer::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The height is read at each draw, so a changed screen size is picked up without installing
    // again.
    render::RenderSystem::overlays().Add(
        [](render::FrameDrawer& drawer) { DrawAll(drawer, engine::Application::screenHeight()); });
}

void CanvasDrawer::DrawAll(render::FrameDrawer& drawer, int outputHeight) {
    g_stats = {};
    static UiMesh mesh;
    static Batcher batcher;
    batcher.Begin(drawer, outputHeight);
    for (Canvas* canvas : Canvas::RootCanvases()) {
        // Forced here because elements() alone rebuilds at most once a frame and could miss later
        // moves.
        canvas->Rebuild();
        ++g_stats.canvases;
        for (const Canvas::Element& e : canvas->elements()) {
            // Written as a negated comparison so that an alpha that is not a number is skipped
            // too.
            if (!e.drawn || !(e.alpha > 0.0f)) continue;
            mesh.Clear();
            e.graphic->Populate(mesh, e.rect);
            if (mesh.indices.empty()) continue;
            // Counted before clipping, so a graphic that Add leaves out is still included.
            ++g_stats.graphics;
            batcher.Add(mesh, e);
        }
        // Ends the batch with the canvas, so nothing is left pending when DrawAll returns.
        batcher.Flush();
    }
}

const CanvasDrawer::Stats& CanvasDrawer::lastFrame() { return g_stats; }

}  // namespace ui
