#pragma once
// The toys closet: the meta screen that replaces the plain level sequence while
// GameConfig.useCloset is on. The mended toys stand two to a floor on a tall shelf, one toy
// per level in the closet order (regular levels with a special level as a gift toy after
// every fifth); stars earned per toy open further floors (4 stars per floor built); a tap
// starts a toy's level. After each win the closet plays the result back (the toy appearing,
// its stars landing, a floor opening on the deciding star), walks to the next unplayed toy
// and starts its level by itself, offering a gift toy through the special-level window.
//
// Ownership: the closet lives on its scene object with its camera, counter and coming-soon
// floor; it builds the floors (and through them the toys) under itself and keeps Refs to
// them, so a floor or toy destroyed with the scene reads as gone. Progress is saved only
// through ToysClosetController (one ToyInfo per registered toy, isLocked always written
// false, and the last started toy's id); locking is worked out anew from the stars each time
// the closet is built, and floors are rebuilt from the number of records.
//
// Lifetime of its timers: every delayed step of the playback (0.25 s, 1 s), the shake timer
// and the floor and toy animations it starts are bound to the closet or to the object they
// animate, so leaving the closet mid-playback (scene change, destroyed closet) ends them
// quietly: no callback ever reaches a destroyed toy.
//
// It is the screen flow's closet (IToysClosetFlow) and its pieces' host (IToysClosetHost),
// both published from creation to destruction,
// and fills BrodixHalcyraLinks::updateToysCloset and BrodixFlowLinks::unlockClosetFloor.
// Developer keys through the shortcut service: U opens the next floor, 1 to 7 move the camera
// to floors 0 to 6.
//   closet->UpdateState();   // the SDK is ready: builds the closet when the cohort has it on
#include "game/App/Closet/IToysClosetHost.h"
#include "game/App/Closet/ToysClosetRules.h"
#include "game/App/Flow/IToysClosetFlow.h"
#include "game/App/ToyInfo.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace render {
class Camera;
}
namespace tween {
class Tween;
}

namespace Brodix {

class BrodixLevelsController;
class BrodixLevelsView;
class ToysClosetController;

class ToysClosetFloor;
class ToysClosetToy;
class ToysClosetUnlockButton;
class ToysClosetCamera;

class ToysCloset : public engine::Component, public IToysClosetFlow, public IToysClosetHost {
public:
    // ---- values of the template
    engine::Ref<render::Camera> camera;                          // the closet camera
    engine::TemplateAsset floorTemplate;                         // one floor with its toy slots
    float floorHeight = 8.9f;                                    // world units between floors
    engine::Ref<engine::SceneObject> comingSoonFloor;            // the last, empty floor
    engine::Ref<ToysClosetUnlockButton> toysClosetStarsCounter;  // "x" and "/y"
    float bonusToysShakeInterval = 5.0f;                         // seconds between shakes

    // ---- state (built by Init)
    std::vector<engine::TemplateAsset> levels;       // the closet order, one template per toy
    std::vector<engine::TemplateAsset> bonusLevels;  // the special templates placed
    std::vector<engine::Ref<ToysClosetFloor>> floors;  // bottom first
    std::vector<engine::Ref<ToysClosetToy>> toys;      // closet order: index = toy index
    std::vector<engine::Ref<ToysClosetToy>> bonusToys;
    int lastAddedLevelIndex = 0;  // the next index of `levels` to place on a floor
    std::vector<ToyInfo> toysInfo;  // a copy of the saved records
    bool levelWasCompleted = false;  // a won closet level waits to be played back
    engine::TemplateAsset completedLevel;
    int completedLevelIndex = 0;
    int completedLevelStars = 0;
    int bonusToyIndex = 0;  // the gift toy offered after a win
    int activeCTAIndex = 0;  // the toy whose call-to-action spark runs; -1 for none
    bool newSkinAvailable = false;  // a newly affordable skin waits for the end of a playback
    const BrodixSkinViewConfig* skinConfig = nullptr;
    std::shared_ptr<tween::Tween> shakeTween;

    // The closet created last; null once it is gone.
    static ToysCloset* instance();

    int lastPlayedToyIndex() const { return lastPlayedToyIndex_; }
    std::int32_t lastPlayedToyHashcode() const { return lastPlayedToyHashcode_; }
    int floorMaxCount() const { return ToysClosetRules::FloorMaxCount(static_cast<int>(levels.size())); }
    bool Visible() const { return visible_; }
    bool comingSoonShown() const { return comingSoonShown_; }

