/*
 * Draws debug controls in immediate mode: each call submits its widgets for the current frame and
 * returns the outcome of that frame's input. The two fields draw a label, edit a temporary copy of
 * the text through InputString and write to the caller's value only after an accepted edit. Both
 * toolbars share one button row, where a negative index means nothing is selected.
 */
#include "toolkit/core/DebugDraw/GUIUtils.h"

#include "platform/engine/Scene/Application.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>
#include <vector>

namespace KestruneTools {

namespace {

// SetNextItemWidth holds for the next item only, so this has to run after Label and just before
// the field.
void FixWidth(float width) {
    if (width >= 0) ImGui::SetNextItemWidth(width);
}

// The label on the left, the field after it; the field's id is hidden behind "##".
void Label(const std::string& title) {
    ImGui::TextUnformatted(title.c_str());
    ImGui::SameLine();
}

int GrowBuffer(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* buf = static_cast<std::vector<char>*>(data->UserData);
        // Resizing can move the vector's storage, so Buf must point at the new data before ImGui
        // goes on writing.
        buf->resize(static_cast<std::size_t>(data->BufSize));
        data->Buf = buf->data();
    }
    return 0;
}

// ImGui edits a zero-terminated copy of the text, growing it through the callback; true when
// the text was edited this frame.
bool InputString(const std::string& id, std::string& text) {
    std::vector<char> buf(text.begin(), text.end());
    // The extra byte holds the terminator, and the minimum of 64 lets short texts be edited
    // without growing.
    buf.resize(std::max<std::size_t>(text.size() + 1, 64), '\0');
    if (!ImGui::InputText(id.c_str(), buf.data(), buf.size(), ImGuiInputTextFlags_CallbackResize, GrowBuffer, &buf))
        return false;
    buf.push_back('\0');
    text.assign(buf.data());
    return true;
}

// Whole text as a decimal 32-bit integer, surrounding spaces and a leading '+' allowed.
bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a minus but no plus. Keeping the plus in "+-5" makes the parse fail
    // instead of yielding -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "12a" stops before the end and 3000000000 is out of range, so both are refused and out keeps
    // its value.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return false;
    out = v;
    return true;
}

}  // namespace

void GUIUtils::URL(const std::string& name, const std::string& url) {
    if (ImGui::Button(name.c_str())) engine::Application::OpenURL(url);
}

std::string GUIUtils::Toolbar(const std::string& val, const std::vector<std::string>& options, float width) {
    int current = -1;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == val) {
            current = static_cast<int>(i);
            break;
        }
    const int selected = ToolbarIndex(current, options, width);
    // A val that matches no option gives an empty string until a button is pressed.
    return selected < 0 ? std::string() : options[static_cast<std::size_t>(selected)];
}

int GUIUtils::ToolbarIndex(int selected, const std::vector<std::string>& names, float width) {
    if (names.empty()) return selected;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float n = static_cast<float>(names.size());
    // The width covers the whole row: 100 with three buttons and a spacing of 8 leaves (100 - 16)
    // / 3 = 28 for each. A button width of 0 makes ImGui fit the button to its text.
    const float buttonWidth = width >= 0 ? std::max(0.0f, (width - spacing * (n - 1)) / n) : 0.0f;
    int result = selected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // The index as ID keeps buttons with equal names apart.
        ImGui::PushID(static_cast<int>(i));
        const bool isSelected = static_cast<int>(i) == selected;
        if (isSelected) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(names[i].c_str(), ImVec2(buttonWidth, 0.0f))) result = static_cast<int>(i);
        if (isSelected) ImGui::PopStyleColor();
        ImGui::PopID();
    }
    return result;
}

bool GUIUtils::IntField(const std::string& title, int& value, bool& changed, float width) {
    Label(title);
    FixWidth(width);
    std::string text = std::to_string(value);
    if (!InputString("##" + title, text)) return false;
    int parsed = 0;
    // An emptied field or a lone minus sign ends here, leaving value and changed as they were.
    if (!ParseInt(text, parsed)) return false;
    value = parsed;
    changed = true;
    return true;
}

bool GUIUtils::TextField(const std::string& title, std::string& value, bool& changed, float width) {
    Label(title);
    FixWidth(width);
    std::string text = value;
    if (!InputString("##" + title, text)) return false;
    value = std::move(text);
    changed = true;
    return true;
}

}  // namespace KestruneTools
