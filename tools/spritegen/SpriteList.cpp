#include "tools/spritegen/SpriteList.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Signed distances in pixels (negative inside).
float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

float RoundRect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float qx = std::fabs(x - 0.5f * (x0 + x1)) - (0.5f * (x1 - x0) - radius);
    const float qy = std::fabs(y - 0.5f * (y0 + y1)) - (0.5f * (y1 - y0) - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A stroke of half-width `half` from (ax, ay) to (bx, by) with round ends.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float half) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - half;
}

struct Point {
    float x, y;
};

// Distance to a closed polygon, negative inside (even-odd rule).
float Polygon(float x, float y, const std::vector<Point>& pts) {
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point a = pts[j], b = pts[i];
        const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * ex) inside = !inside;
    }
    return inside ? -best : best;
}

// A five-pointed star with one point straight up.
std::vector<Point> Star(float cx, float cy, float outer, float inner) {
    std::vector<Point> pts;
    for (int k = 0; k < 10; ++k) {
        const float r = (k % 2 == 0) ? outer : inner;
        const float angle = -kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
        pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return pts;
}

const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Rgba kGoldDark{0.86f, 0.55f, 0.07f, 1.0f};
const Rgba kGold{1.0f, 0.80f, 0.20f, 1.0f};
const Rgba kGoldMid{0.93f, 0.64f, 0.11f, 1.0f};

void Panel(SpriteCanvas& c) {
    c.Fill([](float x, float y) { return RoundRect(x, y, 1, 1, 127, 127, 32); }, kWhite);
}

void Button(SpriteCanvas& c) {
    // A white face over a grey lip along the bottom, so a tinted button keeps a darker edge.
    c.Fill([](float x, float y) { return RoundRect(x, y, 1, 1, 159, 111, 40); }, {0.72f, 0.72f, 0.72f, 1.0f});
    c.Fill([](float x, float y) { return RoundRect(x, y, 1, 1, 159, 103, 40); }, kWhite);
}

void Badge(SpriteCanvas& c) {
    c.Fill([](float x, float y) { return Circle(x, y, 64, 64, 63); }, kWhite);
}

void Coin(SpriteCanvas& c) {
    c.Fill([](float x, float y) { return Circle(x, y, 64, 64, 62); }, kGoldDark);
    c.Fill([](float x, float y) { return Circle(x, y, 64, 64, 54); }, kGold);
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 44)) - 2.5f; }, kGoldMid);
    const std::vector<Point> star = Star(64, 66, 24, 11);
    c.Fill([&](float x, float y) { return Polygon(x, y, star) - 1.5f; }, kGoldMid);
    // A soft highlight on the upper left of the face.
    c.Shade(
        [](float x, float y) {
            const float face = std::clamp(0.5f - Circle(x, y, 64, 64, 54), 0.0f, 1.0f);
            const float ex = (x - 46) / 26, ey = (y - 38) / 15;
            const float r2 = ex * ex + ey * ey;
            return r2 < 1.0f ? face * 0.45f * (1.0f - r2) * (1.0f - r2) : 0.0f;
        },
        kWhite);
}

void StarSprite(SpriteCanvas& c) {
    // Rounded points: the polygon's distance minus a radius; a darker rim 4 pixels wide.
    const std::vector<Point> star = Star(64, 69, 56, 28);
    c.Fill([&](float x, float y) { return Polygon(x, y, star) - 4.0f; }, kGoldDark);
    c.Fill([&](float x, float y) { return Polygon(x, y, star) + 0.5f; }, kGold);
}

void Check(SpriteCanvas& c) {
    c.Fill(
        [](float x, float y) {
            return std::min(Capsule(x, y, 22, 50, 40, 68, 8), Capsule(x, y, 40, 68, 74, 30, 8));
        },
        kWhite);
}