    // ---- operations
    // Applies GameConfig.useCloset: on, the shown level closes, the closet window and the
    // closet show and the closet is built; off, the regular level comes back under the menu.
    void UpdateState();
    // Builds the closet from the saved records and starts the current toy's level. A second
    // call (the debug switch) first clears what the first one built.
    void Init();
    // Shows the closet; a later show plays back a pending win or counts as a manual opening.
    void Show(bool firstShow);
    // Hides the closet and its counter, stops the shake timer.
    void Hide();
    // A closet level was won (before the win window): kept for the playback.
    void LevelComplete(const engine::TemplateAsset& level, int starsCount);
    // Opens the next floor, or shows the coming-soon floor once the last one is built.
    void UnlockFloor(bool forced);
    void SetInNewSkinAvaliable(const BrodixSkinViewConfig* config);
    // Records the toy with that id as last started (saved); index -1 when there is none.
    void SetLastPlayedToyHashcode(int hashcode, bool manualStart) override;
    // Stars of the toy last started; 0 without one.
    int ActualLevelStartsCount() const;
    int LevelStartsCount(const engine::TemplateAsset& level) const;
    void MoveToFloor(int floorIndex, bool forced, std::function<void()> onMoveComplete);
    static int FloorIndexByLevel(int levelIndex) { return ToysClosetRules::FloorIndexByLevel(levelIndex); }
    // The counter shows the total stars and the needed count; a floor opens when they suffice
    // and unlockIfCan is set.
    void UpdateStarsCounter(bool pulse, bool calcOnlyActiveStars, bool unlockIfCan) override;
    int IndexOfHashcode(std::int32_t hashcode) const;
    int IndexOfLevel(const engine::TemplateAsset& level) const;
    bool LevelIsBonus(const engine::TemplateAsset& level) const;
    const ToyInfo* GetToyInfo(std::int32_t hashcode) const;
    int FindFirstUnplayedToy(int startIndex, bool includeBonus, bool includeLocked) const;
    int FindSecondUnplayedToy(int startIndex, bool includeBonus, bool includeLocked) const;
    int FindFirstPlayedToy() const;
    bool BeforIsAllPlayed(int toyIndex) const;
    int TotalStarsCount(bool calcOnlyActiveStars) const;
    int NeededStarsCount() const { return ToysClosetRules::NeededStarsCount(static_cast<int>(floors.size())); }
    void ShowCTA(int index);
    void StopCTA();
    void BeginShakeBonuses();
    void StopShakeBonuses();
    bool LastIsLocked() const;
    void UpdatePlayButton();

    // The rules' view of the toys in closet order (a gone toy reads as an unplayed regular one).
    std::vector<ClosetToyState> ToyStates() const;
    // The toy at that index; null when out of range or gone.
    ToysClosetToy* ToyAt(int index) const;

    // ---- IToysClosetHost: a toy's level has started (the closet hides under the main menu)
    void OnToyLevelStarted(ToysClosetToy& toy) override;
    float FloorHeight() const override { return floorHeight; }
    // The closet camera's drag and floor moves; null without one.
    ToysClosetCamera* ClosetCamera() const;

    // ---- IToysClosetFlow
    int ToysPlayedCount() const override;
    bool ClosetVisible() const override { return visible_; }
    void ShowCloset(bool firstShow) override { Show(firstShow); }
    void OfferNewSkin(const BrodixSkinViewConfig* skin) override { SetInNewSkinAvaliable(skin); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static ToysClosetController* Controller();
    static BrodixLevelsController* LevelsController();
    void FillLevels();
    void FillFloors();
    void CopyRecords();
    // Registers `level` unlocked with 0 stars when it has no record yet.
    void RegisterWhenMissing(const engine::TemplateAsset& level);
    void AddFloor(bool forced, bool showLastFloor);
    void UpdateCameraLimit();
    void ShowComingSoonFloor();
    void ManualOpening();
    void ShowLevelComplete();
    void ShowLevelFinishedWithDelay(bool withDelay);
    void ShowLevelFinished(int toyIndex);
    void OnBonusWindowClosed();
    void FinishWithoutNextToy();
    void LockCamera(bool locked);
    void ClearBuilt();
    // A delayed step bound to the closet: it never runs once the closet is gone.
    void After(float seconds, std::function<void()> step);
    void ReadShortcuts();

    int lastPlayedToyIndex_ = 0;
    std::int32_t lastPlayedToyHashcode_ = 0;
    bool visible_ = false;
    bool comingSoonShown_ = false;
    bool built_ = false;

    BOOST_DESCRIBE_CLASS(ToysCloset, (),
                         (camera, floorTemplate, floorHeight, comingSoonFloor, toysClosetStarsCounter,
                          bonusToysShakeInterval),
                         (), ())
};

}  // namespace Brodix
