#pragma once
// A UI test that draws: a headless 540 x 960 target with the render system, so every engine
// step draws the canvases over a black world, and pixel reads in screen coordinates.
#include "tests/game_sewing/PixelProbe.h"
#include "tests/ui/UiFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

#include <memory>

namespace uitest {

class DrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        render::RenderTargetOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
    }
    void TearDown() override {
        system.reset();
        target.reset();
        UiTest::TearDown();
    }
    sewingtest::Rgb At(glm::vec2 screen) const {
        return sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(), target->lastFrameHeight(), screen);
    }
    // Pixels inside a screen rectangle whose colour is within `tolerance` of `want`.
    int CountNear(glm::vec2 lo, glm::vec2 hi, sewingtest::Rgb want, int tolerance) const {
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (sewingtest::Near(At({x + 0.5f, y + 0.5f}), want, tolerance)) ++n;
        return n;
    }
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

}  // namespace uitest
