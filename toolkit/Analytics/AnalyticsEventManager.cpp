/*
 * Answers connectivity questions from the engine's current state; nothing is cached, so two calls
 * can differ.
 */
#include "toolkit/Analytics/AnalyticsEventManager.h"

#include "platform/engine/Scene/Application.h"

namespace KestruneTools::Analytics {

bool AnalyticsEventManager::internet() { return engine::Application::internetReachable(); }

std::string AnalyticsEventManager::internetStr() { return internet() ? "available" : "not_available"; }

}  // namespace KestruneTools::Analytics
