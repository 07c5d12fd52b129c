/*
 * Keeps the regular and bonus level progress in entity components and turns a running bonus number
 * into a kind and a template index. OnInited() must run first, because the other methods read the
 * records it creates. SetBonusSequence() and the priority record fix the order of the kinds,
 * GetBonusLevelTemplateIndex() reads that order, and IsBonusLevelToShow() compares the next number
 * with the template count stored with it. Results and starts go out through events and the SDK,
 * after the run-time state they describe has been set.
 */
#include "game/App/Levels/BrodixLevelsController.h"

#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixMoneyConfig.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/base/Log.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "toolkit/ECSGame/LocationsView.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace Brodix {

namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;
using KestruneTools::ECSGame::LocationsView;

namespace {
// The "?" comes back for a value that is not among the described enumerators.
std::string KindName(LevelType type) { return boost::describe::enum_to_string(type, "?"); }
}  // namespace

// ---- lookups

ILevelTemplates* BrodixLevelsController::levelsView() { return dynamic_cast<ILevelTemplates*>(LocationsView::instance()); }

int BrodixLevelsController::TemplateCount(LevelType type) {
    const ILevelTemplates* view = levelsView();
    return view ? view->GetLocationsCount(type) : -1;
}

ecs::Entity BrodixLevelsController::BonusEntity() { return ECSUtils::GetSingleEntity<BonusLevelPriority>(); }

// Returns a copy, so changes to the record have to go through ModifyPriority().
BonusLevelPriority BrodixLevelsController::BonusPriorityData() {
    return ECSUtils::GetComponentData<BonusLevelPriority>(BonusEntity());
}

const BrodixMoneyConfig& BrodixLevelsController::moneyConfig() { return BrodixMoneyConfig::Current(); }

int BrodixLevelsController::bonusLevelIndex() { return ECSUtils::GetComponentData<BonusLevelIndexTag>(e()).levelIndex; }

void BrodixLevelsController::SetBonusLevelIndex(int value) {
    ECSUtils::ModifyComponent<BonusLevelIndexTag>(e(), [&](BonusLevelIndexTag& t) { t.levelIndex = value; });
}

void BrodixLevelsController::ModifyPriority(const std::function<void(BonusLevelPriority&)>& change) {
    ECSUtils::ModifyComponent<BonusLevelPriority>(BonusEntity(), change);
}

bool BrodixLevelsController::SkipUsed() {
    const GameManager* game = GameManager::instance();
    return game && game->skipUsed;
}

// ---- framework overrides

void BrodixLevelsController::OnInited() {
    LevelBasedController::OnInited();
    using KestruneTools::ECSGame::Level;
    using KestruneTools::ECSGame::Locations::LocationsData;
    // A save written before the game kept its level sequence lacks the framework's records.
    if (ECSUtils::GetSingleEntity<LocationsData>(true).IsNull()) ECSUtils::CreateEntity(LocationsData{0});
    if (!ECSUtils::HasComponent<Level>(e())) {
        // A level record kept on another entity moves here, so the save keeps exactly one.
        Level level{Level::State::inMenu, 0};
        // The record is copied before it is removed from its old holder. With no holder, the level
        // starts in the menu state with 0.
        if (const ecs::Entity holder = ECSUtils::GetSingleEntity<Level>(true); !holder.IsNull()) {
            level = ECSUtils::GetComponentData<Level>(holder);
            ECSUtils::RemoveComponent<Level>(holder);
        }
        ECSUtils::AddComponent(e(), level);
    }
    if (!ECSUtils::HasComponent<BonusLevelIndexTag>(e())) ECSUtils::AddComponent(e(), BonusLevelIndexTag{-1});
    // This record has to exist before the next call, since SetBonusSequence() reads the priority
    // at once.
    if (ECSUtils::GetSingleEntity<BonusLevelPriority>(true).IsNull())
        ECSUtils::CreateEntity(BonusLevelPriority{false, LevelType::Regular, 0, 0});
    SetBonusSequence({LevelType::Bonus_Harder});
    ClearPriority();
}

void BrodixLevelsController::RestartLocation() {
    LevelBasedController::RestartLocation();
    if (LocationsView* view = LocationsView::instance()) view->Reset();
}

