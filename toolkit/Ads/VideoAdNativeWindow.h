#pragma once
// The emulated full-screen video ad of the switched-off ads module: the looks while the video
// plays and when it has finished, the remaining time, the close button's parent and a debug
// button that completes it at once. A view shell; nothing shows it in this game.
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::Ads {

class VideoAdNativeWindow : public UI::NativeWindow {
public:
    engine::Ref<engine::SceneObject> closeParent;
    engine::Ref<engine::SceneObject> videoFinished;
    engine::Ref<engine::SceneObject> videoInProgress;
    engine::Ref<ui::Label> videoRemaining;
    engine::Ref<ui::Button> debugCompleteInstantly;

    BOOST_DESCRIBE_CLASS(VideoAdNativeWindow, (UI::NativeWindow),
                         (closeParent, videoFinished, videoInProgress, videoRemaining, debugCompleteInstantly), (), ())
};

}  // namespace KestruneTools::Ads
