/*
 * Draws the debug panel with its own ImGui context and turns clicks, touches and typing into calls
 * on the panel's control objects. LateUpdate builds one frame while the panel is shown: input is
 * fed in, the page and keypad are drawn, and control rectangles are kept for LastRect. Paint,
 * called from the render overlays, later draws that finished frame. Everything is laid out in page
 * coordinates with the origin at the top left; turn() supplies the optional rotation between page
 * and screen. While a frame is up, the canvas event system is switched off, and each way of hiding
 * the panel has to give it back.
 */
#include "toolkit/DebugTools/View/DebugPanelGui.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugDropdown.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemHeader.h"
#include "toolkit/DebugTools/Panel/DebugSelectable.h"
#include "toolkit/DebugTools/Panel/DebugTabStrip.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/core/Utils/StringUtils.h"

#include <SDL2/SDL_keycode.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <string>

namespace KestruneTools {
namespace {

// ImGui's editing keys by index into io.KeysDown, and the engine's key for each.
struct KeyLink {
    ImGuiKey imgui;
    SDL_Keycode sdl;
};
// The position in this table is what ties ImGui to the engine: entry i uses slot i + 1 of
// KeysDown, so Tab has slot 1 and Z slot 22. EnsureContext and FeedInput must use the same offset.
// The array size has to grow with the list.
constexpr std::array<KeyLink, 22> kKeys{{
    {ImGuiKey_Tab, SDLK_TAB},         {ImGuiKey_LeftArrow, SDLK_LEFT},   {ImGuiKey_RightArrow, SDLK_RIGHT},
    {ImGuiKey_UpArrow, SDLK_UP},      {ImGuiKey_DownArrow, SDLK_DOWN},   {ImGuiKey_PageUp, SDLK_PAGEUP},
    {ImGuiKey_PageDown, SDLK_PAGEDOWN}, {ImGuiKey_Home, SDLK_HOME},      {ImGuiKey_End, SDLK_END},
    {ImGuiKey_Insert, SDLK_INSERT},   {ImGuiKey_Delete, SDLK_DELETE},    {ImGuiKey_Backspace, SDLK_BACKSPACE},
    {ImGuiKey_Space, SDLK_SPACE},     {ImGuiKey_Enter, SDLK_RETURN},     {ImGuiKey_Escape, SDLK_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER}, {ImGuiKey_A, SDLK_a},         {ImGuiKey_C, SDLK_c},
    {ImGuiKey_V, SDLK_v},             {ImGuiKey_X, SDLK_x},              {ImGuiKey_Y, SDLK_y},
    {ImGuiKey_Z, SDLK_z},
}};

// ImGui gets a bare pointer, so the text lives in a static string that outlasts the call; the
// pointer holds until the next paste. An empty clipboard gives an empty string, not null.
const char* GetClipboard(void*) {
    static std::string text;
    text = StringUtils::PasteFromClipboard().value_or(std::string());
    return text.c_str();
}
void SetClipboard(void*, const char* text) { StringUtils::CopyToClipboard(text ? text : ""); }

// Makes `context` current for a scope and puts the previous one back.
class ContextScope {
public:
    // The member initializer reads the previous context before the body replaces it.
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    // A copy would restore the previous context a second time, possibly in the middle of another
    // scope.
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

const ImVec4 kAccent{1.0f, 0.78f, 0.35f, 1.0f};
const ImVec4 kError{1.0f, 0.42f, 0.38f, 1.0f};

// The overlay callback is added once per process, however many guis awake. It captures no gui but
// asks for current() at each paint, so the picture follows whichever gui is current then.
void InstallPainter() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    render::RenderSystem::overlays().Add([](render::FrameDrawer& drawer) {
        if (DebugPanelGui* gui = DebugPanelGui::current()) gui->Paint(drawer);
    });
}

}  // namespace

// The context is made at the first shown frame, so a panel that was never opened has none to
// destroy.
DebugPanelGui::~DebugPanelGui() {
    if (context_) ImGui::DestroyContext(context_);
}

void DebugPanelGui::Awake() {
    current_ = this;
    InstallPainter();
}

// Runs its setup once; later calls return at the first line. The caller's context is put back at
// the end, so BuildFrame still has to select this one through ContextScope.
void DebugPanelGui::EnsureContext() {
    if (context_) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop ImGui from writing its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (std::size_t i = 0; i < kKeys.size(); ++i) io.KeyMap[kKeys[i].imgui] = static_cast<int>(i) + 1;
    io.GetClipboardTextFn = &GetClipboard;
    io.SetClipboardTextFn = &SetClipboard;
    io.ConfigInputTextCursorBlink = false;  // steady pictures
    ImGui::StyleColorsDark();
    font_ = ImGuiDrawRenderer::FontTextures(io);
    ImGui::SetCurrentContext(previous);
}

// Looked up afresh on each call and null when the panel, its menu object or the component is
// absent. Callers then treat page and screen as the same apart from the direction of y.
LanscapeDebugPanelView* DebugPanelGui::turn() const {
    const DebugPanel* panel = gameObject().GetComponent<DebugPanel>();
    const engine::SceneObject* menu = panel ? panel->debugMenuParent.get() : nullptr;
    return menu ? menu->GetComponent<LanscapeDebugPanelView>() : nullptr;
}

// The reverse of the pointer mapping in FeedInput. Screen y counts from the bottom: unturned on a
// screen 800 high, page point (10, 30) becomes (10, 770).
glm::vec2 DebugPanelGui::PageToScreen(glm::vec2 page) const {
    const LanscapeDebugPanelView* t = turn();
    const glm::vec2 topLeft = t ? t->Turn(page) : page;
    return {topLeft.x, static_cast<float>(engine::Application::screenHeight()) - topLeft.y};
}

// Answers from the last completed frame, in page coordinates. A control that was hidden or on
// another tab then has no entry: the result is false and min and max stay untouched.
bool DebugPanelGui::LastRect(const DebugControl& control, glm::vec2& min, glm::vec2& max) const {
    for (const Rect& r : lastRects_)
        if (r.control == &control) {
            min = r.min;
            max = r.max;
            return true;
        }
    return false;
}

// False unless the keypad's buttons were laid out in the last built frame, so rectangles left from
// an earlier opening are not handed out.
bool DebugPanelGui::KeypadDigitRect(int digit, glm::vec2& min, glm::vec2& max) const {
    if (!keypadDrawn_ || digit < 0 || digit > 9) return false;
    min = keypadRects_[static_cast<std::size_t>(digit)].first;
    max = keypadRects_[static_cast<std::size_t>(digit)].second;
    return true;
}

void DebugPanelGui::LateUpdate() {
    DebugPanel* panel = gameObject().GetComponent<DebugPanel>();
    if (panel && panel->shown()) {
        // Taken again on every shown frame, so with several guis the one that built last is
        // painted, not the one that awoke last.
        current_ = this;
        BuildFrame();
    } else {
        hasFrame_ = false;
        ReleaseTextFocus();
        BlockCanvasInput(false);
    }
}

// A disabled component can't count on LateUpdate to clean up, so the text focus and the canvas
// events are given back here.
void DebugPanelGui::OnDisable() {
    hasFrame_ = false;
    ReleaseTextFocus();
    BlockCanvasInput(false);
}

void DebugPanelGui::OnDestroy() {
    ReleaseTextFocus();
    BlockCanvasInput(false);
}

// Clears the engine's flag only if this gui set it, so another text field's focus is left alone.
// Repeated calls do nothing.
void DebugPanelGui::ReleaseTextFocus() {
    if (ownsTextFocus_) engine::Input::SetTextInputFocused(false);
    ownsTextFocus_ = false;
}

// Called every shown frame, yet it acts only on a change. It remembers an event system only if it
// was enabled and was switched off here, so one that something else had disabled isn't turned on
// at release.
void DebugPanelGui::BlockCanvasInput(bool block) {
    if (block) {
        ui::EventSystem* events = ui::EventSystem::current();
        if (events && events->enabled() && !blockedEvents_) {
            events->SetEnabled(false);
            blockedEvents_ = events;
        }
    } else if (engine::Component* events = blockedEvents_.get()) {
        events->SetEnabled(true);
        blockedEvents_.reset();
    }
}

// Needs the gui's context to be current and must run before NewFrame, which reads these values.
void DebugPanelGui::FeedInput(glm::vec2 pageSize) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(std::max(1.0f, pageSize.x), std::max(1.0f, pageSize.y));
    // ImGui expects a positive time step, and the unscaled delta can be zero.
    io.DeltaTime = std::max(engine::Time::unscaledDeltaTime(), 1.0e-4f);

