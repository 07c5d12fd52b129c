#pragma once
// Tuning of the lines a finger draws: read through the static instance, which is the config
// created last (a level's own config replaces it when the level is built).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace Line {

class LineConfig : public engine::Component {
public:
    static LineConfig* instance() { return instance_.get(); }

    bool isDirectlyDraw = false;
    bool tightThread = false;
    float decMult = 1.0f;
    float tightMult = 1.0f;
    float tightMinDist = 0.0f;
    float tightManualValue = 0.3f;
    float minSegmentLength = 1.0f;
    float maxSegmentLength = 10.0f;
    float minSmooth = 5.0f;
    float maxSmooth = 10.0f;
    float minSpeedForSmooth = 15.0f;
    float maxSpeedForSmooth = 100.0f;
    float speedStepForSmooth = 10.0f;
    int smoothType = 1;  // 0 none, 1 Catmull-Rom curve, 2 curve smoothing

protected:
    void Awake() override;

private:
    static inline engine::Ref<LineConfig> instance_;

    BOOST_DESCRIBE_CLASS(LineConfig, (), (isDirectlyDraw, tightThread, decMult, tightMult, tightMinDist,
                                          tightManualValue, minSegmentLength, maxSegmentLength, minSmooth, maxSmooth,
                                          minSpeedForSmooth, maxSpeedForSmooth, speedStepForSmooth, smoothType),
                         (), ())
};

}  // namespace Line
