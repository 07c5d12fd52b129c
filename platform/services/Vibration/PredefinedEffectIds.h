#pragma once
// The platform's ids of its ready-made vibration effects (click, double click, heavy click,
// tick). 0 where the platform has none.
namespace services {

struct PredefinedEffectIds {
    int click = 0;
    int doubleClick = 0;
    int heavyClick = 0;
    int tick = 0;

    friend bool operator==(const PredefinedEffectIds&, const PredefinedEffectIds&) = default;
};

}  // namespace services