void Close(SpriteCanvas& c) {
    c.Fill(
        [](float x, float y) {
            return std::min(Capsule(x, y, 28, 28, 68, 68, 8), Capsule(x, y, 68, 28, 28, 68, 8));
        },
        kWhite);
}

// A film frame with a play triangle: the mark of buttons that show a video first.
void Video(SpriteCanvas& c) {
    c.Fill([](float x, float y) { return std::fabs(RoundRect(x, y, 8, 18, 88, 78, 14)) - 5.0f; }, kWhite);
    const std::vector<Point> play = {{39, 33}, {39, 63}, {63, 48}};
    c.Fill([&](float x, float y) { return Polygon(x, y, play) - 2.0f; }, kWhite);
}

// A circular arrow turning clockwise round a dot, open at the top right where its head points: retry.
void Retry(SpriteCanvas& c) {
    c.Fill(
        [](float x, float y) {
            const float ring = std::fabs(Circle(x, y, 48, 50, 30)) - 7.0f;
            // The ring leaves a gap in the upper right quarter (angles -90 to -20 degrees).
            const float a = std::atan2(y - 50, x - 48) * 180.0f / kPi;
            return (a > -90.0f && a < -20.0f) ? 1e6f : ring;
        },
        kWhite);
    const std::vector<Point> head = {{46, 4}, {68, 20}, {46, 36}};
    c.Fill([&](float x, float y) { return Polygon(x, y, head) - 1.5f; }, kWhite);
    c.Fill([](float x, float y) { return Circle(x, y, 48, 50, 9); }, kWhite);
}

void SoftCircle(SpriteCanvas& c) {
    c.Shade(
        [](float x, float y) {
            const float t = std::hypot(x - 32, y - 32) / 31.5f;
            return t < 1.0f ? (1.0f - t * t) * (1.0f - t * t) : 0.0f;
        },
        kWhite);
}

// A pointing arrow, tip down at the bottom centre: white over a dark rim, so it reads on any
// cloth.
void Arrow(SpriteCanvas& c) {
    const std::vector<Point> arrow = {{48, 124}, {10, 80}, {34, 80}, {34, 6}, {62, 6}, {62, 80}, {86, 80}};
    c.Fill([&](float x, float y) { return Polygon(x, y, arrow) - 5.0f; }, {0.15f, 0.15f, 0.2f, 1.0f});
    c.Fill([&](float x, float y) { return Polygon(x, y, arrow) + 0.5f; }, kWhite);
}

// A twisted thread: light and darker slanted bands that repeat along x, tinted by the thread
// colour.
void Thread(SpriteCanvas& c) {
    // A round band across the middle, open at both ends so it repeats along the line.
    c.Fill([](float, float y) { return std::fabs(y - 8.0f) - 5.0f; }, kWhite);
    c.Shade(
        [](float x, float y) {
            const float band = std::fmod(x + y * 0.75f, 16.0f);
            return band < 6.0f && std::fabs(y - 8.0f) < 5.0f ? 0.35f : 0.0f;
        },
        {0.0f, 0.0f, 0.0f, 1.0f});
}

// --- The colour pictures of the dot-to-dot levels ---------------------------------------------
// Drawn in the level's world units: the picture is centred on the world origin, kPictureUnit
// pixels a unit, y up, so the outlines below are the dots of the level templates.
constexpr int kPictureSize = 384;
constexpr float kPictureUnit = 32.0f;

Point World(float x, float y) {
    return {kPictureSize * 0.5f + x * kPictureUnit, kPictureSize * 0.5f - y * kPictureUnit};
}

std::vector<Point> WorldPolygon(std::initializer_list<Point> world) {
    std::vector<Point> pts;
    for (const Point& p : world) pts.push_back(World(p.x, p.y));
    return pts;
}

// The star of StarChain1: five points of radius 5.5, inner corners at 2.3, one point up.
std::vector<Point> PictureStarOutline() {
    std::vector<Point> pts;
    for (int k = 0; k < 10; ++k) {
        const float r = (k % 2 == 0) ? 5.5f : 2.3f;
        const float a = kPi / 2.0f - static_cast<float>(k) * kPi / 5.0f;
        pts.push_back(World(r * std::cos(a), r * std::sin(a)));
    }
    return pts;
}

