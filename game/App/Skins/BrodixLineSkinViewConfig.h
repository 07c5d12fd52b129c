#pragma once
// One configured thread skin: a skin with the thread's material.
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "game/Sewing/Thread/ThreadMaterial.h"

#include <boost/describe/class.hpp>

namespace Brodix {

struct BrodixLineSkinViewConfig : BrodixSkinViewConfig {
    Sewing::ThreadMaterial lineMaterial;
};
BOOST_DESCRIBE_STRUCT(BrodixLineSkinViewConfig, (BrodixSkinViewConfig), (lineMaterial))

}  // namespace Brodix