    // The pointer: the first touch while there is one, else the mouse.
    glm::vec2 screen = engine::Input::mousePosition();
    bool down = engine::Input::GetMouseButton(0);
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        screen = t.position;
        // In the frame a touch ends it still gives the position, but with the button up, so ImGui
        // sees the release where the finger was and counts the click.
        down = t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    }
    const glm::vec2 topLeft{screen.x, static_cast<float>(engine::Application::screenHeight()) - screen.y};
    const LanscapeDebugPanelView* t = turn();
    // Flipped to a top-left origin first, then unturned, so the pointer lands in the same
    // coordinates the controls are laid out in.
    const glm::vec2 page = t ? t->Unturn(topLeft) : topLeft;
    io.MousePos = ImVec2(page.x, page.y);
    io.MouseDown[0] = down;
    io.MouseDown[1] = engine::Input::GetMouseButton(1);
    io.MouseDown[2] = engine::Input::GetMouseButton(2);
    const glm::vec2 wheel = engine::Input::mouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;

    for (std::size_t i = 0; i < kKeys.size(); ++i) io.KeysDown[i + 1] = engine::Input::GetKey(kKeys[i].sdl);
    io.KeyCtrl = engine::Input::GetKey(SDLK_LCTRL) || engine::Input::GetKey(SDLK_RCTRL);
    io.KeyShift = engine::Input::GetKey(SDLK_LSHIFT) || engine::Input::GetKey(SDLK_RSHIFT);
    io.KeyAlt = engine::Input::GetKey(SDLK_LALT) || engine::Input::GetKey(SDLK_RALT);
    if (const std::string& typed = engine::Input::inputString(); !typed.empty()) io.AddInputCharactersUTF8(typed.c_str());

    // Text big enough to read and touch on a phone-sized page.
    // Whole steps keep the pixel font sharp.
    const float scale = std::floor(std::clamp(std::min(pageSize.x / 480.0f, pageSize.y / 800.0f), 1.0f, 4.0f));
    // A page of 1080 by 2400 gives min(2.25, 3) = 2.25, floored to 2; pages under 960 by 1600 in
    // either direction stay at 1.
    io.FontGlobalScale = scale;
    // ScaleAllSizes multiplies the current sizes, so repeating it each frame would make padding
    // and spacing grow without end.
    if (!styled_) {
        styled_ = true;
        ImGui::GetStyle().ScaleAllSizes(scale);
    }
}

