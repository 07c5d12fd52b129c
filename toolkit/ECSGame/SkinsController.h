#pragma once
// One list of skins on an entity of the controller's own: a locked flag per skin, in the order
// of its view configs, and the index of the selected skin.
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/Skin.h"
#include "toolkit/ECSGame/SkinViewConfig.h"
#include "toolkit/ECSGame/SkinsData.h"

#include <vector>

namespace KestruneTools::ECSGame {

class SkinsController : public Controller {
public:
    // Adds SkinsData and one Skin per view config (locked unless it starts unlocked) to entity().
    void InitDefault() override;
    int updateEvery() const override { return 2; }

    virtual ecs::Entity entity() const = 0;
    virtual std::vector<const SkinViewConfig*> viewConfigs() const = 0;
    // Selects a skin; neither the range nor the lock is checked.
    virtual void ActivateSkin(int ind);
    // Unlocks and selects (through ActivateSkin).
    virtual void UnlockSkin(int ind);

    ecs::DynamicBuffer<Skin> skins() const { return ECSUtils::GetBuffer<Skin>(entity()); }
    int skinsCount() const { return skins().Length(); }
    int unlockedSkinsCount() const;
    bool anySkinLocked() const { return unlockedSkinsCount() < skinsCount(); }
    // Throws for an index outside the list.
    bool IsLocked(int ind) const { return skins().ElementAt(ind).locked; }
    int activeSkinInd() const { return ECSUtils::GetComponentData<SkinsData>(entity()).activeSkinInd; }
};

// A skins controller whose entity is the single one holding the tag component T.
template <class T>
class SkinsControllerT : public SkinsController {
public:
    ecs::Entity entity() const override { return ECSUtils::GetSingleEntity<T>(); }
    void InitDefault() override {
        ECSUtils::CreateEntity(T{});
        SkinsController::InitDefault();
    }
};

}  // namespace KestruneTools::ECSGame
