#pragma once
// A kept-alive toolkit marker: the first one lives across scene loads, later copies remove
// their own objects.
#include "toolkit/core/Scene/ComponentHasInstance.h"

namespace KestruneTools {

class KestruneManager : public ComponentHasInstance<KestruneManager> {
public:
    static constexpr const char* AssetsFolder = "Assets";
    static constexpr const char* MainPluginName = "KestruneTools";
    static constexpr const char* MainPluginFolder = "Assets/KestruneTools";
    static constexpr const char* GeneratedFolder = "Assets/KestruneToolsGenerated";

protected:
    void Awake() override;
};

}  // namespace KestruneTools
