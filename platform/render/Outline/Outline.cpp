/*
 * Finds the outer edge of each target's mesh and draws it as lines. Silhouette takes the edges
 * used by a single triangle, cuts them into short pieces, drops the pieces covered by another
 * triangle and chains the rest into polylines. SilhouetteOf caches those lines in mesh space, and
 * Collect applies each target's current matrix to them, so moving a target needs no new
 * silhouette. End points are matched through KeyOf instead of by comparing floats.
 */
#include "platform/render/Outline/Outline.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline/OutlineEffect.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace render {

namespace {
// Positions closer than this (in mesh units) are one point of the outline.
constexpr float kWeld = 1e-4f;

using Key = std::pair<std::int64_t, std::int64_t>;

// Rounds a point to whole multiples of kWeld, giving integers that order and compare exactly as
// map keys: x of 0.5 and 0.50003 both become 5000.
Key KeyOf(glm::vec2 p) {
    return {static_cast<std::int64_t>(std::llround(static_cast<double>(p.x) / kWeld)),
            static_cast<std::int64_t>(std::llround(static_cast<double>(p.y) / kWeld))};
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Strictly inside the triangle, by more than `margin` from each edge.
bool StrictlyInside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float margin) {
    // The sign of the area tells the winding, and s cancels it, so points inside have positive
    // distances for either winding. Dividing by the edge's length turns the cross product into a
    // distance that can be compared with margin.
    const float area = Cross(b - a, c - a);
    if (std::fabs(area) < 1e-12f) return false;
    const float s = area > 0.0f ? 1.0f : -1.0f;
    auto edge = [&](glm::vec2 u, glm::vec2 v) {
        const float len = glm::length(v - u);
        return len > 0.0f ? s * Cross(v - u, p - u) / len : -1.0f;
    };
    return edge(a, b) > margin && edge(b, c) > margin && edge(c, a) > margin;
}
}  // namespace

std::vector<std::vector<glm::vec2>> Outline::Silhouette(const Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    struct Tri {
        glm::vec2 a, b, c;
    };
    std::vector<Tri> tris;
    // For each undirected edge, how many triangles use it and its two end points.
    std::map<std::pair<Key, Key>, std::pair<int, std::pair<glm::vec2, glm::vec2>>> edges;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<std::size_t>(std::max({i0, i1, i2})) >= n) continue;
        const glm::vec2 p[3] = {glm::vec2(mesh.vertices[static_cast<std::size_t>(i0)]),
                                glm::vec2(mesh.vertices[static_cast<std::size_t>(i1)]),
                                glm::vec2(mesh.vertices[static_cast<std::size_t>(i2)])};
        // A triangle with no area in x/y covers nothing, and its edges would upset the counts of
        // its neighbours' edges.
        if (std::fabs(Cross(p[1] - p[0], p[2] - p[0])) < 1e-12f) continue;
        tris.push_back({p[0], p[1], p[2]});
        for (int e = 0; e < 3; ++e) {
            glm::vec2 u = p[e], v = p[(e + 1) % 3];
            Key ku = KeyOf(u), kv = KeyOf(v);
            // Orders the ends so that an edge walked from a to b by one triangle and from b to a
            // by its neighbour is counted as one edge.
            if (kv < ku) {
                std::swap(ku, kv);
                std::swap(u, v);
            }
            auto& entry = edges[{ku, kv}];
            ++entry.first;
            entry.second = {u, v};
            lo = glm::min(lo, glm::min(u, v));
            hi = glm::max(hi, glm::max(u, v));
        }
    }
    if (tris.empty()) return {};
    // Edges of one triangle only are the edges of each piece; the parts of them that lie
    // inside another triangle are inside the union and are dropped.
    const float size = std::max(hi.x - lo.x, hi.y - lo.y);
    // Coverage is tested once per piece, at its midpoint, so the step sets how closely the outline
    // follows the place where another triangle begins to cover an edge. A mesh 9.6 units across
    // gets pieces of at most 0.1.
    const float step = std::max(size / 96.0f, 1e-3f);
    const float margin = size * 1e-4f;
    std::vector<std::pair<glm::vec2, glm::vec2>> kept;
    for (const auto& [key, entry] : edges) {
        if (entry.first != 1) continue;
        const auto [u, v] = entry.second;
        const int pieces = std::clamp(static_cast<int>(std::ceil(glm::length(v - u) / step)), 1, 4096);
        for (int k = 0; k < pieces; ++k) {
            const glm::vec2 a = u + (v - u) * (static_cast<float>(k) / static_cast<float>(pieces));
            const glm::vec2 b = u + (v - u) * (static_cast<float>(k + 1) / static_cast<float>(pieces));
            const glm::vec2 mid = 0.5f * (a + b);
            // The edge's own triangle is tested too, but the midpoint lies on its border, at a
            // distance of about 0. That is not above margin, so an edge does not hide itself.
            const bool covered = std::any_of(tris.begin(), tris.end(), [&](const Tri& t) {
                return StrictlyInside(mid, t.a, t.b, t.c, margin);
            });
            if (!covered) kept.emplace_back(a, b);
        }
    }
    // Chain the kept pieces into polylines through shared end points.
    std::multimap<Key, std::size_t> byEnd;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        byEnd.emplace(KeyOf(kept[i].first), i);
        byEnd.emplace(KeyOf(kept[i].second), i);
    }
    std::vector<bool> used(kept.size(), false);
    auto takeNext = [&](glm::vec2 at) -> std::optional<glm::vec2> {
        auto [first, last] = byEnd.equal_range(KeyOf(at));
        for (auto it = first; it != last; ++it) {
            const std::size_t i = it->second;
            if (used[i]) continue;
            used[i] = true;
            // A piece may be stored in either direction, so the end that does not match is the
            // next point.
            return KeyOf(kept[i].first) == KeyOf(at) ? kept[i].second : kept[i].first;
        }
        return std::nullopt;
    };
    std::vector<std::vector<glm::vec2>> lines;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        std::vector<glm::vec2> line{kept[i].first, kept[i].second};
        while (auto next = takeNext(line.back())) line.push_back(*next);
        // Grow the other way too, for a chain that was entered in its middle.
        std::vector<glm::vec2> before;
        while (auto prev = takeNext(before.empty() ? line.front() : before.back())) before.push_back(*prev);
        // The points in before run outwards from the line's start, so they go in reversed.
        if (!before.empty()) line.insert(line.begin(), before.rbegin(), before.rend());
        lines.push_back(std::move(line));
    }
    return lines;
}

