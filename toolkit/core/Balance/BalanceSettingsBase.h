#pragma once
// Base of every balance config: a scene component holding a group of the game's tuning values.
// A config is in the registry (instances()) from its creation to its destruction, in order of
// registration; the debug panel's config tab may re-sort the list in place. The registry is
// never destroyed, so a config torn down at exit, in whatever order, unregisters safely.
#include "platform/engine/Scene/Component.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace KestruneTools {

class BalanceSettingsBase : public engine::Component {
public:
    ~BalanceSettingsBase() override;

    static std::vector<BalanceSettingsBase*>& instances();

    // The config's simple class name, the name of its block in the balance text.
    virtual std::string ConfigName() const = 0;
    // The config's title in the debug panel: the name of its scene object.
    virtual std::string tabName() const { return name(); }
    // Location configs are left out of the export.
    bool IsLocationConfig() const;

    // The tuning fields as one JSON object, in declaration order.
    virtual nlohmann::ordered_json ExportFields() const = 0;
    // Throws BalanceImportError when a member of `fields` does not fit its field; changes nothing.
    virtual void CheckFields(const nlohmann::ordered_json& fields) const = 0;
    // Sets each field that `fields` names (after CheckFields has accepted it).
    virtual void ApplyFields(const nlohmann::ordered_json& fields) = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unregister();
    bool registered_ = false;
};

}  // namespace KestruneTools
