#pragma once
// The consent window's links: the terms-of-use button opens GDPRSettings' terms address, the
// privacy-policy button its privacy address, through the platform's URL opener. The iOS pair
// of addresses is used on every platform. An empty address is logged and nothing opens.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class GDPRView : public engine::Component {
public:
    // Values of the template (each may be absent).
    engine::Ref<ui::Button> termsOfUse;
    engine::Ref<ui::Button> privacyPolicy;

protected:
    void Awake() override;

private:
    static void Open(const std::string& what, const std::string& url);

    BOOST_DESCRIBE_CLASS(GDPRView, (engine::Component), (termsOfUse, privacyPolicy), (), ())
};

}  // namespace KestruneTools::UI
