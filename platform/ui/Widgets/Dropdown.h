#pragma once
// A selectable that shows one of its options and, when clicked, opens a list of all of them.
// The list is built from `listTemplate` (an inactive object below the dropdown): a copy is
// made, placed over the other UI (the last child of the root canvas, where the template
// stood on the screen), and the first toggle inside it serves as the item, copied once per
// option with `itemText` (a label inside the template item) showing the option; the current
// option's toggle is on. A transparent blocker behind the list covers the screen: a tap on it
// closes the list; a tap on an item picks it and closes the list. captionText shows the
// current option. onValueChanged reports each change of `value` (from a pick or SetValue).
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Selectable.h"

#include <string>
#include <vector>

namespace ui {

struct OptionData {
    std::string text;
};
BOOST_DESCRIBE_STRUCT(OptionData, (), (text))

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // Values of the template.
    engine::Ref<RectTransform> listTemplate;
    engine::Ref<Label> captionText;
    engine::Ref<Label> itemText;
    std::vector<OptionData> options;
    int value = 0;

    engine::Event<int> onValueChanged;

    // Clamped to the options (-1 without any).
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();
    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (empty while closed).
    engine::SceneObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool sendCallback);

    engine::Ref<engine::SceneObject> list_;
    engine::Ref<engine::SceneObject> blocker_;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (listTemplate, captionText, itemText, options, value), (), ())
};

}  // namespace ui
