#pragma once
// Gives a message window the looks of MessageWindowSettings at creation.
#include "toolkit/UI/WindowCustomization.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class MessageWindowCustomization : public WindowCustomization {
public:
    // Values of the template (each may be absent).
    engine::Ref<ui::Label> header;
    engine::Ref<ui::Label> message;
    engine::Ref<ui::Label> okText;
    engine::Ref<ui::Image> window;
    engine::Ref<ui::Image> button;

    void Customize() override;

    BOOST_DESCRIBE_CLASS(MessageWindowCustomization, (WindowCustomization), (header, message, okText, window, button), (), ())
};

}  // namespace KestruneTools::UI
