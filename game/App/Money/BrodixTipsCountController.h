#pragma once
// The player's hint balance (the saved `TipsCount` record on its own entity) and whether a hint
// has been used on the level in play. The balance stays within 0 .. kMaxTips through AddTips;
// SetTipsCount writes what it is given. One lives in the entity world, created by the root.
//
// Creation of the record: at default initialisation, and at start when a loaded save has none,
// with GameConfig's startHintsCount (the config's defaults when no config is live).
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Controller.h"
#include "game/App/TipsCount.h"

namespace Brodix {

class BrodixTipsCountController : public KestruneTools::ECSGame::Controller {
public:
    static constexpr int kMaxTips = 9999999;

    // The change of the balance: AddTips passes its argument unchanged (not the clamped change),
    // SetTipsCount the new value minus the old one.
    engine::Event<int> AmountChanged;
    // The balance's actual change (new minus old, after AddTips' clamping), raised before
    // AmountChanged whenever the balance moved. Bookkeeping listens here.
    engine::Event<int> BalanceChanged;
    // A hint has been used on the level in play; run-time only. The screen flow clears it when a
    // different level index starts; a restart of the same level keeps it.
    bool TipUsedOnThisLevel = false;

    // The entity holding the record; the null entity when there is none.
    static ecs::Entity Entity();
    // The balance (0 while there is no record).
    static int TipsCount();
    static bool HasTips() { return TipsCount() > 0; }
    // Hints are bought with coins (GameConfig's hintPrice above 0) instead of taken from the
    // balance.
    static bool PayedHint();

    void InitDefault() override;
    void OnInited() override;

    // Uses a hint on the level in play. Unless forced or paid, one hint is taken from the
    // balance, and with none left the answer is false and nothing changes. A forced use (after a
    // video) and a paid use take nothing from the balance.
    bool UseTip(bool force);
    // balance += count, clamped to 0 .. kMaxTips.
    void AddTips(int count);
    // balance = count, unclamped.
    void SetTipsCount(int count);
};

}  // namespace Brodix
