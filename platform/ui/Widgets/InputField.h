#pragma once
// A one-line text field. It takes focus when it becomes the event system's selection (a tap
// on it) and gives it up when the selection moves away, on Return or on Escape. While it has
// focus, SDL text input runs, typed text (engine::Input::inputString) is appended and
// Backspace removes the last character, and the developer shortcuts are muted
// (engine::Input::SetTextInputFocused). Characters that contentType does not allow, and any
// beyond characterLimit (0: none), are refused. textComponent shows the text (with a caret
// while focused); placeholder shows while the text is empty. onValueChanged reports each
// change; onEndEdit the text when focus is given up.
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Selectable.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
BOOST_DESCRIBE_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    // Values of the template.
    engine::Ref<Label> textComponent;
    engine::Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    engine::Event<const std::string&> onValueChanged;
    engine::Event<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    // Takes or gives up focus from code.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Set(std::string value, bool sendCallback);
    bool Accepts(const std::string& current, char32_t c) const;
    void Show();

    bool focused_ = false;
    float caretTime_ = 0.0f;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (textComponent, placeholder, text, characterLimit, contentType), (), ())
};

}  // namespace ui
