#pragma once
// Lays out nested rows and columns again each time it is enabled: a panel whose children are
// themselves layout groups (a column of rows of buttons) shows their final sizes in the very
// frame it appears, instead of one frame late.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class NestedLayoutsUpdater : public engine::Component {
public:
    // Every horizontal or vertical layout group on `root` and its active descendants (pre-order)
    // is switched off and on again and its rectangle's layout rebuilt at once.
    static void Do(engine::SceneObject& root);

protected:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(NestedLayoutsUpdater, (engine::Component), (), (), ())
};

}  // namespace KestruneTools::UI
