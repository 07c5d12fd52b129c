#pragma once
// How often the rate-us request was shown (the saved RateUsData on its own entity; -1 means
// never again). Created with 0 at default initialisation, and at start when a save has none.
// One of the root's controllers, fourth in order, run every thirtieth frame.
#include "game/App/RateUsData.h"
#include "toolkit/ECSGame/Controller.h"

namespace Brodix {

class BrodixRateAppController : public KestruneTools::ECSGame::Controller {
public:
    // The entity with RateUsData; the null entity when there is none.
    static ecs::Entity entity();
    static RateUsData data();

    void InitDefault() override;
    void OnInited() override;
    int updateEvery() const override { return 30; }

    void CreateEntity();
};

}  // namespace Brodix
