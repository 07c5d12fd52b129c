#pragma once
// The sewing manager of an ordered-holes level: the holes are sewn in one fixed order, the
// level's hint order (entry 0 is where the first thread starts), and only the next hole of it
// (activeHoleIndex) can be captured, however close the thread comes to any other hole. The
// next holes of the order are lit with dots that shrink with their distance in the order, the
// next one to capture also tinted cyan. With GameConfig.sewChainTighting on, pulling thread
// through a hole does not tighten the stitches until the last hole of the order is captured.
// Everything else (first thread, win check, imperfect finish, end of level, stars) is the
// regular manager's.
//
// Events, in this order on the capture of the last hole: LastHoleReached (before the capture
// is carried out), then LineReachedHole(hole) (after it). The mode's camera subscribes to
// both.
//
// Undo: a capture taken back by undo frees the newest hole of the order; the manager notices
// it before its next capture test, makes the freed hole the active one again, re-aims the
// lights (and switches drag tightening off again when the last hole was freed), and raises
// HoleReleased(hole). So an undo never leaves the level waiting for a hole it can no longer
// take.
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>

#include <array>
#include <vector>

namespace render {
class SpriteRenderer;
}

namespace Sewing {

class SewChainManager : public SewingManager {
public:
    // Resource names of the ordered-holes levels: "templates/levels/SewChain1", ...
    static constexpr const char* kLevelPrefix = "SewChain";
    // Scales of the lights from the next hole on: the next hole gets the first.
    static constexpr std::array<float, 5> kLightScales{0.9f, 0.4f, 0.3f, 0.2f, 0.1f};
    // The tint of the next hole to capture.
    static constexpr render::Color kNextHoleTint{0.0f, 1.0f, 1.0f, 1.0f};

    // --- Level template -------------------------------------------------------------------
    int lightCount = 5;            // holes lit at once; at most kLightScales.size()
    float _magnetDistance = 1.0f;  // release distance; negative: GameConfig.holeMagnetDistance

    // --- State ----------------------------------------------------------------------------
    int activeHoleIndex = 1;  // index in the order of the only hole that can be captured next

    engine::Event<> LastHoleReached;
    engine::Event<SewingHole&> LineReachedHole;
    engine::Event<SewingHole&> HoleReleased;  // undo freed this hole: it is the active one again

    // The order: the hint helper's holesOrder (the level's hint order when it has no helper).
    const std::vector<engine::Ref<SewingHole>>& HolesOrder() const;
    // GameConfig.sewChainTighting.
    bool UseTighting() const;
    // The hole that can be captured next; null once the order is done.
    SewingHole* ActiveHole() const;

    bool ConsidersHole(const SewingHole& hole) const override;
    float ReleaseDistance() const override { return _magnetDistance; }
    bool CapturesInOrderOnly() const override { return true; }
    void CheckLineInHole() override;
    // The capture of the active hole; any other hole is refused (logged) and stays free.
    void LineInHole(SewingHole& hole) override;
    void TryAutotighting() override;
    // Puts out the hole's light and lights the holes after it (from the hole itself when
    // isFirst), tinting the first of them.
    virtual void ActivateDotLights(SewingHole& hole, bool isFirst);

protected:
    void Start() override;

private:
    // Steps activeHoleIndex back over holes of the order that undo freed.
    void FollowUndo();
    // Lights entries index ... index + lightCount - 1 of the order, tints entry index and puts
    // out the lights of entries from index + lightCount up to `litEnd`.
    void AimLights(int index, int litEnd);
    void Tint(SewingHole& hole);
    int IndexInOrder(const SewingHole& hole) const;
    int LightCount() const;

    engine::Ref<render::SpriteRenderer> tinted_;  // the sprite tinted last and its own colour
    render::Color tintedColor_;
    int litEnd_ = 0;  // one past the last entry lit

    BOOST_DESCRIBE_CLASS(SewChainManager, (SewingManager), (lightCount, _magnetDistance), (), ())
};

}  // namespace Sewing
