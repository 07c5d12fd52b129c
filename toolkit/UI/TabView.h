#pragma once
// Tabs with one button each: showing tab i activates tabs[i] alone and makes every button but
// button i interactable. Lists set in the template are bound at creation (button i shows tab
// i) and startTabInd is shown; AddTab grows the lists at run time (the debug panel builds its
// tabs this way) and Clear empties them.
//
// Tab buttons live under the button lines (rows of a horizontal layout) when there are any,
// else under the tab view's own object. With L lines and n buttons each line takes
// ceil(n / L) buttons in order, so 7 buttons over 3 lines are 3, 3 and 1, and 2 buttons over
// 3 lines are 1, 1 and none.
//
// Ownership: buttons made by AddTab are children of the lines (or of this object) and go with
// Clear; tab objects belong to the caller unless they are among those children.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace ui {
class Button;
class HorizontalLayoutGroup;
}  // namespace ui

namespace KestruneTools::UI {

class TabView : public engine::Component {
public:
    // Values of the template.
    std::vector<engine::Ref<ui::HorizontalLayoutGroup>> tabButtonLines;
    std::vector<engine::Ref<ui::Button>> tabButtons;
    std::vector<engine::Ref<engine::SceneObject>> tabs;  // one per button, same order
    int startTabInd = 0;

    // State others read.
    int tabInd = 0;  // the tab shown

    // Stores tabInd; for each button i: tab i active exactly when i == tabInd, button i
    // interactable exactly when it is not. A tab missing for a button is logged and skipped.
    void SetShownTab(int tabInd);
    // Names `tab` after `name` and adds it with a copy of `tabButtonTemplate` (named
    // name + "TabButton", the label on its first child showing `name`), then re-parents every
    // button into the lines. Shows and hides nothing: the caller calls SetShownTab.
    void AddTab(const std::string& name, engine::SceneObject& tab, ui::Button& tabButtonTemplate);
    // The same with a button template by resource; nothing is added (logged) when the
    // template is missing or has no Button on its top object.
    void AddTab(const std::string& name, engine::SceneObject& tab, const engine::TemplateAsset& tabButtonTemplate);
    // Destroys the children of every button line (of this object without lines), then
    // empties tabButtons and tabs.
    void Clear();

    // The line that button `index` of `count` goes into with `lines` lines (lines > 0).
    static int LineOf(int index, int count, int lines);

protected:
    void Awake() override;

private:
    void Add(const std::string& name, engine::SceneObject& tab, ui::Button& button);
    void ParentButtons();

    BOOST_DESCRIBE_CLASS(TabView, (engine::Component), (tabButtonLines, tabButtons, tabs, startTabInd), (), ())
};

}  // namespace KestruneTools::UI
