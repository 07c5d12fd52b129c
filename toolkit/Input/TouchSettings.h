#pragma once
// Looks of the debug touch markers (TouchView): sprite names (content images, without ".png")
// for a marker's pressed and normal pictures. Empty names leave the template's own pictures.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools {

class TouchSettings : public SettingsScriptable<TouchSettings> {
public:
    std::string picNormal;
    std::string picPressed;
    bool okIfNoPics = false;

    BOOST_DESCRIBE_CLASS(TouchSettings, (), (picNormal, picPressed, okIfNoPics), (), ())
};

}  // namespace KestruneTools
