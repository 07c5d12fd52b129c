/*
 * Hands out effect channels by priority and age, stamping each taken slot with a rising stream id.
 * Resize clears the slots but not the counter, so ids from before a resize are not given out
 * again.
 */
#include "platform/services/Audio/EffectChannelPool.h"

namespace services {

void EffectChannelPool::Resize(int channels) { slots_.assign(channels > 0 ? static_cast<std::size_t>(channels) : 0, Slot{}); }

int EffectChannelPool::Take(int priority, const std::function<bool(int)>& busy) {
    int chosen = -1;
    for (int c = 0; c < size(); ++c) {
        if (!busy(c)) {
            chosen = c;
            break;
        }
    }
    // All channels are busy, so look for the lowest priority, then the smallest stream id. With
    // priorities 2, 1, 1 and streams 5, 7, 6, channel 2 is chosen; a new sound of priority 0 is
    // refused, one of priority 1 replaces it.
    if (chosen < 0) {
        for (int c = 0; c < size(); ++c) {
            const Slot& s = slots_[static_cast<std::size_t>(c)];
            if (chosen < 0) {
                chosen = c;
                continue;
            }
            const Slot& best = slots_[static_cast<std::size_t>(chosen)];
            if (s.priority < best.priority || (s.priority == best.priority && s.stream < best.stream)) chosen = c;
        }
        if (chosen < 0 || slots_[static_cast<std::size_t>(chosen)].priority > priority) return -1;
    }
    Slot& slot = slots_[static_cast<std::size_t>(chosen)];
    slot.priority = priority;
    slot.stream = nextStream_++;
    return chosen;
}

std::uint64_t EffectChannelPool::streamOf(int channel) const {
    if (channel < 0 || channel >= size()) return 0;
    return slots_[static_cast<std::size_t>(channel)].stream;
}

int EffectChannelPool::channelOf(std::uint64_t stream) const {
    // Unused slots hold 0, so 0 must not match them.
    if (stream == 0) return -1;
    for (int c = 0; c < size(); ++c) {
        if (slots_[static_cast<std::size_t>(c)].stream == stream) return c;
    }
    return -1;
}

}  // namespace services
