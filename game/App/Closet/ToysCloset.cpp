/*
 * Turns saved star records into floors of toys and plays a win back before starting the next
 * level. Init copies the records, fills the floors and starts a toy. LevelComplete only notes a
 * win; the next Show(false) runs ShowLevelComplete, whose steps hand over by callback to
 * ShowLevelFinishedWithDelay and ShowLevelFinished. Levels and toys share one index, while saved
 * records are matched by id. toysInfo is a copy, so a write to the controller must be followed by
 * CopyRecords or by the same change to the copy, as in RegisterWhenMissing.
 */
#include "game/App/Closet/ToysCloset.h"

#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Closet/ToysClosetCamera.h"
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/Closet/ToysClosetFloor.h"
#include "game/App/Closet/ToysClosetToy.h"
#include "game/App/Closet/ToysClosetUnlockButton.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/Flow/SimpleTutorial.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Scene/Transform.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/Input/TouchesManager.h"

#include <algorithm>

namespace Brodix {

using UI::BrodixWindows;

namespace {
engine::Ref<ToysCloset> liveCloset;

constexpr float kRevealDelay = 0.25f;  // a win's toy waits this long before it grows
constexpr float kGoOnDelay = 1.0f;     // after a 3-star win, and while the next toy sparks

BrodixWindows* Flow() {
    // May return null after logging, so callers test the result before using it.
    BrodixWindows* flow = BrodixWindows::instance();
    if (!flow) engine::Log::Error("the toys closet found no screen flow");
    return flow;
}
}  // namespace

ToysCloset* ToysCloset::instance() { return liveCloset.get(); }

ToysClosetController* ToysCloset::Controller() {
    // Null without a game root or a registered controller, and the callers test for that. The
    // entity is ensured on each lookup, so no caller has to create it before reading or writing
    // records.
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    ToysClosetController* controller = root ? root->Get<ToysClosetController>() : nullptr;
    if (!controller) return nullptr;
    ToysClosetController::CreateEntityIfMissing();
    return controller;
}

BrodixLevelsController* ToysCloset::LevelsController() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<BrodixLevelsController>() : nullptr;
}

// ---- lifecycle

void ToysCloset::Awake() {
    liveCloset = this;
    IToysClosetFlow::Install(this);
    IToysClosetHost::SetCurrent(this, this);
    BrodixHalcyraLinks::updateToysCloset = {this, [this] { UpdateState(); }};
    BrodixFlowLinks::unlockClosetFloor = {this, [this] { UnlockFloor(true); }};
    // The two LevelLinks callbacks hold a Ref instead of a plain pointer, so a call that comes
    // after the closet is gone finds null and does nothing.
    engine::Ref<ToysCloset> self(this);
    LevelLinks::levelCompletedInCloset = [self](int stars) {
        ToysCloset* closet = self.get();
        BrodixLevelsView* view = BrodixLevelsView::instance();
        if (!closet || !view) return;
        const BrodixLevelView* shown = dynamic_cast<const BrodixLevelView*>(view->shownLocationView.get());
        // The template of the location on show takes precedence; the view's actualLevel is used
        // only when no such view or template exists.
        closet->LevelComplete(shown && shown->actualTemplate ? shown->actualTemplate : view->actualLevel, stars);
    };
    LevelLinks::showHomeButton = [self] {
        const ToysCloset* closet = self.get();
        // The settings button stays while the first toy is played for the first time.
        return closet && !(closet->lastPlayedToyIndex_ == 0 && closet->ActualLevelStartsCount() == 0);
    };
    if (comingSoonFloor) comingSoonFloor->SetActive(false);
    // Hidden until the screen flow or UpdateState shows it.
    if (!visible_) gameObject().SetActive(false);
}

void ToysCloset::OnDestroy() {
    // The flow, the live closet and the host are given back only while they still point at this
    // closet, so one created later keeps its own publication.
    if (IToysClosetFlow::Get() == this) IToysClosetFlow::Install(nullptr);
    if (liveCloset.get() == this) liveCloset = nullptr;
    IToysClosetHost::ClearCurrent(this);
    LevelLinks::levelCompletedInCloset = {};
    LevelLinks::showHomeButton = {};
    if (shakeTween) shakeTween->Kill();
}

