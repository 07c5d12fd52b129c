#pragma once
// The bonus look of a level: at its creation on a bonus level (the levels controller's
// isBonusLevel) the background takes the bonus material and the stars start. Developer key B
// (through the shortcut service, off in Release) applies the same look.
#include "game/App/Levels/BonusLevelMaterial.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles/ParticleSystem.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BonusLevelCheker : public engine::Component {
public:
    // Values of the template.
    engine::Ref<render::MeshRenderer> _background;
    BonusLevelMaterial _bonusLevelMaterial;
    engine::Ref<render::ParticleSystem> _stars;

    void ApplyBonusLook();
    bool bonusLookApplied() const { return applied_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool applied_ = false;

    BOOST_DESCRIBE_CLASS(BonusLevelCheker, (engine::Component), (_background, _bonusLevelMaterial, _stars), (), ())
};

}  // namespace Brodix
