#pragma once
// Gives a settings window the looks of SettingsModuleSettings at creation.
#include "toolkit/UI/WindowCustomization.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::UI {

class SettingsCustomization : public WindowCustomization {
public:
    // Values of the template (each may be absent; the lists may be empty).
    engine::Ref<ui::Label> header;
    std::vector<engine::Ref<ui::Label>> captions;
    engine::Ref<ui::Label> info;
    engine::Ref<ui::Image> window;
    engine::Ref<ui::Image> cross;
    std::vector<engine::Ref<ui::Image>> ons;
    std::vector<engine::Ref<ui::Image>> offs;
    std::vector<engine::Ref<ui::Image>> stars;

    void Customize() override;

    BOOST_DESCRIBE_CLASS(SettingsCustomization, (WindowCustomization),
                         (header, captions, info, window, cross, ons, offs, stars), (), ())
};

}  // namespace KestruneTools::UI
