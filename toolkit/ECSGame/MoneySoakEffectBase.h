#pragma once
// The timing of the coin burst as the money controller reads it: the scene's coin-burst effect
// (Money/MoneySoakEffect) derives from this and publishes itself, so the controller paces each
// soaking's chunks to the coins it shows. The effect sets `particlesCount` and
// `timeBetweenParticlesLaunch` at its creation from its particle system; the controller only
// reads them.
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Player::Money {

class MoneySoakEffectBase : public ComponentHasInstance<MoneySoakEffectBase> {
public:
    // Values of the template.
    float explosionDuration = 2;      // seconds the coins burst before they fly
    float countingDuration = 2;       // seconds over which all coins fly to the counter
    float particleFlyDuration = 0.3f;  // seconds of one coin's flight

    // Set at creation by the effect.
    int particlesCount = 0;               // coins of one burst (= chunks of one soaking)
    float timeBetweenParticlesLaunch = 0;  // seconds between two coins' launches

    BOOST_DESCRIBE_CLASS(MoneySoakEffectBase, (), (explosionDuration, countingDuration, particleFlyDuration), (), ())
};

}  // namespace KestruneTools::ECSGame::Player::Money