void BrodixLevelsController::DebugChangeLocation(int newLocationInd) {
    LevelBasedController::DebugChangeLocation(newLocationInd);
    GoToMenu();
    // Cleared before the screen flow runs, because the levels view chooses between a bonus and a
    // regular level by this flag.
    isBonusLevel = false;
    BrodixFlowLinks::ShowMainMenuWindow();
    BrodixFlowLinks::GoToNextLevel(false);
}

void BrodixLevelsController::DebugChangeLocation(LevelType levelType, int index) {
    // The qualified call skips this class's own override, which would also send the screen flow to
    // the next level. A bonus kind leaves the regular location index as it is.
    if (levelType == LevelType::Regular) LevelBasedController::DebugChangeLocation(index);
    GoToMenu();
    if (ILevelTemplates* view = levelsView()) {
        view->CloseCurrentLevel();
        view->ShowLevel(levelType, index);
    }
    BrodixFlowLinks::ShowMainMenuWindow();
}

int BrodixLevelsController::winStarsCount() const {
    const GameManager* game = GameManager::instance();
    return game ? game->starsCount : 0;
}

void BrodixLevelsController::OnWin() {
    // Set before the event, so a handler that reads LastGameIsWin() sees this result.
    lastGameIsWin_ = true;
    Won.Invoke();
}

void BrodixLevelsController::OnLose() {
    lastGameIsWin_ = false;
    Lost.Invoke();
}

int BrodixLevelsController::levelWinMoney() const {
    // Nothing is stored at the win: index, stars and bonus flag are read at the time of the call,
    // so the sum follows any later change to them.
    return moneyConfig().GetWinMoney(currLocationInd(), winStarsCount(), isBonusLevel);
}

void BrodixLevelsController::Play() {
    LevelBasedController::Play();
    Played.Invoke();
    services::PublisherSdk::Get().GameStarted(std::to_string(currLocationInd()));
    // Reports the kind last written by the levels view, so the level has to be shown by kind
    // before Play() for the event to name it.
    if (isBonusLevel && bonusLevelStarted) bonusLevelStarted(currLevelType);
}

// ---- bonus levels

bool BrodixLevelsController::IsBonusLevelToShow() const {
    const GameConfig& config = GameConfig::Current();
    if (!config.offerBonusLevel || isBonusLevel) return false;
    const std::int64_t index = currLocationInd();
    // A period of 0 leaves the index itself; in 64 bits, so INT_MIN % -1 cannot overflow.
    const std::int64_t remainder = config.showSpecialPeriod == 0 ? index : index % config.showSpecialPeriod;
    if (remainder != 0) return false;
    // The next number must still be a valid position: with 3 templates, a saved number of 1 gives
    // 2 <= 2 and an offer, while 2 gives 3 <= 2 and none.
    return std::int64_t{bonusLevelIndex()} + 1 <= std::int64_t{bonusLocationsCount_} - 1;
}

void BrodixLevelsController::SetBonusSequence(std::vector<LevelType> list) {
    const BonusLevelPriority priority = BonusPriorityData();
    if (priority.hasPriority) {
        // For example, the list {A, B} with priority B becomes {B, A}, and the other kinds keep
        // their relative order.
        auto found = std::find(list.begin(), list.end(), priority.levelType);
        if (found != list.end()) {
            list.erase(found);
            list.insert(list.begin(), priority.levelType);
        } else {
            ClearPriority();
        }
    }
    bonusTypeSequence = std::move(list);
    // Must follow the assignment, as the offer test relies on a count that matches the current
    // sequence.
    bonusLocationsCount_ = GetBonusLocationsCount(bonusTypeSequence);
}

int BrodixLevelsController::GetBonusLocationsCount(const std::vector<LevelType>& bonusSequence) {
    std::int64_t sum = 0;
    for (LevelType kind : bonusSequence) sum += TemplateCount(kind);
    // Summed in 64 bits and clamped, so the narrowing cannot wrap.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void BrodixLevelsController::ClearPriority() {
    // The kind stays in the record; only the flag decides whether it is used.
    ModifyPriority([](BonusLevelPriority& p) { p.hasPriority = false; });
}