// The returned reference points into cache_ and holds only until a later call adds or erases
// entries. Collect finishes with one target's lines before it asks for the next.
const std::vector<std::vector<glm::vec2>>& Outline::SilhouetteOf(const std::shared_ptr<Mesh>& mesh) const {
    for (Cached& c : cache_) {
        // The counts are compared as well, so a mesh that gained or lost vertices or triangles is
        // traced again.
        if (c.mesh.lock() == mesh && c.vertices == mesh->vertices.size() && c.triangles == mesh->triangles.size()) {
            return c.lines;
        }
    }
    // Drop entries of meshes that are gone or changed.
    std::erase_if(cache_, [&](const Cached& c) { return c.mesh.expired() || c.mesh.lock() == mesh; });
    cache_.push_back({mesh, mesh->vertices.size(), mesh->triangles.size(), Silhouette(*mesh)});
    return cache_.back().lines;
}

void Outline::Collect(DrawList& list) const {
    if (!OutlineEffect::active() || !(width > 0.0f) || color.a <= 0.0f) return;
    LineStyle style;
    style.widthMultiplier = width;
    style.tint = color;
    for (const auto& ref : targets) {
        const auto* target = dynamic_cast<const MeshRenderer*>(ref.get());
        if (!target || !target->mesh || !target->isActiveAndEnabled()) continue;
        const glm::mat4 model = target->transform().localToWorldMatrix();
        for (const auto& line : SilhouetteOf(target->mesh)) {
            std::vector<glm::vec3> world;
            world.reserve(line.size());
            // Silhouette points have only x and y, so they are placed at local z = 0 whatever the
            // depth of the vertices they came from.
            for (const glm::vec2& p : line) world.emplace_back(model * glm::vec4(p, 0.0f, 1.0f));
            list.AddLine(std::move(world), style, sortingOrder);
        }
    }
}

Bounds Outline::bounds() const {
    bool any = false;
    Bounds b;
    for (const auto& ref : targets) {
        const Renderer* target = ref.get();
        if (!target) continue;
        // The first target replaces the default box instead of being merged with it, so that box
        // does not stretch the result. Targets that Collect would skip still count here.
        if (!any) {
            b = target->bounds();
            any = true;
        } else {
            b.Encapsulate(target->bounds());
        }
    }
    if (!any) return Renderer::bounds();
    b.Expand(width);
    return b;
}

}  // namespace render
