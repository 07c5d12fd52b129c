#pragma once
// What a level file holds beyond its objects: its name, the order in which the hint (and the
// scripted player) takes the holes, the stitch template, the view, the physics values of the
// level's world, and the classes the level loader builds in code for it.
//
// A level mode chooses its classes in its template: the sewing manager is the template's own
// component (Sewing.SewingManager or a class derived from it); `needleClass` names the thread
// head's class (Sewing.SewingNeedle1 or a class derived from it) and `cameraClass` a component
// the loader adds to the level camera's object once the thread head exists (none: the plain
// camera). A name that is not registered, or not of the right kind, is logged as an error and
// the regular class plays instead.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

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
    std::string needleClass = "Sewing.SewingNeedle1";
    std::string cameraClass;  // empty: the plain camera

protected:
    void Awake() override;

private:
    static inline engine::Ref<SewingLevel> instance_;

    BOOST_DESCRIBE_CLASS(SewingLevel, (), (levelName, hintOrder, stitchTemplate, cameraPosition, cameraSize, gravity,
                                         needleClass, cameraClass),
                         (), ())
};

}  // namespace Sewing
