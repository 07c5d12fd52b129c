#pragma once
// Shared fixture of the UI tests: a fresh engine on the test clock with a screen of a chosen
// size (1080 x 1920 unless a test says otherwise), a root canvas, and helpers that make
// rectangles and step frames with scripted pointer input.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Input/InputScript.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"

#include <glm/vec2.hpp>

#include <string>

namespace uitest {

class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetScreen(1080, 1920);
    }

    void SetScreen(int w, int h) {
        engine::Application::SetScreenProvider([w, h] {
            engine::ScreenInfo s;
            s.width = w;
            s.height = h;
            s.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
            return s;
        });
    }

    ui::Canvas& MakeCanvas(const std::string& name = "Canvas") {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        return o.AddComponent<ui::Canvas>();
    }

    // A rectangle under `parent` with anchors, pivot, position and size.
    static ui::RectTransform& MakeRect(engine::Component& parent, const std::string& name, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent.transform());
        auto& r = o.AddComponent<ui::RectTransform>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return r;
    }
    // A centred rectangle of that size with a plain image.
    static ui::Image& MakeImage(engine::Component& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                                render::Color color = render::Color::White()) {
        ui::RectTransform& r = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        auto& img = r.gameObject().AddComponent<ui::Image>();
        img.color = color;
        return img;
    }

    // Runs an input script to its end (and `extra` frames more).
    void Play(std::shared_ptr<engine::InputScript> script, int extra = 1) {
        engine::Input::RunScript(script);
        const int frames = script->lastFrame() + 1 + extra;
        Steps(frames);
    }
};

}  // namespace uitest
