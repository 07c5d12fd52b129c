#pragma once
// Skins earned by progress: each finished level (and each rewarded video) adds percent towards
// the next locked skin in list order; at 100 percent the player takes the skin or loses the
// progress.
#include "toolkit/ECSGame/ProgressSkin.h"
#include "toolkit/ECSGame/SkinsController.h"

namespace KestruneTools::ECSGame {

class ProgressSkinsViewConfig;

class ProgressSkinController : public SkinsControllerT<ProgressSkin> {
public:
    void InitDefault() override;
    // The items of the scene's ProgressSkinsViewConfig (throws std::logic_error without one).
    std::vector<const SkinViewConfig*> viewConfigs() const override;
    virtual float adWinRewardMultiplier() const { return 5; }
    virtual int GetPercentsPerAd() { return 0; }
    virtual int GetPercentsPerLevel() = 0;

    static ProgressSkinsViewConfig* viewConfig();
    int percents() const { return data().percentsProgress; }
    int skinIndToUnlock() const { return data().skinIndToUnlock; }
    // percents / 100 within 0..1.
    float progress() const;
    // progress for the skin being unlocked; 0 for another locked skin, 1 for an unlocked one.
    float GetProgress(int skinInd) const;
    bool unlockAvailable() const { return percents() >= 100; }
    void GiveProgress(int percents);
    void GiveWinProgress() { GiveProgress(GetPercentsPerLevel()); }
    // (adWinRewardMultiplier - 1) x a level's percent + GetPercentsPerAd, halves to even.
    void GiveAdProgress();
    // At 100 percent or more: takes (unlocks and selects) or declines the skin, then starts on
    // the next locked one. With no skin left it only clears the progress.
    void UnlockOrLooseSkin(bool unlocked);
    // The next locked skin after prev, wrapping round (prev itself when it is the only one);
    // -1 when none is locked.
    int GetNextSkinIndToUnlock(int prevSkinIndToUnlock) const;

private:
    ProgressSkin data() const { return ECSUtils::GetComponentData<ProgressSkin>(entity()); }
};

}  // namespace KestruneTools::ECSGame
