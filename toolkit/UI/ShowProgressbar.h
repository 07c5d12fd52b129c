#pragma once
// Shows progress as "curr/max" in a label and as the fill amount curr / max (single precision)
// of an image; either may be null. A `max` of 0 fills nothing for no progress and everything
// for some (what the quotient would show once clamped), never NaN or infinity.
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace KestruneTools::Utils {

void ShowProgressbar(int curr, int max, ui::Label* label, ui::Image* progressFill);
// The fill amount ShowProgressbar gives.
float ProgressFill(int curr, int max);

}  // namespace KestruneTools::Utils