void PictureStar(SpriteCanvas& c) {
    const std::vector<Point> star = PictureStarOutline();
    c.Fill([&](float x, float y) { return Polygon(x, y, star) - 3.0f; }, kGoldDark);
    c.Fill([&](float x, float y) { return Polygon(x, y, star) + 3.0f; }, kGold);
    // A lighter face on the upper left half of each point and a smiling face.
    const Point centre = World(0.0f, 0.0f);
    c.Shade(
        [&](float x, float y) {
            const float inside = std::clamp(-Polygon(x, y, star) - 6.0f, 0.0f, 1.0f);
            return (x - centre.x) + (y - centre.y) < 0.0f ? 0.35f * inside : 0.0f;
        },
        kWhite);
    const Rgba eye{0.35f, 0.2f, 0.05f, 1.0f};
    const Point l = World(-0.8f, 0.5f), r = World(0.8f, 0.5f);
    c.Fill([&](float x, float y) { return Circle(x, y, l.x, l.y, 7.0f); }, eye);
    c.Fill([&](float x, float y) { return Circle(x, y, r.x, r.y, 7.0f); }, eye);
    const Point m = World(0.0f, -0.2f);
    c.Fill(
        [&](float x, float y) {
            const float ring = std::fabs(Circle(x, y, m.x, m.y - 14.0f, 26.0f)) - 3.5f;
            return y > m.y ? ring : 1e6f;
        },
        eye);
}

// The house of StarChain2: walls from (-4, -5) to (4, 1), a roof up to (0, 5) with a chimney
// on its right slope.
void PictureHouse(SpriteCanvas& c) {
    const Rgba rim{0.30f, 0.18f, 0.10f, 1.0f};
    const auto walls = WorldPolygon({{-4.0f, -5.0f}, {4.0f, -5.0f}, {4.0f, 1.0f}, {-4.0f, 1.0f}});
    const auto roof = WorldPolygon({{-4.0f, 1.0f}, {4.0f, 1.0f}, {0.0f, 5.0f}});
    const auto chimney = WorldPolygon({{1.5f, 2.0f}, {2.5f, 2.0f}, {2.5f, 4.5f}, {1.5f, 4.5f}});
    c.Fill([&](float x, float y) { return Polygon(x, y, chimney) - 3.0f; }, rim);
    c.Fill([&](float x, float y) { return Polygon(x, y, chimney) + 3.0f; }, {0.62f, 0.32f, 0.25f, 1.0f});
    c.Fill([&](float x, float y) { return Polygon(x, y, walls) - 3.0f; }, rim);
    c.Fill([&](float x, float y) { return Polygon(x, y, walls) + 3.0f; }, {0.98f, 0.89f, 0.68f, 1.0f});
    c.Fill([&](float x, float y) { return Polygon(x, y, roof) - 3.0f; }, rim);
    c.Fill([&](float x, float y) { return Polygon(x, y, roof) + 3.0f; }, {0.86f, 0.22f, 0.20f, 1.0f});
    // The door and two windows with their crosses.
    const Point d0 = World(-1.0f, -5.0f), d1 = World(1.0f, -1.6f);
    c.Fill([&](float x, float y) { return RoundRect(x, y, d0.x, d1.y, d1.x, d0.y, 6.0f); }, {0.55f, 0.33f, 0.16f, 1.0f});
    const Point knob = World(0.6f, -3.4f);
    c.Fill([&](float x, float y) { return Circle(x, y, knob.x, knob.y, 3.5f); }, kGold);
    for (float wx : {-2.6f, 2.6f}) {
        const Point w0 = World(wx - 0.9f, -2.6f), w1 = World(wx + 0.9f, -0.8f);
        const Point mid = World(wx, -1.7f);
        c.Fill([&](float x, float y) { return RoundRect(x, y, w0.x, w1.y, w1.x, w0.y, 4.0f) - 3.0f; }, rim);
        c.Fill([&](float x, float y) { return RoundRect(x, y, w0.x, w1.y, w1.x, w0.y, 4.0f); }, {0.55f, 0.82f, 0.98f, 1.0f});
        c.Fill(
            [&](float x, float y) {
                return std::min(Capsule(x, y, mid.x, w1.y, mid.x, w0.y, 2.0f), Capsule(x, y, w0.x, mid.y, w1.x, mid.y, 2.0f));
            },
            rim);
    }
}