void BrodixLevelsController::TrySetBonusPriority() {
    if (BonusPriorityData().hasPriority) return;
    const LevelType kind = currLevelType;
    ModifyPriority([&](BonusLevelPriority& p) {
        p.hasPriority = true;
        p.levelType = kind;
    });
    const auto length = static_cast<int>(bonusTypeSequence.size());
    // Keeps the player at the same template when the order changes. With two kinds, number 5 is
    // template 2 of the second kind; 5 / 2 = 2 is then template 2 of that kind once it stands in
    // front. This has to use the number from before the change.
    if (length > 0) SetBonusLevelIndex(bonusLevelIndex() / length);
    // The parameter is taken by value, so the member is copied before it is overwritten.
    SetBonusSequence(bonusTypeSequence);
}

void BrodixLevelsController::ForceSetPriority(LevelType levelType) {
    // Unlike TrySetBonusPriority(), this replaces a priority already set and touches neither the
    // bonus number nor the sequence. The new order takes effect at the next SetBonusSequence().
    ModifyPriority([&](BonusLevelPriority& p) {
        p.hasPriority = true;
        p.levelType = levelType;
    });
}

void BrodixLevelsController::IncrementBonusLevelIndex() { SetBonusLevelIndex(bonusLevelIndex() + 1); }

int BrodixLevelsController::GetBonusLevelIndex(int offset) { return bonusLevelIndex() + offset; }

void BrodixLevelsController::GetBonusLevelTemplateIndex(LevelType& levelType, int& levelIndex, int offset) const {
    // Preset to the "none" result, so the early returns below need not write the outputs.
    levelType = LevelType::Regular;
    levelIndex = -1;
    std::int64_t i = std::int64_t{bonusLevelIndex()} + offset;
    engine::Log::Info("---Bonus Level Index  {0}", i);
    if (BonusPriorityData().hasPriority) {
        // With priority the kinds are used up one after another. With 3 and 4 templates, number 5
        // is past the first kind, becomes 5 - 3 = 2 and picks template 2 of the second.
        for (LevelType kind : bonusTypeSequence) {
            const int count = TemplateCount(kind);
            if (i < count) {
                levelType = kind;
                levelIndex = static_cast<int>(i);
                engine::Log::Info("---Bonus Level Has Prio {0} {1}", KindName(kind), i);
                return;
            }
            i -= count;
        }
        return;
    }
    const auto n = static_cast<std::int64_t>(bonusTypeSequence.size());
    // Rules out a modulo by zero and a negative position in the sequence.
    if (n == 0 || i < 0) {
        engine::Log::Error("No bonus level for bonus number {0}: {1}", i,
                           n == 0 ? "the bonus sequence is empty" : "the number is negative");
        return;
    }
    const LevelType kind = bonusTypeSequence[static_cast<std::size_t>(i % n)];
    const int count = TemplateCount(kind);
    // Covers both an empty list (0) and a missing one (-1), and keeps the modulo below from
    // dividing by zero.
    if (count <= 0) {
        engine::Log::Error("No bonus level for bonus number {0}: {1} has no templates", i, KindName(kind));
        return;
    }
    levelType = kind;
    // Without priority the kinds alternate and each one wraps round. With two kinds, number 5
    // takes the second kind (5 % 2 = 1) on pass 5 / 2 = 2; if that kind has 2 templates, the index
    // is 2 % 2 = 0.
    levelIndex = static_cast<int>((i / n) % count);
    engine::Log::Info("---Bonus Level No Prio {0} {1}", KindName(kind), levelIndex);
}

int BrodixLevelsController::GetRegularTemplateIndex(int offset) const {
    // The offset is added in 64 bits and the result clamped to int, so extreme values stop at the
    // limits.
    const std::int64_t index = std::int64_t{currLocationInd()} + offset;
    return GetTemplateInd(static_cast<int>(std::clamp<std::int64_t>(index, INT32_MIN, INT32_MAX)));
}

void BrodixLevelsController::StartLevel(const engine::TemplateAsset& level, int levelIndex) {
    SetLocation(levelIndex);
    // Without a levels view the location index has still been changed.
    if (ILevelTemplates* view = levelsView()) view->ShowLevelTemplate(level);
}

}  // namespace Brodix
