#pragma once
// Makes every frame slower by sleepMS milliseconds, to see the game at a low frame rate.
// Setting a positive sleepMS creates the object "DebugSleeps" with this component when none
// exists; it then blocks the main thread in each Update while sleepMS > 0. The object stays
// for the run; 0 or less stops the sleeping.
//
// sleepMS is bounded to kMaxSleepMS (a typo must not make every frame take minutes and lock
// the panel): a larger value is logged and clamped.
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::DebugTools {

class DebugSleeps : public ComponentHasInstance<DebugSleeps> {
public:
    static constexpr int kMaxSleepMS = 1000;

    static int sleepMS() { return _sleepMS; }
    static void SetSleepMS(int ms);

    BOOST_DESCRIBE_CLASS(DebugSleeps, (), (), (), ())

protected:
    void Awake() override;
    void Update() override;

private:
    inline static int _sleepMS = 0;
};

}  // namespace KestruneTools::DebugTools