// Does one full frame between NewFrame and Render. Control handlers run during the drawing, so the
// panel's state may differ afterwards from what it was at the start.
void DebugPanelGui::BuildFrame() {
    DebugPanel* panel = gameObject().GetComponent<DebugPanel>();
    if (!panel) return;
    EnsureContext();
    ContextScope scope(context_);
    const LanscapeDebugPanelView* t = turn();
    const glm::vec2 pageSize = t ? t->pageSize()
                                 : glm::vec2(static_cast<float>(engine::Application::screenWidth()),
                                             static_cast<float>(engine::Application::screenHeight()));
    FeedInput(pageSize);
    ImGui::NewFrame();
    rects_.clear();
    DrawPanel(*panel, pageSize);
    DrawKeypad(*panel, pageSize);
    ImGui::Render();
    // Swapped only once the frame is complete, so LastRect never sees a half-filled list.
    lastRects_.swap(rects_);
    // Asked again because a press during drawing may have closed the panel; then nothing is
    // painted and the canvas gets its input back at once.
    hasFrame_ = panel->shown();

    // Typing into the panel never reaches the developer shortcuts.
    const bool typing = ImGui::GetIO().WantTextInput;
    if (typing && !ownsTextFocus_) {
        engine::Input::SetTextInputFocused(true);
        ownsTextFocus_ = true;
    } else if (!typing) {
        ReleaseTextFocus();
    }
    BlockCanvasInput(hasFrame_);
}

