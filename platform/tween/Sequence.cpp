/*
 * Builds a timeline of tweens and callbacks, then moves them as its own progress changes. The
 * adding methods place items through PlaceItem, which keeps them sorted and lengthens the
 * sequence, except that an interval only lengthens it. CanChange refuses additions after the
 * start. Render turns progress into seconds and gives each part its own position: forwards in time
 * order, backwards in reverse.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tween {
namespace {

// Negative, NaN and infinite times become 0, so Insert(-1, part) places the part at the start.
float Time(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

bool Sequence::CanChange(const char* what) const {
    if (Touched() || IsKilled()) {
        engine::Log::Error("Sequence: cannot {0} once the sequence has started", what);
        return false;
    }
    return true;
}

Sequence& Sequence::Append(TweenPtr part) {
    Place(Duration(), std::move(part));
    return *this;
}

// lastStart_ follows the last tween accepted, not intervals or callbacks. After appending a 2 s
// tween and a 1 s interval to an empty sequence, Join still starts at 0, beside that tween.
Sequence& Sequence::Join(TweenPtr part) {
    Place(lastStart_, std::move(part));
    return *this;
}

Sequence& Sequence::Insert(float time, TweenPtr part) {
    Place(Time(time), std::move(part));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanChange("append an interval")) SetDuration(Duration() + Time(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(Duration(), std::move(fn)); }

Sequence& Sequence::InsertCallback(float time, Callback fn) {
    if (!CanChange("add a callback")) return *this;
    Item item;
    item.start = Time(time);
    item.callback = std::move(fn);
    PlaceItem(std::move(item));
    return *this;
}

void Sequence::Place(float start, TweenPtr part) {
    if (!CanChange("add a tween")) return;
    const char* problem = nullptr;
    // The null test comes first because the others dereference part. A refused tween leaves the
    // items, the duration and lastStart_ unchanged.
    if (!part) problem = "no tween given";
    else if (part.get() == this) problem = "a sequence cannot contain itself";
    else if (part->IsNested()) problem = "the tween is already part of a sequence";
    else if (part->IsKilled()) problem = "the tween was killed";
    else if (part->Touched()) problem = "the tween has already started";
    else if (!std::isfinite(part->FullDuration())) problem = "an endless tween cannot be part of a sequence";
    if (problem) {
        engine::Log::Error("Sequence: tween not added: {0}", problem);
        return;
    }
    part->nested_ = true;
    lastStart_ = start;
    Item item;
    item.start = start;
    item.tween = std::move(part);
    PlaceItem(std::move(item));
}

void Sequence::PlaceItem(Item item) {
    float end = item.start + (item.tween ? item.tween->FullDuration() : 0.0f);
    if (end > Duration()) SetDuration(end);
    // upper_bound lands after items with an equal start, so callbacks set for the same time fire
    // in the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

bool Sequence::Animates(const void* target) const {
    if (Tween::Animates(target)) return true;
    if (target == nullptr) return false;
    return std::any_of(items_.begin(), items_.end(),
                       [target](const Item& item) { return item.tween && item.tween->Animates(target); });
}

void Sequence::Render(float fromU, float toU, bool play, bool includeFrom) {
    const unsigned run = Run();
    const float from = fromU * Duration();
    const float to = toU >= 1.0f ? Duration() : toU * Duration();

    if (to >= from) {
        for (Item& item : items_) {
            if (item.callback) {
                // The span excludes from and includes to, so a callback on the border of two steps
                // fires once: at 1 s it fires in the step 0 to 1, not in 1 to 2. A callback at
                // from itself needs includeFrom.
                bool passed = item.start <= to && (item.start > from || (includeFrom && item.start >= from));
                if (play && passed) {
                    Fire(item.callback);
                    // The callback may have acted on this sequence, so the remaining items are
                    // left alone once the run is interrupted.
                    if (Interrupted(run)) return;
                }
                continue;
            }
            Tween& part = *item.tween;
            if (part.IsKilled() || to < item.start) continue;
            // Checked before the part moves, so its getter and setter are not used after the
            // linked object is gone.
            if (!part.LinkAlive()) {
                part.KillQuietly();
                continue;
            }
            const float full = part.FullDuration();
            const float position = std::min(to - item.start, full);
            // A complete part is skipped only at its end; an earlier position still moves it.
            if (part.IsComplete() && position >= full) continue;
            // A part starting at 2 s and first reached at 2.5 s advances by 0.5 s, so a late frame
            // loses no time.
            if (play) part.AdvanceBy(position - part.Elapsed());
            else part.JumpTo(position, false);
            if (Interrupted(run)) return;
        }
        return;
    }

    // Backwards: silent, latest parts first, so the earliest part's start values win.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween) continue;
        Tween& part = *it->tween;
        if (part.IsKilled() || !part.Touched()) continue;
        if (!part.LinkAlive()) {
            part.KillQuietly();
            continue;
        }
        const float position = std::clamp(to - it->start, 0.0f, part.FullDuration());
        // Position 0 is let through even for a part already there, so its start values are applied
        // again.
        if (position >= part.Elapsed() && position > 0.0f) continue;  // not moved back: leave it be
        part.JumpTo(position, true);
        if (Interrupted(run)) return;
    }
}

}  // namespace tween
