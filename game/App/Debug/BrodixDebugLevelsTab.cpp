/*
 * Builds a page of buttons from the level sequences of the levels view, leaving out the Regular
 * kind. AwakePlaying makes the controls once, and each button's click goes through JumpTo to the
 * levels controller.
 */
#include "game/App/Debug/BrodixDebugLevelsTab.h"

#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace Brodix {

namespace {
void JumpTo(LevelType type, int index) {
    // The controller is looked up at each click, so the page can be built before one exists; a
    // click without one only logs an error.
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    BrodixLevelsController* levels = root ? root->Get<BrodixLevelsController>() : nullptr;
    if (!levels) {
        engine::Log::Error("the bonus level cannot be shown: there is no levels controller");
        return;
    }
    levels->DebugChangeLocation(type, index);
}
}  // namespace

void BrodixDebugLevelsTab::AwakePlaying() {
    _headerTemplate = &AddControl<KestruneTools::DebugLabel>();
    _headerTemplate->emphasis = true;
    buttonTemplate = &AddControl<KestruneTools::DebugButton>();
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    if (view) {
        for (const LevelsSequence& sequence : view->GetSequences()) {
            if (sequence.levelType == LevelType::Regular) continue;
            auto& header = AddControl<KestruneTools::DebugLabel>(
                boost::describe::enum_to_string(sequence.levelType, "unknown"));
            header.emphasis = true;
            for (int i = 0; i < sequence.LevelsCount(); ++i) {
                const engine::TemplateAsset level = sequence.GetLevel(i);
                // An empty template still gets a button, named for instance "2. null", so the
                // numbers keep matching the sequence's indices.
                auto& b = AddControl<KestruneTools::DebugButton>(
                    fmt::format("{0}. {1}", i, level ? level->name() : std::string("null")));
                // Kind and index are captured by value because the loop variables are gone by the
                // time of a click.
                b.onClick.Add([type = sequence.levelType, i] { JumpTo(type, i); });
            }
        }
    }
    _headerTemplate->visible = false;
    buttonTemplate->visible = false;
}

}  // namespace Brodix