// The heart of StarChain3: the curve (16 sin^3 t, 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t)
// scaled by 0.33, which puts its upper cusp at (0, 1.65) and its point at (0, -5.61).
std::vector<Point> PictureHeartOutline() {
    std::vector<Point> pts;
    for (int k = 0; k < 96; ++k) {
        const float t = 2.0f * kPi * static_cast<float>(k) / 96.0f;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        pts.push_back(World(0.33f * x, 0.33f * y));
    }
    return pts;
}

void PictureHeart(SpriteCanvas& c) {
    const std::vector<Point> heart = PictureHeartOutline();
    c.Fill([&](float x, float y) { return Polygon(x, y, heart) - 3.0f; }, {0.55f, 0.05f, 0.15f, 1.0f});
    c.Fill([&](float x, float y) { return Polygon(x, y, heart) + 3.0f; }, {0.92f, 0.16f, 0.30f, 1.0f});
    // A soft shine on the upper left lobe.
    const Point shine = World(-2.6f, 1.6f);
    c.Shade(
        [&](float x, float y) {
            const float ex = (x - shine.x) / 34.0f, ey = (y - shine.y) / 22.0f;
            const float r2 = ex * ex + ey * ey;
            return r2 < 1.0f ? 0.55f * (1.0f - r2) * (1.0f - r2) : 0.0f;
        },
        kWhite);
}

// --- Shop icons ---

const Rgba kWood{0.72f, 0.47f, 0.26f, 1.0f};
const Rgba kWoodDark{0.50f, 0.31f, 0.16f, 1.0f};
const Rgba kOutline{0.22f, 0.16f, 0.18f, 1.0f};

// A thread spool: wooden flanges above and below a body wound with thread of colour `a`;
// with a distinct `b` the winding is striped (a textured thread).
void Spool(SpriteCanvas& c, Rgba a, Rgba b) {
    auto flange = [](float top) {
        return [top](float x, float y) { return RoundRect(x, y, 14, top, 114, top + 18, 9); };
    };
    auto body = [](float x, float y) { return RoundRect(x, y, 26, 26, 102, 102, 6); };
    c.Fill([&](float x, float y) { return body(x, y) - 3.0f; }, kOutline);
    c.Fill(body, a);
    c.Shade(
        [&](float x, float y) {
            if (body(x, y) > 0.0f) return 0.0f;
            const float band = std::fmod(x * 0.5f + y + 200.0f, 14.0f);
            return band < 7.0f ? 1.0f : 0.0f;
        },
        b);
    // Thin winding lines and a highlight along the left.
    c.Shade(
        [&](float x, float y) {
            if (body(x, y) > 0.0f) return 0.0f;
            return std::fmod(y + x * 0.12f, 7.0f) < 1.2f ? 0.22f : 0.0f;
        },
        {0.0f, 0.0f, 0.0f, 1.0f});
    c.Shade([&](float x, float y) { return body(x, y) < 0.0f && x > 34 && x < 44 ? 0.3f : 0.0f; }, kWhite);
    for (const float top : {8.0f, 102.0f}) {
        c.Fill([&](float x, float y) { return flange(top)(x, y) - 3.0f; }, kOutline);
        c.Fill(flange(top), kWood);
        c.Fill([&](float x, float y) { return RoundRect(x, y, 18, top + 12, 110, top + 18, 6); }, kWoodDark);
    }
}

