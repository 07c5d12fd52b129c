#pragma once
// A pick-one list of a debug panel item (cameras, resolutions, vertical sync counts). Select(i)
// is a choice of the player: it stores the index and raises onValueChanged with it when it
// changed; an index outside the options is ignored. SetValueWithoutNotify is for code that
// shows a value; SetOptions keeps the selected index (it may then lie outside the options,
// which value() still reports until a new one is set).
#include "platform/engine/Scene/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

#include <string>
#include <vector>

namespace KestruneTools {

class DebugDropdown : public DebugControl {
public:
    explicit DebugDropdown(std::string caption = {}) : DebugControl(Kind::Dropdown, std::move(caption)) {}

    engine::Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options) { options_ = std::move(options); }
    int value() const { return value_; }
    // The selected option's text; empty when the index lies outside the options.
    std::string selectedText() const {
        return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)]
                                                                         : std::string();
    }
    void SetValueWithoutNotify(int index) { value_ = index; }
    void Select(int index) {
        if (index < 0 || index >= static_cast<int>(options_.size()) || index == value_) return;
        value_ = index;
        onValueChanged.Invoke(index);
    }

private:
    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace KestruneTools
