#pragma once
// Controls of the immediate-mode debug UI (Dear ImGui), for use between ImGui::NewFrame and
// ImGui::Render. A non-negative width fixes the control's width; -1 leaves ImGui's own.
#include "platform/reflect/Enum.h"
#include "toolkit/core/Utils/EnumUtils.h"

#include <string>
#include <type_traits>
#include <vector>

namespace KestruneTools {

class GUIUtils {
public:
    template <class T>
    struct OptionsData {
        std::vector<T> values;  // ascending
        std::vector<std::string> names;
        int index = -1;  // position of the current value, -1 when it is not a value of T
    };

    // A button labelled `name` that opens `url` with the platform's URL opener.
    static void URL(const std::string& name, const std::string& url);

    // A row of buttons, one per option, the one equal to `val` shown selected; returns the
    // option selected after this frame's input, or "" when none is.
    static std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width = -1);

    // The same over the names of every value of the enumeration; returns the value selected
    // after this frame's input (`val` when it is no value of T and nothing was pressed).
    template <class T>
        requires std::is_enum_v<T>
    static T Toolbar(T val, float width = -1) {
        const OptionsData<T> data = GetOptionsData(val);
        const int selected = ToolbarIndex(data.index, data.names, width);
        return selected < 0 ? val : data.values[static_cast<std::size_t>(selected)];
    }

    template <class T>
        requires std::is_enum_v<T>
    static OptionsData<T> GetOptionsData(T currValue) {
        OptionsData<T> data;
        data.values = Utils::EnumValues<T>();
        for (std::size_t i = 0; i < data.values.size(); ++i) {
            data.names.push_back(reflect::EnumToString(data.values[i]));
            if (data.values[i] == currValue && data.index < 0) data.index = static_cast<int>(i);
        }
        return data;
    }

    // A label and a text field showing `value`. When the field's text was changed and reads as
    // an integer it is stored in `value`, `changed` is set and true returned; otherwise false
    // (`changed` is never cleared).
    static bool IntField(const std::string& title, int& value, bool& changed, float width = -1);
    // The same for a text: every change is stored.
    static bool TextField(const std::string& title, std::string& value, bool& changed, float width = -1);

private:
    // The index selected after this frame's input; `selected` when nothing was pressed.
    static int ToolbarIndex(int selected, const std::vector<std::string>& names, float width);
};

}  // namespace KestruneTools
