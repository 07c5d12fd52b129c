#pragma once
// The ordered points of a drawn line (z always 0), its length and optional smoothing. The
// spine's object is the pen: the painter moves it, the spine trails it.
#include "game/Line/SmoothInfo.h"
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Line {

class LinePainterSpine : public engine::Component {
public:
    float maxLength = 10.0f;
    float segmentLength = 1.0f;
    bool isEndless = false;
    bool UseSmoothPoints = false;

    virtual bool IsMaxLength() const { return CurrentLength() >= maxLength; }
    virtual float CurrentLength() const { return currentLength_; }
    virtual void SetCurrentLength(float length) { currentLength_ = length; }

    // Starts the line: the pen position twice.
    virtual void Init();
    virtual void CheckForAddPoint();
    virtual void CalcLength();
    virtual void CorrectLength();
    // World position of the spine's object.
    virtual glm::vec3 GetPosition() const;
    virtual void Reset();
    virtual void AddPoint(glm::vec2 point);
    virtual std::vector<glm::vec3> CalcSmoothPoints(int smoothValue);
    virtual float GetSmoothValue() { return 0.0f; }
    virtual void UpdateGeometry();
    // Marks the spine finished.
    virtual void Dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

    std::vector<glm::vec3>& Points() { return points; }
    const std::vector<glm::vec3>& Points() const { return points; }
    const std::vector<glm::vec3>& SmoothPoints() const { return smoothPoints; }
    std::vector<glm::vec2> PointsArray2() const;
    std::vector<glm::vec2> SmoothPointsArray2() const;
    std::vector<glm::vec3> PointsArray3() const { return points; }
    std::vector<glm::vec3> SmoothPointsArray3() const { return smoothPoints; }
    // The closest point of the drawn line (smooth points when used) to `point`; zero when the
    // line has no points.
    glm::vec2 GetClosestPoint(glm::vec2 point) const;

    std::vector<glm::vec3> points;
    std::vector<glm::vec3> smoothPoints;
    Utils::SmoothInfo smoothInfo;

protected:
    void Update() override;

    float currentLength_ = 0.0f;
    bool disposed_ = false;

    BOOST_DESCRIBE_CLASS(LinePainterSpine, (), (maxLength, segmentLength, isEndless, UseSmoothPoints), (), ())
};

}  // namespace Line