void ToysCloset::Update() { ReadShortcuts(); }

void ToysCloset::ReadShortcuts() {
    if (engine::Shortcuts::Pressed(SDLK_u)) UnlockFloor(false);
    // These moves are not forced, so the skips in MoveToFloor apply: while completedLevelIndex is
    // below 4, keys 1 and 2 leave the camera where it is.
    for (int floor = 0; floor < 7; ++floor)
        if (engine::Shortcuts::Pressed(static_cast<SDL_Keycode>(SDLK_1 + floor))) MoveToFloor(floor, false, {});
}

void ToysCloset::After(float seconds, std::function<void()> step) {
    // The Ref is tested before the step runs, which is what lets callers capture a plain closet
    // pointer in their steps, as ShowLevelFinishedWithDelay and ShowLevelFinished do.
    engine::Ref<ToysCloset> self(this);
    auto timer = tween::TweenManager::Instance().DelayedCall(seconds, [self, step = std::move(step)] {
        if (self && step) step();
    });
    tween::TargetTweens::Bind(*timer, *this);
}

// ---- switching the closet on and off

void ToysCloset::UpdateState() {
    BrodixLevelsView* view = BrodixLevelsView::instance();
    BrodixWindows* flow = Flow();
    if (GameConfig::Current().useCloset) {
        // The order matters. The running level closes before Init starts another, and Show comes
        // before Init because Init ends by starting a toy, whose level start hides the closet
        // through OnToyLevelStarted; a Show after that would bring the closet back over the level.
        if (view) view->CloseCurrentLevel();
        if (flow) flow->ShowClosetWindow();
        Show(true);
        Init();
        return;
    }
    // Nothing to undo before the closet was ever on: the flow has shown the regular level.
    if (built_ || visible_) {
        if (view) view->ShowRegularLocation(false);
        if (flow) {
            if (UI::BrodixMainMenuWindow* menu = BrodixWindows::FindWindow<UI::BrodixMainMenuWindow>();
                menu && menu->shown())
                menu->Close();
            flow->ShowMainMenuWindow();
        }
    }
    Hide();
}

void ToysCloset::ClearBuilt() {
    // The shake timer walks bonusToys, so it stops before the toys go. Only the floor objects are
    // destroyed here, since the toys were built through them.
    StopShakeBonuses();
    for (const auto& floor : floors)
        if (floor) engine::Destroy(&floor->gameObject());
    floors.clear();
    toys.clear();
    bonusToys.clear();
    levels.clear();
    bonusLevels.clear();
    toysInfo.clear();
    // AddFloor continues from this index, so a rebuild must start again at 0 or the first levels
    // would get no toy. Resetting levelWasCompleted below also drops a win that was still waiting
    // for its playback.
    lastAddedLevelIndex = 0;
    levelWasCompleted = false;
    activeCTAIndex = -1;
    comingSoonShown_ = false;
    if (comingSoonFloor) comingSoonFloor->SetActive(false);
}

void ToysCloset::Init() {
    if (built_) ClearBuilt();
    built_ = true;
    if (ToysClosetCamera* cam = ClosetCamera()) cam->onBeginDrag = [] {};
    FillLevels();
    CopyRecords();
    ToysClosetController* controller = Controller();
    // A player without records gets the configured number of floors. With closetOpenedFloors 2 and
    // two toys per floor, the first four levels are registered with 0 stars, or fewer if there are
    // fewer levels. The records are then copied again, because FillFloors counts toysInfo and not
    // the controller's list.
    if (toysInfo.empty() && controller) {
        const int opened = std::max(0, GameConfig::Current().closetOpenedFloors) * ToysClosetRules::kToysPerFloor;
        for (int i = 0; i < opened && i < static_cast<int>(levels.size()); ++i)
            controller->SetToyInfo(ToysClosetRules::ToyId(levels[i]), false, 0);
        CopyRecords();
    }
    lastAddedLevelIndex = 0;
    FillFloors();
    // The saved stars may already suffice for another floor, so unlocking is allowed here.
    UpdateStarsCounter(false, false, true);

    // The id is looked up again because CopyRecords ran before any toy was placed, which leaves
    // lastPlayedToyIndex_ at -1. Now that the floors are filled, the same id can be found.
    const int start = ToysClosetRules::ChooseStartToy(ToyStates(), IndexOfHashcode(lastPlayedToyHashcode_));
    if (ToysClosetToy* toy = ToyAt(start)) {
        toy->Play(false, false);
    } else {
        engine::Log::Error("the toys closet has no toy to start: no level templates");
    }
}

