/*
 * Fills a floor's slots with toys and plays the floor's appear animation. The number of toys
 * already placed picks the next slot, so toys and toysPositions stay aligned by index. A toy is
 * recorded only after it has been built, positioned and initialised.
 */
#include "game/App/Closet/ToysClosetFloor.h"

#include "game/App/Closet/ToysClosetToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix {

ToysClosetToy* ToysClosetFloor::AddToy(const engine::TemplateAsset& toyLevel, ToysClosetCamera* camera, int toyIndex,
                                       bool isLocked, int starsCount, bool isBonus) {
    // A failed attempt adds nothing to toys, so the next call tries the same slot again.
    const int slot = static_cast<int>(toys.size());
    if (slot >= ToysCount()) {
        engine::Log::Error("closet floor {0}: no free slot for toy {1}", name(), toyIndex);
        return nullptr;
    }
    if (!toyTemplate) {
        engine::Log::Error("closet floor {0}: no toy template", name());
        return nullptr;
    }
    engine::Transform* parent = toyContainer ? toyContainer.get() : &transform();
    engine::SceneObject* object = engine::Instantiate(toyTemplate, parent);
    ToysClosetToy* toy = object ? object->GetComponent<ToysClosetToy>() : nullptr;
    if (!toy) {
        engine::Log::Error("closet floor {0}: the toy template has no ToysClosetToy", name());
        // The instance was built but cannot serve as a toy, so it is removed rather than left
        // under the parent.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // With an empty slot reference the toy keeps the position it was built with.
    if (engine::Transform* place = toysPositions[static_cast<std::size_t>(slot)].get())
        object->transform().SetLocalPosition(place->localPosition());
    toy->Init(toyLevel, camera, toyIndex, isLocked, starsCount, isBonus);
    toys.emplace_back(toy);
    return toy;
}

void ToysClosetFloor::ScaleUp(std::function<void()> onComplete) {
    // An earlier run would otherwise keep writing the same scale.
    if (scaleTween) scaleTween->Kill();
    engine::Transform& t = transform();
    glm::vec3 s = t.localScale();
    s.y = 0.001f;
    t.SetLocalScale(s);
    // Only y is replaced; x and z are read while the sequence is being built, so all three steps
    // share the same values.
    const auto to = [&t](float y) {
        glm::vec3 end = t.localScale();
        end.y = y;
        return end;
    };
    auto sequence = tween::TweenManager::Instance().NewSequence();
    auto step = [&t, &to](float y, float duration, tween::Ease ease) {
        auto scale = tween::TargetTweens::Scale(t, to(y), duration);
        scale->SetEase(ease);
        return scale;
    };
    sequence->Append(step(1.1f, 0.4f, tween::Ease::OutSine));
    sequence->Append(step(0.9f, 0.25f, tween::Ease::InOutSine));
    sequence->Append(step(1.0f, 0.25f, tween::Ease::InOutSine));
    // Appended last, so it comes after the three steps, 0.4 + 0.25 + 0.25 = 0.9 seconds in.
    if (onComplete) sequence->AppendCallback(std::move(onComplete));
    tween::TargetTweens::Bind(*sequence, *this);
    scaleTween = sequence;
}

}  // namespace Brodix
