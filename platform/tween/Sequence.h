#pragma once
// A timeline of tweens and callbacks played as one tween. Parts are placed when the sequence
// is built, before it starts; set a part's own delay and loops before adding it (an endless
// part is refused). Once added, a part belongs to the sequence: the manager no longer runs it
// by itself and its own Play/Pause do nothing. The sequence's ease is not used.
//
// Playing forwards, each part starts when the timeline reaches it, so a part that reads its
// start value does so after the parts before it have moved the value. Callbacks run when the
// timeline passes their time going forwards; a yoyo loop plays back silently.
#include "platform/tween/Tween.h"

#include <vector>

namespace tween {

class Sequence : public Tween {
public:
    Sequence& Append(TweenPtr part);                // at the current end of the timeline
    Sequence& Join(TweenPtr part);                  // together with the part added last
    Sequence& Insert(float time, TweenPtr part);    // at a given time
    Sequence& AppendInterval(float seconds);        // a wait at the end of the timeline
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float time, Callback fn);

    bool Animates(const void* target) const override;

protected:
    void Render(float from, float to, bool play, bool includeFrom) override;

private:
    friend class TweenManager;
    Sequence() : Tween(0.0f) {}

    struct Item {
        float start = 0.0f;
        TweenPtr tween;
        Callback callback;
    };
    bool CanChange(const char* what) const;
    void Place(float start, TweenPtr part);
    void PlaceItem(Item item);

    std::vector<Item> items_;  // sorted by start time, in insertion order among equals
    float lastStart_ = 0.0f;
};

}  // namespace tween