// Draws the data left by the last Render without building anything, so painting twice runs no
// handler twice. The panel is checked again because it may have been closed since the frame was
// built.
void DebugPanelGui::Paint(render::FrameDrawer& drawer) {
    if (!hasFrame_ || !context_) return;
    const DebugPanel* panel = gameObject().GetComponent<DebugPanel>();
    if (!panel || !panel->shown()) return;
    ContextScope scope(context_);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const LanscapeDebugPanelView* t = turn();
    const bool turned = t && t->rotated;
    // Points stay in page coordinates until here, where Turn maps each one to the screen, matching
    // the Unturn applied to the pointer.
    renderer_.Draw(*data, drawer, font_, [t](glm::vec2 p) { return t ? t->Turn(p) : p; }, turned);
}

void DebugPanelGui::DrawPanel(DebugPanel& panel, glm::vec2 pageSize) {
    const bool keypadUp = panel.passwordView && panel.passwordView->shown();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(pageSize.x, pageSize.y));
    ImGui::SetNextWindowBgAlpha(0.94f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("Debug panel", nullptr, flags);
    // While the keypad is up, the page stays visible but takes no presses. EndDisabled is due
    // whatever the flag was.
    ImGui::BeginDisabled(keypadUp);

    DrawControl(panel.closeButton);
    ImGui::SameLine();
    ImGui::TextColored(kAccent, "Debug panel");
    // Drawn before the page is looked up, so a click on a tab shows the new page in this same
    // frame.
    DrawControl(panel.tabView);
    ImGui::Separator();

    ImGui::BeginChild("page", ImVec2(0, 0), false);
    // A whole-page tab draws its items directly. Otherwise the children of the list object are
    // walked in their order, which lets headers stand between items. A page whose items are not
    // set draws nothing.
    if (DebugPanelTabView* page = panel.page(panel.tabView.shownTab()); page && page->items) {
        if (page->wholePage()) {
            for (const auto& item : *page->items)
                if (item && item->gameObject().activeSelf()) DrawItem(*item);
        } else if (engine::Transform* list = page->multipleItemsParentTransform.get()) {
            for (engine::Transform* child : list->children()) {
                engine::SceneObject& object = child->gameObject();
                // An object already marked for destruction may still be among the children, so it
                // is passed over.
                if (!object.activeSelf() || object.IsDestroying()) continue;
                if (const auto* header = object.GetComponent<DebugPanelItemHeader>()) {
                    ImGui::Spacing();
                    ImGui::TextColored(kAccent, "%s", header->header.c_str());
                    ImGui::Separator();
                }
                if (auto* item = object.GetComponent<DebugPanelItemView>()) DrawItem(*item);
            }
        }
    }
    ImGui::EndChild();
    ImGui::EndDisabled();
    ImGui::End();
}

void DebugPanelGui::DrawItem(DebugPanelItemView& item) {
    // The addresses of the item and of each control serve as ImGui IDs, so equal captions and the
    // repeated "##value" and "##options" labels don't clash.
    ImGui::PushID(&item);
    for (DebugControl* c : item.drawnControls())
        if (c) DrawControl(*c);
    ImGui::PopID();
}