void ToysCloset::FillLevels() {
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    if (!view) {
        engine::Log::Error("the toys closet found no levels view: it stays empty");
        levels.clear();
        bonusLevels.clear();
        return;
    }
    ToysClosetRules::Order order =
        ToysClosetRules::FillLevels(view->GetRegularLevelsTemplates(), view->GetBonusLevelsTemplates());
    levels = std::move(order.levels);
    bonusLevels = std::move(order.bonusLevels);
}

void ToysCloset::CopyRecords() {
    const ToysClosetController* controller = Controller();
    toysInfo = controller ? controller->GetToysInfo() : std::vector<ToyInfo>{};
    // Without records the saved id is ignored and 0 is used. The index below is searched among the
    // placed toys, so it is -1 while there are none.
    lastPlayedToyHashcode_ = toysInfo.empty() || !controller ? 0 : controller->GetLastPlayedToyHashdcode();
    lastPlayedToyIndex_ = IndexOfHashcode(lastPlayedToyHashcode_);
}

void ToysCloset::FillFloors() {
    const int recordFloors = ToysClosetRules::FloorMaxCount(static_cast<int>(toysInfo.size()));
    // The save can hold more records than there are levels now, so the floors the records ask for
    // are capped by the floors the levels can fill.
    const int count = std::min(recordFloors, floorMaxCount());
    // Forced floors appear without the growing animation, and the second argument lets the
    // coming-soon floor appear in the same pass once the last floor stands.
    for (int i = 0; i < count; ++i) AddFloor(true, true);
}

void ToysCloset::RegisterWhenMissing(const engine::TemplateAsset& level) {
    const std::int32_t id = ToysClosetRules::ToyId(level);
    if (GetToyInfo(id)) return;
    // The record goes to the controller and to the local copy alike, so the GetToyInfo call that
    // follows in AddFloor finds it without a full CopyRecords.
    if (ToysClosetController* controller = Controller()) controller->SetToyInfo(id, false, 0);
    toysInfo.push_back(ToyInfo{false, 0, id});
}

// ---- floors

void ToysCloset::AddFloor(bool forced, bool showLastFloor) {
    if (!floorTemplate) {
        engine::Log::Error("the toys closet has no floor template: no floor is added");
        return;
    }
    engine::SceneObject* object = engine::Instantiate(floorTemplate, &transform());
    ToysClosetFloor* floor = object ? object->GetComponent<ToysClosetFloor>() : nullptr;
    if (!floor) {
        engine::Log::Error("the closet's floor template has no ToysClosetFloor: no floor is added");
        if (object) engine::Destroy(object);
        return;
    }
    // Starts as false for each floor, so it carries a lock only from one slot to the later slots
    // of the same floor.
    bool earlierLocked = false;
    for (int slot = 0; slot < floor->ToysCount() && lastAddedLevelIndex < static_cast<int>(levels.size()); ++slot) {
        const engine::TemplateAsset& level = levels[lastAddedLevelIndex];
        RegisterWhenMissing(level);
        // Fetched after RegisterWhenMissing because that call may append to toysInfo, which can
        // move the records and leave an older pointer dangling.
        const ToyInfo* info = GetToyInfo(ToysClosetRules::ToyId(level));
        // A record from the save may hold anything: a toy shows 0 to 3 stars.
        const int stars = info ? std::clamp(info->starsCount, 0, ToysClosetRules::kMaxStars) : 0;
        // The states are built anew for each slot, so the second toy of a floor is judged with the
        // first one already in the list.
        const bool locked = ToysClosetRules::LockedWhenPlaced(ToyStates(), earlierLocked);
        const bool bonus = LevelIsBonus(level);
        ToysClosetToy* toy = floor->AddToy(level, ClosetCamera(), lastAddedLevelIndex, locked, stars, bonus);
        toys.emplace_back(toy);
        if (bonus) bonusToys.emplace_back(toy);
        earlierLocked = earlierLocked || locked;
        ++lastAddedLevelIndex;
    }
    // The height uses the count before this floor is added: the first floor sits at 0, the second
    // at 8.9, the third at 17.8 with the default floorHeight. Adding it to the list first would
    // shift each floor up by one.
    floor->transform().SetLocalPosition({0.0f, floorHeight * static_cast<float>(floors.size()), 0.0f});
    floors.emplace_back(floor);

    if (showLastFloor && static_cast<int>(floors.size()) >= floorMaxCount()) {
        ShowComingSoonFloor();
        UpdateCameraLimit();
        return;
    }
    if (!forced) floor->ScaleUp({});
    UpdateCameraLimit();
}

