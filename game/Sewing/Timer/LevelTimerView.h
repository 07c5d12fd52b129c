#pragma once
// The bonus countdown's bar: an image whose fill shows the time left. It hides itself before
// its first frame, so it shows only while a countdown runs (LevelTimer shows and hides it).
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class LevelTimerView : public KestruneTools::ComponentHasInstance<LevelTimerView> {
public:
    engine::Ref<ui::Image> _progressImage;

    void OnUpdate(float progress);

protected:
    void Start() override;

    BOOST_DESCRIBE_CLASS(LevelTimerView, (), (_progressImage), (), ())
};

}  // namespace Brodix
