/*
 * Derives a record's asset folder and its resource name from the virtual properties a settings
 * class can override.
 */
#include "toolkit/core/Settings/SettingsScriptableBase.h"

#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <typeinfo>

namespace KestruneTools {

std::string SettingsScriptableBase::ParentFolder() const {
    return GeneratedFolderName() + (inResources() ? "/Resources" : "");
}

// typeid on *this gives the derived class, since the type is polymorphic.
std::string SettingsScriptableBase::AssetName() const { return Utils::SimpleClassName(typeid(*this)); }

std::string SettingsScriptableBase::GeneratedFolderName() const {
    std::string name = inKRTGeneratedFolder() ? "Assets/KestruneToolsGenerated" : "Assets";
    // With inRepository() false and subfolder X the result is
    // Assets/KestruneToolsGenerated/LocalSettings/X.
    if (!inRepository()) name += "/LocalSettings";
    if (auto sub = SubFolder()) name += "/" + *sub;
    return name;
}

std::optional<std::string> SettingsScriptableBase::ResoucesPath() const {
    if (!inResources()) return std::nullopt;
    return AssetName();
}

}  // namespace KestruneTools
