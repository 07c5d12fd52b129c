#pragma once
// A frame plan for sprite animations: items of frame ranges with repeats, expanded once (on
// first use) into the list of frame numbers.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace KestruneTools::ECSGame {

class AnimationStoryboard {
public:
    struct Item {
        std::int32_t startFrame = 0;
        std::int32_t endFrame = 0;
        std::int32_t _repeats = 1;

        int repeats() const { return _repeats > 1 ? _repeats : 1; }
        // repeats x (|endFrame - startFrame| + 1)
        std::int64_t frames() const;
    };

    std::vector<Item> items;

    bool inited() const { return frames_.has_value(); }
    void InitIfNeeded();
    int framesCount();
    // Out-of-range indexes are clamped into the list; an empty storyboard gives frame 0.
    int GetFrame(int ind, bool reverse);
    int GetFrame(float progress, bool reverse);

private:
    std::optional<std::vector<std::int32_t>> frames_;
};
BOOST_DESCRIBE_STRUCT(AnimationStoryboard::Item, (), (startFrame, endFrame, _repeats))

}  // namespace KestruneTools::ECSGame
