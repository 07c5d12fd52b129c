/*
 * Plays a coin payout as a small state machine and pays the amount in shares as coins land.
 * Explode resets the counters and fills flights_; Update then feeds frame time to Advance, which
 * takes coins from burst to flight and hands arrivals to Land. Land credits through the root's
 * BrodixMoneyController, and Finish closes the payout once coinsReached gets to count_. Flight
 * state is kept apart from the drawn copies in _coins, so a missing copy changes neither timing
 * nor credits.
 */
#include "game/App/Money/BrodixMoneySoakEffect.h"

#include "game/App/Money/BrodixMoneyController.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Money/PlayerCurrencyView.h"
#include "toolkit/Services/Haptic.h"
#include "toolkit/UI/Tweens/TweenInTime.h"
#include "toolkit/core/Utils/RandomUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brodix {

namespace {

constexpr float kBurstScale = 1.3f;
constexpr float kSpinDegrees = 20.0f;  // turned every kSpinStep seconds
// Together with kSpinDegrees this gives 400 degrees per second, applied smoothly by frame time.
constexpr float kSpinStep = 0.05f;

// The clamp holds a finished movement at its end value when elapsed time runs past the duration.
float Ease(tween::Ease ease, float t) { return tween::Easing::Evaluate(ease, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

BrodixMoneyController* BrodixMoneySoakEffect::MoneyController() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<BrodixMoneyController>() : nullptr;
}

int BrodixMoneySoakEffect::CoinsCount() const { return std::max(1, coinsCount); }

// Computes a share from the index alone: 7 over 3 coins gives ceil(7 / 3) = 3 per coin, so indexes
// 0, 1 and 2 get 3, 3 and 7 - 6 = 1. The 64-bit product keeps a large amount from overflowing, and
// the clamp turns a negative remainder into 0.
int BrodixMoneySoakEffect::CoinCredit(int amount, int coins, int index) {
    if (amount <= 0 || coins < 1 || index < 0 || index >= coins) return 0;
    const auto perCoin = static_cast<std::int64_t>(std::ceil(static_cast<double>(amount) / coins));
    const std::int64_t before = perCoin * index;
    return static_cast<int>(std::clamp<std::int64_t>(amount - before, 0, perCoin));
}

void BrodixMoneySoakEffect::Start() {
    MakeCoins();
    // A payout may have been started before Start runs; hiding the object then would stop it.
    if (!running_) gameObject().SetActive(false);
}

void BrodixMoneySoakEffect::MakeCoins() {
    if (coinsMade_) return;
    // Set before the template check, so a missing template is logged once and not at each payout.
    coinsMade_ = true;
    if (coinsCount < 1) engine::Log::Error("BrodixMoneySoakEffect \"{0}\": coinsCount {1} reads as 1", name(), coinsCount);
    engine::SceneObject* coinTemplate = _coinTemplate.get();
    if (!coinTemplate) {
        engine::Log::Error("BrodixMoneySoakEffect \"{0}\" has no coin template: payouts are credited undrawn", name());
        return;
    }
    coinTemplate->SetActive(false);
    for (int i = 0; i < CoinsCount(); ++i) {
        engine::SceneObject& copy = engine::Instantiate(*coinTemplate, &transform());
        copy.SetName("Coin" + std::to_string(i));
        _coins.emplace_back(&copy.transform());
    }
}

engine::Transform* BrodixMoneySoakEffect::CoinAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_coins.size())) return nullptr;
    return _coins[static_cast<std::size_t>(index)].get();
}

// Falls back from the set target to the counter's icon, then the counter itself, then the effect's
// own place, so a flight has an end point even without a counter.
glm::vec3 BrodixMoneySoakEffect::TargetPosition() const {
    if (engine::Transform* target = _targetTransform.get()) return target->position();
    using KestruneTools::ECSGame::Player::Money::PlayerCurrencyView;
    if (PlayerCurrencyView* counter = PlayerCurrencyView::instance()) {
        if (KestruneTools::UI::TweenInTime* icon = counter->moneyIcoTween.get()) return icon->transform().position();
        return counter->transform().position();
    }
    return transform().position();
}

void BrodixMoneySoakEffect::Explode(int moneyToAdd) {
    // Must come before the resets below, since completing the old payout still needs its amounts,
    // count and flights.
    if (running_) CompleteNow();
    if (moneyToAdd < 0) {
        engine::Log::Error("BrodixMoneySoakEffect: a payout of {0} coins pays 0", moneyToAdd);
        moneyToAdd = 0;
    }
    MakeCoins();
    // Lets Land notice that a handler has started another payout in the meantime.
    ++run_;
    count_ = CoinsCount();
    _moneyAdded = 0;
    _moneyToAdd = moneyToAdd;
    // Coin 0 carries the full rounded-up share, which Land later uses as its upper limit.
    _moneyPerCoin = CoinCredit(moneyToAdd, count_, 0);
    coinsReached = 0;
    elapsed_ = 0;
    departed_ = 0;
    running_ = true;
    gameObject().SetActive(true);
    if (engine::SceneObject* salute = _salute.get()) {
        // Switching off and on again restarts the object even if it is still active from the last
        // payout.
        salute->SetActive(false);
        salute->SetActive(true);
    }

    // The burst: coin i goes out along the up vector turned by i x (360 / c) degrees.
    flights_.assign(static_cast<std::size_t>(count_), Coin{});
    // Whole degrees: 15 coins stand 24 apart; 7 coins stand 51 apart, with 54 left between the
    // last and the first.
    const int step = 360 / count_;
    for (int i = 0; i < count_; ++i) {
        Coin& c = flights_[static_cast<std::size_t>(i)];
        const float angle = glm::radians(static_cast<float>(i * step));
        const float r = KestruneTools::Utils::Random(minExplosionRadius, maxExplosionRadius);
        c.burstTo = glm::vec3(-std::sin(angle) * r, std::cos(angle) * r, 0.0f);
        // A random axis in the screen plane (a point inside the unit circle).
        const float a = KestruneTools::Utils::Random(0.0f, 2.0f * glm::pi<float>());
        const float d = std::sqrt(KestruneTools::Utils::Random(0.0f, 1.0f));
        glm::vec3 axis(std::cos(a) * d, std::sin(a) * d, 0.0f);
        // A point almost at the centre has no usable direction, and normalising it would divide by
        // nearly zero.
        c.spinAxis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : glm::vec3(1.0f, 0.0f, 0.0f);
        if (engine::Transform* coin = CoinAt(i)) {
            // A tween left on the reused copy would fight the positions set here and in Advance.
            tween::TweenManager::Instance().Kill(coin);
            coin->SetLocalPosition(glm::vec3(0.0f));
            coin->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            coin->SetLocalScale(glm::vec3(kBurstScale));
            coin->gameObject().SetActive(true);
        }
    }
}

