#pragma once
// An endless sequence of levels: the designed templates in order, then every later level on a
// template picked by a hash of its index, so one level index always shows the same template.
// It moves on only after a level has ended, won or lost.
#include "toolkit/ECSGame/WinnableLocationsController.h"

#include <cstdint>

namespace KestruneTools::ECSGame::Locations {

class LevelBasedController : public WinnableLocationsController {
public:
    int GetTemplateInd(int locationInd) const override;
    bool loop() const override { return true; }
    bool canChangePrivate() const override;
    virtual std::int64_t levelsSalt() const { return 12354; }

    // The template of a level among `count` designed ones. With a count of 0 there is none to
    // pick: the index itself is returned (and GetTemplateInd logs it).
    static int TemplateIndFor(int locationInd, int count, std::int64_t salt);
};

}  // namespace KestruneTools::ECSGame::Locations
