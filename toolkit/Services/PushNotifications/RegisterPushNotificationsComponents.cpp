/*
 * Puts the notification manager and the permission prompt into the type registry under one shared
 * name prefix.
 */
#include "toolkit/Services/PushNotifications/RegisterPushNotificationsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Services/PushNotifications/AskPermissionNativeWindow.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/UI/RegisterWindowComponents.h"

namespace KestruneTools::PushNotifications {

void RegisterPushNotificationsComponents(reflect::Registry& reg) {
    // The window components go in first, because the prompt below names UI::NativeWindow as its
    // base.
    UI::RegisterWindowComponents(reg);
    const std::string ns = "KestruneTools.PushNotifications.";
    engine::RegisterComponent<PushNotificationsManager>(reg, ns + "PushNotificationsManager");
    engine::RegisterComponent<AskPermissionNativeWindow>(reg, ns + "AskPermissionNativeWindow").Base<UI::NativeWindow>();
}

}  // namespace KestruneTools::PushNotifications
