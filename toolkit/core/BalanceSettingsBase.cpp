/*
 * Keeps one process-wide list of awake balance configs: Awake appends the object, and OnDestroy or
 * the destructor, whichever runs first, removes it through Unregister. A config counts as a
 * location config when its dynamic type also derives from ILocationBalanceSettings.
 */
#include "toolkit/core/BalanceSettingsBase.h"

#include "toolkit/core/ILocationBalanceSettings.h"

#include <algorithm>

namespace KestruneTools {

std::vector<BalanceSettingsBase*>& BalanceSettingsBase::instances() {
    static std::vector<BalanceSettingsBase*> list;
    return list;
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
    // The flag turns the destructor's call after OnDestroy into a no-op.
    if (!registered_) return;
    registered_ = false;
    auto& list = instances();
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

}  // namespace KestruneTools
