#pragma once
// Scales a transform uniformly from 1 towards `tgtScale` by the progress (clamped to 0..1).
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

namespace KestruneTools::UI {

class TweenScale : public TweenInTime {
public:
    using TweenInTime::OnProgress;  // OnProgress(): applies the current progress
    engine::Ref<engine::Transform> tgt;
    float tgtScale = 1;

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenScale, (TweenInTime), (tgt, tgtScale), (), ())
};

}  // namespace KestruneTools::UI
