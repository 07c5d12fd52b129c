#include "toolkit/core/Balance/BalanceSettingsBase.h"

#include "toolkit/core/Balance/ILocationBalanceSettings.h"

#include <algorithm>

namespace KestruneTools {

std::vector<BalanceSettingsBase*>& BalanceSettingsBase::instances() {
    // Never destroyed: a config torn down during exit (its scene held by an engine that was
    // never destroyed) still unregisters, whatever order the statics go in.
    static auto* list = new std::vector<BalanceSettingsBase*>;
    return *list;
}

BalanceSettingsBase::~BalanceSettingsBase() {
    // A component torn down without its destruction callback must not stay listed.
    Unregister();
}

bool BalanceSettingsBase::IsLocationConfig() const {
    return dynamic_cast<const ILocationBalanceSettings*>(this) != nullptr;
}

void BalanceSettingsBase::Awake() {
    instances().push_back(this);
    registered_ = true;
}

void BalanceSettingsBase::OnDestroy() { Unregister(); }

void BalanceSettingsBase::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& list = instances();
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

}  // namespace KestruneTools
