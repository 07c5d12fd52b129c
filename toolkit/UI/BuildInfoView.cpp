/*
 * Writes the build string on enable, so text put there meanwhile is replaced next time.
 */
#include "toolkit/UI/BuildInfoView.h"

#include "platform/ui/Core/Label.h"
#include "toolkit/core/Build/BuildInfoManager.h"

namespace KestruneTools {

void BuildInfoView::OnEnable() {
    if (buildInfo) buildInfo->SetText(BuildInfoManager::buildInfo());
}

}  // namespace KestruneTools
