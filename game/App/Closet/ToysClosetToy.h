#pragma once
// A toy on a closet floor: one level of the closet order, shown as
//  - locked: padlock and video icon; a tap asks for a rewarded video (closet_level_unlock_rv),
//    and a watched video shows the question mark (unlocking it) and starts the level;
//  - question mark: unlocked, no stars yet; a tap starts the level;
//  - played: the toy's model with its stars, in its own colours at 3 stars, else in
//    `incompleteMaterial`;
//  - gift (a special level): gift box and video icon; a tap asks for a rewarded video
//    (specialLevel_rv); a played gift shows its model too.
// The model is no asset of its own: it is a copy of the meshes of the SewingToy in the toy's
// level template (built once, the first time the toy has stars or is unlocked), fitted into
// `maxSize` and standing on `toyContainer`.
//
// The toy's hash code is its toy id: the string hash of its level template's name.
// Every tween and delayed call of a toy is bound to it and ends when it is destroyed; rewarded
// video answers that arrive after that are dropped.
#include "game/App/Closet/ToysClosetNumber.h"
#include "game/App/Closet/ToysClosetStar.h"
#include "game/App/Level/UISpark.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"
#include "platform/render/Bounds.h"
#include "platform/render/Environment/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline/Outline.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sewing {
class SewingToy;
}

namespace Brodix {

class ToysClosetCamera;

class ToysClosetToy : public engine::Component {
public:
    // One node of the model's copy tree: the source object's local pose and name, its mesh and
    // look when it has a mesh, and its copied children. Built from the source before the copy
    // is made, so the copy does not need the source afterwards.
    class ToyObject {
    public:
        engine::Ref<engine::SceneObject> originObject;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        std::string name;
        std::shared_ptr<render::Mesh> meshFilter;  // the source's mesh
        render::Material meshRenderer;             // the source's look
        std::vector<ToyObject> children;
        engine::Ref<render::MeshRenderer> originMeshRenderer;  // the source renderer, when it had one

        // The copy made from this node (set by the toy when it builds the model).
        engine::Ref<engine::SceneObject> copy;
        engine::Ref<render::MeshRenderer> copyRenderer;
        std::shared_ptr<render::Mesh> flatMesh;  // the mesh without its own colours (incomplete look)

        bool hasMeshFiter() const { return meshFilter != nullptr; }
        bool hasMeshRenderer() const { return hasMeshFiter(); }
        int childCount() const { return static_cast<int>(children.size()); }
        bool isEmpty() const { return !originObject && children.empty(); }
    };

    // Values of the template.
    engine::Ref<engine::Transform> toyContainer;  // parent of the built model
    render::Material incompleteMaterial{"Incomplete", render::Color{0.55f, 0.55f, 0.62f, 1.0f}, nullptr};
    glm::vec2 maxSize{1.0f, 1.0f};                // the box the model is fitted into
    engine::Ref<engine::SceneObject> _lockedParent;  // shown while the toy has no model to show
    engine::Ref<engine::SceneObject> questionModel;
    engine::Ref<engine::SceneObject> lockModel;
    engine::Ref<engine::SceneObject> giftModel;
    engine::Ref<engine::SceneObject> adIcon;
    engine::Ref<engine::SceneObject> _playButton;  // hidden whenever the toy locks or unlocks
    engine::Ref<ToysClosetNumber> levelNumber;     // the toy number (toyIndex + 1)
    engine::Ref<UISpark> uiSpark;                  // the call-to-action spark
    engine::Ref<engine::Transform> _starsParent;
    std::vector<engine::Ref<ToysClosetStar>> stars;  // the three stars, in order
    float starsInterval = 0.3f;
    float bounce1Duration = 0.5f, bounce1Scale = 0.5f;
    tween::Ease bounce1Ease = tween::Ease::InCubic;
    float bounce2Duration = 0.5f, bounce2Scale = 0.5f;
    tween::Ease bounce2Ease = tween::Ease::InCubic;
    float bounce3Duration = 0.5f, bounce3Scale = 0.5f;  // its scale is the model's final scale
    tween::Ease bounce3Ease = tween::Ease::InCubic;
    float shakeDuration = 1.0f, shakeStrength = 1.0f;
    int shakeVibrato = 1;
    float shakeRandom = 1.0f;
    bool shakeFadeOut = false;
    glm::vec2 tapSize{2.0f, 2.0f};  // the tap area around the toy's object, in its local x/y plane

    // State.
    bool IsBonus = false;
    bool IsLocked = false;
    int StarsCount = 0;
    int _lastStarsCount = -1;
    engine::TemplateAsset levelView;  // the toy's level template
    int toyIndex = 0;
    render::Bounds bounds;            // the model's bounds when built
    engine::Ref<render::Outline> _outline;
    std::vector<engine::Ref<render::MeshRenderer>> outlineRenderers;
    tween::TweenPtr outlineTween;
    std::unique_ptr<ToyObject> toyObject;  // the copy tree of the model
    engine::Ref<engine::SceneObject> model;  // the built model's root
    bool isToyInstantiated = false;
    engine::Ref<ToysClosetCamera> closetCamera;

    // The toy id of a level template: the string hash of its name; 0 for none.
    static int GetHashCode(const engine::TemplateAsset& levelView);
    int GetHashCode() const;

    void Init(const engine::TemplateAsset& toyLevel, ToysClosetCamera* camera, int toyIndex, bool isLocked,
              int starsCount, bool isBonus);
    // A completed press on the toy (see the class comment).
    void ToyClick();
    // Nothing when not forced and the camera is locked.
    void Play(bool forced, bool isManual);
    void Unlock(bool withAnimation, std::function<void()> onUnlockCompleted = {});
    void Lock();
    void UpdateStars(int unlockedStars, bool forced, std::function<void()> onUnlockComplete = {});
    void SetupMaterial(int starsCount);
    void ShowQuestion();
    void ShowOutline();
    void HideOutline();
    void Shake();
    int ActiveStarsCount() const;
    void ShowStars(bool show);
    void EnableStars();
    void DisableStars();
    void PlaySpark();
    void StopSpark();
    void ShowPlayButton();

    // Builds the model when it is not built yet.
    void InstantiateToy();
    // The copy tree of an object (see InstantiateToy); public for the closet's tools and tests.
    static ToyObject CopyObject(engine::SceneObject& object);

protected:
    void Update() override;

private:
    bool PointerOnToy(glm::vec2 screen) const;

    bool pressed_ = false;
    glm::vec2 pressPosition_{0.0f};
    tween::TweenPtr bounceTween_, shakeTween_, starsTween_;

    BOOST_DESCRIBE_CLASS(ToysClosetToy, (),
                         (toyContainer, incompleteMaterial, maxSize, _lockedParent, questionModel, lockModel, giftModel,
                          adIcon, _playButton, levelNumber, uiSpark, _starsParent, stars, starsInterval, bounce1Duration,
                          bounce1Scale, bounce1Ease, bounce2Duration, bounce2Scale, bounce2Ease, bounce3Duration,
                          bounce3Scale, bounce3Ease, shakeDuration, shakeStrength, shakeVibrato, shakeRandom,
                          shakeFadeOut, tapSize),
                         (), ())
};

}  // namespace Brodix
