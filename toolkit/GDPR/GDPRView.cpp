/*
 * Binds each button that is present to a handler that passes its address to Open. The settings are
 * read inside the handlers, so the address is looked up at the click, not when the view wakes.
 */
#include "toolkit/GDPR/GDPRView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/GDPR/GDPRSettings.h"
#include "toolkit/UI/ButtonClicks.h"

namespace KestruneTools::UI {

void GDPRView::Awake() {
    if (ui::Button* b = termsOfUse.get())
        ButtonClicks::Bind(*b, *this, [] { Open("terms of use", GDPRSettings::instance().iOSTermsOfUseURL); });
    if (ui::Button* b = privacyPolicy.get())
        ButtonClicks::Bind(*b, *this, [] { Open("privacy policy", GDPRSettings::instance().iOSPrivacyPolicyURL); });
}

void GDPRView::Open(const std::string& what, const std::string& url) {
    if (url.empty()) {
        engine::Log::Error("GDPRView: the {0} address is not set in GDPRSettings", what);
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace KestruneTools::UI
