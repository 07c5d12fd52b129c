#pragma once
// The "take x1 or watch an ad for x3" reward view of the switched-off ads module: both amounts,
// the multiplier, the two buttons and whether amounts carry a dollar sign. A view shell.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/Ads/WatchAdButtonView.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::Ads {

class X1X3EarningView : public engine::Component {
public:
    engine::Ref<ui::Label> x1Amount;
    engine::Ref<ui::Label> x3Amount;
    engine::Ref<ui::Label> x3Multiplier;
    engine::Ref<WatchAdButtonView> x3Button;
    engine::Ref<ui::Button> x1Button;
    bool dollarSign = true;

    BOOST_DESCRIBE_CLASS(X1X3EarningView, (engine::Component),
                         (x1Amount, x3Amount, x3Multiplier, x3Button, x1Button, dollarSign), (), ())
};

}  // namespace KestruneTools::Ads
