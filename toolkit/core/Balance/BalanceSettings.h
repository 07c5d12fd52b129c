#pragma once
// BalanceSettings<T>: base of a balance config class T (T derives from BalanceSettings<T> and
// describes its tuning fields with BOOST_DESCRIBE_CLASS, in declaration order):
//
//   class GameConfig : public KestruneTools::BalanceSettings<GameConfig> {
//   public:
//       bool useSkinsShop = false;
//       int startHintsCount = 3;
//       BOOST_DESCRIBE_CLASS(GameConfig, (), (useSkinsShop, startHintsCount), (), ())
//   };
//
// At creation the config registers itself, becomes T's instance() and, outside the Release
// build mode, applies the developer's saved balance file once every config it describes exists.
// A config class that overrides Awake or OnDestroy calls the base's.
#include "platform/base/Log.h"
#include "toolkit/core/Balance/BalanceJson.h"
#include "toolkit/core/Balance/BalanceSettingsBase.h"
#include "toolkit/core/Balance/ConfigExportImport.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <exception>
#include <string>

namespace KestruneTools {

template <class T>
class BalanceSettings : public BalanceSettingsBase {
public:
    // The config of T created last; empty once that one is destroyed.
    static T* instance() { return instance_.get(); }
    // The balance text that configs of T have read from the file this run (empty: not read).
    static std::string& loadedText() {
        static std::string text;
        return text;
    }

    std::string ConfigName() const override { return Utils::SimpleClassName<T>(); }

    nlohmann::ordered_json ExportFields() const override {
        return BalanceJson::WriteFields(static_cast<const T&>(*this));
    }
    void CheckFields(const nlohmann::ordered_json& fields) const override {
        BalanceJson::CheckFields(fields, static_cast<const T&>(*this), ConfigName());
    }
    void ApplyFields(const nlohmann::ordered_json& fields) override {
        BalanceJson::ReadFields(fields, static_cast<T&>(*this), ConfigName());
    }

protected:
    void Awake() override {
        BalanceSettingsBase::Awake();
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        LoadDebugBalanceIfNeeded();
    }

private:
    void LoadDebugBalanceIfNeeded() {
        try {
            ConfigExportImport::ApplySavedBalanceIfComplete(loadedText());
        } catch (const std::exception& e) {
            engine::Log::Error("Balance file not applied at the creation of {0}: {1}", ConfigName(), e.what());
        }
    }

    static inline engine::Ref<T> instance_;
};

}  // namespace KestruneTools