// An open hand, palm towards the viewer, fingers up, in colour `skin` with a cuff `cuff`.
void Hand(SpriteCanvas& c, Rgba skin, Rgba cuff) {
    auto shape = [](float x, float y) {
        float d = RoundRect(x, y, 34, 50, 94, 104, 18);
        d = std::min(d, Capsule(x, y, 44, 56, 42, 22, 8.5f));
        d = std::min(d, Capsule(x, y, 59, 52, 59, 12, 8.5f));
        d = std::min(d, Capsule(x, y, 74, 52, 76, 16, 8.5f));
        d = std::min(d, Capsule(x, y, 88, 60, 92, 32, 7.5f));
        d = std::min(d, Capsule(x, y, 40, 84, 18, 60, 9.0f));
        return d;
    };
    c.Fill([&](float x, float y) { return shape(x, y) - 3.5f; }, kOutline);
    c.Fill(shape, skin);
    // Palm lines.
    c.Fill([](float x, float y) { return Capsule(x, y, 50, 78, 80, 72, 1.6f); },
           {skin.r * 0.8f, skin.g * 0.75f, skin.b * 0.75f, 1.0f});
    auto cuffShape = [](float x, float y) { return RoundRect(x, y, 32, 100, 96, 124, 6); };
    c.Fill([&](float x, float y) { return cuffShape(x, y) - 3.0f; }, kOutline);
    c.Fill(cuffShape, cuff);
}

// `count` light bulbs side by side (a hint pack), lit yellow over a grey screw base.
void Bulbs(SpriteCanvas& c, int count) {
    // Neighbouring bulbs overlap, so the picture is never empty at its centre.
    const float step = count == 1 ? 0.0f : (count == 2 ? 44.0f : 72.0f / static_cast<float>(count - 1));
    const float radius = count == 1 ? 40.0f : count == 2 ? 30.0f : 25.0f;
    for (int k = 0; k < count; ++k) {
        const float cx = count == 1 ? 64.0f : 64.0f + step * (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1));
        const float cy = count == 3 && k == 1 ? 46.0f : 54.0f;
        auto glass = [=](float x, float y) { return Circle(x, y, cx, cy, radius); };
        auto base = [=](float x, float y) {
            return RoundRect(x, y, cx - radius * 0.45f, cy + radius * 0.8f, cx + radius * 0.45f, cy + radius * 1.45f, 4);
        };
        c.Fill([&](float x, float y) { return std::min(glass(x, y), base(x, y)) - 3.0f; }, kOutline);
        c.Fill(base, {0.62f, 0.64f, 0.68f, 1.0f});
        c.Fill(glass, {1.0f, 0.88f, 0.30f, 1.0f});
        c.Fill([=](float x, float y) { return Circle(x, y, cx - radius * 0.35f, cy - radius * 0.35f, radius * 0.22f); },
               {1.0f, 0.98f, 0.85f, 1.0f});
    }
}


// ---- the toys closet

void StarSlot(SpriteCanvas& c) {
    // The place of a star not yet earned: a soft grey star with a lighter inside.
    const std::vector<Point> star = Star(64, 69, 56, 28);
    c.Fill([&](float x, float y) { return Polygon(x, y, star) - 4.0f; }, {0.45f, 0.42f, 0.48f, 0.9f});
    c.Fill([&](float x, float y) { return Polygon(x, y, star) + 4.0f; }, {0.68f, 0.65f, 0.72f, 0.9f});
}

void QuestionMark(SpriteCanvas& c) {
    // A round-capped hook over a dot, white for tinting.
    c.Fill(
        [](float x, float y) {
            const float ring = std::fabs(Circle(x, y, 48, 42, 24)) - 10.0f;
            // Only the ring's upper half and its right side down to the stem.
            const float keep = (y < 46 || x > 48) ? ring : 1e30f;
            const float stem = Capsule(x, y, 60, 62, 48, 78, 10);
            return std::min(keep, stem);
        },
        kWhite);
    c.Fill([](float x, float y) { return Circle(x, y, 48, 106, 11); }, kWhite);
}