// Draws one control from its model and reports what the user did back to it. A hidden control
// returns before anything is pushed, so it takes no space and records no rectangle.
void DebugPanelGui::DrawControl(DebugControl& control) {
    if (!control.visible) return;
    if (control.sameLine) ImGui::SameLine();
    ImGui::PushID(&control);
    // One group per control, so its rectangle covers its caption and its field.
    ImGui::BeginGroup();
    const float indent = control.leftMargin;
    if (indent > 0.0f) ImGui::Indent(indent);
    switch (control.kind()) {
        case DebugControl::Kind::Label: {
            auto& label = static_cast<DebugLabel&>(control);
            if (label.emphasis) ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
            if (label.wrap) ImGui::TextWrapped("%s", label.text.c_str());
            else ImGui::TextUnformatted(label.text.c_str());
            if (label.emphasis) ImGui::PopStyleColor();
            break;
        }
        case DebugControl::Kind::Button: {
            auto& button = static_cast<DebugButton&>(control);
            ImGui::BeginDisabled(!button.interactable);
            if (button.selected) {
                ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.0f, 0.6f, 0.0f, 1.0f));
                ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.0f, 0.75f, 0.0f, 1.0f));
            }
            const bool pressed = ImGui::Button(button.text.c_str());
            if (button.selected) ImGui::PopStyleColor(2);
            ImGui::EndDisabled();
            // Runs after the colors and the disabled state are popped: a handler that changes
            // selected or interactable can't upset the matching of pushes and pops.
            if (pressed) button.Press();
            break;
        }
        case DebugControl::Kind::Toggle: {
            auto& toggle = static_cast<DebugToggle&>(control);
            ImGui::BeginDisabled(!toggle.interactable);
            bool pressed = false;
            if (toggle.radio) {
                pressed = ImGui::RadioButton(toggle.text.c_str(), toggle.isOn());
            } else {
                bool on = toggle.isOn();
                pressed = ImGui::Checkbox(toggle.text.c_str(), &on);
            }
            ImGui::EndDisabled();
            if (pressed) toggle.Press();
            break;
        }
        case DebugControl::Kind::Input: {
            auto& input = static_cast<DebugInputField&>(control);
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted(input.text.c_str());
            ImGui::SameLine();
            ImGui::SetNextItemWidth(-1.0f);
            // ImGui edits a copy; the field learns of it through Edit, and the next frame starts
            // again from the field's own value.
            std::string text = input.value();
            // This filters characters only: "1.5" or "1e3" can still be typed, so readers of the
            // value have to parse it themselves.
            const ImGuiInputTextFlags flags = input.numeric ? ImGuiInputTextFlags_CharsScientific : 0;
            if (ImGui::InputText("##value", &text, flags)) input.Edit(text);
            // Refers to the last item drawn, so it has to follow the InputText directly. A final
            // change reaches Edit before EndEdit.
            if (ImGui::IsItemDeactivated()) input.EndEdit();
            break;
        }
        case DebugControl::Kind::Selectable: {
            auto& row = static_cast<DebugSelectable&>(control);
            if (row.marked) ImGui::PushStyleColor(ImGuiCol_Text, kError);
            // ImGui derives an item's ID from its label, and an empty one would add nothing to the
            // enclosing ID; a space also keeps the row's text from being empty.
            if (ImGui::Selectable(row.text.empty() ? " " : row.text.c_str(), row.selected)) row.Press();
            if (row.marked) ImGui::PopStyleColor();
            break;
        }
        case DebugControl::Kind::Dropdown: {
            auto& list = static_cast<DebugDropdown&>(control);
            if (!list.text.empty()) {
                ImGui::AlignTextToFramePadding();
                ImGui::TextUnformatted(list.text.c_str());
                ImGui::SameLine();
            }
            ImGui::SetNextItemWidth(-1.0f);
            const std::string shown = list.selectedText();
            int picked = -1;
            if (ImGui::BeginCombo("##options", shown.empty() ? " " : shown.c_str())) {
                for (int i = 0; i < static_cast<int>(list.options().size()); ++i) {
                    ImGui::PushID(i);
                    if (ImGui::Selectable(list.options()[static_cast<std::size_t>(i)].c_str(), i == list.value())) picked = i;
                    ImGui::PopID();
                }
                ImGui::EndCombo();
            }
            // Applied after the loop and EndCombo, so a handler that replaces the options doesn't
            // do so while they are being listed. Picking the current option again also calls
            // Select.
            if (picked >= 0) list.Select(picked);
            break;
        }
        case DebugControl::Kind::TabStrip: {
            auto& strip = static_cast<DebugTabStrip&>(control);
            for (int i = 0; i < strip.count(); ++i) {
                if (i > 0) ImGui::SameLine();
                ImGui::PushID(i);
                // Kept in a variable because SetShownTab may change the answer between the push
                // and the pop of the color.
                const bool shown = i == strip.shownTab();
                if (shown) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
                if (ImGui::Button(strip.title(i).c_str()) && !shown) strip.SetShownTab(i);
                if (shown) ImGui::PopStyleColor();
                ImGui::PopID();
            }
            break;
        }
    }
    if (indent > 0.0f) ImGui::Unindent(indent);
    ImGui::EndGroup();
    // After EndGroup the last item is the whole group, so the rectangle spans caption and field
    // together.
    rects_.push_back({&control, {ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y},
                      {ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y}});
    ImGui::PopID();
}

