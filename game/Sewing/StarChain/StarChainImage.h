#pragma once
// The dot-to-dot picture: at its creation it registers every active dot below dotsContainer
// with the sewing manager (which numbers them from 1) and chains them in hierarchy order, each
// dot's destination being the next one, whatever the template set; at the end of the level it
// fades its coloured picture in (Appear). The sewing manager must exist before the picture is
// created (it sits on the level's root, the picture below it).
//
// The colour picture is a sprite that starts fully transparent; the picture owns its fade.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace render {
class SpriteRenderer;
class Texture;
}  // namespace render
namespace tween {
class Tween;
}

namespace Sewing {

class SewingHole;

class StarChainImage : public engine::Component {
public:
    engine::TemplateAsset holeTemplate;                  // the dot that GenerateHoles places
    std::vector<engine::Ref<engine::Transform>> dots;    // where GenerateHoles places dots
    engine::Ref<engine::Transform> dotsContainer;        // the dots live below it
    engine::Ref<render::SpriteRenderer> colorImage;      // the coloured picture
    std::shared_ptr<render::Texture> texture;            // its picture, when it is set here
    float appearDelay = 0.5f;                            // seconds of the picture's fade-in
    std::vector<engine::Ref<SewingHole>> holes;          // the dots found at creation, in order

    // Registers and chains the dots (run at creation).
    void RegisterHoles();
    // The colour picture's alpha goes to 1 over appearDelay; nothing without a picture.
    std::shared_ptr<tween::Tween> Appear();
    // Developer command: a dot from holeTemplate at each entry of `dots`, below dotsContainer,
    // each the previous one's destination; the last one is the picture's last dot.
    void GenerateHoles();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(StarChainImage, (),
                         (holeTemplate, dots, dotsContainer, colorImage, texture, appearDelay), (), ())
};

}  // namespace Sewing
