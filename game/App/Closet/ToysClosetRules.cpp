/*
 * Decides the closet's level order, floor count, locks and next toy from the lists passed in. The
 * searches share the Unplayed test and differ in which gift or locked toys they let through. The
 * choices of a next toy combine those searches, falling back to a wider one when the first finds
 * nothing.
 */
#include "game/App/Closet/ToysClosetRules.h"

#include "toolkit/core/Utils/Hashing.h"

#include <string>

namespace Brodix {

namespace {
int Size(std::span<const ClosetToyState> toys) { return static_cast<int>(toys.size()); }

bool Unplayed(const ClosetToyState& toy, bool includeBonus, bool skipLocked) {
    if (toy.stars != 0) return false;
    if (toy.bonus && !includeBonus) return false;
    return !(toy.locked && skipLocked);
}
}  // namespace

// With 12 regular and 3 special templates, the first special follows regular 5, the second follows
// regular 10 and the third is left out, giving 14 levels.
ToysClosetRules::Order ToysClosetRules::FillLevels(const std::vector<engine::TemplateAsset>& regular,
                                                   const std::vector<engine::TemplateAsset>& bonus) {
    Order order;
    std::vector<engine::TemplateAsset> specials;
    // Null specials are dropped first, so the check that holds back the last one counts real
    // templates only.
    for (const auto& level : bonus)
        if (level) specials.push_back(level);
    std::size_t nextSpecial = 0;
    int regularCount = 0;
    for (const auto& level : regular) {
        // Skipped before counting, so a gap does not shift the spacing of the specials.
        if (!level) continue;
        order.levels.push_back(level);
        ++regularCount;
        // The last special template always stays out.
        if (regularCount % kRegularBetweenSpecials == 0 && nextSpecial + 1 < specials.size()) {
            order.levels.push_back(specials[nextSpecial]);
            order.bonusLevels.push_back(specials[nextSpecial]);
            ++nextSpecial;
        }
    }
    return order;
}

std::int32_t ToysClosetRules::ToyId(const engine::TemplateAsset& level) { return ToyId(level.get()); }

std::int32_t ToysClosetRules::ToyId(const engine::Template* level) {
    if (!level) return 0;
    const engine::Json& description = level->description();
    auto it = description.find("name");
    // A name that is not a string counts as absent, and the resource name is hashed instead.
    if (it != description.end() && it->is_string()) return KestruneTools::StringHash(it->get<std::string>());
    return KestruneTools::StringHash(level->name());
}

int ToysClosetRules::FloorMaxCount(int levelsCount) {
    if (levelsCount <= 0) return 0;
    // Rounds up: 5 levels give 5 / 2 = 2 plus 1 for the remainder, so 3 floors.
    return levelsCount / kToysPerFloor + (levelsCount % kToysPerFloor != 0 ? 1 : 0);
}

int ToysClosetRules::FindFirstUnplayedToy(std::span<const ClosetToyState> toys, int start, bool includeBonus,
                                          bool includeLocked) {
    for (int i = start < 0 ? 0 : start; i < Size(toys); ++i) {
        const ClosetToyState& toy = toys[i];
        // Only a locked regular toy is skipped for its lock here.
        if (Unplayed(toy, includeBonus, !includeLocked && !toy.bonus)) return i;
    }
    return -1;
}

int ToysClosetRules::FindSecondUnplayedToy(std::span<const ClosetToyState> toys, int start, bool includeBonus,
                                           bool includeLocked) {
    bool first = true;
    for (int i = start < 0 ? 0 : start; i < Size(toys); ++i) {
        if (!Unplayed(toys[i], includeBonus, !includeLocked)) continue;
        if (!first) return i;
        first = false;
    }
    return -1;
}

// Stars 3, an unplayed gift toy, stars 2, then an unplayed regular toy give index 2. The run may
// also end on a gift toy without stars.
int ToysClosetRules::FindFirstPlayedToy(std::span<const ClosetToyState> toys) {
    int last = -1;
    for (int i = 0; i < Size(toys); ++i) {
        if (!toys[i].bonus && toys[i].stars == 0) break;
        last = i;
    }
    return last;
}

bool ToysClosetRules::BeforIsAllPlayed(std::span<const ClosetToyState> toys, int toyIndex) {
    // A zero or negative toyIndex leaves nothing to check, so the answer is true.
    const int end = toyIndex < Size(toys) ? toyIndex : Size(toys);
    for (int i = 0; i < end; ++i)
        if (!toys[i].bonus && toys[i].stars == 0) return false;
    return true;
}

bool ToysClosetRules::LockedWhenPlaced(std::span<const ClosetToyState> toys, bool earlierOnFloorLocked) {
    // The new toy is not in the list yet, so the list's size is its index and every placed toy is
    // checked.
    return !BeforIsAllPlayed(toys, Size(toys)) || earlierOnFloorLocked;
}

int ToysClosetRules::ChooseStartToy(std::span<const ClosetToyState> toys, int lastPlayedToyIndex) {
    if (toys.empty()) return -1;
    // The lock is not looked at here, so a locked last toy can be chosen again.
    if (lastPlayedToyIndex >= 0 && lastPlayedToyIndex < Size(toys) && toys[lastPlayedToyIndex].stars < kMaxStars)
        return lastPlayedToyIndex;
    int index = FindFirstUnplayedToy(toys, 0, false, false);
    // Reached when each regular toy has stars or is locked; if even the first toy is locked and
    // unplayed, this gives -1 and the result becomes 0.
    if (index < 0) index = FindFirstPlayedToy(toys);
    return index < 0 ? 0 : index;
}

int ToysClosetRules::NextToyAfterWin(std::span<const ClosetToyState> toys, int completedIndex) {
    // The search includes completedIndex itself, so the won toy is passed over only if its state
    // already shows its stars.
    const int index = FindFirstUnplayedToy(toys, completedIndex, true, false);
    return index >= 0 ? index : FindFirstUnplayedToy(toys, 0, true, false);
}

int ToysClosetRules::NextRegularToy(std::span<const ClosetToyState> toys, int completedIndex) {
    // Same wrap to the start as NextToyAfterWin, but gift toys are passed over in both searches.
    const int index = FindFirstUnplayedToy(toys, completedIndex, false, false);
    return index >= 0 ? index : FindFirstUnplayedToy(toys, 0, false, false);
}

}  // namespace Brodix
