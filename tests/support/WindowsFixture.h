#pragma once
// Shared fixture of the window tests: a fresh engine on the test clock with a portrait screen,
// the window components registered, and a canvas holding one window manager whose children
// are windows made by the test (hidden unless said otherwise) and a back panel.
#include "tests/ui/UiFixture.h"
#include "platform/base/Log.h"
#include "platform/reflect/Registry.h"
#include "toolkit/UI/RegisterWindowComponents.h"
#include "toolkit/UI/Window.h"
#include "toolkit/UI/Windows.h"

#include <string>
#include <vector>

namespace windowstest {

// Window classes of the tests.
class PlainWindow : public KestruneTools::UI::Window {};
class OtherWindow : public KestruneTools::UI::Window {};
class DerivedWindow : public PlainWindow {};

class WindowsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KestruneTools::UI::RegisterWindowComponents(registry);
        KestruneTools::UI::Windows::SetNothingShownAfterLoop(false);
        canvas = &MakeCanvas();
        managerObject = &engine::SceneObject::Create("Windows", &canvas->transform());
        managerObject->AddComponent<ui::RectTransform>();
        back = &engine::SceneObject::Create("Back", &managerObject->transform());
        back->SetActive(false);
    }

    // A window under the manager's object (before CreateManager, so the manager lists it).
    template <class T>
    T& AddWindow(const std::string& name, bool closeOthers = true,
                 KestruneTools::UI::WindowOrientation orientation = KestruneTools::UI::WindowOrientation::Both,
                 bool shown = false) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &managerObject->transform());
        o.AddComponent<ui::RectTransform>();
        T& w = o.AddComponent<T>();
        w.closeOthers = closeOthers;
        w.orientation = orientation;
        o.SetActive(shown);
        return w;
    }

    KestruneTools::UI::Windows& CreateManager() {
        manager = &managerObject->AddComponent<KestruneTools::UI::Windows>();
        manager->backParent = back;
        return *manager;
    }

    // Names of the listed windows that are shown, in list order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> out;
        for (const auto& w : manager->windows)
            if (w && w->shown()) out.push_back(w->name());
        return out;
    }

    reflect::Registry registry;
    ui::Canvas* canvas = nullptr;
    engine::SceneObject* managerObject = nullptr;
    engine::SceneObject* back = nullptr;
    KestruneTools::UI::Windows* manager = nullptr;
};

}  // namespace windowstest
