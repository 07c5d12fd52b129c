#pragma once
// The list of apps cross-marketing knows, as its importer fills it.
#include "toolkit/Services/CrossMarketing/CrossMarketingAppData.h"

#include <vector>

namespace KestruneTools::CrossMarketing {

struct CrossMarketingConfig {
    std::vector<CrossMarketingAppData> data;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingConfig, (), (data))

}  // namespace KestruneTools::CrossMarketing
