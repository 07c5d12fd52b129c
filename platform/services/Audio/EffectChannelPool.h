#pragma once
// Chooses the channel of a new sound effect, as a phone's sound pool does: the lowest free
// channel; when every channel is busy, the channel whose sound has the lowest priority, the
// oldest of those (it is stopped for the new sound); a new sound whose priority is below every
// playing one gets no channel. The pool keeps only priorities and ages; whether a channel is
// still playing is asked of the caller, so it serves the SDL device and tests alike.
//   EffectChannelPool pool(16);
//   int ch = pool.Take(1, [&](int c) { return Mix_Playing(first + c) != 0; });  // -1: refused
#include <cstdint>
#include <functional>
#include <vector>

namespace services {

class EffectChannelPool {
public:
    explicit EffectChannelPool(int channels = 0) { Resize(channels); }

    // Every channel free; negative counts read as 0.
    void Resize(int channels);
    int size() const { return static_cast<int>(slots_.size()); }

    // The channel for a sound of `priority` (marked taken, newest), or -1 when refused or the
    // pool is empty. `busy(c)` tells whether channel c still plays.
    int Take(int priority, const std::function<bool(int)>& busy);
    // The stream id of the sound the channel was last given (0 before any).
    std::uint64_t streamOf(int channel) const;
    // The channel last given stream id `stream`, or -1 when a later sound took it since.
    int channelOf(std::uint64_t stream) const;

private:
    struct Slot {
        int priority = 0;
        std::uint64_t stream = 0;  // rising with every sound given, so it orders by age
    };
    std::vector<Slot> slots_;
    std::uint64_t nextStream_ = 1;
};

}  // namespace services
