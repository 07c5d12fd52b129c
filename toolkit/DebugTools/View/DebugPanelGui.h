#pragma once
// The debug panel's view: draws the panel model (DebugPanel on the same object: its tab strip,
// the shown page's headers and items, the keypad) with Dear ImGui, once per frame while the
// panel is shown, and paints the result over every camera and canvas (an overlay painter of
// the render system, added once per run).
//
// Input comes from engine::Input: the mouse, or the first touch, as ImGui's pointer; the wheel;
// typed text; editing keys. The landscape turn (LanscapeDebugPanelView) is applied to vertices
// on the way out and undone on pointer positions on the way in. While the keypad is up it is a
// modal window: nothing of the panel behind it takes input. While one of the panel's text
// fields has focus, engine::Input reports a focused text field, so developer shortcuts stay
// quiet; while the panel is shown the canvas event system routes nothing under it.
//
// The view owns its ImGui context and the font atlas texture; the model owns all state.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Texture.h"
#include "toolkit/DebugTools/View/ImGuiDrawRenderer.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <utility>
#include <vector>

struct ImGuiContext;

namespace KestruneTools {

class DebugControl;
class DebugPanel;
class DebugPanelItemView;
class LanscapeDebugPanelView;

class DebugPanelGui : public engine::Component {
public:
    ~DebugPanelGui() override;

    // The view drawn last; null when none lives.
    static DebugPanelGui* current() { return current_.get(); }

    // Builds this frame's ImGui frame from the model (what LateUpdate does while shown).
    void BuildFrame();
    // Paints the last built frame (what the overlay painter does); nothing while hidden.
    void Paint(render::FrameDrawer& drawer);
    bool hasFrame() const { return hasFrame_; }

    // Where a page point (pixels, origin top-left) lies on the screen (pixels, y up).
    glm::vec2 PageToScreen(glm::vec2 page) const;
    // The rectangle (page pixels, origin top-left: min, max) of the control's last drawing;
    // none when it was not drawn in the last frame.
    bool LastRect(const DebugControl& control, glm::vec2& min, glm::vec2& max) const;
    // The same for a digit key of the keypad.
    bool KeypadDigitRect(int digit, glm::vec2& min, glm::vec2& max) const;

    BOOST_DESCRIBE_CLASS(DebugPanelGui, (), (), (), ())

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Rect {
        const DebugControl* control;
        glm::vec2 min, max;
    };

    void EnsureContext();
    void FeedInput(glm::vec2 pageSize);
    void DrawPanel(DebugPanel& panel, glm::vec2 pageSize);
    void DrawItem(DebugPanelItemView& item);
    void DrawControl(DebugControl& control);
    void DrawKeypad(DebugPanel& panel, glm::vec2 pageSize);
    void ReleaseTextFocus();
    void BlockCanvasInput(bool block);
    LanscapeDebugPanelView* turn() const;

    ImGuiContext* context_ = nullptr;
    ImGuiDrawRenderer::Font font_;
    ImGuiDrawRenderer renderer_;
    bool hasFrame_ = false;
    bool ownsTextFocus_ = false;
    bool styled_ = false;
    engine::Ref<engine::Component> blockedEvents_;
    std::vector<Rect> rects_;
    std::vector<Rect> lastRects_;
    std::array<std::pair<glm::vec2, glm::vec2>, 10> keypadRects_{};
    bool keypadDrawn_ = false;

    inline static engine::Ref<DebugPanelGui> current_;
};

}  // namespace KestruneTools
