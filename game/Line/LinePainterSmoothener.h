#pragma once
#include "game/Line/SmoothInfo.h"
#include "platform/engine/Scene/Component.h"

namespace Line::Utils {

class LinePainterSmoothener : public engine::Component {
public:
    // Segment length and samples per segment for a drawing speed, from LineConfig::instance()
    // (its defaults when there is none).
    static SmoothInfo CalcSmoothParams(float smoothValue);
};

}  // namespace Line::Utils
