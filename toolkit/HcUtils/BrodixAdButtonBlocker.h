#pragma once
// The game's rewarded-ad button blocker: the base behaviour as it stands.
#include "toolkit/HcUtils/AdButtonBlocker.h"

namespace HcUtils {

class BrodixAdButtonBlocker : public AdButtonBlocker {
    BOOST_DESCRIBE_CLASS(BrodixAdButtonBlocker, (AdButtonBlocker), (), (), ())
};

}  // namespace HcUtils
