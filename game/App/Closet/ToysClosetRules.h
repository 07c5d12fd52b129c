#pragma once
// The closet's arithmetic, free of scene objects: the closet order of the level templates,
// floors and needed stars, the toy ids, the locking rule and the choices of the next toy. The
// toys closet keeps one ClosetToyState per toy it has placed (in closet order, so a toy's
// index is its toy index) and asks here; nothing is kept between calls.
//   auto order = ToysClosetRules::FillLevels(view.GetRegularLevelsTemplates(), view.GetBonusLevelsTemplates());
//   int next = ToysClosetRules::FindFirstUnplayedToy(states, 0, false, false);  // -1: none
// Every index answered is inside the list or -1; indices handed in may be anything (an index
// past the end looks at the whole list, a negative start begins at 0).
#include "platform/engine/Scene/Template.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Brodix {

// What the rules read of one placed toy.
struct ClosetToyState {
    bool bonus = false;   // a gift toy (special level)
    bool locked = false;  // playing it costs a rewarded video
    int stars = 0;        // the toy's stars as shown
};

class ToysClosetRules {
public:
    static constexpr int kToysPerFloor = 2;
    static constexpr int kStarsPerFloor = 4;
    static constexpr int kRegularBetweenSpecials = 5;
    static constexpr int kMaxStars = 3;

    struct Order {
        std::vector<engine::TemplateAsset> levels;       // one per toy, in closet order
        std::vector<engine::TemplateAsset> bonusLevels;  // the special templates placed
    };
    // The regular templates in order, the next special template after every fifth regular one,
    // as long as more than one special template is left: the last one is never placed. Missing
    // (null) templates are skipped.
    static Order FillLevels(const std::vector<engine::TemplateAsset>& regular,
                            const std::vector<engine::TemplateAsset>& bonus);

    // The toy id: the text hash of the template's object name (its resource name when the
    // description has none); 0 for no template. The same as ToysClosetToy::GetHashCode.
    static std::int32_t ToyId(const engine::TemplateAsset& level);
    static std::int32_t ToyId(const engine::Template* level);

    // ceil(levels / 2); 0 for no levels.
    static int FloorMaxCount(int levelsCount);
    static int FloorIndexByLevel(int levelIndex) { return levelIndex / kToysPerFloor; }
    // 4 stars per floor built.
    static int NeededStarsCount(int floorsCount) { return kStarsPerFloor * floorsCount; }

    // The first index from `start` whose toy has no stars, skipping gift toys unless
    // includeBonus and locked regular toys unless includeLocked; -1 when none.
    static int FindFirstUnplayedToy(std::span<const ClosetToyState> toys, int start, bool includeBonus,
                                    bool includeLocked);
    // The second such index, where includeLocked decides for every locked toy (gift toys too).
    static int FindSecondUnplayedToy(std::span<const ClosetToyState> toys, int start, bool includeBonus,
                                     bool includeLocked);
    // The last index of the leading run of toys that are gift toys or have stars; -1 when the
    // first toy is an unplayed regular toy (or there is none).
    static int FindFirstPlayedToy(std::span<const ClosetToyState> toys);
    // Every toy before `toyIndex` is a gift toy or has stars.
    static bool BeforIsAllPlayed(std::span<const ClosetToyState> toys, int toyIndex);
    // A toy placed next, at index toys.size(): locked when a regular toy before it has no stars
    // or an earlier toy of its floor was locked.
    static bool LockedWhenPlaced(std::span<const ClosetToyState> toys, bool earlierOnFloorLocked);
    // The toy to start when the closet is built: the last started toy unless it is missing or
    // has all stars, else the first unplayed regular unlocked toy, else the end of the leading
    // played run, else toy 0; -1 only for an empty closet.
    static int ChooseStartToy(std::span<const ClosetToyState> toys, int lastPlayedToyIndex);
    // The toy to go on to after a win at `completedIndex`: the first unplayed toy from there,
    // then from 0 (gift toys included, locked regular toys skipped); -1 when none.
    static int NextToyAfterWin(std::span<const ClosetToyState> toys, int completedIndex);
    // The first unplayed regular unlocked toy from `completedIndex`, then from 0; -1 when none.
    static int NextRegularToy(std::span<const ClosetToyState> toys, int completedIndex);
};

}  // namespace Brodix
