#pragma once
// Levels with automatic tightening draw their stitches from another template: before the first
// frame, with the config's autoTighting on, the level's sewing manager gets this template.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class TestChanges : public engine::Component {
public:
    engine::TemplateAsset sewingLineTemplate;

protected:
    void Start() override;

    BOOST_DESCRIBE_CLASS(TestChanges, (), (sewingLineTemplate), (), ())
};

}  // namespace Brodix
