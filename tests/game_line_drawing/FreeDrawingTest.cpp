// The free-drawing tool driven through the engine's pointer input as a finger or a mouse
// draws: a line that follows the finger keeps the newest 10 units of a long stroke; three
// strokes leave one finished line and one line ready; the drawing frame starts strokes only on
// its pad, clamps them to the pad's edge, maps the pad proportionally onto the painting area,
// never finishes the ready line on a stray release, and pulses until it is gone; the interface
// camera reaches the canvas, and the tool's statics read empty once their objects are gone.
#include "game/Line/Drawing/DrawingFrame.h"
#include "game/Line/Drawing/DrawingRegistration.h"
#include "game/Line/Drawing/LinePainterSpawner.h"
#include "game/Line/Drawing/UICamera.h"
#include "game/Line/Drawing/UICameraSetter.h"
#include "game/Line/LineConfig.h"
#include "game/Line/LinePainter.h"
#include "game/Line/LinePainterRenderer.h"
#include "game/Line/LinePainterSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Events/EventSystem.h"
#include "tests/support/ErrorLog.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::TouchPhase;
using Line::LinePainter;

// Builds a whole drawing scene in code and drives it with pointer events that engine steps play
// out. On the pad, a screen point becomes a share of the pad, then a pixel in the painting area,
// then a world point where the line's transform serves as the pen; with direct drawing the
// finger's screen point goes to the plane without the pad. A finished stroke turns the active line
// into prevLine, and the spawner makes another. A line exists only after the first steps, so tests
// usually call Begin before asking for one.
constexpr int kFinger = 0;
// Fingers count up from 0, so a negative id can't be taken for one of them.
constexpr int kMouse = -1;

// The type names are looked up in the registry, so registration must come before a line is made
// from this. A segment of 0.25 unit is 24 pixels on the test screen, or three frames of a stroke
// at 8 pixels a frame.
constexpr const char* kLineTemplate = R"({
  "name": "Line",
  "components": [
    {"type": "Line.LinePainter"},
    {"type": "Line.LinePainterSpine", "fields": {"maxLength": 10.0, "segmentLength": 0.25}},
    {"type": "Line.LinePainterRenderer"}
  ]
})";

class FreeDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        // A fixed portrait screen lets the tests use plain pixel numbers whatever machine they run
        // on.
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 1080;
            s.height = 1920;
            s.safeArea = {0, 0, 1080, 1920};
            return s;
        });
        eng = std::make_unique<engine::Engine>();
        // The tween manager is shared by the whole process while each test has its own engine, so
        // it is attached anew; otherwise the pulse would not advance with these steps.
        tween::TweenManager::Instance().AttachTo(*eng);
        Line::RegisterLineDrawingTypes(reflect::Registry::Default());

        config = &engine::SceneObject::Create("LineConfig").AddComponent<Line::LineConfig>();
        // The drawing plane seen from z -10: 20 units tall, 96 pixels a unit.
        auto& worldObject = engine::SceneObject::Create("WorldCamera");
        worldObject.transform().SetPosition({0, 0, -10});
        worldCamera = &worldObject.AddComponent<render::Camera>();
        worldCamera->orthographic = true;
        // This is half the height: 1920 pixels over 2 * 10 units gives the 96. The width is then
        // 1080 / 96 = 11.25 units, so x stays on screen up to about 5.6 either side.
        worldCamera->orthographicSize = 10.0f;
        auto& uiObject = engine::SceneObject::Create("UICamera");
        uiCamera = &uiObject.AddComponent<render::Camera>();
        uiObject.AddComponent<Line::Utils::UICamera>();

        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        auto& canvasObject = engine::SceneObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<ui::Canvas>();
        canvas->scaleWithScreenSize = false;  // canvas units are pixels
        canvasObject.AddComponent<Line::Utils::UICameraSetter>();
        // The frame takes the pointer over the whole screen; its pad is 400 x 300 pixels with
        // its lower-left corner at (100, 100).
        frameRect = &Rect(canvasObject, "Frame", {0, 0}, {1080, 1920});
        // The image gives the pointer something to hit, and alpha 0 keeps it from showing.
        frameRect->gameObject().AddComponent<ui::Image>().color = render::Color{0, 0, 0, 0};
        // The frame's corner is the screen's corner, so the pad's position inside the frame is
        // also its position on the screen.
        pad = &Rect(frameRect->gameObject(), "Pad", {100, 100}, {400, 300});
        // The painting area: 800 x 600 pixels from (140, 800).
        area = &Rect(canvasObject, "PaintingArea", {140, 800}, {800, 600});
        auto& pulseRect = Rect(pad->gameObject(), "Pulse", {0, 0}, {400, 300});
        pulse = &pulseRect.gameObject().AddComponent<ui::Image>();
        // The pulse covers the whole pad, so it is left out of hit testing to let presses through
        // to the frame.
        pulse->raycastTarget = false;
        frame = &frameRect->gameObject().AddComponent<Line::UI::DrawingFrame>();
        frame->fingerFrame = pad;
        frame->painterFrame = area;
        frame->pulseFrame = pulse;

        // SetUp runs no frame, and the spawner makes its line only when stepped. Until then a test
        // can still change the mode, the layout or the template.
        auto& spawnerObject = engine::SceneObject::Create("Spawner");
        spawner = &spawnerObject.AddComponent<Line::LinePainterSpawner>();
        spawner->camera = worldCamera;
        spawner->lineTemplate = engine::Template::Parse(kLineTemplate, "tests/Line");
        spawner->drawFrame = &frameRect->gameObject();
        // A template that doesn't parse fails here, not later as a puzzling missing line.
        ASSERT_TRUE(spawner->lineTemplate);
    }
    void TearDown() override {
        // The scene goes with the engine, and the raw pointers kept below point into it. SetUp
        // fills them again, so a test that calls Fresh must not carry object pointers across it.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    // With both anchors and the pivot at the lower-left corner, anchoredPosition is the
    // rectangle's own lower-left corner and sizeDelta its full size: the pad at (100, 100) sized
    // 400 x 300 ends at (500, 400).
    static ui::RectTransform& Rect(engine::SceneObject& parent, const char* name, glm::vec2 lowerLeft, glm::vec2 size) {
        auto& o = engine::SceneObject::Create(name, &parent.transform());
        auto& r = o.AddComponent<ui::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.pivot = {0, 0};
        r.anchoredPosition = lowerLeft;
        r.sizeDelta = size;
        return r;
    }
    // Starts the tool: the spawner's first frame makes the ready line.
    void Begin(bool directly) {
        // Set before the first step, because the ready line takes its mode from the config when it
        // is made.
        config->isDirectlyDraw = directly;
        Steps(2);
        ASSERT_NE(spawner->ActiveLine(), nullptr);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // Steps until `seconds` of game time have passed.
    void StepTo(float seconds) {
        while (engine::Time::time() < seconds) eng->Step();
    }
    // A fresh scene for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }
    // World (0, 0) is the screen's centre (540, 960), and (4, -8) lands at 540 + 4 * 96 = 924 and
    // 960 - 8 * 96 = 192.
    glm::vec2 Screen(glm::vec2 world) const { return glm::vec2(worldCamera->WorldToScreenPoint({world, 0.0f})); }
    // The 10 is the distance from the camera at z -10 to the drawing plane at z 0; another depth
    // would give a point off the plane.
    glm::vec2 World(glm::vec2 screen) const { return glm::vec2(worldCamera->ScreenToWorldPoint({screen, 10.0f})); }

    // One stroke in screen pixels through the given corners, a step of at most `step` pixels a
    // frame, by one pointer; played to its end and `after` frames more.
    void Stroke(const std::vector<glm::vec2>& corners, int id, float step = 8.0f, int after = 2) {
        auto script = std::make_shared<engine::InputScript>();
        // Counts script frames; each event takes one of its own, so no two moves fall together.
        int f = 0;
        script->Pointer(f++, id, TouchPhase::Began, corners.front());
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i - 1], b = corners[i];
            // Rounding up keeps a move within `step`: 20 pixels at 8 become three moves of 6.7.
            // The floor of 1 covers two equal corners, where a count of 0 would leave out the
            // corner's move.
            const int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / step)));
            for (int k = 1; k <= n; ++k) script->Pointer(f++, id, TouchPhase::Moved, a + (b - a) * (static_cast<float>(k) / n));
        }
        script->Pointer(f, id, TouchPhase::Ended, corners.back());
        engine::Input::RunScript(script);
        // Frames run from 0 to lastFrame, hence the 1. The extra frames let the finished line be
        // handed over and the next one made.
        Steps(script->lastFrame() + 1 + after);
    }
    void Press(glm::vec2 screen, int id = kMouse) {
        // An injected event waits for the next Step, so the helper runs one before the caller
        // looks.
        engine::Input::InjectPointer(id, TouchPhase::Began, screen);
        Steps(1);
    }
    void Move(glm::vec2 screen, int id = kMouse) {
        engine::Input::InjectPointer(id, TouchPhase::Moved, screen);
        Steps(1);
    }
    void Release(glm::vec2 screen, int id = kMouse) {
        engine::Input::InjectPointer(id, TouchPhase::Ended, screen);
        // One frame more than a press or a move gets, since callers look at the finished and the
        // ready line straight afterwards.
        Steps(2);
    }
    std::vector<LinePainter*> Lines() const {
        std::vector<LinePainter*> out;
        // Spawned lines sit under the spawner, so counting its children also shows whether an old
        // drawing was really erased.
        for (engine::Transform* child : spawner->transform().children())
            if (auto* p = child->gameObject().GetComponent<LinePainter>()) out.push_back(p);
        return out;
    }
    // The line object itself travels with the stroke, so its position is the pen even before a
    // point has been recorded.
    static glm::vec2 Pen(const LinePainter& line) { return glm::vec2(line.transform().position()); }

    std::unique_ptr<engine::Engine> eng;
    Line::LineConfig* config = nullptr;
    render::Camera* worldCamera = nullptr;
    render::Camera* uiCamera = nullptr;
    ui::Canvas* canvas = nullptr;
    ui::RectTransform* frameRect = nullptr;
    ui::RectTransform* pad = nullptr;
    ui::RectTransform* area = nullptr;
    ui::Image* pulse = nullptr;
    Line::UI::DrawingFrame* frame = nullptr;
    Line::LinePainterSpawner* spawner = nullptr;
};

