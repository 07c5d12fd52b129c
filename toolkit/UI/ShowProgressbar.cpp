/*
 * Writes a progress pair into a label as text and into an image as a fill fraction, skipping
 * whichever is null.
 */
#include "toolkit/UI/ShowProgressbar.h"

#include "platform/base/Log.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

namespace KestruneTools::Utils {

float ProgressFill(int curr, int max) {
    if (max == 0) return curr > 0 ? 1.0f : 0.0f;
    // Not clamped: 3 of 4 gives 0.75, 5 of 4 gives 1.25.
    return static_cast<float>(curr) / static_cast<float>(max);
}

void ShowProgressbar(int curr, int max, ui::Label* label, ui::Image* progressFill) {
    if (label) label->SetText(engine::Log::Format("{0}/{1}", curr, max));
    if (progressFill) progressFill->fillAmount = ProgressFill(curr, max);
}

}  // namespace KestruneTools::Utils
