#pragma once
// The sewing manager of a nails level: the regular manager with the level's nails, which the
// nails rope of every stitch wraps around (SewingNailsThreadSpine reads them here). Its
// tightening test counts only a real pull of the thread and automatic tightening; the hint
// replay's tightening does not make the level's imperfect-finish check see tightening.
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace PointNumbers {
class SewingNailsNail;
}

namespace Sewing {

class SewingNailsManager : public SewingManager {
public:
    // Resource names of the nails levels: "templates/levels/NailsLevel1", ... They are counted
    // apart from the regular levels (Level1 ... LevelN), which they never interrupt.
    static constexpr const char* kLevelPrefix = "NailsLevel";

    // The level's nails, tested in this order; set on the level template, never changed.
    std::vector<engine::Ref<PointNumbers::SewingNailsNail>> nails;

    bool isTighting() const override;

    BOOST_DESCRIBE_CLASS(SewingNailsManager, (SewingManager), (nails), (), ())
};

}  // namespace Sewing