TEST_F(FreeDrawing, AFingerStrokeOf25UnitsKeepsTheNewest10OnItsPath) {
    Begin(true);
    EXPECT_FALSE(frameRect->gameObject().activeSelf()) << "the frame shows while lines follow the finger";
    // Taken before the stroke, since afterwards ActiveLine is already the next line.
    LinePainter* line = spawner->ActiveLine();
    // 8 units right, then 17 up: the newest 10 run down from (4, 9) to (4, -1).
    Stroke({Screen({-4, -8}), Screen({4, -8}), Screen({4, 9})}, kFinger);

    ASSERT_EQ(spawner->prevLine(), line);
    EXPECT_FALSE(line->CanDraw());
    EXPECT_FALSE(line->IsDrawing());
    const auto& points = line->lineSpine()->points;
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(line->lineSpine()->CurrentLength(), 10.0f, 1e-3f);
    EXPECT_NEAR(points.front().x, 4.0f, 0.02f);
    EXPECT_NEAR(points.front().y, -1.0f, 0.02f);
    EXPECT_NEAR(points.back().x, 4.0f, 0.02f);
    EXPECT_NEAR(points.back().y, 9.0f, 0.02f);
    // The cut falls 7 units past the corner at (4, -8), so a point with another x would be left
    // over from the first leg or come from a shortcut across the corner.
    for (const glm::vec3& p : points) {
        EXPECT_NEAR(p.x, 4.0f, 0.02f) << "off the path at y " << p.y;
        EXPECT_EQ(p.z, 0.0f);
    }
    // What is drawn is what was kept.
    EXPECT_EQ(line->linePainterRenderer()->lineRenderer()->positions(), points);
    // A fresh line waits for the next stroke.
    LinePainter* ready = spawner->ActiveLine();
    ASSERT_NE(ready, nullptr);
    EXPECT_NE(ready, line);
    EXPECT_TRUE(ready->CanDraw());
    EXPECT_TRUE(ready->lineSpine()->points.empty());
}

