#pragma once
// The win window's multiplier bar: an arrow sweeping back and forth over a row of cells
// (WinMultiplierRect); a press on the bar's button takes the multiplier of the cell under the
// arrow and stops the arrow there.
//
// At creation it gathers its active cells (in child order) and adds a pointer-down trigger to
// `_button`: the press acts at touch-down, not at release. Each enabling starts a sweep from
// the left (progress 0, `active` set) and rebuilds the bar's layout at once.
//
// Every frame while active (game time, so a paused game stops it):
//   t = elapsedTime x _loopSpeed; p = ping-pong of t over 0..1; progress = cubic ease-in-out
//   of p; arrow x = -w/2 + w x progress (w: `_arrowBounds`' width).
// With _loopSpeed 0.75 one sweep takes 4/3 s and a back-and-forth 8/3 s. The cell under the
// arrow is highlighted and its multiplier becomes `Multiplier`; between cells it is 2.
// `MultiplierChanged` is raised only when the value changes.
#include "game/App/Windows/WinMultiplierRect.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class WinActiveRV : public engine::Component {
public:
    static constexpr int kMultiplierBetweenCells = 2;

    // Values of the template.
    engine::Ref<engine::Transform> _rectsParent;  // where the layout keeps the cells
    engine::Ref<ui::RectTransform> _arrow;        // the moving arrow
    engine::Ref<ui::RectTransform> _arrowBounds;  // its width is the arrow's travel
    engine::Ref<ui::Button> _button;              // over the bar
    float _loopSpeed = 0.75f;

    // State.
    std::vector<engine::Ref<WinMultiplierRect>> _rects;  // the active cells, gathered at creation
    float _arrowProgress = 0;
    float elapsedTime = 0;
    bool active = false;

    // Events.
    engine::Event<int> MultiplierClicked;  // the multiplier pressed
    engine::Event<int> MultiplierChanged;

    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int value);

    // The arrow's progress (0..1) after `elapsed` seconds at `loopSpeed`; a time that is not
    // a finite number reads as 0.
    static float ProgressAt(float elapsed, float loopSpeed);
    // The first cell whose world edges (widened by 0.001) hold the arrow's world x; null
    // between cells.
    WinMultiplierRect* RectUnderArrow();
    // Places the arrow for the current progress and updates the highlight and multiplier.
    void Refresh();
    // Ignored unless active: raises MultiplierClicked with the multiplier under the arrow,
    // stops the arrow and flashes that cell.
    void OnButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int _multiplier = 0;
    engine::Ref<WinMultiplierRect> _lastRect;

    BOOST_DESCRIBE_CLASS(WinActiveRV, (engine::Component),
                         (_rectsParent, _arrow, _arrowBounds, _button, _loopSpeed), (), ())
};

}  // namespace Brodix