void ToysCloset::UpdateCameraLimit() {
    ToysClosetCamera* cam = ClosetCamera();
    if (!cam) return;
    // The limit is the height of the top floor: three floors of 8.9 give 17.8. With no floors the
    // product is -8.9, which the max turns into 0.
    cam->maxPos = std::max(0.0f, floorHeight * static_cast<float>(static_cast<int>(floors.size()) - 1));
}

void ToysCloset::ShowComingSoonFloor() {
    if (comingSoonShown_ || !comingSoonFloor) return;
    comingSoonShown_ = true;
    comingSoonFloor->SetActive(true);
    engine::Transform& t = comingSoonFloor->transform();
    glm::vec3 position = t.position();
    // One step above the top floor: with three floors built it stands at 26.7. Only the height
    // changes; x and z stay as placed in the scene.
    position.y = floorHeight * static_cast<float>(floors.size());
    t.SetPosition(position);
    if (ToysClosetFloor* floor = comingSoonFloor->GetComponent<ToysClosetFloor>()) floor->ScaleUp({});
}

void ToysCloset::UnlockFloor(bool forced) {
    if (static_cast<int>(floors.size()) >= floorMaxCount()) {
        ShowComingSoonFloor();
        return;
    }
    // The last floor may be only partly filled. With two toys per floor, 6 levels placed and 7 in
    // all, the end is min(8, 7) = 7, so a single record is written.
    const int end = std::min(lastAddedLevelIndex + ToysClosetRules::kToysPerFloor, static_cast<int>(levels.size()));
    // The records are written before the floor is built because FillFloors derives the number of
    // floors from them; a floor without records would be missing after the next start.
    if (ToysClosetController* controller = Controller())
        for (int i = lastAddedLevelIndex; i < end; ++i) controller->SetToyInfo(ToysClosetRules::ToyId(levels[i]), false, 0);
    CopyRecords();
    AddFloor(forced, false);
    // Unlocking must stay off here. UpdateStarsCounter calls UnlockFloor when the stars suffice,
    // so passing true would let the two call each other; as it is, one counter update opens at
    // most one floor. This second update also shows the count needed for the enlarged closet.
    UpdateStarsCounter(false, false, false);
}

// ---- stars

int ToysCloset::TotalStarsCount(bool calcOnlyActiveStars) const {
    int total = 0;
    // The two sums differ during a playback: the record already holds the new best while the toy
    // still shows fewer stars, so counting the shown ones lets the counter follow the stars as
    // they land.
    if (calcOnlyActiveStars) {
        for (const auto& toy : toys)
            if (toy) total += toy->ActiveStarsCount();
        return total;
    }
    // Each record counts 0 to 3 stars, so no saved value can overflow the sum.
    for (const ToyInfo& info : toysInfo) total += std::clamp(info.starsCount, 0, ToysClosetRules::kMaxStars);
    return total;
}

void ToysCloset::UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan) {
    const int total = TotalStarsCount(calcOnlyActiveStars);
    const int needed = NeededStarsCount();
    if (ToysClosetUnlockButton* counter = toysClosetStarsCounter.get())
        counter->UpdateStars(total, needed, false, pulse);
    if (unlockIfCan && total >= needed) UnlockFloor(false);
}

// ---- lookups

