#pragma once
// The "SHARE" item of the "common" tab: tries the platform's share sheet with a typed text and
// title, and logs "'share' called from debug panel, result = True" (or False) with its answer.
// The share service hands itself in through SetShareService; without one the button logs an
// error and shares nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace KestruneTools {

class ShareDebugView : public KRTModuleDebugPanel {
public:
    // Share(text, title, onResponse(shared)).
    using ShareService =
        std::function<void(const std::string& text, const std::string& title, std::function<void(bool)> onResponse)>;

    std::string module() const override { return "SHARE"; }
    std::string tab() const override { return CommonTab; }

    DebugInputField* sharedTextInput = nullptr;
    DebugInputField* sharedTitleInput = nullptr;
    DebugButton* shareButton = nullptr;

    static void SetShareService(ShareService service) { service_() = std::move(service); }

    BOOST_DESCRIBE_CLASS(ShareDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;

private:
    static ShareService& service_() {
        static ShareService s;
        return s;
    }
};

}  // namespace KestruneTools
