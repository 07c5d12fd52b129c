// Every shipped regular and easier level, ended and swinging at its farthest turn either way, drawn headless: each
// patch of each cloth part (a belly, a muzzle, an eye: a piece nearer the camera than the
// part's cloth) shows whole in its own colour wherever nothing nearer lies over it, and the
// seams show cloth, not the background, between the holes that were sewn together.
#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Shapes/ClothShape.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Sewing::ShapePiece;

bool Inside(const ShapePiece& piece, glm::vec2 p, float grow) { return Sewing::ClothShape::PieceCovers(piece, p, -grow); }

// Points well inside a piece: its centre and a ring at 0.6 of the way to its outline; none for
// a piece too small to probe a few pixels in (an eye's glint).
std::vector<glm::vec2> Samples(const ShapePiece& piece) {
    constexpr float kSmallest = 0.15f;  // world units across the piece's narrowest way, halved
    std::vector<glm::vec2> out;
    if (piece.kind == "ellipse") {
        if (std::min(piece.radii.x, piece.radii.y) < kSmallest) return out;
        out.push_back(piece.center);
        for (int i = 0; i < 8; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
            out.push_back(piece.center + 0.6f * piece.radii * glm::vec2(std::cos(a), std::sin(a)));
        }
    } else if (piece.points.size() >= 3) {
        glm::vec2 c(0.0f);
        for (const auto& p : piece.points) c += p;
        c /= static_cast<float>(piece.points.size());
        for (const auto& p : piece.points)
            if (glm::distance(p, c) < kSmallest) return out;
        out.push_back(c);
        for (const auto& p : piece.points) out.push_back(c + 0.6f * (p - c));
    }
    return out;
}

class LevelSwingPicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.02f);
    }
    void TearDown() override {
        system.reset();
        eng.reset();
        target.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // Steps until the toy's turn about the vertical axis is within a degree of `degrees`.
    bool SwingTo(const engine::Transform& toy, float degrees) {
        for (int i = 0; i < 500; ++i) {
            eng->Step();
            const float y = std::remainder(toy.eulerAngles().y, 360.0f);
            if (std::fabs(y - degrees) < 1.0f) return true;
        }
        return false;
    }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

TEST_F(LevelSwingPicture, PatchesStayWholeAndSeamsClosedThroughTheSwing) {
    // The regular levels and the easier set.
    std::vector<std::string> levels = Sewing::LevelLinter::RegularLevels();
    ASSERT_GE(levels.size(), 12u);
    const auto easier = Sewing::LevelLinter::EasierLevels();
    ASSERT_GE(easier.size(), 4u);
    levels.insert(levels.end(), easier.begin(), easier.end());
    for (const std::string& name : levels) {
        SCOPED_TRACE(name);
        const std::string shortName = name.substr(name.rfind('/') + 1);
        system.reset();
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        render::RenderTargetOptions options;
        options.headless = true;
        target = render::RenderTarget::Create(options);
        ASSERT_TRUE(target);
        engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(root, nullptr);
        eng->Step();
        Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        ASSERT_TRUE(manager && manager->toy && manager->camera);
        manager->SkipLevel();  // the parts glide home, the toy is centred and swings
        const render::Camera& camera = *manager->camera;
        const Sewing::SewingToy& toy = *manager->toy;

        for (float degrees : {manager->rotationAngle, -manager->rotationAngle}) {
            SCOPED_TRACE(degrees);
            ASSERT_TRUE(SwingTo(toy.transform(), degrees));
            system = std::make_unique<render::RenderSystem>(*eng, *target);
            system->RenderFrame();
            const auto px = target->ReadPixels();
            if (const char* dir = std::getenv("SEWING_PICTURE_DIR"))
                target->WriteScreenshot(std::string(dir) + "/swing" + shortName + (degrees < 0 ? "a" : "b") + ".png");
            system.reset();
            auto pixel = [&](glm::vec3 world) {
                return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(camera.WorldToScreenPoint(world)));
            };

            std::vector<const Sewing::SewingCloth*> parts;
            for (const auto& part : toy.toyParts) parts.push_back(part.get());
            int probed = 0;
            for (const Sewing::SewingCloth* part : parts) {
                const auto* shape = part->GetComponent<Sewing::ClothShape>();
                ASSERT_NE(shape, nullptr);
                const auto& pieces = shape->pieces;
                float cloth = 0.0f;  // the part's cloth lies at its pieces' largest z
                for (std::size_t i = 0; i < pieces.size(); ++i) cloth = i == 0 ? pieces[i].z : std::max(cloth, pieces[i].z);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (!(pieces[i].z < cloth)) continue;  // the cloth itself
                    const sewingtest::Rgb want{static_cast<int>(std::lround(pieces[i].color.r * 255)),
                                               static_cast<int>(std::lround(pieces[i].color.g * 255)),
                                               static_cast<int>(std::lround(pieces[i].color.b * 255))};
                    for (glm::vec2 p : Samples(pieces[i])) {
                        // Skip points that a nearer piece of the part, or any other part, may cover.
                        bool covered = false;
                        for (std::size_t j = 0; j < pieces.size() && !covered; ++j)
                            covered = j != i && (pieces[j].z < pieces[i].z || (pieces[j].z == pieces[i].z && j > i)) &&
                                      Inside(pieces[j], p, 0.06f);
                        const glm::vec3 world = part->transform().TransformPoint({p.x, p.y, pieces[i].z});
                        for (const Sewing::SewingCloth* other : parts) {
                            if (other == part || covered) continue;
                            const glm::vec3 local = other->transform().InverseTransformPoint(world);
                            for (const auto& q : other->GetComponent<Sewing::ClothShape>()->pieces)
                                covered = covered || Inside(q, glm::vec2(local), 0.1f);
                        }
                        if (covered) continue;
                        ++probed;
                        const sewingtest::Rgb got = pixel(world);
                        EXPECT_TRUE(sewingtest::Near(got, want, 8))
                            << part->name() << " piece " << i << " at " << p.x << "," << p.y << ": " << got[0] << ","
                            << got[1] << "," << got[2] << " instead of " << want[0] << "," << want[1] << "," << want[2];
                    }
                }
            }
            EXPECT_GT(probed, 0);

            // Between a hole and its destination lies cloth, not the background.
            const render::Color bg = camera.backgroundColor;
            const sewingtest::Rgb background{static_cast<int>(std::lround(bg.r * 255)), static_cast<int>(std::lround(bg.g * 255)),
                                             static_cast<int>(std::lround(bg.b * 255))};
            for (const auto& ref : manager->holes) {
                const Sewing::SewingHole* hole = ref.get();
                const Sewing::SewingHole* destination = hole ? hole->destinationHole.get() : nullptr;
                if (!destination) continue;
                const glm::vec3 mid = 0.5f * (hole->transform().position() + destination->transform().position());
                EXPECT_FALSE(sewingtest::Near(pixel(mid), background, 8)) << "seam gap at " << hole->name();
            }
        }
    }
}

}  // namespace