TEST_F(FreeDrawing, ThreeStrokesLeaveOneFinishedLineAndOneReady) {
    struct Way {
        const char* name;
        bool directly;
        int pointer;
    } ways[] = {{"finger on the plane", true, kFinger}, {"mouse on the pad", false, kMouse}, {"finger on the pad", false, kFinger}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Fresh();
        Begin(way.directly);
        // A Ref reads empty once its object is destroyed, so erased lines can be checked below
        // where a raw pointer would dangle.
        std::vector<engine::Ref<LinePainter>> drawn;
        for (int s = 0; s < 3; ++s) {
            drawn.emplace_back(spawner->ActiveLine());
            // The strokes start at y 150, 200 and 250 and climb 100, so with x from 150 to 450
            // they stay inside the pad's 100 to 500 by 100 to 400.
            const float y = 150.0f + 50.0f * static_cast<float>(s);  // on the pad, and on the screen
            Stroke({{150, y}, {450, y + 100}}, way.pointer);
        }
        const std::vector<LinePainter*> lines = Lines();
        // A new stroke erases the drawing before it, so the count stays at two however many
        // strokes are made.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_FALSE(drawn[0]) << "the first drawing was not erased";
        EXPECT_FALSE(drawn[1]) << "the second drawing was not erased";
        ASSERT_TRUE(drawn[2]);
        EXPECT_EQ(spawner->prevLine(), drawn[2].get());
        EXPECT_FALSE(drawn[2]->CanDraw());
        // A stroke is about 316 pixels long: 3.3 units drawn directly, and 6.6 through the pad,
        // which doubles distances on its way to the painting area.
        EXPECT_GT(drawn[2]->lineSpine()->CurrentLength(), 1.0f);
        LinePainter* ready = spawner->ActiveLine();
        ASSERT_NE(ready, nullptr);
        EXPECT_NE(ready, drawn[2].get());
        EXPECT_TRUE(ready->CanDraw());
        EXPECT_TRUE(ready->lineSpine()->points.empty());
        EXPECT_EQ(ready->isDirectlyDraw, way.directly);
    }
}

