/*
 * Edits one line of UTF-8 text while the field holds focus. Selection or a click starts SDL text
 * input; the selected-object update then decodes the typed bytes, filters them by content type and
 * length, and hands the result to Set, which stores it, redraws and reports. Losing focus, by key,
 * deselection or disabling, goes through DeactivateInputField, which raises onEndEdit. The label
 * shows a composed copy, so the caret never enters the stored text.
 */
#include "platform/ui/Widgets/InputField.h"

#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Events/EventSystem.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace ui {
namespace {

// Code points of UTF-8 text (broken bytes are skipped).
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 110 in its top bits means one, 1110 two,
        // 11110 three. Anything else at or above 0x80 cannot start a character and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also skips a sequence cut off by the end of the text: with 5 bytes, a lead at index 3
        // that needs two more reaches index 5.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = ok && (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (ok) out.push_back(cp);
        // After a broken sequence only the lead byte is dropped, so a good character right behind
        // it is still read: 0xC3 followed by A yields A.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

// Writes one code point as UTF-8, the reverse of Decode. U+00E9 takes two bytes: 0xC0 | 3 gives
// C3, and 0x80 | 0x29 gives A9.
void Append(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Counts the bytes that do not continue a character, so characterLimit is measured in code points
// and not in bytes.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// Judges c as the next character after current, which is why a minus sign passes only at the start
// and a point only once. A lone minus sign or point is accepted, so code that reads a number from
// the text must expect it.
bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters
    if (characterLimit > 0 && CodePoints(current) >= static_cast<std::size_t>(characterLimit)) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::IntegerNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Set(std::string value, bool sendCallback) {
    // The value is held to the field's rules, as if it had been typed.
    std::string kept;
    // Each character is tested against what was kept so far: for an integer field, 12a3 becomes
    // 123.
    for (char32_t c : Decode(value))
        if (Accepts(kept, c)) Append(kept, c);
    if (kept == text) return;
    text = std::move(kept);
    Show();
    if (sendCallback) onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    // A tap can arrive both as a selection and as a click; the second call ends here.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    caretTime_ = 0.0f;
    engine::Input::SetTextInputFocused(true);
    // Text input is started only when SDL's video part is running, so focus also works without a
    // window.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a repeated call finds no focus and onEndEdit is raised once for
    // each loss of focus.
    focused_ = false;
    engine::Input::SetTextInputFocused(false);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    const std::string typed = engine::Input::inputString();
    if (!typed.empty()) {
        std::string next = text;
        for (char32_t c : Decode(typed))
            if (Accepts(next, c)) Append(next, c);
        Set(next, true);
    }
    if (engine::Input::GetKeyDown(SDLK_BACKSPACE) && !text.empty()) {
        std::string next = text;
        // Steps back over continuation bytes to the lead byte, removing a whole character: in 61
        // C3 A9, cut moves from 2 to 1 and 61 remains.
        std::size_t cut = next.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
        next.resize(cut);
        Set(next, true);
    }
    if (engine::Input::GetKeyDown(SDLK_RETURN) || engine::Input::GetKeyDown(SDLK_KP_ENTER) ||
        engine::Input::GetKeyDown(SDLK_ESCAPE)) {
        DeactivateInputField();
        // The onEndEdit handler may have selected something else already, and that selection must
        // be kept.
        if (e.eventSystem && e.eventSystem->currentSelectedGameObject() == &gameObject())
            e.eventSystem->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// Gives the shortcuts back without raising onEndEdit, unlike OnDisable.
void InputField::OnDestroy() {
    if (focused_) {
        focused_ = false;
        engine::Input::SetTextInputFocused(false);
    }
}

void InputField::Update() {
    Selectable::Update();
    // Unscaled time keeps the caret blinking when game time is slowed or stopped.
    if (focused_) caretTime_ += engine::Time::unscaledDeltaTime();
    Show();
}

void InputField::Show() {
    if (Label* l = textComponent.get()) {
        const bool caret = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;  // blinks twice a second
        std::string shown = text;
        if (caret) shown += "|";
        if (l->text != shown) l->text = std::move(shown);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty() && !focused_);
}

}  // namespace ui
