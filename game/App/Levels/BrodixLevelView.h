#pragma once
// The root component of a shown level: its name (the template's own, else "<Level> <n>" with n
// the location index + 1), the closet's drawing scale and offset for its toy, and the template
// it came from. Once shown it watches the level's completion and asks once for the mid-level
// interstitial when the sewing reaches 60 % (checked at once and then every second of game
// time, for as long as the level object lives).
// The levels view adds one to a level template's root that has none.
#include "platform/engine/Scene/Routine.h"
#include "platform/engine/Scene/Template.h"
#include "toolkit/ECSGame/Locations/LevelView.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace Brodix {

class BrodixLevelView : public KestruneTools::ECSGame::LevelView {
public:
    static constexpr float kMidLevelPercent = 60.0f;

    // Values of the template and state set when shown.
    int actualTemplateIndex = 0;           // index within its kind's list (shown by kind)
    engine::TemplateAsset actualTemplate;  // the template it was built from (shown by template)
    float scaleInClsoet = 1.0f;            // the closet draws the toy at this scale...
    glm::vec3 offsetInCloset{0.0f};        // ...and offset

    // Asks the SDK wrapper for the mid-level interstitial; set by the game's registration (the
    // wrapper lives above this module). Nothing is asked while it is empty.
    inline static std::function<void()> askMidLevelInterstitial;

    std::string locationName() const override;
    void OnLocationShown() override;

    bool midLevelAsked() const { return midLevelAsked_; }

private:
    engine::Routine MidLevelCheck();

    bool midLevelAsked_ = false;
    bool checking_ = false;

    BOOST_DESCRIBE_CLASS(BrodixLevelView, (KestruneTools::ECSGame::LevelView),
                         (actualTemplateIndex, actualTemplate, scaleInClsoet, offsetInCloset), (), ())
};

}  // namespace Brodix
