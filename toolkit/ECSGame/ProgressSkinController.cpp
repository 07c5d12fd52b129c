/*
 * Moves one target skin at a time towards 100 percent, keeping the percentage and the target's
 * index in the ProgressSkin component. Progress is added by GiveProgress and spent by
 * UnlockOrLooseSkin, which resets it and picks the next locked skin in a circular search.
 */
#include "toolkit/ECSGame/ProgressSkinController.h"

#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <stdexcept>

namespace KestruneTools::ECSGame {

void ProgressSkinController::InitDefault() {
    SkinsControllerT<ProgressSkin>::InitDefault();
    // Passing -1 starts the search at index 0, so the first target is the first locked skin.
    const int next = GetNextSkinIndToUnlock(-1);
    ECSUtils::ModifyComponent<ProgressSkin>(entity(), [&](ProgressSkin& p) {
        p.percentsProgress = 0;
        p.skinIndToUnlock = next;
    });
}

ProgressSkinsViewConfig* ProgressSkinController::viewConfig() { return ProgressSkinsViewConfig::instance(); }

std::vector<const SkinViewConfig*> ProgressSkinController::viewConfigs() const {
    const ProgressSkinsViewConfig* config = viewConfig();
    if (!config) throw std::logic_error("progress skins need a ProgressSkinsViewConfig in the scene");
    std::vector<const SkinViewConfig*> out;
    // The pointers refer to elements of the scene component's vector, so they hold only while it
    // lives and its items are not reallocated.
    for (const auto& item : config->items) out.push_back(&item);
    return out;
}

float ProgressSkinController::progress() const {
    return std::clamp(static_cast<float>(percents()) * 0.01f, 0.0f, 1.0f);
}

float ProgressSkinController::GetProgress(int skinInd) const {
    // With no skin left the target is -1, which matches no list index, so the lock state decides.
    if (skinInd == skinIndToUnlock()) return progress();
    return IsLocked(skinInd) ? 0.0f : 1.0f;
}

void ProgressSkinController::GiveProgress(int value) {
    ECSUtils::ModifyComponent<ProgressSkin>(entity(), [&](ProgressSkin& p) {
        // Progress is not capped; it saturates instead of overflowing.
        const std::int64_t sum = static_cast<std::int64_t>(p.percentsProgress) + value;
        p.percentsProgress = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    });
}

void ProgressSkinController::GiveAdProgress() {
    // With the default multiplier 5, a level worth 20 and an ad worth 0, this adds 4 x 20 = 80;
    // together with the 20 from GiveWinProgress that makes 5 times the level's percent.
    const float value = (adWinRewardMultiplier() - 1) * static_cast<float>(GetPercentsPerLevel()) +
                        static_cast<float>(GetPercentsPerAd());
    GiveProgress(Utils::RoundToInt(value));
}

void ProgressSkinController::UnlockOrLooseSkin(bool unlocked) {
    if (!unlockAvailable()) return;
    const int current = skinIndToUnlock();
    // Unlocking comes before the search so that the skin just taken is not chosen again. A
    // declined skin stays locked and returns after the other locked ones. Percent above 100 is not
    // carried over.
    if (unlocked && current >= 0) UnlockSkin(current);
    const int next = GetNextSkinIndToUnlock(current);
    ECSUtils::ModifyComponent<ProgressSkin>(entity(), [&](ProgressSkin& p) {
        p.percentsProgress = 0;
        p.skinIndToUnlock = next;
    });
}

int ProgressSkinController::GetNextSkinIndToUnlock(int prev) const {
    if (!anySkinLocked()) return -1;
    const int count = skinsCount();
    // prev may be -1 or, from an older list or a damaged save, anywhere outside the list:
    // the search then starts at 0 (compared before adding, so prev + 1 never overflows).
    int ind = prev;
    // Visits each index at most once, prev last: with 4 skins, prev 2 and only skin 1 locked, it
    // tries 3, 0 and then 1.
    for (int step = 0; step < count; ++step) {
        ind = ind < 0 || ind >= count - 1 ? 0 : ind + 1;
        if (IsLocked(ind)) return ind;
    }
    return -1;
}

}  // namespace KestruneTools::ECSGame
