#pragma once
// Base of every settings class: `class FrameRateSettings : public SettingsScriptable<FrameRateSettings>`.
// The record is loaded once, on the first instance() call, from the settings resource named
// after the class (content/settings/<ClassName>.json) and kept for the run; changes made to it
// last until the app ends and are never written back. Without a resource the class's own
// defaults stand in, silently. A resource that cannot be read or does not fit the fields is
// logged as an error and the defaults stand in as well (never a half-read record).
//
// Fields are read by name: describe them in the class with
//   BOOST_DESCRIBE_CLASS(FrameRateSettings, (), (defaultFPSEnabled, defaultFPS), (), ())
// (see SettingsJson.h for the field types). A settings class must not read its own instance()
// from its constructor.
#include "platform/base/Log.h"
#include "toolkit/core/Settings/SettingsJson.h"
#include "toolkit/core/Settings/SettingsScriptableBase.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <memory>
#include <stdexcept>

namespace KestruneTools {

template <class T>
class SettingsScriptable : public SettingsScriptableBase {
public:
    static T& instance() {
        if (!_instance) {
            _instance = LoadFromResources();
            if (!_instance) throw std::logic_error("settings " + T().AssetName() + " has no record and no default");
        }
        return *_instance;
    }

    // The load step of instance(): a fresh record from the resource, or the defaults.
    static std::unique_ptr<T> LoadFromResources() {
        auto fresh = std::make_unique<T>();
        if (const auto name = fresh->ResoucesPath()) {
            if (const auto json = SettingsScriptableUtils::LoadSettingsJson(*name)) {
                auto loaded = std::make_unique<T>();
                try {
                    SettingsJson::Read(*json, *loaded, *name);
                    return loaded;
                } catch (const std::exception& e) {
                    engine::Log::Error("settings {0}: {1}; using the defaults", *name, e.what());
                }
            }
        }
        if (!fresh->canUseDefault()) return nullptr;
        return fresh;
    }

private:
    inline static std::unique_ptr<T> _instance;
};

}  // namespace KestruneTools