TEST_F(FreeDrawing, APressBesideThePadStartsNothingAndItsReleaseFinishesNothing) {
    Begin(false);
    EXPECT_TRUE(frameRect->gameObject().activeSelf());
    LinePainter* ready = spawner->ActiveLine();
    // The frame covers the screen and so receives this press; it is the pad's right edge at x 500
    // that rules it out.
    Press({700, 300});  // on the frame, beside its pad
    EXPECT_FALSE(frame->isDragBeggined());
    // Only where the press began counts: coming over the pad later must not start a stroke
    // halfway.
    Move({300, 200});  // dragged over the pad
    Release({300, 200});
    // The same line is still waiting. Had the stray release finished it, an empty drawing would
    // have become prevLine.
    EXPECT_EQ(spawner->ActiveLine(), ready);
    EXPECT_TRUE(ready->CanDraw());
    EXPECT_FALSE(ready->IsDrawing());
    EXPECT_TRUE(ready->lineSpine()->points.empty());
    EXPECT_EQ(spawner->prevLine(), nullptr);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(FreeDrawing, AStrokeThatLeavesThePadGoesOnClampedToItsEdge) {
    Begin(false);
    LinePainter* line = spawner->ActiveLine();
    Press({300, 250});  // the pad's centre
    ASSERT_TRUE(frame->isDragBeggined());
    EXPECT_TRUE(line->IsDrawing());
    // The share of the pad is clamped on each axis by itself: (900, 250) gives (800 / 400, 150 /
    // 300) = (2, 0.5), held to (1, 0.5). Height still follows the pointer while the width is stuck
    // at the edge.
    struct Out {
        glm::vec2 pointer;
        glm::vec2 uv;  // where on the pad it draws
    } outs[] = {{{900, 250}, {1, 0.5f}}, {{900, 1000}, {1, 1}}, {{20, 1000}, {0, 1}}, {{20, 20}, {0, 0}}, {{300, 20}, {0.5f, 0}}};
    for (const Out& o : outs) {
        SCOPED_TRACE(testing::Message() << o.pointer.x << "," << o.pointer.y);
        Move(o.pointer);
        // A further frame lets the pen catch up with the frame's point, whichever of the two is
        // updated first.
        Steps(1);
        EXPECT_TRUE(frame->isDragBeggined());
        EXPECT_TRUE(line->IsDrawing());
        // For (1, 0.5) the pixel is (140 + 800, 800 + 300) = (940, 1100), which is 400 and 140
        // pixels from the screen's centre, or (4.17, 1.46) in the world.
        const glm::vec2 expected = World(glm::vec2(140, 800) + o.uv * glm::vec2(800, 600));
        EXPECT_NEAR(Pen(*line).x, expected.x, 1e-3f);
        EXPECT_NEAR(Pen(*line).y, expected.y, 1e-3f);
    }
    Release({20, 20});  // off the pad: the stroke ends all the same
    EXPECT_FALSE(frame->isDragBeggined());
    EXPECT_FALSE(line->CanDraw());
    EXPECT_EQ(spawner->prevLine(), line);
    EXPECT_NE(spawner->ActiveLine(), line);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(FreeDrawing, ThePadMapsProportionallyOntoThePaintingArea) {
    // The first pair has equal proportions; the other two don't, so a single scale for both axes
    // would fail. In the second, 1080 x 400 pixels shrink to 100 x 100, and the pad point (270,
    // 300) maps to (325, 1575).
    struct Layout {
        glm::vec2 padAt, padSize, areaAt, areaSize;
    } layouts[] = {{{100, 100}, {400, 300}, {140, 800}, {800, 600}},
                   {{0, 0}, {1080, 400}, {300, 1500}, {100, 100}},
                   {{600, 50}, {200, 700}, {0, 0}, {1080, 1920}}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(testing::Message() << "pad " << l.padSize.x << "x" << l.padSize.y);
        Fresh();
        // Changed after Fresh, which restores the default layout, and before Begin runs the first
        // frame.
        pad->anchoredPosition = l.padAt;
        pad->sizeDelta = l.padSize;
        area->anchoredPosition = l.areaAt;
        area->sizeDelta = l.areaSize;
        Begin(false);
        // The last share is the pad's lower-right corner itself, so a press exactly on the edge
        // has to count as on the pad.
        for (const glm::vec2 uv : {glm::vec2(0.5f, 0.5f), glm::vec2(0.25f, 0.75f), glm::vec2(1.0f, 0.0f)}) {
            // Asked for in each round, because the release at the end of the last one used the
            // line up.
            LinePainter* line = spawner->ActiveLine();
            const glm::vec2 at = l.padAt + uv * l.padSize;
            Press(at);
            Steps(1);
            // Checked in pixels first, then as the pen in the world, so a failure tells whether
            // the pad's mapping or the camera's conversion went wrong.
            EXPECT_NEAR(frame->GetScreenPoint().x, l.areaAt.x + uv.x * l.areaSize.x, 1e-2f);
            EXPECT_NEAR(frame->GetScreenPoint().y, l.areaAt.y + uv.y * l.areaSize.y, 1e-2f);
            const glm::vec2 expected = World(l.areaAt + uv * l.areaSize);
            EXPECT_NEAR(Pen(*line).x, expected.x, 1e-3f) << uv.x << "," << uv.y;
            EXPECT_NEAR(Pen(*line).y, expected.y, 1e-3f) << uv.x << "," << uv.y;
            Release(at);
        }
    }
}

TEST_F(FreeDrawing, SwitchingDirectDrawingShowsOrHidesTheFrameAndChangesTheReadyLine) {
    Begin(false);
    EXPECT_TRUE(frameRect->gameObject().activeSelf());
    EXPECT_FALSE(spawner->ActiveLine()->isDirectlyDraw);
    // No step follows before the checks: the config, the frame and the line already waiting change
    // within the call.
    spawner->SetDrawDirectly(true);
    EXPECT_TRUE(config->isDirectlyDraw);
    EXPECT_FALSE(frameRect->gameObject().activeSelf());
    EXPECT_TRUE(spawner->ActiveLine()->isDirectlyDraw);
    // The ready line now follows a finger anywhere.
    Stroke({Screen({-2, 0}), Screen({2, 0})}, kFinger);
    ASSERT_NE(spawner->prevLine(), nullptr);
    EXPECT_NEAR(spawner->prevLine()->lineSpine()->CurrentLength(), 4.0f, 0.02f);
    spawner->SetDrawDirectly(false);
    EXPECT_TRUE(frameRect->gameObject().activeSelf());
    // This line was made after the stroke while direct drawing was on, so the switch has to reach
    // it too.
    EXPECT_FALSE(spawner->ActiveLine()->isDirectlyDraw);
}

TEST_F(FreeDrawing, AStrokeWhoseReleaseWentUnheardEndsWhenTheFrameIsBack) {
    Begin(false);
    LinePainter* line = spawner->ActiveLine();
    Press({300, 250});
    ASSERT_TRUE(frame->isDragBeggined());
    frameRect->gameObject().SetActive(false);  // hidden mid-stroke: its release goes nowhere
    Release({300, 250});
    frameRect->gameObject().SetActive(true);
    // No release will come for the old press, so the frame has to end the stroke by itself in its
    // first step after coming back.
    Steps(1);
    EXPECT_FALSE(frame->isDragBeggined());
    EXPECT_FALSE(line->CanDraw());
    ASSERT_NE(spawner->ActiveLine(), nullptr);
    // A stroke left hanging would keep its line active for good; a fresh line shows the tool can
    // be used again.
    EXPECT_TRUE(spawner->ActiveLine()->CanDraw());
}

TEST_F(FreeDrawing, ThePulseFadesAndGrowsEveryIntervalAndEndsWithTheFrame) {
    Begin(false);
    // Copied out because the last wait still needs them after the frame is destroyed.
    const float interval = frame->pulseInterval, delay = frame->pulseDelay;
    // An odd starting alpha shows two things: that nothing touches the image before the first
    // pulse, and that the pulse sets its own start.
    pulse->color.a = 0.3f;
    // StepTo takes a time on the game clock, not a duration, so the frames Begin has used are
    // already counted.
    StepTo(interval * 0.9f);
    EXPECT_EQ(pulse->color.a, 0.3f) << "pulsed before the first interval";
    EXPECT_EQ(pulse->transform().localScale().x, 1.0f);
    // Half way through the first pulse: faded from full alpha (not from 0.3) and growing.
    StepTo(interval + delay * 0.5f);
    // A straight fade would stand at 0.5 here, above the upper bound, so the fade runs faster at
    // first. One that is three quarters done reads 0.25 from full alpha but 0.075 from 0.3, which
    // the lower bound catches.
    EXPECT_GT(pulse->color.a, 0.15f);
    EXPECT_LT(pulse->color.a, 0.45f);
    EXPECT_GT(pulse->transform().localScale().x, 1.005f);
    EXPECT_LT(pulse->transform().localScale().x, frame->pulseScale - 0.005f);
    // The extra 0.05 s is three frames, enough for the tweens to reach their end values.
    StepTo(interval + delay + 0.05f);
    EXPECT_NEAR(pulse->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(pulse->transform().localScale().x, frame->pulseScale, 1e-4f);
    // The next pulse starts again from full alpha and scale 1.
    StepTo(2.0f * interval + delay * 0.1f);
    // A tenth of the way into the second pulse, so alpha is still high; carried on from the first
    // pulse's end it would be 0.
    EXPECT_GT(pulse->color.a, 0.6f);
    EXPECT_LT(pulse->transform().localScale().x, 1.05f);

    // Destroyed while the second pulse is still running, the case in which tweens could outlive
    // the image they change.
    engine::Destroy(&frame->gameObject());
    Steps(2);
    EXPECT_EQ(Line::UI::DrawingFrame::instance(), nullptr);
    // The running fade and growth have to be stopped with the frame, not left to finish.
    EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
    StepTo(3.0f * interval + delay);  // no pulse calls into the frame that is gone
}

TEST_F(FreeDrawing, TheCanvasTakesTheInterfaceCameraAndStaticsReadEmptyOnceGone) {
    Begin(false);
    // Nothing here assigns the canvas camera by hand: the setter on the canvas found it through
    // the UICamera object.
    EXPECT_EQ(canvas->worldCamera.get(), uiCamera);
    ASSERT_NE(Line::Utils::UICamera::instance(), nullptr);
    EXPECT_EQ(Line::Utils::UICamera::instance()->camera.get(), uiCamera);
    EXPECT_EQ(frame->camera(), uiCamera);
    EXPECT_EQ(Line::UI::DrawingFrame::instance(), frame);
    EXPECT_EQ(Line::LinePainterSpawner::instance(), spawner);
    EXPECT_EQ(frame->activeLine(), spawner->ActiveLine());

    engine::Destroy(&uiCamera->gameObject());
    engine::Destroy(&spawner->gameObject());
    // Destruction is carried out by the step, so the statics are read only after it.
    Steps(1);
    EXPECT_EQ(Line::Utils::UICamera::instance(), nullptr);
    EXPECT_EQ(Line::LinePainterSpawner::instance(), nullptr);
    // The frame still exists but must look both up afresh; a kept pointer would now lead to a
    // destroyed object.
    EXPECT_EQ(frame->camera(), nullptr);
    EXPECT_EQ(frame->activeLine(), nullptr);
    // The frame without a spawner or a camera still takes a stroke without harm.
    Press({300, 250});
    Move({350, 260});
    Release({350, 260});
    EXPECT_FALSE(frame->isDragBeggined());
}

TEST_F(FreeDrawing, ALineTemplateWithoutAPainterIsLoggedAndLeavesNoReadyLine) {
    // Swapped before the first step, so this is the template the spawner uses. Begin can't be
    // called here, as it insists on a ready line.
    spawner->lineTemplate = engine::Template::Parse(R"({"name": "NotALine", "components": []})", "tests/NotALine");
    // Made before the steps, so that it is listening when the spawner reports the error.
    testsupport::ErrorLog errors;
    Steps(2);
    EXPECT_TRUE(errors.Contains("holds no LinePainter")) << errors.count();
    EXPECT_EQ(spawner->ActiveLine(), nullptr);
    EXPECT_TRUE(Lines().empty());
    // The pad takes a stroke with nothing to draw.
    Press({300, 250});
    Move({320, 250});
    Release({320, 250});
    // The stroke must not bring a line into being either: its release has nothing to finish.
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
