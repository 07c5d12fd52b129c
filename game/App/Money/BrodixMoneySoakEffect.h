#pragma once
// The coin payout: a burst of coin images explodes from the effect's centre, pauses, then the
// coins fly one after another to the coin counter; each coin that lands credits its share of
// the amount to the root's coins controller as regular income, so the counter climbs coin by
// coin and the whole amount is credited exactly when the last coin lands. Serves the win
// window's reward, the get-coins window and the skins window's free coins. One per UI scene,
// published as instance().
//
// Credits: with c coins and amount A each coin carries ceil(A / c) until the amount is used
// up, the next the remainder and any later ones 0 (A = 50, c = 15: twelve of 4, one of 2, two
// of 0). The counter never passes A during the flights.
//
// Timeline (game time, so a paused game pauses the payout): burst over `explosionTime`; coin
// k departs at beforeFlyTime + k x flyPercoinDelay and lands `flyTime` later. On landing:
// CoinDisposed, then its credit, a light vibration, `coinsReached` + 1. When all have landed
// the effect's object is deactivated and `Finished` is raised, once per payout.
//
// One payout at a time: Explode while a payout runs first completes the running one at once
// (every coin still out lands and credits its share, its `Finished` is raised), then starts
// the new one. So each payout credits its full amount exactly once and raises `Finished`
// once; subscribe to `Finished` after Explode returns, as the win window does.
//
// The coin copies (`coinsCount` of `_coinTemplate`, made before the first frame and reused)
// are owned by the effect's object. Without a template the payout still runs its timeline and
// credits, with nothing drawn (logged). Without `_targetTransform` the coins fly to the
// published coin counter's icon.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Brodix {

class BrodixMoneyController;

class BrodixMoneySoakEffect : public KestruneTools::ComponentHasInstance<BrodixMoneySoakEffect> {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> _coinTemplate;  // one coin image, copied coinsCount times
    engine::Ref<engine::Transform> _targetTransform;  // where the coins fly
    int coinsCount = 15;                              // below 1 reads 1 (logged)
    float minExplosionRadius = 100;
    float maxExplosionRadius = 600;
    float explosionTime = 0.15f;
    float beforeFlyTime = 0.8f;
    float flyTime = 0.6f;
    float flyPercoinDelay = 0.06f;
    engine::Ref<engine::SceneObject> _salute;  // restarted with each payout; may be absent

    // State others read.
    std::vector<engine::Ref<engine::Transform>> _coins;  // the coin copies, in creation order
    int coinsReached = 0;  // coins landed in the current payout
    int _moneyAdded = 0;   // credited so far in the current payout
    int _moneyToAdd = 0;   // amount of the current payout
    int _moneyPerCoin = 0;

    // Events.
    engine::Event<> Finished;
    engine::Event<> CoinDisposed;

    static BrodixMoneyController* MoneyController();
    int CoinsCount() const;
    bool running() const { return running_; }

    // Starts a payout of `moneyToAdd` coins (a negative amount is logged and pays 0). Returns
    // at once; the end is signalled by Finished.
    void Explode(int moneyToAdd);
    // The credit of coin `index` of a payout of `amount` over `coins` coins.
    static int CoinCredit(int amount, int coins, int index);

protected:
    void Start() override;
    void Update() override;

private:
    struct Coin {
        enum class Phase { Bursting, Flying, Landed } phase = Phase::Bursting;
        glm::vec3 burstTo{0.0f};
        glm::vec3 flyFrom{0.0f};
        glm::vec3 flyTo{0.0f};
        float departure = 0;
        glm::vec3 spinAxis{0.0f, 0.0f, 1.0f};
    };

    void MakeCoins();
    engine::Transform* CoinAt(int index) const;
    glm::vec3 TargetPosition() const;
    void Advance(float dt);
    void Land(int index);
    void CompleteNow();
    void Finish();

    std::vector<Coin> flights_;
    float elapsed_ = 0;
    int departed_ = 0;
    int count_ = 0;  // coins of the current payout
    std::uint64_t run_ = 0;  // counts the payouts started
    bool running_ = false;
    bool coinsMade_ = false;

    BOOST_DESCRIBE_CLASS(BrodixMoneySoakEffect, (),
                         (_coinTemplate, _targetTransform, coinsCount, minExplosionRadius, maxExplosionRadius,
                          explosionTime, beforeFlyTime, flyTime, flyPercoinDelay, _salute),
                         (), ())
};

}  // namespace Brodix