void BrodixMoneySoakEffect::Update() {
    if (running_) Advance(engine::Time::deltaTime());
}

void BrodixMoneySoakEffect::Advance(float dt) {
    // The negated comparison also catches NaN, so a bad frame time counts as 0 and cannot spoil
    // elapsed_.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    elapsed_ += dt;
    const float spin = kSpinDegrees * dt / kSpinStep;
    for (int i = 0; i < count_ && running_; ++i) {
        Coin& c = flights_[static_cast<std::size_t>(i)];
        if (c.phase == Coin::Phase::Landed) continue;
        engine::Transform* coin = CoinAt(i);
        if (coin) coin->SetLocalRotation(glm::angleAxis(glm::radians(spin), c.spinAxis) * coin->localRotation());
        if (c.phase == Coin::Phase::Bursting) {
            if (coin) coin->SetLocalPosition(c.burstTo * Ease(tween::Ease::OutFlash, elapsed_ / std::max(explosionTime, 1e-6f)));
            const float departure = beforeFlyTime + static_cast<float>(i) * flyPercoinDelay;
            // Departures keep index order, yet several coins can leave in one long frame because
            // departed_ grows inside the loop. With the default values coin 14 leaves at 0.8 + 14
            // x 0.06 = 1.64 s and lands at 2.24 s.
            if (i == departed_ && elapsed_ >= departure) {
                ++departed_;
                c.phase = Coin::Phase::Flying;
                // The planned time is stored, not the current one, so a late frame starts the
                // flight part-way and does not delay the landing.
                c.departure = departure;
                c.flyFrom = coin ? coin->position() : glm::vec3(0.0f);
                // The target is read once at departure; a counter that moves later is not
                // followed.
                c.flyTo = TargetPosition();
            }
        }
        if (c.phase == Coin::Phase::Flying) {
            const float u = (elapsed_ - c.departure) / std::max(flyTime, 1e-6f);
            if (coin) {
                coin->SetPosition(c.flyFrom + (c.flyTo - c.flyFrom) * Ease(tween::Ease::InSine, u));
                coin->SetLocalScale(glm::vec3(kBurstScale + (1.0f - kBurstScale) * Ease(tween::Ease::OutFlash, u)));
            }
            // Kept as the last use of c: a handler called from Land may start a payout that
            // refills flights_.
            if (u >= 1.0f) Land(i);
        }
    }
    if (running_ && coinsReached >= count_) Finish();
}

void BrodixMoneySoakEffect::Land(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= flights_.size() || flights_[at].phase == Coin::Phase::Landed) return;
    const std::uint64_t run = run_;
    CoinDisposed.Invoke();
    // A handler that started another payout has completed this one (this coin included).
    if (run != run_ || at >= flights_.size() || flights_[at].phase == Coin::Phase::Landed) return;
    flights_[at].phase = Coin::Phase::Landed;
    // The remainder limited to one share: with 50 over 15 coins, 48 are paid after twelve
    // landings, so the next coin pays 2 and the rest 0.
    const int income = std::clamp(_moneyToAdd - _moneyAdded, 0, _moneyPerCoin);
    // Counted before AddMoney, so balance listeners already read the new total.
    _moneyAdded += income;
    if (BrodixMoneyController* money = MoneyController())
        money->AddMoney(income, true);
    else if (income > 0)
        engine::Log::Error("BrodixMoneySoakEffect: no coins controller; {0} coins are not credited", income);
    KestruneTools::Haptic::Vibrate(KestruneTools::HapticType::Light);
    ++coinsReached;
    if (engine::Transform* coin = CoinAt(index)) coin->gameObject().SetActive(false);
}

// Land skips coins that are already down, so their shares are not paid again.
void BrodixMoneySoakEffect::CompleteNow() {
    for (int i = 0; i < count_; ++i) Land(i);
    Finish();
}

void BrodixMoneySoakEffect::Finish() {
    if (!running_) return;
    // Cleared, and the object hidden, before Finished is raised: a handler can then call Explode
    // without completing this payout again or having its new one hidden.
    running_ = false;
    gameObject().SetActive(false);
    Finished.Invoke();
}

}  // namespace Brodix