std::vector<ClosetToyState> ToysCloset::ToyStates() const {
    std::vector<ClosetToyState> states;
    states.reserve(toys.size());
    for (const auto& toy : toys) {
        ClosetToyState state;
        if (toy) {
            state.bonus = toy->IsBonus;
            state.locked = toy->IsLocked;
            state.stars = toy->StarsCount;
        }
        // An entry is pushed for a gone toy too, since the rules answer with indexes into this
        // list and those must match the indexes of toys.
        states.push_back(state);
    }
    return states;
}

ToysClosetToy* ToysCloset::ToyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(toys.size())) return nullptr;
    return toys[static_cast<std::size_t>(index)].get();
}

int ToysCloset::IndexOfHashcode(std::int32_t hashcode) const {
    for (std::size_t i = 0; i < toys.size(); ++i)
        if (toys[i] && ToysClosetRules::ToyId(toys[i]->levelView) == hashcode) return static_cast<int>(i);
    return -1;
}

int ToysCloset::IndexOfLevel(const engine::TemplateAsset& level) const {
    if (!level) return -1;
    const std::int32_t id = ToysClosetRules::ToyId(level);
    // Either the same template or the same id is a match, and the first one in closet order wins.
    for (std::size_t i = 0; i < toys.size(); ++i)
        if (toys[i] && (toys[i]->levelView == level || ToysClosetRules::ToyId(toys[i]->levelView) == id))
            return static_cast<int>(i);
    return -1;
}

bool ToysCloset::LevelIsBonus(const engine::TemplateAsset& level) const {
    return level && std::find(bonusLevels.begin(), bonusLevels.end(), level) != bonusLevels.end();
}

const ToyInfo* ToysCloset::GetToyInfo(std::int32_t hashcode) const {
    // The pointer leads into toysInfo and holds only until the next CopyRecords or an added
    // record.
    for (const ToyInfo& info : toysInfo)
        if (info.toyHashcode == hashcode) return &info;
    return nullptr;
}

int ToysCloset::FindFirstUnplayedToy(int startIndex, bool includeBonus, bool includeLocked) const {
    return ToysClosetRules::FindFirstUnplayedToy(ToyStates(), startIndex, includeBonus, includeLocked);
}
int ToysCloset::FindSecondUnplayedToy(int startIndex, bool includeBonus, bool includeLocked) const {
    return ToysClosetRules::FindSecondUnplayedToy(ToyStates(), startIndex, includeBonus, includeLocked);
}
int ToysCloset::FindFirstPlayedToy() const { return ToysClosetRules::FindFirstPlayedToy(ToyStates()); }
bool ToysCloset::BeforIsAllPlayed(int toyIndex) const {
    // A negative index stands for the toy started last.
    return ToysClosetRules::BeforIsAllPlayed(ToyStates(), toyIndex < 0 ? lastPlayedToyIndex_ : toyIndex);
}

int ToysCloset::ToysPlayedCount() const {
    const ToysClosetController* controller = Controller();
    return controller ? controller->GetToysPlayedCount() : 0;
}

void ToysCloset::SetInNewSkinAvaliable(const BrodixSkinViewConfig* config) {
    newSkinAvailable = true;
    skinConfig = config;
}

void ToysCloset::SetLastPlayedToyHashcode(std::int32_t hashcode, bool /*manualStart*/) {
    // An id that belongs to no placed toy gives index -1 but is still saved, so a later build of
    // the closet can look it up again.
    lastPlayedToyIndex_ = IndexOfHashcode(hashcode);
    lastPlayedToyHashcode_ = hashcode;
    if (ToysClosetController* controller = Controller()) controller->SetLastPlayedToyHashcode(hashcode);
}

int ToysCloset::ActualLevelStartsCount() const {
    const ToysClosetToy* toy = ToyAt(lastPlayedToyIndex_);
    return toy ? toy->StarsCount : 0;
}

int ToysCloset::LevelStartsCount(const engine::TemplateAsset& level) const {
    const ToysClosetToy* toy = ToyAt(IndexOfLevel(level));
    return toy ? toy->StarsCount : 0;
}

bool ToysCloset::LastIsLocked() const {
    // Goes by the stars and not by IsLocked: an open last toy with 0 stars gives true as well, and
    // an empty closet gives false.
    const ToysClosetToy* toy = toys.empty() ? nullptr : toys.back().get();
    return toy && toy->StarsCount == 0;
}

