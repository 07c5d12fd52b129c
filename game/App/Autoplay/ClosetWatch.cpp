/*
 * Compares the live closet with the counts kept from the previous frame and turns each rise into a
 * report line and a running total. The first frame that has floors only sets the baseline, so
 * progress loaded from the save is not counted as new. Level starts are told apart by the address
 * of the shown level view.
 */
#include "game/App/Autoplay/ClosetWatch.h"

#include "game/App/Closet/ToysCloset.h"
#include "game/App/Closet/ToysClosetToy.h"
#include "game/App/Levels/BrodixLevelsView.h"

#include <fmt/format.h>

#include <cstdio>

namespace Brodix::Autoplay {

void ClosetWatch::LateUpdate() {
    const ToysCloset* closet = ToysCloset::instance();
    if (!closet || closet->floors.empty()) return;
    const int stars = closet->TotalStarsCount(true);
    const int floors = static_cast<int>(closet->floors.size());
    const std::string counter = fmt::format("{}/{}", stars, closet->NeededStarsCount());
    if (!seen_) {
        // The closet as it was built from the save.
        seen_ = true;
        stars_ = stars;
        floors_ = floors;
        Print(fmt::format("closet: {} floors, counter {}", floors, counter));
    }
    // Only a rise counts, and by its full size: going from 5 to 7 adds 2 to the total but prints a
    // single line.
    if (stars > stars_) {
        starsShown_ += stars - stars_;
        Print(fmt::format("closet: star shown, counter {}", counter));
    }
    stars_ = stars;
    if (floors > floors_) {
        floorsOpened_ += floors - floors_;
        Print(fmt::format("closet: floor {} opened, counter {}", floors, counter));
    }
    floors_ = floors;
    // A toy's level is on screen: the closet started it.
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    const void* level = view ? static_cast<const void*>(view->shownLocationView.get()) : nullptr;
    const int index = closet->lastPlayedToyIndex();
    // The address is stored before the toy is checked, so a level is examined once, even when it
    // does not belong to the closet.
    if (level && level != levelSeen_ && view->actualLevel) {
        levelSeen_ = level;
        const ToysClosetToy* toy = closet->ToyAt(index);
        if (toy && toy->levelView == view->actualLevel) {
            ++toysStarted_;
            Print(fmt::format("closet: toy {} started with {} stars", index + 1, toy->StarsCount));
        }
    }
    // Forgetting the address lets a later level count as new even if it is created at the same
    // place in memory.
    if (!level) levelSeen_ = nullptr;
}

void ClosetWatch::Print(const std::string& line) {
    if (print) {
        print(line);
        return;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace Brodix::Autoplay
