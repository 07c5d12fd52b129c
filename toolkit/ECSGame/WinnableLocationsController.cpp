/*
 * Runs a level through its states, which are stored in the Level component on the locations
 * entity. Play starts from the menu, OnUpdate polls for a result, and DoWin or DoLose records it
 * before calling the matching hook. GoToMenu ends the level, and the start and leave events are
 * broadcast to controllers, views and scene components.
 */
#include "toolkit/ECSGame/WinnableLocationsController.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/ILocationLeave.h"
#include "toolkit/ECSGame/ILocationPlay.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ViewControllerBase.h"

#include <stdexcept>

namespace KestruneTools::ECSGame::Locations {

namespace {

// Controllers, then view controllers, then the active components under every root object of
// the active scene.
template <class I, class Call>
void NotifyEverywhere(Call&& call) {
    if (GameRoot* r = Controller::root()) {
        for (Controller* c : r->controllers())
            if (auto* receiver = dynamic_cast<I*>(c)) call(*receiver);
        for (ViewControllerBase* v : r->views())
            if (auto* receiver = dynamic_cast<I*>(v)) call(*receiver);
    }
    // Views are scene components too, so this search can find them again; the filter keeps a view
    // from being called a second time.
    for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().rootObjects())
        for (I* receiver : object->GetComponentsInChildren<I>(false))
            if (!dynamic_cast<ViewControllerBase*>(receiver)) call(*receiver);
}

}  // namespace

void WinnableLocationsController::InitDefault() {
    LocationsController::InitDefault();
    ECSUtils::AddComponent(e(), Level{Level::State::inMenu, 0});
}

int WinnableLocationsController::locationsCount() const {
    LocationsView* v = view();
    if (!v) throw std::logic_error("the number of locations needs a locations view in the scene");
    return v->locationsCount();
}

// Changes the state and the played count in one modification; playedMore is 1 for a result and 0
// for other moves.
void WinnableLocationsController::SetState(Level::State state, int playedMore) {
    ECSUtils::ModifyComponent<Level>(e(), [&](Level& level) {
        level.state = state;
        level.levelsPlayed += playedMore;
    });
}

void WinnableLocationsController::OnUpdate() {
    if (state() != Level::State::playing) return;
    const auto [win, lose] = CheckWinLose();
    // A loss takes precedence when both flags are set in the same update.
    if (win && !lose) DoWin();
    else if (lose) DoLose();
}

void WinnableLocationsController::Play() {
    if (state() != Level::State::inMenu) return;
    // The state changes before the broadcast, so receivers that read it already see playing.
    SetState(Level::State::playing, 0);
    NotifyEverywhere<ILocationPlay>([](ILocationPlay& r) { r.OnLocationPlay(); });
}

void WinnableLocationsController::DoWin() {
    SetState(Level::State::win, 1);
    OnWin();
}

void WinnableLocationsController::DoLose() {
    if (state() != Level::State::playing) return;
    SetState(Level::State::lose, 1);
    OnLose();
}

void WinnableLocationsController::ContinueAfterLose() {
    if (state() != Level::State::lose) return;
    // Nothing is added here, and the loss counted by DoLose stays in levelsPlayed.
    SetState(Level::State::playing, 0);
}

void WinnableLocationsController::GoToMenu() {
    // Read before the state is overwritten, since afterwards it would always be inMenu and the
    // leave event could not be raised.
    const Level::State before = state();
    SetState(Level::State::inMenu, 0);
    if (before != Level::State::inMenu) OnMatchLeft();
}

void WinnableLocationsController::GiveWinMoney(int multiplier) {
    auto* money = Get<Player::Money::PlayerMoneyController>();
    if (!money) throw std::logic_error("GiveWinMoney needs the root's money controller");
    // The cast comes first so that the product is computed in double: 3 times 1,000,000,000 would
    // overflow a 32-bit int.
    money->AddMoneySoaked(static_cast<double>(multiplier) * levelWinMoney(), 1, Player::Money::CurrencyType::Soft);
}

void WinnableLocationsController::OnMatchLeft() {
    NotifyEverywhere<ILocationLeave>([](ILocationLeave& r) { r.OnLocationLeave(); });
}

}  // namespace KestruneTools::ECSGame::Locations
