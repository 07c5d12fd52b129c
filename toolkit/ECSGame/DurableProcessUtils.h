#pragma once
// Value operations on durable processes. New processes returned here are not paused, run at
// speed 1 and do not tick offline.
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/IDurableProcess.h"

#include <vector>

namespace KestruneTools::ECSGame::DurableProcessUtils {

// Sprite animations run at this many frames a second.
inline constexpr float kAnimFramesPerSecond = 30;

template <DurableProcessRecord T>
void Tick(T& p, float deltaTime) {
    p.elapsed += p.speed() * deltaTime;
}

DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2);
DurableProcess SplitLoops(const DurableProcess& p, int loops);
DurableProcess SpeedUp(const DurableProcess& p, float speedMul);
// The animation process over the total frame count of the runs.
DurableProcess Join(const std::vector<int>& frameCounts);
// The part of p (joined from the runs) that belongs to run ind; an ind outside the runs gives
// an empty process.
DurableProcess Split(const DurableProcess& p, int ind, const std::vector<int>& frameCounts);
DurableProcess WithProgress(const DurableProcess& p, float progress);

}  // namespace KestruneTools::ECSGame::DurableProcessUtils
