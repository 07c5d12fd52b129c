/*
 * Switches two groups of outline objects together, and reads the state back from the first object
 * alone instead of keeping a flag.
 */
#include "toolkit/UI/Effects/Outlinable.h"

namespace KestruneTools::UI {

bool Outlinable::outlined() const {
    if (outlinables.empty()) return false;
    const engine::SceneObject* first = outlinables.front().get();
    return first && first->activeSelf();
}

void Outlinable::SetOutlined(bool value) {
    for (const auto& o : outlinables)
        if (o) o->SetActive(value);
    for (const auto& o : cloneOverOutlinables)
        if (o) o->SetActive(value);
}

}  // namespace KestruneTools::UI
