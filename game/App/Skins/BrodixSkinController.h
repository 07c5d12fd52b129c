#pragma once
// One kind of skin (thread or hand): the saved state of each configured skin (locked, bought,
// announced) and the index of the skin in use, on the kind's own entity (its tag, one
// BrodixSkinsData and the BrodixSkin list in configured order). Skins are bought with the
// root's coins; the active one is applied by the skin setters, which follow SkinActivated.
//
// At start the saved list is checked against the configured one: a list whose length or ids
// differ is rebuilt in configured order, keeping each saved skin whose id still exists and
// dropping the others. A saved active index outside the list is then set to 0.
// Indices outside the list answer false (or null) instead of failing.
#include "game/App/BrodixSkin.h"
#include "game/App/BrodixSkinsData.h"
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/HcUtils/Characters/ISkinController.h"

#include <functional>
#include <vector>

namespace Brodix {

class BrodixMoneyController;

class BrodixSkinController : public KestruneTools::ECSGame::Controller, public HcUtils::ISkinController {
public:
    engine::Event<int> SkinActivated;

    // The root's coins controller (null without one).
    static BrodixMoneyController* MoneyController();
    int activeSkinInd() const;
    ecs::DynamicBuffer<BrodixSkin> skins() const { return KestruneTools::ECSGame::ECSUtils::GetBuffer<BrodixSkin>(entity()); }
    int skinsCount() const;
    int updateEvery() const override { return 2; }

    void InitDefault() override;
    void OnInited() override;

    engine::EventHandle Subscribe(std::function<void(int)> action) override { return SkinActivated.Add(std::move(action)); }
    void Unsubscribe(engine::EventHandle handle) override { SkinActivated.Remove(handle); }
    void InvokeSkinActivated(int ind) override { SkinActivated.Invoke(ind); }
    int GetSkinInd() const override { return activeSkinInd(); }

    // The kind's entity; the null entity when there is none.
    virtual ecs::Entity entity() const = 0;
    // The configured skins of the kind, in order (none in the base).
    virtual std::vector<const BrodixSkinViewConfig*> viewConfigs() const { return {}; }
    virtual void ActivateSkin(int ind);
    // Unlocks, then activates.
    virtual void UnlockSkin(int ind);
    virtual void ShowAvailable(int ind);
    // False when the skin is bought or locked or the coins are short; else pays its price,
    // marks it bought and activates it.
    virtual bool BuySkin(int index);

    bool IsLocked(int ind) const;
    bool IsBought(int index) const;
    bool IsShownAvailable(int index) const;
    // Not locked and enough coins.
    bool CanBuy(int index) const;
    // The coin balance (exact) reaches the price.
    bool IsEnoughMoneyToBuy(int index) const;
    // The configured price (0 outside the list).
    int GetSkinPrice(int index) const;
    // False when CanBuy is false; else BuySkin and true (also when BuySkin refused an owned skin).
    bool TryBuy(int index);
    // Not bought, not yet announced, and enough coins.
    bool CouldBeShownAvailable(int index) const;
    bool TryShowAvailable(int index);
    // The config of the first skin that could be announced; null when none.
    const BrodixSkinViewConfig* GetFirstToShowAvailable() const;
    bool AnyNotShownAvailable() const;
    // Any skin not bought and affordable, locked or not.
    bool HasSkinsToBuy() const;
    const BrodixSkinViewConfig* GetViewConfig(int index) const;
    static BrodixSkin CreateSkin(const BrodixSkinViewConfig& skinConfig);

    // The saved list differs from the configs in length or in an id at some position.
    bool NeedsValidation() const;
    void ValidateSkins();

protected:
    // The kind's entity when there is none yet (the typed controller adds its tag).
    virtual ecs::Entity CreateKindEntity() = 0;

private:
    bool InRange(int index) const { return index >= 0 && index < skinsCount(); }
    BrodixSkin SkinAt(int index) const;
    void ModifySkin(int index, const std::function<void(BrodixSkin&)>& change);
    // Data and a fresh list on the existing entity.
    void InitOnEntity(ecs::Entity e);
};

// A skin kind whose entity is the one holding the tag T.
template <class T>
class BrodixSkinControllerT : public BrodixSkinController {
public:
    ecs::Entity entity() const override { return KestruneTools::ECSGame::ECSUtils::GetSingleEntity<T>(true); }

protected:
    ecs::Entity CreateKindEntity() override { return KestruneTools::ECSGame::ECSUtils::CreateEntity(T{}); }
};

}  // namespace Brodix
