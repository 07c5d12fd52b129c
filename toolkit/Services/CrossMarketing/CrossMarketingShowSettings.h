#pragma once
// The settings asset of which advertised apps are shown.
#include "toolkit/Services/CrossMarketing/CrossMarketingShowFlag.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <vector>

namespace KestruneTools::CrossMarketing {

class CrossMarketingShowSettings : public SettingsScriptable<CrossMarketingShowSettings> {
public:
    std::vector<CrossMarketingShowFlag> data;

    BOOST_DESCRIBE_CLASS(CrossMarketingShowSettings, (), (data), (), ())
};

}  // namespace KestruneTools::CrossMarketing
