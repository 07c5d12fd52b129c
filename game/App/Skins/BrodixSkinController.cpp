/*
 * Keeps the state of one skin kind on its entity and changes it by index. An index means the same
 * position in the saved list and in viewConfigs(): flags come from the list, prices from the
 * configs. OnInited therefore has to bring the two in line before the other methods can be relied
 * on. Flag changes go through ModifySkin, which checks the index, while ActivateSkin stores the
 * skin in use and tells the listeners.
 */
#include "game/App/Skins/BrodixSkinController.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Brodix {

namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

BrodixMoneyController* BrodixSkinController::MoneyController() { return Get<BrodixMoneyController>(); }

int BrodixSkinController::activeSkinInd() const {
    const ecs::Entity e = entity();
    // Index 0 is the answer while the entity or its data is missing, so callers can ask before the
    // kind is set up.
    if (e.IsNull() || !ECSUtils::HasComponent<BrodixSkinsData>(e)) return 0;
    return ECSUtils::GetComponentData<BrodixSkinsData>(e).activeSkinIndex;
}

int BrodixSkinController::skinsCount() const {
    const ecs::Entity e = entity();
    // skins() fetches the buffer without checking for it, so the check is made here. The 0
    // returned makes InRange refuse every index, which keeps the query methods away from a missing
    // list.
    if (e.IsNull() || !ECSUtils::HasBuffer<BrodixSkin>(e)) return 0;
    return skins().Length();
}

BrodixSkin BrodixSkinController::CreateSkin(const BrodixSkinViewConfig& c) {
    // The config says whether a skin starts unlocked while the record stores locked, hence the
    // negation. A new skin always starts as not yet announced.
    return BrodixSkin{c.id, !c.startUnlocked, c.startBought, false};
}

// Starts the entity over: the active index becomes 0 and an existing list is replaced, so
// purchases recorded in it are lost. It is meant for an entity that is new or has no list; a list
// that merely differs from the configs goes to ValidateSkins, which keeps saved records.
void BrodixSkinController::InitOnEntity(ecs::Entity e) {
    if (ECSUtils::HasComponent<BrodixSkinsData>(e))
        ECSUtils::manager().SetComponentData(e, BrodixSkinsData{0});
    else
        ECSUtils::AddComponent(e, BrodixSkinsData{0});
    if (ECSUtils::HasBuffer<BrodixSkin>(e)) ECSUtils::RemoveBuffer<BrodixSkin>(e);
    auto list = ECSUtils::AddBuffer<BrodixSkin>(e);
    for (const BrodixSkinViewConfig* c : viewConfigs()) list.Add(CreateSkin(*c));
}

void BrodixSkinController::InitDefault() {
    Controller::InitDefault();
    InitOnEntity(CreateKindEntity());
}

void BrodixSkinController::OnInited() {
    Controller::OnInited();
    const ecs::Entity e = entity();
    if (e.IsNull()) {
        InitDefault();
    } else if (!ECSUtils::HasBuffer<BrodixSkin>(e)) {
        // The tag is there without its list: complete that entity rather than add a second one.
        InitOnEntity(e);
    } else if (NeedsValidation()) {
        ValidateSkins();
    }
    // The entity is looked up again because InitDefault may just have created it, in which case e
    // is still null.
    if (!ECSUtils::HasComponent<BrodixSkinsData>(entity())) ECSUtils::AddComponent(entity(), BrodixSkinsData{0});
    // Checked after the list was brought in line, since a rebuild can shorten it: with 4 skins
    // left, a saved index of 5 becomes 0. Index 0 is accepted even when the list is empty. This
    // correction does not raise SkinActivated.
    const int active = activeSkinInd();
    if (active != 0 && !InRange(active)) {
        engine::Log::Info("Saved active skin {0} is outside the {1} configured skins: skin 0 is active", active,
                          skinsCount());
        ECSUtils::ModifyComponent<BrodixSkinsData>(entity(), [](BrodixSkinsData& d) { d.activeSkinIndex = 0; });
    }
}

bool BrodixSkinController::NeedsValidation() const {
    const std::vector<const BrodixSkinViewConfig*> configs = viewConfigs();
    // Equal lengths are settled first, so the loop below can index configs with positions of the
    // saved list.
    if (static_cast<int>(configs.size()) != skinsCount()) return true;
    const auto list = skins();
    for (int i = 0; i < list.Length(); ++i)
        if (list.ElementAt(i).id != configs[static_cast<std::size_t>(i)]->id) return true;
    return false;
}

// Rebuilds the list from the configs, matching by id. Saved ids 1, 2, 3 against configured 3, 1, 4
// give the saved records of 3 and 1, then a fresh record for 4; the record of 2 is dropped.
void BrodixSkinController::ValidateSkins() {
    const ecs::Entity e = entity();
    std::vector<BrodixSkin> saved;
    if (ECSUtils::HasBuffer<BrodixSkin>(e)) {
        const auto list = skins();
        // The records are copied out because the buffer they live in is removed before the new
        // list is written.
        for (int i = 0; i < list.Length(); ++i) saved.push_back(list.ElementAt(i));
    }
    std::vector<BrodixSkin> rebuilt;
    for (const BrodixSkinViewConfig* c : viewConfigs()) {
        const BrodixSkin* kept = nullptr;
        for (const BrodixSkin& s : saved)
            if (s.id == c->id) {
                // Points into saved, which no longer changes at this stage. If an id was saved
                // twice, the first record wins.
                kept = &s;
                break;
            }
        rebuilt.push_back(kept ? *kept : CreateSkin(*c));
    }
    if (ECSUtils::HasBuffer<BrodixSkin>(e)) ECSUtils::RemoveBuffer<BrodixSkin>(e);
    auto list = ECSUtils::AddBuffer<BrodixSkin>(e);
    for (const BrodixSkin& s : rebuilt) list.Add(s);
}