void Padlock(SpriteCanvas& c) {
    // A grey shackle over a golden body with a dark keyhole.
    c.Fill([](float x, float y) { return y < 64 ? std::fabs(Circle(x, y, 48, 50, 24)) - 7.0f : 1e30f; },
           {0.55f, 0.58f, 0.64f, 1.0f});
    c.Fill([](float x, float y) { return std::min(Capsule(x, y, 24, 50, 24, 66, 7), Capsule(x, y, 72, 50, 72, 66, 7)); },
           {0.55f, 0.58f, 0.64f, 1.0f});
    c.Fill([](float x, float y) { return RoundRect(x, y, 10, 62, 86, 124, 12); }, kGoldDark);
    c.Fill([](float x, float y) { return RoundRect(x, y, 14, 66, 82, 120, 9); }, kGold);
    c.Fill([](float x, float y) { return std::min(Circle(x, y, 48, 86, 8), Capsule(x, y, 48, 88, 48, 104, 4)); },
           {0.30f, 0.20f, 0.10f, 1.0f});
}

void GiftBox(SpriteCanvas& c) {
    // A red box with a lid, a yellow ribbon both ways and a bow.
    const Rgba red{0.86f, 0.20f, 0.26f, 1.0f};
    const Rgba redDark{0.62f, 0.10f, 0.16f, 1.0f};
    const Rgba ribbon{1.0f, 0.84f, 0.26f, 1.0f};
    c.Fill([](float x, float y) { return std::min(Circle(x, y, 46, 26, 16), Circle(x, y, 82, 26, 16)) - 3.0f; }, kGoldDark);
    c.Fill([](float x, float y) { return std::min(Circle(x, y, 46, 26, 14), Circle(x, y, 82, 26, 14)); }, ribbon);
    c.Fill([](float x, float y) { return RoundRect(x, y, 14, 56, 114, 124, 6); }, redDark);
    c.Fill([](float x, float y) { return RoundRect(x, y, 18, 58, 110, 120, 5); }, red);
    c.Fill([](float x, float y) { return RoundRect(x, y, 6, 38, 122, 62, 6); }, redDark);
    c.Fill([](float x, float y) { return RoundRect(x, y, 9, 40, 119, 59, 5); }, red);
    c.Fill([](float x, float y) { return RoundRect(x, y, 54, 38, 74, 124, 2); }, ribbon);
}

void PlayMarker(SpriteCanvas& c) {
    // A green disc with a white play triangle.
    c.Fill([](float x, float y) { return Circle(x, y, 48, 48, 46); }, {0.16f, 0.55f, 0.24f, 1.0f});
    c.Fill([](float x, float y) { return Circle(x, y, 48, 48, 42); }, {0.30f, 0.78f, 0.36f, 1.0f});
    const std::vector<Point> play = {{38, 28}, {70, 48}, {38, 68}};
    c.Fill([&](float x, float y) { return Polygon(x, y, play) - 3.0f; }, kWhite);
}

void Shelf(SpriteCanvas& c) {
    // A wooden plank seen from the front: a lighter top, grain lines and a dark lip.
    c.Fill([](float x, float y) { return RoundRect(x, y, 1, 1, 511, 63, 8); }, {0.42f, 0.25f, 0.13f, 1.0f});
    c.Fill([](float x, float y) { return RoundRect(x, y, 4, 4, 508, 52, 6); }, {0.72f, 0.50f, 0.30f, 1.0f});
    c.Fill([](float x, float y) { return RoundRect(x, y, 4, 4, 508, 16, 6); }, {0.84f, 0.64f, 0.42f, 1.0f});
    for (int k = 0; k < 4; ++k) {
        const float x0 = 40.0f + 120.0f * static_cast<float>(k), yy = 30.0f + 6.0f * static_cast<float>(k % 2);
        c.Fill([=](float x, float y) { return Capsule(x, y, x0, yy, x0 + 70.0f, yy + 2.0f, 1.5f); },
               {0.58f, 0.38f, 0.22f, 1.0f});
    }
}

}  // namespace

