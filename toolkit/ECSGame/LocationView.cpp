/*
 * Builds, on the first request, the index from exact class to balance config that GetBalance
 * searches.
 */
#include "toolkit/ECSGame/LocationView.h"

#include "platform/base/Log.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

namespace KestruneTools::ECSGame {

const std::map<std::type_index, ILocationBalanceSettings*>& LocationView::Balance() {
    if (balanceBuilt_) return locationBalance_;
    // Set before the scan, so a location without configs is not searched again; configs added to
    // the subtree later stay unindexed.
    balanceBuilt_ = true;
    for (ILocationBalanceSettings* config : gameObject().GetComponentsInChildren<ILocationBalanceSettings>(true)) {
        const std::type_index type(typeid(*config));
        if (!locationBalance_.emplace(type, config).second)
            engine::Log::Error("location \"{0}\" holds two balance configs of class {1}; the first is used", name(),
                               Utils::SimpleClassName(typeid(*config)));
    }
    return locationBalance_;
}

}  // namespace KestruneTools::ECSGame
