#pragma once
// Stretches a UI rectangle over its parent's rectangle exactly.
#include "platform/ui/RectTransform.h"

namespace KestruneTools::UI {

class FillParentRect {
public:
    // Pivot (0.5, 0.5), anchors (0, 0) to (1, 1), identity local rotation, local scale
    // (1, 1, 1) and both offsets (0, 0).
    static void Fill(ui::RectTransform& rect);
};

}  // namespace KestruneTools::UI
