#pragma once
// The view of one advertised app (its button, name and icon); the template fills it, it has no
// behaviour of its own.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::CrossMarketing {

class CrossMarketingView : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Label> header;
    engine::Ref<ui::Image> image;

    BOOST_DESCRIBE_CLASS(CrossMarketingView, (engine::Component), (button, header, image), (), ())
};

}  // namespace KestruneTools::CrossMarketing
