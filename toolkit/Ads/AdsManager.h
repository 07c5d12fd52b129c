#pragma once
// The toolkit's own ads module, switched off in this game (ads come from the publisher SDK):
// what remains is the question windows ask before offering an ad, and it always answers no,
// so every framework window takes its no-ads path.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::Ads {

class AdsManager : public engine::Component {
public:
    static bool AdsEnabled() { return false; }

    BOOST_DESCRIBE_CLASS(AdsManager, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::Ads
