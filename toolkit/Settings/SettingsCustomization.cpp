/*
 * Copies fonts and pictures from the shared settings onto the window's labels and images.
 */
#include "toolkit/Settings/SettingsCustomization.h"

#include "toolkit/Settings/SettingsModuleSettings.h"

namespace KestruneTools::UI {

void SettingsCustomization::Customize() {
    const SettingsModuleSettings& s = SettingsModuleSettings::instance();
    SetFont(header, s.headerFont);
    SetFont(info, s.infoFont);
    // The whole list takes one font: three captions all get captionFont, and an empty list changes
    // nothing.
    for (const auto& caption : captions) SetFont(caption, s.captionFont);
    SetPic(window, s.windowPic);
    SetPic(cross, s.crossPic);
    for (const auto& image : ons) SetPic(image, s.onPic);
    for (const auto& image : offs) SetPic(image, s.offPic);
    for (const auto& image : stars) SetPic(image, s.starsPic);
}

}  // namespace KestruneTools::UI
