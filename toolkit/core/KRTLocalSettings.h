#pragma once
// Developer-local state of the toolkit's module window and set-up wizard; nothing in the
// running game reads it.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace KestruneTools {

class KRTLocalSettings : public SettingsScriptable<KRTLocalSettings> {
public:
    bool showAllModules = false;
    bool alphabetOrder = false;
    std::string shownParentModuleDefine;
    bool KRTEditable = false;
    bool updatesShown = true;
    bool updatesShowOnlyNotCompleted = true;
    bool updatesShowOnlyRelevant = true;
    bool wizardShown = true;
    int wizardQuestionInd = 0;
    std::vector<bool> wizardAnswers;
    std::string openedTemplate;  // name of the template last opened in the editor; none here

    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(KRTLocalSettings, (),
                         (showAllModules, alphabetOrder, shownParentModuleDefine, KRTEditable, updatesShown,
                          updatesShowOnlyNotCompleted, updatesShowOnlyRelevant, wizardShown, wizardQuestionInd,
                          wizardAnswers, openedTemplate),
                         (), ())
};

}  // namespace KestruneTools
