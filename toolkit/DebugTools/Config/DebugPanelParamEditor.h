#pragma once
// Base of the config editor's value editors of one value type T: a title (the member's shown
// name, indented) and the getter and setter of the value. The getter answers none when the
// value cannot be reached now (see ConfigMemberPath); the editor then shows nothing and
// stores nothing.
#include "toolkit/DebugTools/Config/DebugPanelParamEditorLabel.h"
#include "toolkit/DebugTools/Config/IDebugPanelParamEditor.h"

#include <functional>
#include <optional>
#include <string>

namespace KestruneTools {

template <class T>
class DebugPanelParamEditor : public IDebugPanelParamEditor {
public:
    using Getter = std::function<std::optional<T>()>;
    using Setter = std::function<void(T)>;

    const std::string& title() const { return title_; }
    int indent() const { return indent_; }
    const Getter& get() const { return get_; }
    const Setter& set() const { return set_; }

    // Sets the title, keeps the getter and setter and shows the value.
    virtual IDebugPanelParamEditor& Init(const std::string& name, int indent, Getter get, Setter set) {
        title_ = name;
        indent_ = indent;
        DebugPanelParamEditorLabel::Show(control(), name, indent);
        get_ = std::move(get);
        set_ = std::move(set);
        Subscribe();
        Show();
        return *this;
    }

protected:
    // Ties the control's events to the setter; once, from Init.
    virtual void Subscribe() = 0;
    std::optional<T> Get() const { return get_ ? get_() : std::nullopt; }
    void Set(T value) const {
        if (set_) set_(value);
    }

private:
    std::string title_;
    int indent_ = 0;
    Getter get_;
    Setter set_;
};

}  // namespace KestruneTools
