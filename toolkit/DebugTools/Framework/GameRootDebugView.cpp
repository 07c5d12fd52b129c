/*
 * Builds the two buttons once and ties them to static actions, which need no panel object and so
 * can also be called from elsewhere. Each action reports its own failure to the log, so a press
 * never has to handle one.
 */
#include "toolkit/DebugTools/Framework/GameRootDebugView.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/UI/Windows.h"

#include <exception>

namespace KestruneTools {

void GameRootDebugView::AwakePlaying() {
    resetButton = &AddControl<DebugButton>("Reset");
    resetButton->onClick.Add([] { ResetGame(); });
    emailSaveButton = &AddControl<DebugButton>("E-mail save");
    emailSaveButton->sameLine = true;
    emailSaveButton->onClick.Add([] { EmailSave(); });
}

void GameRootDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    if (resetButton) resetButton->interactable = true;
}

void GameRootDebugView::ResetGame() {
    UI::Windows::CloseAll();
    // The root is looked up at each press, not kept; the windows are closed by then, even when
    // there is no root.
    if (ECSGame::GameRoot* root = ECSGame::GameRoot::instance.get()) {
        root->ResetWorld();
    } else {
        engine::Log::Error("the world cannot be reset: there is no game root");
    }
}

// True means only that the call returned without throwing, not that the mail has arrived.
bool GameRootDebugView::EmailSave() {
    try {
        ECSGame::SaveFront::SendSaveToDeveloper(kEmailReason);
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error("the save could not be mailed: {0}", ex.what());
        return false;
    }
}

}  // namespace KestruneTools
