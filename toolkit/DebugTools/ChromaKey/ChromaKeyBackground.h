#pragma once
// A plain green background for recordings that are keyed out later: while this component is
// active and enabled, every camera clears its viewport with pure green (kGreen) before it
// draws, whatever its own clear settings; each camera gets its settings back after drawing.
// Together with objects switched off in the hierarchy browser it leaves the toy on green.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::DebugTools::ChromaKey {

class ChromaKeyBackground : public engine::Component {
public:
    static render::Color kGreen() { return {0.0f, 1.0f, 0.0f, 1.0f}; }

    BOOST_DESCRIBE_CLASS(ChromaKeyBackground, (), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventHandle before_{};
    engine::EventHandle after_{};
    bool hooked_ = false;
};

}  // namespace KestruneTools::DebugTools::ChromaKey
