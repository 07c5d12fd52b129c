/*
 * Copies the fonts and sprites of the shared MessageWindowSettings onto the window's parts,
 * pairing each setting with one label or image.
 */
#include "toolkit/UI/MessageWindowCustomization.h"

#include "toolkit/UI/MessageWindowSettings.h"

namespace KestruneTools::UI {

void MessageWindowCustomization::Customize() {
    const MessageWindowSettings& s = MessageWindowSettings::instance();
    SetFont(header, s.headerFont);
    SetFont(message, s.messageFont);
    SetFont(okText, s.okFont);
    SetPic(window, s.windowPic);
    SetPic(button, s.buttonPic);
}

}  // namespace KestruneTools::UI
