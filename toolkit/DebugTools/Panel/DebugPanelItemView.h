#pragma once
// Base of everything the debug panel shows: an item names its tab and its own name
// (whereToShow), says whether it fills its tab alone and how it sorts, and builds its controls
// (DebugControl) in AwakePlaying, which the panel's view draws in order.
//
// Lifecycle: the panel keeps one template of each listed item (an object that is never
// activated) and calls only whereToShow, wholeTab, sortPriority and OnDebugPanelAwake on it.
// A tab page copies the template the first time it is shown; on the copy the engine's
// creation step runs AwakePlaying (once), each enable OnEnablePlaying (re-reads every bound
// toggle and input by default) and each frame UpdatePlaying.
//
// Bindings tie a control to a getter and a setter:
//   AddToggle(toggle, [] { return Settings::instance().flag; }, [](bool v) { Settings::instance().flag = v; });
//   AddNumberInput(input, [] { return delay; }, [](float v) { delay = v; });
// A toggle's change calls the setter; an input's every edit does; a number input stores only
// a text that reads as a number (the C locale, the whole text).
#include "platform/engine/Scene/Component.h"
#include "platform/reflect/TypeOf.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools {

class DebugPanelSettings;

class DebugPanelItemView : public engine::Component {
public:
    struct ToggleSetup {
        DebugToggle* toggle = nullptr;
        std::function<bool()> get;
        std::function<void(bool)> set;
        // Shows get() without raising the toggle's change.
        void UpdateView() const {
            if (toggle && get) toggle->SetIsOnWithoutNotify(get());
        }
    };
    struct TextFieldSetup {
        DebugInputField* input = nullptr;
        std::function<std::string()> get;
        std::function<void(std::string)> set;
        void UpdateView() const {
            if (input && get) input->SetText(get());
        }
    };
    // (tab title, item name).
    using WhereToShow = std::pair<std::string, std::string>;

    std::vector<ToggleSetup> toggles;
    std::vector<TextFieldSetup> inputs;

    virtual WhereToShow whereToShow() const = 0;
    // True exactly when the name is empty, unless a class says otherwise.
    virtual bool wholeTab() const { return whereToShow().second.empty(); }
    // Lower sorts first within a tab; also decides the order of the tabs.
    virtual float sortPriority() const { return 0.0f; }
    // Not consulted by the panel.
    virtual bool showInDebugPanel() const { return true; }
    // Once, on the template, when the panel is created (before any tab is shown).
    virtual void OnDebugPanelAwake() {}

    static DebugPanelSettings& settings();

    void AddToggle(DebugToggle& toggle, std::function<bool()> get, std::function<void(bool)> set);
    void AddInput(DebugInputField& input, std::function<std::string()> get, std::function<void(std::string)> set);
    void AddNumberInput(DebugInputField& input, std::function<int()> get, std::function<void(int)> set);
    void AddNumberInput(DebugInputField& input, std::function<float()> get, std::function<void(float)> set);
    // Toggle i stands for the i-th value of E in ascending order and reads on exactly when get()
    // is that value; switching it on sets it; after any change of one of them every toggle of
    // the group re-reads get(), so they behave as radio buttons. Toggles past the values of E
    // stay unbound.
    template <class E>
    void AddEnumToggles(std::function<E()> get, std::function<void(E)> set, const std::vector<DebugToggle*>& group);

    void UpdateTogglesView();
    void UpdateInputsView();
    // Editor-side; nothing at run time.
    void UpdateAddToSettings() {}

    // The item's own controls, in the order they were added.
    const std::vector<std::unique_ptr<DebugControl>>& controls() const { return controls_; }
    // What the panel's view draws, in order: the own controls by default; items whose rows
    // change while they live (the logs list, the config editor's pages) add those.
    virtual std::vector<DebugControl*> drawnControls() const;
    template <class C, class... Args>
    C& AddControl(Args&&... args) {
        auto owned = std::make_unique<C>(std::forward<Args>(args)...);
        C& c = *owned;
        controls_.push_back(std::move(owned));
        return c;
    }
    // The first control of that class whose text is `text`; null when none.
    template <class C>
    C* FindControl(const std::string& text) const {
        for (const auto& c : controls_)
            if (auto* t = dynamic_cast<C*>(c.get()); t && t->text == text) return t;
        return nullptr;
    }

protected:
    virtual void UpdatePlaying() {}
    virtual void OnEnablePlaying();
    // Items build their controls and bindings here, once per created item.
    virtual void AwakePlaying() {}

    // A derived class that overrides these calls the base's.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void AddEnumToggleValues(const reflect::TypeInfo& type, std::function<std::int64_t()> get,
                             std::function<void(std::int64_t)> set, const std::vector<DebugToggle*>& group);

    std::vector<std::unique_ptr<DebugControl>> controls_;
};

template <class E>
void DebugPanelItemView::AddEnumToggles(std::function<E()> get, std::function<void(E)> set,
                                        const std::vector<DebugToggle*>& group) {
    static_assert(std::is_enum_v<E>);
    AddEnumToggleValues(
        reflect::TypeOf<E>(), [get] { return static_cast<std::int64_t>(get()); },
        [set](std::int64_t v) { set(static_cast<E>(v)); }, group);
}

}  // namespace KestruneTools
