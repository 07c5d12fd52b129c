#pragma once
// Makes the boot scene's loading label pulse: fully opaque when the scene starts, fully
// transparent one second later, opaque again after two, with a period of 2 s of engine time
// (scaled). The label keeps its red, green and blue.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"

#include <boost/describe/class.hpp>

class LoaderAnim : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> _loadingText;  // the label that pulses
    // The moment the pulse is measured from (engine time + 1 s before the first frame).
    float _startTime = 0.0f;

    // The label's alpha at engine time `now`: with t = now - startTime, r = t mod 2 (clamped
    // to 0..2), alpha = 1 - |r - 1|.
    static float AlphaAt(float now, float startTime);

protected:
    void Start() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(LoaderAnim, (engine::Component), (_loadingText, _startTime), (), ())
};