const std::vector<SpriteSpec>& AllSprites() {
    static const std::vector<SpriteSpec> sprites = {
        {"Panel", 128, 128, {40, 40, 40, 40}, "white rounded rectangle (corner radius 32) for windows and cells",
         Panel, kWhite},
        {"Button", 160, 112, {44, 44, 44, 52}, "white rounded button (radius 40) over an 8 px grey lip", Button,
         kWhite},
        {"Badge", 128, 128, {0, 0, 0, 0}, "white disc for round icons and badges", Badge, kWhite},
        {"Coin", 128, 128, {0, 0, 0, 0}, "gold coin with a rim, an inner ring, a star and a highlight", Coin,
         kGoldDark},
        {"Star", 128, 128, {0, 0, 0, 0}, "gold five-pointed star with rounded points and a darker rim", StarSprite,
         kGoldDark},
        {"Check", 96, 96, {0, 0, 0, 0}, "white check mark, 16 px round-capped strokes", Check, kWhite},
        {"Close", 96, 96, {0, 0, 0, 0}, "white cross, 16 px round-capped strokes", Close, kWhite},
        {"Video", 96, 96, {0, 0, 0, 0}, "white film frame with a play triangle, for buttons that show a video first", Video,
         kWhite},
        {"Retry", 96, 96, {0, 0, 0, 0}, "white circular arrow turning clockwise round a dot, its head at the top, for retry", Retry,
         kWhite},
        {"SoftCircle", 64, 64, {0, 0, 0, 0}, "white disc fading smoothly to transparent, for particles", SoftCircle,
         kWhite},
        {"Arrow", 96, 128, {0, 0, 0, 0}, "white arrow over a dark rim, tip down at the bottom centre (the tutorial's finger)",
         Arrow, kWhite},
        {"Thread", 64, 16, {0, 0, 0, 0}, "white round band with darker slanted stripes repeating along it (the thread), tinted",
         Thread, kWhite},
        {"StarChainStar", kPictureSize, kPictureSize, {0, 0, 0, 0},
         "colour picture of a dot-to-dot level: a smiling gold star (32 px a world unit, centred)", PictureStar, kGoldDark},
        {"StarChainHouse", kPictureSize, kPictureSize, {0, 0, 0, 0},
         "colour picture of a dot-to-dot level: a house with a red roof, a chimney, a door and two windows", PictureHouse,
         {0.30f, 0.18f, 0.10f, 1.0f}},
        {"StarChainHeart", kPictureSize, kPictureSize, {0, 0, 0, 0},
         "colour picture of a dot-to-dot level: a red heart with a shine", PictureHeart, {0.55f, 0.05f, 0.15f, 1.0f}},
        {"SpoolRed", 128, 128, {0, 0, 0, 0}, "thread spool wound with red thread (line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {0.88f, 0.22f, 0.26f, 1}, {0.88f, 0.22f, 0.26f, 1}); }, kOutline},
        {"SpoolBlue", 128, 128, {0, 0, 0, 0}, "thread spool wound with blue thread (line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {0.22f, 0.46f, 0.90f, 1}, {0.22f, 0.46f, 0.90f, 1}); }, kOutline},
        {"SpoolGreen", 128, 128, {0, 0, 0, 0}, "thread spool wound with green thread (line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {0.25f, 0.72f, 0.35f, 1}, {0.25f, 0.72f, 0.35f, 1}); }, kOutline},
        {"SpoolGold", 128, 128, {0, 0, 0, 0}, "thread spool wound with golden thread (line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {1.0f, 0.78f, 0.20f, 1}, {1.0f, 0.78f, 0.20f, 1}); }, kOutline},
        {"SpoolViolet", 128, 128, {0, 0, 0, 0}, "thread spool wound with violet thread (line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {0.60f, 0.34f, 0.82f, 1}, {0.60f, 0.34f, 0.82f, 1}); }, kOutline},
        {"SpoolCandy", 128, 128, {0, 0, 0, 0}, "thread spool wound with red and white striped thread (textured line skin icon)",
         [](SpriteCanvas& c) { Spool(c, {0.95f, 0.95f, 0.95f, 1}, {0.90f, 0.20f, 0.30f, 1}); }, kOutline},
        {"HandPeach", 128, 128, {0, 0, 0, 0}, "open hand in a light skin tone with a white cuff (hand skin icon)",
         [](SpriteCanvas& c) { Hand(c, {1.0f, 0.82f, 0.68f, 1}, {0.95f, 0.95f, 0.95f, 1}); }, kOutline},
        {"HandBrown", 128, 128, {0, 0, 0, 0}, "open hand in a dark skin tone with a white cuff (hand skin icon)",
         [](SpriteCanvas& c) { Hand(c, {0.62f, 0.42f, 0.28f, 1}, {0.95f, 0.95f, 0.95f, 1}); }, kOutline},
        {"HandGlove", 128, 128, {0, 0, 0, 0}, "open hand in a yellow rubber glove with a blue cuff (hand skin icon)",
         [](SpriteCanvas& c) { Hand(c, {1.0f, 0.86f, 0.25f, 1}, {0.30f, 0.50f, 0.90f, 1}); }, kOutline},
        {"HandRobot", 128, 128, {0, 0, 0, 0}, "open hand of grey metal with a red cuff (hand skin icon)",
         [](SpriteCanvas& c) { Hand(c, {0.72f, 0.76f, 0.82f, 1}, {0.88f, 0.25f, 0.25f, 1}); }, kOutline},
        {"HintPack1", 128, 128, {0, 0, 0, 0}, "one lit light bulb (the small hint pack)",
         [](SpriteCanvas& c) { Bulbs(c, 1); }, kOutline},
        {"HintPack2", 128, 128, {0, 0, 0, 0}, "two lit light bulbs (the middle hint pack)",
         [](SpriteCanvas& c) { Bulbs(c, 2); }, kOutline},
        {"HintPack3", 128, 128, {0, 0, 0, 0}, "three lit light bulbs (the large hint pack)",
         [](SpriteCanvas& c) { Bulbs(c, 3); }, kOutline},
        {"StarSlot", 128, 128, {0, 0, 0, 0}, "grey five-pointed star, the place of a closet star not yet earned",
         StarSlot, {0.45f, 0.42f, 0.48f, 1.0f}},
        {"QuestionMark", 96, 128, {0, 0, 0, 0}, "white question mark (a closet toy not played yet), tinted", QuestionMark,
         kWhite},
        {"Padlock", 96, 128, {0, 0, 0, 0}, "golden padlock with a grey shackle and a keyhole (a locked closet toy)",
         Padlock, kGoldDark},
        {"GiftBox", 128, 128, {0, 0, 0, 0}, "red gift box with a yellow ribbon and bow (a closet gift toy)", GiftBox,
         {0.62f, 0.10f, 0.16f, 1.0f}},
        {"PlayMarker", 96, 96, {0, 0, 0, 0}, "green disc with a white play triangle (the closet's play marker)",
         PlayMarker, {0.16f, 0.55f, 0.24f, 1.0f}},
        {"Shelf", 512, 64, {0, 0, 0, 0}, "wooden shelf plank seen from the front with a light top and a dark lip",
         Shelf, {0.42f, 0.25f, 0.13f, 1.0f}},
    };
    return sprites;
}

}  // namespace spritegen
