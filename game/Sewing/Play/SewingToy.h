#pragma once
// The torn toy of a level, made of cloth parts that are direct children of its object. At
// creation it records every part's assembled pose and moves the part to its torn pose, marked
// by a placeholder object per part.
#include "game/Sewing/Shapes/Bounds.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Sewing {

class SewingCloth;

class SewingToy : public engine::Component {
public:
    std::vector<engine::Ref<SewingCloth>> toyParts;
    std::vector<engine::Ref<engine::SceneObject>> toyTornParts;
    bool inversedZEuler = true;
    float toOriginDuration = 0.6f;
    std::vector<glm::vec3> poss;
    std::vector<glm::quat> rots;
    Bounds bounds;
    std::vector<glm::vec3> bakedPos;
    std::vector<glm::quat> bakedRots;

    int PartsCount() const { return static_cast<int>(toyParts.size()); }

    // Parts, in order, that are not static and whose holes are not all properly connected.
    std::vector<SewingCloth*> GetTornParts() const;
    void ShowRightAnimation();
    // Every part back to its assembled pose: at once when forced, else over toOriginDuration
    // (the turn is made in the toy's frame, so the parts follow a toy that turns meanwhile).
    void GoToOrigin(bool forced, bool disablePolygon);
    // World bounds of every mesh vertex of every part; zero when there is none.
    Bounds CalcBounds();
    void BakeParts();
    void GoToBaked();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(SewingToy, (), (toyParts, toyTornParts, inversedZEuler, toOriginDuration), (), ())
};

}  // namespace Sewing