void ToysCloset::UpdatePlayButton() {
    // Walks from the top of the closet down, so the button goes to the last toy that is not
    // locked. Buttons shown earlier on other toys are not touched here.
    for (auto it = toys.rbegin(); it != toys.rend(); ++it) {
        if (*it && !(*it)->IsLocked) {
            (*it)->ShowPlayButton();
            return;
        }
    }
}

// ---- camera

void ToysCloset::MoveToFloor(int floorIndex, bool forced, std::function<void()> onMoveComplete) {
    // The floor is compared with that of the completed level, not with where the camera is now.
    const bool sameFloor = !forced && floorIndex == FloorIndexByLevel(completedLevelIndex);
    // Indexes 0 to 3 are the toys of the two lowest floors. While the completed level is one of
    // them, a move to floor 0 or 1 is skipped even when forced.
    const bool firstFloors = (floorIndex == 0 || floorIndex == 1) && completedLevelIndex < 4;
    ToysClosetCamera* cam = ClosetCamera();
    if (sameFloor || firstFloors || !cam) {
        // When the move is skipped the callback runs at once, before this method returns, so
        // callers must have their state ready before they call.
        if (onMoveComplete) onMoveComplete();
        return;
    }
    cam->MoveToFloor(floorIndex, forced, std::move(onMoveComplete));
}

ToysClosetCamera* ToysCloset::ClosetCamera() const {
    // The component beside the assigned camera is preferred; the shared instance is the fallback
    // when no camera is set or it lacks the component.
    if (camera)
        if (ToysClosetCamera* own = camera->gameObject().GetComponent<ToysClosetCamera>()) return own;
    return ToysClosetCamera::instance();
}

void ToysCloset::LockCamera(bool locked) {
    if (ToysClosetCamera* cam = ClosetCamera()) cam->isLocked = locked;
}

// ---- showing

void ToysCloset::Show(bool firstShow) {
    if (camera) KestruneTools::TouchesManager::instance().worldCamera = camera;
    // Set before the object is activated, so that an Awake run by that activation finds the closet
    // visible and does not switch it off again.
    visible_ = true;
    if (UI::SimpleTutorial* tutorial = UI::SimpleTutorial::instance()) tutorial->Show(false, true);
    gameObject().SetActive(true);
    if (toysClosetStarsCounter) toysClosetStarsCounter->gameObject().SetActive(true);
    if (!firstShow) {
        if (levelWasCompleted) {
            ShowLevelComplete();
        } else {
            ManualOpening();
        }
    }
    BeginShakeBonuses();
}

