#pragma once
// One hole in a cloth part of the torn toy. The thread is captured by holes; each captured hole
// ends one stitch and starts the next and is linked to the hole before it. A stitch between two
// holes on different cloth parts gets a target joint at each end, so tightening pulls the parts
// together. A hole may name the hole it must end up sewn to (its destination).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace render {
class SpriteRenderer;
}
namespace tween {
class Tween;
}

namespace Sewing {

class SewingCloth;
class SewingLinePainter;

class SewingHole : public engine::Component {
public:
    float radius = 0.1f;
    bool canBeTighten = true;
    engine::Ref<render::SpriteRenderer> sprite;  // first sprite below the hole when not set
    engine::Ref<SewingHole> destinationHole;
    bool checkAdditionalDestinationHoles = false;
    std::vector<engine::Ref<SewingHole>> additionalDestinationHoles;
    bool useManualWinDistance = false;
    float manualWinDistance = 0.3f;
    bool justConnectForWin = false;
    bool forcePriorityTighting = false;
    bool isFakeHole = false;
    float pulseScaleDelay = 0.5f;
    float pulseScale = 1.2f;
    bool drawDebug = false;

    engine::Ref<SewingHole> neighbourDestinationHole;
    float startScale = 1.0f;
    std::shared_ptr<tween::Tween> pulseDelayedTween;
    std::shared_ptr<tween::Tween> pulseTween;

    bool IsFakeHole() const { return isFakeHole; }
    bool IsTaken() const { return isTaken_; }
    bool CanBeTaked() const { return canBeTaked_; }
    void SetCanBeTaked(bool can) { canBeTaked_ = can; }
    SewingLinePainter* startLine() const { return startLine_.get(); }
    SewingLinePainter* endLine() const { return endLine_.get(); }
    SewingCloth* parentCloth() const { return parentCloth_.get(); }
    SewingHole* prevHole() const { return prevHole_.get(); }
    SewingHole* nextHole() const { return nextHole_.get(); }

    // World position with its real z.
    virtual glm::vec3 Position() const;
    // World position with z = 0: every distance test of the sewing rules uses it.
    glm::vec3 position() const;
    // The hole's own object is set active.
    bool Visible() const;
    float winDistance() const;

    // The thread passes through the hole: marks it taken, links it to prevHole and, between two
    // parts, gives prevLine its joints.
    virtual void Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine, SewingHole* prevHole);
    void UndoTake();
    void SetNextHole(SewingHole* hole) { nextHole_ = engine::Ref<SewingHole>(hole); }
    bool IsConnectedTo(const SewingHole* targetHole) const;
    bool IsProperlyConnect() const;
    bool ConnectedToDestionation() const;
    static bool HolesConnectProperly(const SewingHole* hole1, const SewingHole* hole2);

    void HideSprite();
    void Hide();
    void Show();
    void BeginPulse(bool forced);
    void PulseOnce();
    void StopPulse();

protected:
    void Awake() override;
    void Start() override;
    // Developer shortcut: while D is held the hole is hidden (until something shows it again).
    void Update() override;
    void OnDestroy() override;

private:
    render::SpriteRenderer* Sprite();
    void KillPulses();

    bool isTaken_ = false;
    bool canBeTaked_ = true;
    engine::Ref<SewingLinePainter> startLine_;
    engine::Ref<SewingLinePainter> endLine_;
    engine::Ref<SewingCloth> parentCloth_;
    engine::Ref<SewingHole> prevHole_;
    engine::Ref<SewingHole> nextHole_;

    BOOST_DESCRIBE_CLASS(SewingHole, (),
                         (radius, canBeTighten, sprite, destinationHole, checkAdditionalDestinationHoles,
                          additionalDestinationHoles, useManualWinDistance, manualWinDistance, justConnectForWin,
                          forcePriorityTighting, isFakeHole, pulseScaleDelay, pulseScale, drawDebug),
                         (), ())
};

}  // namespace Sewing
