#pragma once
// Reports what a scripted run sees of the toys closet, one line each, as it happens:
//   "closet: toy 2 started with 0 stars"          a toy's level started from the closet
//   "closet: star shown, counter 7/8"             a star landed during a win's playback
//   "closet: floor 3 opened, counter 9/12"        a floor opened (floors counted from 1)
// It only reads the live closet (ToysCloset::instance) once per frame and owns nothing; with
// the closet off or absent it prints nothing. The executable adds it next to the scripted game
// player when the run plays with the closet.
#include "platform/engine/Scene/Component.h"

#include <functional>
#include <string>

namespace Brodix::Autoplay {

class ClosetWatch : public engine::Component {
public:
    // Where the lines go (stdout, flushed, when unset).
    std::function<void(const std::string&)> print;

    int toysStarted() const { return toysStarted_; }
    int starsShown() const { return starsShown_; }
    int floorsOpened() const { return floorsOpened_; }

protected:
    void LateUpdate() override;

private:
    void Print(const std::string& line);

    bool seen_ = false;
    int stars_ = 0;
    int floors_ = 0;
    int toysStarted_ = 0;
    int starsShown_ = 0;
    int floorsOpened_ = 0;
    const void* levelSeen_ = nullptr;
};

}  // namespace Brodix::Autoplay
