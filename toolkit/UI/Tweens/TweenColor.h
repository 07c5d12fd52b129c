#pragma once
// Blends a UI graphic's colour from the colour it had when the tween started towards
// `tgtColor` by the progress (clamped to 0..1); stopping puts the start colour back.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Core/Graphic.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

namespace KestruneTools::UI {

class TweenColor : public TweenInTime {
public:
    using TweenInTime::OnProgress;  // OnProgress(): applies the current progress
    engine::Ref<ui::Graphic> tgt;
    render::Color tgtColor = render::Color::White();
    render::Color startCol = render::Color::White();  // captured from tgt

protected:
    void Awake() override;
    // Disabled: tgt back to startCol. Enabled: startCol = tgt's colour now.
    void OnEnabledChanged() override;
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenColor, (TweenInTime), (tgt, tgtColor), (), ())
};

}  // namespace KestruneTools::UI
