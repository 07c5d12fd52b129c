#pragma once
// The sewing manager of a dot-to-dot level: the player taps to start the thread at dot 1 and
// drags it from dot to dot in number order; each dot reached ends one stitch and, unless it is
// the last dot, starts the next one. When the last dot is reached the view zooms out, the
// thread tightens itself along the whole chain, the dots and their numbers fade away, the
// coloured picture fades in, and 2 s of real time later the level is won through the level's
// game manager (GameManager::DoWin). There is no win check, no imperfect finish, no star
// rating and no undo snapshot in this mode.
//
//   waiting for the first tap (dots 1-5 lit) --tap--> connecting --last dot--> self-tightening
//   (when a thread is slack) --all tight, 0.25 s--> finishing (picture, 2 s real time) --> won
//
// Its objects: the dot picture (levelImage) registers its dots here at its creation, so this
// manager sits on the level's root; the mode's thread template (sewingLineTemplate2), the
// dot-to-dot thread head and the dot-to-dot camera (StarChainCamera::instance()). Every tween
// and the real-time win wait are owned by this component and end with the level.
//
// The in-level buttons are reached through InLevelButtons and the swipe overlay through the
// plain manager's showSimpleTutorial, like the plain manager's. Developer shortcuts: Space skips the level, W wins it.
#include "game/Sewing/Play/SewingManager.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>

namespace Sewing {

class StarChainHole;
class StarChainImage;

class StarChainManager : public SewingManager {
public:
    // Resource names of the dot-to-dot levels: "templates/levels/StarChain1", ...
    static constexpr const char* kLevelPrefix = "StarChain";
    // Light scales of the next dots to reach, nearest first.
    static constexpr float kLightScales[5] = {0.9f, 0.5f, 0.4f, 0.3f, 0.2f};
    // Seconds of real time from the picture's fade-in to the win.
    static constexpr float kWinWait = 2.0f;
    // Seconds the last thread keeps shortening after every thread is tight.
    static constexpr float kTightTail = 0.25f;
    // Seconds of the dots' fade-out.
    static constexpr float kHideHolesDelay = 0.5f;

    // --- Values of the template -------------------------------------------------------------
    engine::TemplateAsset sewingLineTemplate2;  // the thread of this mode (the level's own when unset)
    engine::Ref<StarChainImage> levelImage;
    int lightCount = 5;       // dots lit at once, at most 5
    float supportLevel = 0.5f;  // where between the current and the next dot the zoomed view aims

    // --- State ------------------------------------------------------------------------------
    bool manualTightStarted = false;  // the closing self-tightening runs

    bool isTighting() const override;
    void RegisterHole(SewingHole& hole) override;
    void SpawnFirstLine() override;
    void SkipLevel() override;
    void CheckLineInHole() override;
    SewingLinePainter* CreateLine(SewingHole& startHole, bool isFirst) override;
    void LineInHole(SewingHole& hole) override;

    void SewingNeedleBeginDrag();
    void SewingNeedleEndDrag();
    void TakeFirstHole();
    void ActivateDotLights(SewingHole& hole, bool isFirst);
    bool AllHolesTaked() const;
    bool AllThreadsTighten() const;
    void BeginTightThread();
    void ManualTight();
    std::shared_ptr<tween::Tween> HideHoles();
    // Fades the picture in and wins 2 s of real time later; runs once.
    void DoFinishLevel();
    void DoWin();

    // The dot the active thread leaves, and the point `share` of the way from it to its
    // destination (the dot itself when it has none).
    SewingHole* ActiveStartHole() const;
    glm::vec3 PointTowardsNext(float share) const;

protected:
    void Start() override;
    void Update() override;

private:
    // The debug panel is open (its menu object is active): taps then belong to the panel.
    static bool PanelShown();
    void EndTightening();

    bool finishing_ = false;
    std::shared_ptr<tween::Tween> tightTail_;
    std::shared_ptr<tween::Tween> hideHoles_;
    std::shared_ptr<tween::Tween> winWait_;

    BOOST_DESCRIBE_CLASS(StarChainManager, (SewingManager), (sewingLineTemplate2, levelImage, lightCount, supportLevel),
                         (), ())
};

}  // namespace Sewing