// Keeps the ImGui popup in step with the keypad object, which decides whether it is shown. A digit
// is reported only after all ten buttons have been laid out.
void DebugPanelGui::DrawKeypad(DebugPanel& panel, glm::vec2 pageSize) {
    PasswordView* keypad = panel.passwordView.get();
    const char* id = "Access code";
    keypadDrawn_ = false;
    if (!keypad || !keypad->shown()) {
        // Closed by the model (a corner gesture, a close): take the window down too.
        if (ImGui::IsPopupOpen(id) && ImGui::BeginPopupModal(id)) {
            ImGui::CloseCurrentPopup();
            ImGui::EndPopup();
        }
        return;
    }
    // Opened once and not on every frame, since opening it again would restart the popup.
    if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
    ImGui::SetNextWindowPos(ImVec2(pageSize.x / 2, pageSize.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    if (!ImGui::BeginPopupModal(id, nullptr,
                                ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings))
        return;
    ImGui::TextUnformatted("Enter the access code");
    const std::string dots(keypad->enteredPassword.size(), '*');
    ImGui::TextColored(kAccent, "%s", dots.empty() ? " " : dots.c_str());
    const float size = ImGui::GetFrameHeight() * 2.0f;
    // 1 2 3 / 4 5 6 / 7 8 9 / 0; a press may close the keypad (and the panel).
    int pressed = -1;
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        // Digits 1, 4, 7 and 0 begin a new row. The 0 is moved right by one button and one gap,
        // which puts it under the 8.
        if (d != 1 && d != 4 && d != 7 && d != 0) ImGui::SameLine();
        if (d == 0) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + size + ImGui::GetStyle().ItemSpacing.x);
        const std::string label = std::to_string(d);
        // The first press in a frame wins; the loop goes on so that every digit's rectangle is
        // recorded.
        if (ImGui::Button(label.c_str(), ImVec2(size, size)) && pressed < 0) pressed = d;
        keypadRects_[static_cast<std::size_t>(d)] = {{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y},
                                                     {ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y}};
    }
    keypadDrawn_ = true;
    if (pressed >= 0) {
        keypad->OnDigitPressed(pressed);
        // The digit may have closed the keypad, so the popup goes in the same frame instead of
        // waiting for the next one.
        if (!keypad->shown()) ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace KestruneTools
