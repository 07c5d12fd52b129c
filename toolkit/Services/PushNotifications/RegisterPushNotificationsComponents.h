#pragma once
// Registers the notification manager and the permission prompt for templates (and the window
// components they build on).
#include "platform/reflect/Registry.h"

namespace KestruneTools::PushNotifications {

void RegisterPushNotificationsComponents(reflect::Registry& reg);

}  // namespace KestruneTools::PushNotifications
