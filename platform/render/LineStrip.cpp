/*
 * Expands a polyline into triangles that face the camera. Build moves the points into eye space,
 * measures the length along them in world units and finds a sideways direction for each segment.
 * From these it makes one Station per point, with position, half-width offset, colour and texture
 * coordinate. Each pair of neighbouring stations becomes one quad or, when the texture repeats, is
 * cut into one quad per copy of it.
 */
#include "platform/render/LineStrip.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace render {

namespace {
constexpr float kMitreLimit = 4.0f;
constexpr int kMaxTilesPerSegment = 4096;

struct Station {
    glm::vec3 eye;
    glm::vec2 offset;  // half-width sideways vector in eye x/y
    Color color;
    float u;  // along the line: 0..1 when stretched, world length / tileLength when tiled
};

// The negated comparison sends a NaN length to the fallback as well as a tiny one, such as two
// normals cancelling where the line doubles back.
glm::vec2 SafeNormalize(glm::vec2 v, glm::vec2 fallback) {
    float len = glm::length(v);
    if (!(len > 1e-8f)) return fallback;
    return v / len;
}
}  // namespace

void LineStrip::Build(const std::vector<glm::vec3>& worldPoints, const LineStyle& style, const glm::mat4& view,
                      LineGeometry& out) {
    const std::size_t n = worldPoints.size();
    if (n < 2) return;

    std::vector<glm::vec3> eye(n);
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        eye[i] = glm::vec3(view * glm::vec4(worldPoints[i], 1.0f));
        if (i > 0) along[i] = along[i - 1] + glm::length(worldPoints[i] - worldPoints[i - 1]);
    }
    const float total = along[n - 1];
    // Fraction of the total length at point i. When the points all coincide the index is used
    // instead of dividing by zero, so three equal points get 0, 0.5 and 1.
    auto param = [&](std::size_t i) {
        return total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    };

    // Sideways direction of each segment in eye x/y; a segment seen end-on borrows its neighbour's.
    std::vector<glm::vec2> normal(n - 1);
    glm::vec2 last{0.0f, 1.0f};
    bool haveAny = false;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        glm::vec2 d = glm::vec2(eye[k + 1]) - glm::vec2(eye[k]);
        float len = glm::length(d);
        if (len > 1e-8f) {
            d /= len;
            last = {-d.y, d.x};
            // Earlier segments had no direction to borrow yet, so the first usable one is copied
            // back to them. If none is ever found, all keep (0, 1).
            if (!haveAny) {
                for (std::size_t j = 0; j < k; ++j) normal[j] = last;
                haveAny = true;
            }
        }
        normal[k] = last;
    }

    const bool tiledByLength = style.texture && style.textureMode == LineTextureMode::Tile && style.tileLength > 0.0f;
    const bool placed = style.textureScale != glm::vec2(1.0f, 1.0f) || style.textureOffset != glm::vec2(0.0f, 0.0f);
    // Coordinates that leave 0..1 along the line repeat the texture.
    const bool tiled = tiledByLength || (style.texture && placed);
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    const float uScale = finite(style.textureScale.x, 1.0f), uOffset = finite(style.textureOffset.x, 0.0f);
    // Across the line: one copy of the texture, shifted into 0..|scale|.
    float vBottom = finite(style.textureOffset.y, 0.0f);
    float vTop = vBottom + finite(style.textureScale.y, 1.0f);
    if (placed) {
        // Moves both ends by the same whole number of copies, so the lower one lands in 0..1:
        // offset 2.25 with scale 0.5 spans 2.25..2.75 and becomes 0.25..0.75. A negative scale
        // leaves vTop below vBottom, which flips the texture.
        const float base = std::floor(std::min(vBottom, vTop));
        vBottom = std::clamp(vBottom - base, 0.0f, 1.0f);
        vTop = std::clamp(vTop - base, 0.0f, 1.0f);
    } else {
        vBottom = 0.0f;
        vTop = 1.0f;
    }
    std::vector<Station> st(n);
    for (std::size_t i = 0; i < n; ++i) {
        float t = param(i);
        float halfWidth = 0.5f * style.widthCurve.Evaluate(t) * style.widthMultiplier;
        glm::vec2 dir;
        float scale = 1.0f;
        if (i == 0) {
            dir = normal[0];
        } else if (i == n - 1) {
            dir = normal[n - 2];
        } else {
            dir = SafeNormalize(normal[i - 1] + normal[i], normal[i]);
            float c = glm::dot(dir, normal[i]);
            // Dividing by the cosine of half the turn keeps the strip's width constant along both
            // segments. At a right angle c is about 0.707 and the scale 1.414; once c falls to
            // 0.25 the scale stays at 4.
            scale = c > 1.0f / kMitreLimit ? 1.0f / c : kMitreLimit;
        }
        st[i].eye = eye[i];
        st[i].offset = dir * (halfWidth * scale);
        st[i].color = style.colorGradient.Evaluate(t) * style.tint;
        st[i].u = (tiledByLength ? along[i] / style.tileLength : t) * uScale + uOffset;
    }

    auto emitQuad = [&](const Station& a, const Station& b, float ua, float ub) {
        // Rounding in the cuts may leave a coordinate a hair outside one copy of the texture.
        if (tiled) {
            ua = std::clamp(ua, 0.0f, 1.0f);
            ub = std::clamp(ub, 0.0f, 1.0f);
        }
        // Quads share no vertices, because neighbours can need different coordinates at the same
        // place: 1 at the end of one texture copy, 0 at the start of the next.
        int base = static_cast<int>(out.eye.size());
        out.eye.push_back(a.eye + glm::vec3(a.offset, 0.0f));
        out.eye.push_back(a.eye - glm::vec3(a.offset, 0.0f));
        out.eye.push_back(b.eye + glm::vec3(b.offset, 0.0f));
        out.eye.push_back(b.eye - glm::vec3(b.offset, 0.0f));
        out.colors.insert(out.colors.end(), {a.color, a.color, b.color, b.color});
        out.uv.insert(out.uv.end(), {{ua, vTop}, {ua, vBottom}, {ub, vTop}, {ub, vBottom}});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    };
    auto lerp = [](const Station& a, const Station& b, float f) {
        Station s;
        s.eye = a.eye + (b.eye - a.eye) * f;
        s.offset = a.offset + (b.offset - a.offset) * f;
        s.color = Color::Lerp(a.color, b.color, f);
        s.u = a.u + (b.u - a.u) * f;
        return s;
    };

    for (std::size_t k = 0; k + 1 < n; ++k) {
        const Station& a = st[k];
        const Station& b = st[k + 1];
        if (!tiled) {
            emitQuad(a, b, a.u, b.u);
            continue;
        }
        // Cut the segment where the repeat count changes so each piece maps into one copy
        // of the texture (SDL clamps coordinates outside 0..1).
        float span = b.u - a.u;
        // The cuts below divide by span and step from a.u, so these cases get a single quad with
        // one constant u instead.
        if (span == 0.0f || !std::isfinite(span) || !std::isfinite(a.u)) {
            float frac = std::isfinite(a.u) ? a.u - std::floor(a.u) : 0.0f;
            emitQuad(a, b, frac, frac);
            continue;
        }
        Station from = a;
        if (span < 0.0f) {
            // Running backwards through the texture (a negative scale): the same cuts, downwards.
            float tileTop = std::ceil(a.u);
            for (int guard = 0; guard < kMaxTilesPerSegment; ++guard) {
                float boundary = tileTop - 1.0f;
                if (boundary <= b.u) {
                    emitQuad(from, b, from.u - boundary, b.u - boundary);
                    break;
                }
                Station cut = lerp(a, b, (boundary - a.u) / span);
                emitQuad(from, cut, from.u - boundary, 0.0f);
                from = cut;
                tileTop = boundary;
            }
            continue;
        }
        // For u from 0.5 to 2.25 the pieces are 0.5 to 1, 0 to 1 and 0 to 0.25. The guard bounds
        // the number of quads for a huge span.
        float tileStart = std::floor(a.u);
        for (int guard = 0; guard < kMaxTilesPerSegment; ++guard) {
            float boundary = tileStart + 1.0f;
            if (boundary >= b.u) {
                emitQuad(from, b, from.u - tileStart, b.u - tileStart);
                break;
            }
            Station cut = lerp(a, b, (boundary - a.u) / span);
            emitQuad(from, cut, from.u - tileStart, 1.0f);
            from = cut;
            tileStart = boundary;
        }
    }
}

}  // namespace render
