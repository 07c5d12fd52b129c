#pragma once
// A data record that the app carries as a built-in resource and that belongs to no scene: the
// common part of every settings class (see SettingsScriptable<T>). The folder properties
// describe where asset tooling keeps a record; at run time only ResoucesPath takes part.
#include <optional>
#include <string>

namespace KestruneTools {

class SettingsScriptableBase {
public:
    virtual ~SettingsScriptableBase() = default;

    virtual std::optional<std::string> SubFolder() const { return std::nullopt; }
    virtual std::string ParentFolder() const;
    // The simple name of the record's run-time class.
    virtual std::string AssetName() const;
    virtual bool inResources() const { return true; }
    virtual bool canUseDefault() const { return true; }
    virtual bool inRepository() const { return true; }
    virtual bool inKRTGeneratedFolder() const { return true; }

    std::string GeneratedFolderName() const;
    std::string AssetNameWithExtension() const { return AssetName() + ".asset"; }
    std::string AssetPath() const { return ParentFolder() + "/" + AssetNameWithExtension(); }
    // The resource name the record is loaded by; none when it is not among the resources.
    std::optional<std::string> ResoucesPath() const;
};

}  // namespace KestruneTools
