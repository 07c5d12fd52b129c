#pragma once
// Shows the build string (BuildInfoManager::buildInfo, worked out once per run) in its label
// each time it is enabled, for the debug panel and the settings screen. Without a label it
// does nothing.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class Label;
}

namespace KestruneTools {

class BuildInfoView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Label> buildInfo;

protected:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(BuildInfoView, (engine::Component), (buildInfo), (), ())
};

}  // namespace KestruneTools
