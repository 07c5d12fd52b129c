#pragma once
// The orientations a phone screen can have.
namespace KestruneTools {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

}  // namespace KestruneTools