void ToysCloset::Hide() {
    visible_ = false;
    StopShakeBonuses();
    if (toysClosetStarsCounter) toysClosetStarsCounter->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void ToysCloset::OnToyLevelStarted(ToysClosetToy& /*toy*/) {
    // The closet and its counter go first, so the main menu opens over the level and not over the
    // closet.
    Hide();
    if (BrodixWindows* flow = Flow()) flow->ShowMainMenuWindow();
}

void ToysCloset::ManualOpening() {
    // An index of -1, meaning no known last toy, becomes 0 and leads to the lowest floor.
    MoveToFloor(FloorIndexByLevel(std::max(0, lastPlayedToyIndex_)), true, {});
    // The old spark has to stop first: ShowCTA overwrites activeCTAIndex, and after that StopCTA
    // could no longer find the earlier toy.
    StopCTA();
    ShowCTA(-1);
}

void ToysCloset::ShowCTA(int index) {
    // Here -1 asks for a search for the first unplayed toy that is neither a gift nor locked. If
    // the search finds none, activeCTAIndex becomes -1 too, which StopCTA reads as nothing to
    // stop.
    if (index == -1) {
        index = FindFirstUnplayedToy(0, false, false);
        activeCTAIndex = index;
        if (ToysClosetToy* toy = ToyAt(index)) toy->PlaySpark();
        return;
    }
    ToysClosetToy* toy = ToyAt(index);
    // Gift toys get no spark, and activeCTAIndex keeps its value in that case.
    if (!toy || toy->IsBonus) return;
    activeCTAIndex = index;
    toy->PlaySpark();
}

void ToysCloset::StopCTA() {
    if (activeCTAIndex == -1) return;
    if (ToysClosetToy* toy = ToyAt(activeCTAIndex)) toy->StopSpark();
    activeCTAIndex = -1;
}

void ToysCloset::BeginShakeBonuses() {
    StopShakeBonuses();
    // Written as a negated comparison so that a NaN interval is refused along with zero and
    // negative ones.
    if (!(bonusToysShakeInterval > 0.0f)) {
        engine::Log::Error("the closet's shake interval {0} is not positive: gift toys do not shake", bonusToysShakeInterval);
        return;
    }
    engine::Ref<ToysCloset> self(this);
    auto timer = tween::TweenManager::Instance().DelayedCall(bonusToysShakeInterval, [self] {
        if (!self) return;
        // The list is read at each tick, so gift toys on floors opened later join in, and a gift
        // toy stops shaking once it has a star.
        for (const auto& toy : self->bonusToys)
            if (toy && toy->StarsCount == 0) toy->Shake();
    });
    timer->SetLoops(-1);
    tween::TargetTweens::Bind(*timer, *this);
    shakeTween = std::move(timer);
}

void ToysCloset::StopShakeBonuses() {
    if (shakeTween) shakeTween->Kill();
    shakeTween.reset();
}

// ---- the win playback

void ToysCloset::LevelComplete(const engine::TemplateAsset& level, int starsCount) {
    const int index = IndexOfLevel(level);
    if (index < 0) {
        engine::Log::Error("a won level is not a toy of the closet: nothing is played back");
        return;
    }
    // Only notes the win; nothing moves until the next Show(false). The stars are clamped to the
    // range a toy can show, so a reported 5 is kept as 3.
    levelWasCompleted = true;
    completedLevel = level;
    completedLevelStars = std::clamp(starsCount, 0, ToysClosetRules::kMaxStars);
    completedLevelIndex = index;
}

void ToysCloset::ShowLevelComplete() {
    StopCTA();
    MoveToFloor(FloorIndexByLevel(completedLevelIndex), true, {});
    // The return comes before levelWasCompleted is reset, so the same win is tried again at the
    // next Show(false).
    if (const BrodixLevelsController* levelsController = LevelsController();
        levelsController && levelsController->isBonusLevel)
        return;  // the win stays pending
    levelWasCompleted = false;
    ToysClosetToy* toy = ToyAt(completedLevelIndex);
    if (!toy) {
        engine::Log::Error("the won toy {0} is gone: nothing is played back", completedLevelIndex);
        return;
    }
    LockCamera(true);
    const int had = toy->StarsCount;
    const int stars = completedLevelStars;
    // A replay never lowers the record: with 3 stars before and 2 now, 3 is written again and the
    // playback is skipped. With 1 before and 3 now, best is 3 and the new stars are animated.
    const int best = std::max(had, stars);
    const std::int32_t id = ToysClosetRules::ToyId(toy->levelView);
    // Saved before any animation starts, so leaving the closet halfway through the playback does
    // not lose the result.
    if (ToysClosetController* controller = Controller()) controller->SetToyInfo(id, false, best);
    CopyRecords();
    if (stars <= had) {
        ShowLevelFinishedWithDelay(false);
        return;
    }
    if (had == 0) {
        toy->Unlock(false, {});
        // The completed toy still shows no stars, so it counts as the first unplayed toy.
        if (ToysClosetToy* next = ToyAt(FindSecondUnplayedToy(0, false, true))) next->ShowQuestion();
    }
    toy->SetupMaterial(best);
    engine::Ref<ToysClosetToy> toyRef(toy);
    engine::Ref<ToysCloset> self(this);
    // Runs once the stars have landed and carries the playback on. Only a full 3-star win asks for
    // the extra pause.
    auto landed = [self, stars] {
        if (self) self->ShowLevelFinishedWithDelay(stars == ToysClosetRules::kMaxStars);
    };
    After(kRevealDelay, [toyRef, had, best, stars, landed] {
        ToysClosetToy* t = toyRef.get();
        if (!t) return;
        // A toy that already had stars only gains the missing ones. On a first win the toy is
        // revealed first, and its stars follow from the callback of Unlock, so they do not land on
        // a toy that is still growing.
        if (had > 0) {
            t->UpdateStars(best, false, landed);
        } else {
            t->Unlock(true, [toyRef, best, landed] {
                if (ToysClosetToy* grown = toyRef.get()) grown->UpdateStars(best, false, landed);
            });
        }
        if (stars == ToysClosetRules::kMaxStars) t->ShowOutline();
    });
}

void ToysCloset::ShowLevelFinishedWithDelay(bool withDelay) {
    if (newSkinAvailable) {
        engine::Ref<ToysCloset> self(this);
        UI::Viv3AWindow* window = BrodixWindows::ShowWindowNamed(BrodixWindows::kNewSkinWindow, [self] {
            if (!self) return;
            BrodixWindows::ShowWindowNamed(BrodixWindows::kSkinsWindow, [self] {
                if (!self) return;
                // Cleared before the method calls itself again; otherwise the new-skin window
                // would open once more instead of the playback going on to the next toy.
                self->newSkinAvailable = false;
                self->ShowLevelFinishedWithDelay(false);
            });
        });
        const FlowWindowEntry* entry = FlowWindowRegistry::Find(BrodixWindows::kNewSkinWindow);
        if (window && entry && entry->setSkin) entry->setSkin(*window, skinConfig);
        return;
    }
    const int next = ToysClosetRules::NextToyAfterWin(ToyStates(), completedLevelIndex);
    ToysClosetToy* toy = ToyAt(next);
    if (!toy) {
        FinishWithoutNextToy();
        return;
    }
    if (toy->IsBonus) {
        // The camera is free while the player decides; ShowLevelFinished locks it again whichever
        // way the offer ends. The index is kept in a member because OnBonusWindowClosed takes no
        // argument.
        LockCamera(false);
        bonusToyIndex = next;
        engine::Ref<ToysCloset> self(this);
        BrodixWindows::ShowWindowNamed(BrodixWindows::kSpecialLevelWindow, [self] {
            if (self) self->OnBonusWindowClosed();
        });
        return;
    }
    if (withDelay) {
        After(kGoOnDelay, [this, next] { ShowLevelFinished(next); });
    } else {
        ShowLevelFinished(next);
    }
}

void ToysCloset::FinishWithoutNextToy() {
    if (ToysClosetToy* completed = ToyAt(completedLevelIndex)) completed->HideOutline();
    LockCamera(false);
    StopCTA();
}

void ToysCloset::OnBonusWindowClosed() {
    // Accepting leads to the gift toy. Otherwise the closet window is shown again and the walk
    // goes on to the next regular toy, or ends with the camera unlocked if there is none.
    if (BrodixWindows::WindowFlag(BrodixWindows::kSpecialLevelWindow, "PlayPressed")) {
        ShowLevelFinished(bonusToyIndex);
        return;
    }
    if (BrodixWindows* flow = Flow()) flow->ShowClosetWindow();
    const int next = ToysClosetRules::NextRegularToy(ToyStates(), completedLevelIndex);
    if (next >= 0) {
        ShowLevelFinished(next);
    } else {
        FinishWithoutNextToy();
    }
}

void ToysCloset::ShowLevelFinished(int toyIndex) {
    LockCamera(true);
    if (ToysClosetToy* completed = ToyAt(completedLevelIndex)) completed->HideOutline();
    engine::Ref<ToysCloset> self(this);
    // Not forced, so a next toy on the same floor needs no camera move: from toy 4 to toy 5, both
    // on floor 2, the callback runs immediately.
    MoveToFloor(FloorIndexByLevel(toyIndex), false, [self, toyIndex] {
        ToysCloset* closet = self.get();
        if (!closet) return;
        closet->ShowCTA(toyIndex);
        // The spark runs for kGoOnDelay before the level starts by itself. A gift toy has no spark
        // but waits just as long, and the camera stays locked until Play has been called.
        closet->After(kGoOnDelay, [closet, toyIndex] {
            closet->StopCTA();
            if (ToysClosetToy* toy = closet->ToyAt(toyIndex)) toy->Play(true, false);
            closet->LockCamera(false);
        });
    });
}

}  // namespace Brodix
