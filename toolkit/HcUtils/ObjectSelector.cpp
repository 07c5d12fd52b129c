/*
 * Settles on one index in Awake and switches each listed object on or off to match it.
 */
#include "toolkit/HcUtils/ObjectSelector.h"

#include "toolkit/core/Utils/RandomUtils.h"

namespace HcUtils {

void ObjectSelector::Awake() {
    const int count = static_cast<int>(objects.size());
    if (index < 0) index = KestruneTools::Utils::Random(0, count - 1);
    if (count == 0) return;
    // Wraps large values: index 7 with 3 objects becomes 1.
    index %= count;
    if (index < 0) index += count;
    for (int i = 0; i < count; ++i)
        if (engine::SceneObject* o = objects[static_cast<std::size_t>(i)].get()) o->SetActive(i == index);
}

}  // namespace HcUtils
