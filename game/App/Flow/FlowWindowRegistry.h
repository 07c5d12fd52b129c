#pragma once
// The game windows that the screen flow opens by class name ("BrodixWinLevelWindow",
// "BrodixLoseLevelWindow", "BrodixSpecialLevelWindow", "BrodixBonusInterruptionWindow",
// "NewSkinWindow", "BrodixSkinsWindow", "BrodixStoreWindow", "GetCoinsWindow") without
// depending on their classes: each window class plugs itself in from its type registration,
// with how the window manager finds it and how its result flags read by name.
//   FlowWindowRegistry::Register<BrodixLoseLevelWindow>("BrodixLoseLevelWindow",
//       [](const BrodixLoseLevelWindow& w, std::string_view flag) { return flag == "SkipPressed" && w.SkipPressed; });
// A name nobody registered is not there: the flow logs it and takes the window's flag-less
// branch at once. Entries live for the run (Reset is for tests).
#include "game/App/UI/Viv3AWindow.h"
#include "toolkit/UI/Windows.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Brodix {

struct BrodixSkinViewConfig;

struct FlowWindowEntry {
    // The manager's window of the class (Windows::Get<T>, exact type); null when it has none.
    std::function<UI::Viv3AWindow*()> find;
    // A result flag by its name ("RestartPressed" ...); false for a name the window lacks.
    std::function<bool(const UI::Viv3AWindow&, std::string_view flag)> flag;
    // The new-skin window's SetSkin; unset for the others.
    std::function<void(UI::Viv3AWindow&, const BrodixSkinViewConfig* skin)> setSkin;
};

class FlowWindowRegistry {
public:
    static void Register(std::string name, FlowWindowEntry entry) { Entries()[std::move(name)] = std::move(entry); }

    template <class T>
    static void Register(std::string name, std::function<bool(const T&, std::string_view)> flag = {},
                         std::function<void(T&, const BrodixSkinViewConfig*)> setSkin = {}) {
        FlowWindowEntry entry;
        entry.find = [] { return static_cast<UI::Viv3AWindow*>(KestruneTools::UI::Windows::Get<T>(nullptr, false)); };
        if (flag)
            entry.flag = [flag](const UI::Viv3AWindow& w, std::string_view name) {
                return flag(static_cast<const T&>(w), name);
            };
        if (setSkin)
            entry.setSkin = [setSkin](UI::Viv3AWindow& w, const BrodixSkinViewConfig* skin) {
                setSkin(static_cast<T&>(w), skin);
            };
        Register(std::move(name), std::move(entry));
    }

    static const FlowWindowEntry* Find(std::string_view name) {
        auto it = Entries().find(std::string(name));
        return it == Entries().end() ? nullptr : &it->second;
    }
    static bool Registered(std::string_view name) { return Find(name) != nullptr; }
    static void Unregister(std::string_view name) { Entries().erase(std::string(name)); }
    static void Reset() { Entries().clear(); }

private:
    static std::map<std::string, FlowWindowEntry>& Entries() {
        static std::map<std::string, FlowWindowEntry> entries;
        return entries;
    }
};

}  // namespace Brodix