BrodixSkin BrodixSkinController::SkinAt(int index) const { return skins().ElementAt(index); }

void BrodixSkinController::ModifySkin(int index, const std::function<void(BrodixSkin&)>& change) {
    if (!InRange(index)) {
        engine::Log::Error("No skin {0} among {1}", index, skinsCount());
        return;
    }
    ECSUtils::ModifyItem(skins(), index, change);
}

void BrodixSkinController::ActivateSkin(int ind) {
    // Stored before the event, so a listener that reads activeSkinInd gets the new index.
    ECSUtils::ModifyComponent<BrodixSkinsData>(entity(), [&](BrodixSkinsData& d) { d.activeSkinIndex = ind; });
    SkinActivated.Invoke(ind);
}

void BrodixSkinController::UnlockSkin(int ind) {
    ModifySkin(ind, [](BrodixSkin& s) { s.locked = false; });
    ActivateSkin(ind);
}

void BrodixSkinController::ShowAvailable(int ind) {
    ModifySkin(ind, [](BrodixSkin& s) { s.shownAvailable = true; });
}

bool BrodixSkinController::BuySkin(int index) {
    // Every refusal comes before the payment, so a refused purchase takes no coins.
    if (!InRange(index) || IsBought(index) || IsLocked(index) || !IsEnoughMoneyToBuy(index)) return false;
    BrodixMoneyController* money = MoneyController();
    if (!money) return false;
    // Payment, mark, then activation: by the time SkinActivated is raised, the skin is already
    // paid for and marked as bought.
    money->PayMoney(GetSkinPrice(index), "");
    ModifySkin(index, [](BrodixSkin& s) { s.bought = true; });
    ActivateSkin(index);
    return true;
}

bool BrodixSkinController::IsLocked(int ind) const { return InRange(ind) && SkinAt(ind).locked; }
bool BrodixSkinController::IsBought(int index) const { return InRange(index) && SkinAt(index).bought; }
bool BrodixSkinController::IsShownAvailable(int index) const { return InRange(index) && SkinAt(index).shownAvailable; }

bool BrodixSkinController::CanBuy(int index) const {
    // Ownership plays no part here: a bought skin that is unlocked and affordable still answers
    // true.
    return InRange(index) && !IsLocked(index) && IsEnoughMoneyToBuy(index);
}

bool BrodixSkinController::IsEnoughMoneyToBuy(int index) const {
    const BrodixSkinViewConfig* c = GetViewConfig(index);
    const BrodixMoneyController* money = MoneyController();
    // Compared as double against the exact balance, so 199.5 coins do not reach a price of 200. A
    // missing config or money controller counts as not enough.
    return c && money && money->exactAmount() >= static_cast<double>(c->price);
}

int BrodixSkinController::GetSkinPrice(int index) const {
    const BrodixSkinViewConfig* c = GetViewConfig(index);
    return c ? c->price : 0;
}

bool BrodixSkinController::TryBuy(int index) {
    if (!CanBuy(index)) return false;
    BuySkin(index);
    return true;
}

bool BrodixSkinController::CouldBeShownAvailable(int index) const {
    // The lock is not looked at, so a locked skin can be announced once the coins suffice.
    return InRange(index) && !IsBought(index) && !IsShownAvailable(index) && IsEnoughMoneyToBuy(index);
}

bool BrodixSkinController::TryShowAvailable(int index) {
    if (!CouldBeShownAvailable(index)) return false;
    ShowAvailable(index);
    return true;
}

const BrodixSkinViewConfig* BrodixSkinController::GetFirstToShowAvailable() const {
    // The lowest index wins. The config returned here is not null, because the affordability test
    // already needed it; null therefore means that no skin qualifies, which AnyNotShownAvailable
    // relies on.
    for (int i = 0; i < skinsCount(); ++i)
        if (CouldBeShownAvailable(i)) return GetViewConfig(i);
    return nullptr;
}

bool BrodixSkinController::AnyNotShownAvailable() const { return GetFirstToShowAvailable() != nullptr; }

bool BrodixSkinController::HasSkinsToBuy() const {
    for (int i = 0; i < skinsCount(); ++i)
        if (!IsBought(i) && IsEnoughMoneyToBuy(i)) return true;
    return false;
}

const BrodixSkinViewConfig* BrodixSkinController::GetViewConfig(int index) const {
    const std::vector<const BrodixSkinViewConfig*> configs = viewConfigs();
    // The bound is the number of configs, not the length of the saved list that InRange uses. The
    // vector is a temporary, but the pointer handed out refers to the config itself, not to an
    // element of the vector.
    if (index < 0 || index >= static_cast<int>(configs.size())) return nullptr;
    return configs[static_cast<std::size_t>(index)];
}

}  // namespace Brodix
