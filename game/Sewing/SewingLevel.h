#pragma once
// What a level file holds beyond its objects: its name, the order in which the hint (and the
// scripted player) takes the holes, the stitch template, the view, and the physics values of
// the level's world.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Sewing {

class SewingHole;

class SewingLevel : public engine::Component {
public:
    static SewingLevel* instance() { return instance_.get(); }

    std::string levelName;
    std::vector<engine::Ref<SewingHole>> hintOrder;
    engine::TemplateAsset stitchTemplate;
    glm::vec3 cameraPosition{0.0f, 0.0f, -10.0f};
    float cameraSize = 5.0f;  // half the visible height, in world units
    glm::vec2 gravity{0.0f, 0.0f};

protected:
    void Awake() override;

private:
    static inline engine::Ref<SewingLevel> instance_;

    BOOST_DESCRIBE_CLASS(SewingLevel, (), (levelName, hintOrder, stitchTemplate, cameraPosition, cameraSize, gravity),
                         (), ())
};

}  // namespace Sewing
