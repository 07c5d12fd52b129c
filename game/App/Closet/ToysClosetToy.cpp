/*
 * Runs one toy of the closet: its locked, question, gift and played looks, its stars, its tap
 * handling and its model. Init picks the look; a toy with stars goes through InstantiateToy, which
 * copies meshes out of the level template into a ToyObject tree, builds scene objects from that
 * tree and fits them to maxSize. SetupMaterial later walks the same tree to switch looks, so the
 * tree must live as long as the model. Update turns a press and release into ToyClick, which leads
 * to Play directly or after a rewarded video.
 */
#include "game/App/Closet/ToysClosetToy.h"

#include "game/App/Closet/ClosetAds.h"
#include "game/App/Closet/ClosetPointer.h"
#include "game/App/Closet/IToysClosetHost.h"
#include "game/App/Closet/ToysClosetCamera.h"
#include "game/App/Closet/ToysClosetStar.h"
#include "game/App/Level/UISpark.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/Sewing/Shapes/ClothShape.h"
#include "game/Sewing/Config/GameSettings.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetTweens.h"
#include "toolkit/core/Utils/Hashing.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brodix {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->SetActive(active);
}

// The mesh an object of a level template draws: its renderer's mesh, or the one its cloth
// shape makes at creation (the template's objects have not been created, so the shape's own
// renderer does not exist yet).
std::shared_ptr<render::Mesh> MeshOf(engine::SceneObject& object, render::Material& look,
                                     engine::Ref<render::MeshRenderer>& renderer) {
    // A renderer with a mesh wins over a cloth shape. The mesh is shared with the source, not
    // duplicated, so it must not be edited in place.
    if (auto* r = object.GetComponent<render::MeshRenderer>(); r && r->mesh) {
        look = render::Material::Of(*r);
        renderer = r;
        return r->mesh;
    }
    // A shape's mesh is built anew here and gets a default material; renderer stays null because
    // there is no source renderer to point at.
    if (auto* shape = object.GetComponent<Sewing::ClothShape>()) {
        look = render::Material{};
        return std::make_shared<render::Mesh>(Sewing::ClothShape::BuildMesh(shape->pieces, object.name()));
    }
    return nullptr;
}

}  // namespace

// The name in the template's description comes first, then the last segment of its resource name:
// "Levels/Bear" gives "Bear". Without a slash, find_last_of returns npos, and npos + 1 wraps to 0,
// so the whole name is hashed.
int ToysClosetToy::GetHashCode(const engine::TemplateAsset& level) {
    if (!level) return 0;
    const auto& d = level->description();
    if (d.is_object() && d.contains("name") && d["name"].is_string())
        return KestruneTools::StringHash(d["name"].get<std::string>());
    const std::string& resource = level->name();
    return KestruneTools::StringHash(resource.substr(resource.find_last_of('/') + 1));
}

int ToysClosetToy::GetHashCode() const { return GetHashCode(levelView); }

// ---- set-up and states

void ToysClosetToy::Init(const engine::TemplateAsset& toyLevel, ToysClosetCamera* camera, int index, bool isLocked,
                         int starsCount, bool isBonus) {
    toyIndex = index;
    IsBonus = isBonus;
    StarsCount = std::clamp(starsCount, 0, 3);
    levelView = toyLevel;
    closetCamera = camera;
    // Earned stars override the lock: a toy passed as locked with 2 stars is treated as unlocked.
    IsLocked = isLocked && StarsCount == 0;
    if (ToysClosetNumber* number = levelNumber.get()) number->SetText(fmt::format("{0}", toyIndex + 1));

    SetActive(questionModel, !IsBonus && !IsLocked && StarsCount == 0);
    SetActive(giftModel, IsBonus);
    SetActive(lockModel, !IsBonus && IsLocked);
    SetActive(adIcon, IsBonus || IsLocked);

    if (StarsCount > 0) {
        // The model is built before the container gets its final scale, and SetupMaterial at the
        // end needs it built, since it does nothing without a model.
        InstantiateToy();
        SetActive(_lockedParent, false);
        if (toyContainer) {
            toyContainer->gameObject().SetActive(true);
            toyContainer->SetLocalScale(glm::vec3(bounce3Scale));
        }
        ShowStars(true);
        EnableStars();
        UpdateStars(StarsCount, true);
    } else {
        // Without stars the toy shows its placeholder, whether that is the padlock, the question
        // mark or the gift; the flags set above decide which one is visible inside it.
        Lock();
    }
    SetupMaterial(StarsCount);
}

// Switches the visuals only. IsLocked is left alone because Init also calls this for unlocked toys
// that have no stars yet.
void ToysClosetToy::Lock() {
    ShowStars(false);
    DisableStars();
    SetActive(_lockedParent, true);
    if (toyContainer) toyContainer->gameObject().SetActive(false);
    SetActive(_playButton, false);
}

// A gift keeps its own look and its flags, so the call does nothing for a bonus toy.
void ToysClosetToy::ShowQuestion() {
    if (IsBonus) return;
    SetActive(questionModel, true);
    SetActive(lockModel, false);
    SetActive(adIcon, false);
    IsLocked = false;
}

void ToysClosetToy::Unlock(bool withAnimation, std::function<void()> onUnlockCompleted) {
    IsLocked = false;
    SetActive(_lockedParent, false);
    if (toyContainer) toyContainer->gameObject().SetActive(true);
    SetActive(_playButton, false);
    SetActive(adIcon, IsBonus);
    ShowStars(true);
    EnableStars();
    // Must come before the container shrinks, as the model's world bounds are measured at the
    // container's current scale.
    InstantiateToy();
    engine::Transform* container = toyContainer.get();
    // Nearly zero rather than zero: a zero scale would leave the container's matrix without an
    // inverse.
    if (container) container->SetLocalScale(glm::vec3(0.001f));
    if (!withAnimation) return;
    if (bounceTween_) bounceTween_->Kill();
    auto sequence = tween::TweenManager::Instance().NewSequence();
    if (container) {
        // The steps run one after the other. With the default values the container grows to 0.5 in
        // the first half second and holds there for the other two, so the callback comes after 1.5
        // seconds.
        auto step = [container](float scale, float duration, tween::Ease ease) {
            auto s = tween::TargetTweens::Scale(*container, scale, duration);
            s->SetEase(ease);
            return s;
        };
        sequence->Append(step(bounce1Scale, bounce1Duration, bounce1Ease));
        sequence->Append(step(bounce2Scale, bounce2Duration, bounce2Ease));
        sequence->Append(step(bounce3Scale, bounce3Duration, bounce3Ease));
    }
    if (onUnlockCompleted) sequence->AppendCallback(std::move(onUnlockCompleted));
    // The steps hold a plain pointer to the container, so the sequence must not outlive the toy.
    tween::TargetTweens::Bind(*sequence, *this);
    bounceTween_ = sequence;
}

// ---- stars

void ToysClosetToy::UpdateStars(int unlockedStars, bool forced, std::function<void()> onUnlockComplete) {
    StarsCount = unlockedStars;
    // StarsCount keeps the number as given; only the loop's range is limited to the stars that
    // exist.
    const int count = std::clamp(unlockedStars, 0, static_cast<int>(stars.size()));
    if (forced) {
        for (int i = 0; i < count; ++i)
            if (ToysClosetStar* star = stars[static_cast<std::size_t>(i)].get(); star && star->isLocked) star->Unlock(true);
        if (onUnlockComplete) onUnlockComplete();
        return;
    }
    if (starsTween_) starsTween_->Kill();
    // Decided before any star starts, because Unlock clears isLocked. If the last star is absent
    // or already unlocked, nothing would carry the callback, so it is run directly at the end.
    const ToysClosetStar* last = count > 0 ? stars[static_cast<std::size_t>(count - 1)].get() : nullptr;
    const bool lastNeedsLanding = last && last->isLocked;
    auto sequence = tween::TweenManager::Instance().NewSequence();
    for (int i = 0; i < count; ++i) {
        engine::Ref<ToysClosetStar> star = stars[static_cast<std::size_t>(i)];
        if (!star || !star->isLocked) continue;
        std::function<void()> done = (i == count - 1) ? onUnlockComplete : std::function<void()>{};
        // The interval spaces the starts, not the landings. With the defaults and stars 2 and 3
        // still locked, they start at 0 and 0.3 seconds and land at 0.5 and 0.8.
        sequence->AppendCallback([star, done] {
            if (ToysClosetStar* s = star.get()) s->Unlock(false, done);
        });
        sequence->AppendInterval(starsInterval);
    }
    tween::TargetTweens::Bind(*sequence, *this);
    starsTween_ = sequence;
    if (!lastNeedsLanding && onUnlockComplete) onUnlockComplete();
}

// Counts landed stars from the left up to the first gap: active, inactive, active gives 1. During
// an animated update it lags behind StarsCount, which is set at the start.
int ToysClosetToy::ActiveStarsCount() const {
    int n = 0;
    for (const auto& star : stars) {
        if (!star || !star->isActive) break;
        ++n;
    }
    return n;
}

void ToysClosetToy::ShowStars(bool show) {
    if (_starsParent) _starsParent->gameObject().SetActive(show);
}

void ToysClosetToy::EnableStars() {
    for (std::size_t i = 0; i < std::min<std::size_t>(3, stars.size()); ++i)
        if (ToysClosetStar* star = stars[i].get()) star->EnableStar();
}

void ToysClosetToy::DisableStars() {
    for (std::size_t i = 0; i < std::min<std::size_t>(3, stars.size()); ++i)
        if (ToysClosetStar* star = stars[i].get()) star->DisableStar();
}

// ---- tap and start

void ToysClosetToy::ToyClick() {
    ToysClosetCamera* camera = closetCamera.get();
    // A locked or dragging camera swallows the tap, so scrolling the closet cannot start a level.
    if (camera && (camera->isLocked || camera->IsDrag)) return;
    if (MouseTouchUtils::PointIsOverUI()) return;
    if (!IsBonus && !IsLocked) {
        Play(false, true);
        return;
    }
    const AdPlacement placement = IsBonus ? AdPlacement::specialLevel_rv : AdPlacement::closet_level_unlock_rv;
    // The lambda uses a plain this; the Ref passed beside it ties the answer to the toy's
    // lifetime. An unwatched video changes nothing.
    ClosetAds::RewardedShow({engine::Ref<ToysClosetToy>(this), [this](bool watched) {
                                 if (!watched) return;
                                 // ShowQuestion clears IsLocked, so the toy stays unlocked from
                                 // here on, and its next tap plays without a video.
                                 if (IsLocked) ShowQuestion();
                                 Play(false, true);
                             }},
                            placement);
}

void ToysClosetToy::Play(bool forced, bool isManual) {
    ToysClosetCamera* camera = closetCamera.get();
    if (!forced && camera && camera->isLocked) return;
    IToysClosetHost* host = IToysClosetHost::current();
    if (host) host->SetLastPlayedToyHashcode(GetHashCode(), isManual);
    if (camera) {
        // Clears the camera's leftover motion before the level starts.
        camera->Reset();
        camera->inertia = 0.0f;
    }
    if (BrodixLevelsController* levels = BrodixLevelsView::controller())
        levels->StartLevel(levelView, toyIndex);
    else
        engine::Log::Error("closet toy {0}: no levels controller to start its level", toyIndex);
    // The host is fetched again because starting the level may have changed which one is current.
    if ((host = IToysClosetHost::current())) host->OnToyLevelStarted(*this);
}

void ToysClosetToy::Update() {
    const ClosetPointer pointer = ClosetPointer::Read();
    // A new press always replaces the previous state, and a press that begins over the UI or off
    // the toy leaves pressed_ false, so its release is ignored.
    if (pointer.pressed) {
        pressed_ = PointerOnToy(pointer.position) && !MouseTouchUtils::PointIsOverUI();
        pressPosition_ = pointer.position;
        return;
    }
    if (!pressed_) return;
    // A press that moves the camera is a drag, not a tap, whichever of the camera and the toy
    // updates first in a frame.
    const ToysClosetCamera* camera = closetCamera.get();
    const float threshold = camera ? camera->threshold : 3.0f;
    // Only vertical movement is measured. With no camera the limit is 3: a press at y 100 released
    // at y 102 is a tap, one that reaches 104 is a drag and stays cancelled even if the pointer
    // returns.
    if ((camera && camera->IsDrag) || std::abs(pointer.position.y - pressPosition_.y) > threshold) {
        pressed_ = false;
        return;
    }
    if (!pointer.released) return;
    pressed_ = false;
    // The release must be on the toy as well, so sliding sideways off it cancels the tap.
    if (PointerOnToy(pointer.position)) ToyClick();
}

// Intersects the pointer's ray with the plane through the toy's origin, facing along its forward
// axis, then tests the hit in local space. The origin is the middle of the bottom edge: a tapSize
// of 2 by 2 accepts x from -1 to 1 and y from 0 to 2.
bool ToysClosetToy::PointerOnToy(glm::vec2 screen) const {
    const ToysClosetCamera* camera = closetCamera.get();
    const render::Camera* view = camera ? camera->camera.get() : nullptr;
    if (!view) return false;
    const render::Ray ray = view->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const engine::Transform& t = transform();
    const glm::vec3 normal = t.forward();
    const float along = glm::dot(ray.direction, normal);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(along) < 1e-6f) return false;
    const float distance = glm::dot(t.position() - ray.origin, normal) / along;
    // Rejects hits behind the ray's origin; written as a negation so that a NaN distance fails
    // too.
    if (!(distance >= 0.0f)) return false;
    const glm::vec3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    return std::abs(local.x) <= tapSize.x * 0.5f && local.y >= 0.0f && local.y <= tapSize.y;
}

// ---- looks

void ToysClosetToy::SetupMaterial(int starsCount) {
    // Returning before _lastStarsCount is stored matters when there is no model yet: a later call
    // with the same count then still applies the look.
    if (starsCount == _lastStarsCount || !isToyInstantiated || !toyObject) return;
    const bool complete = starsCount >= 3;
    // Walks the tree with a stack of pointers into the children vectors, so no node may be added
    // or removed during the loop.
    std::vector<ToyObject*> pending{toyObject.get()};
    while (!pending.empty()) {
        ToyObject* node = pending.back();
        pending.pop_back();
        for (ToyObject& child : node->children) pending.push_back(&child);
        render::MeshRenderer* renderer = node->copyRenderer.get();
        if (!renderer || !node->meshFilter) continue;
        if (complete) {
            renderer->mesh = node->meshFilter;
            node->meshRenderer.ApplyTo(*renderer);
        } else {
            // The flat mesh is a copy made once per node and reused. Clearing the colours on the
            // source mesh itself would lose them for the complete look, which shows that mesh
            // again at 3 stars.
            if (!node->flatMesh) {
                node->flatMesh = std::make_shared<render::Mesh>(*node->meshFilter);
                node->flatMesh->colors.clear();
            }
            renderer->mesh = node->flatMesh;
            incompleteMaterial.ApplyTo(*renderer);
        }
    }
    _lastStarsCount = starsCount;
}

void ToysClosetToy::ShowOutline() {
    if (!_outline) {
        auto& outline = gameObject().AddComponent<render::Outline>();
        outline.targets.clear();
        for (const auto& r : outlineRenderers)
            if (r) outline.targets.emplace_back(r.get());
        // Set up disabled, then enabled below together with its colour on each call.
        outline.SetEnabled(false);
        _outline = &outline;
    }
    render::Outline* outline = _outline.get();
    if (!outline) return;
    outline->SetEnabled(true);
    outline->color = GameSettings::instance().rightPartOutlineColor;
    // Stops a running glow or fade first; two tweens writing the same colour would fight each
    // other.
    if (outlineTween) outlineTween->Kill();
    auto get = [outline] { return outline->color; };
    auto set = [outline](const render::Color& c) { outline->color = c; };
    auto sequence = tween::TweenManager::Instance().NewSequence();
    sequence->Append(tween::TweenManager::Instance().Fade(get, set, 1.0f, 1.0f));
    engine::Ref<render::Outline> ref = outline;
    // The glow is a separate tween, not part of the sequence, and takes its place in outlineTween,
    // so that HideOutline and the next ShowOutline stop whichever is running.
    sequence->AppendCallback([this, ref, get, set] {
        if (!ref) return;
        // Back and forth between 1 and 0.5 every second, without end.
        auto glow = tween::TweenManager::Instance().Fade(get, set, 0.5f, 1.0f);
        glow->SetLoops(-1, tween::LoopType::Yoyo);
        tween::TargetTweens::Bind(*glow, *ref.get());
        outlineTween = glow;
    });
    tween::TargetTweens::Bind(*sequence, *outline);
    outlineTween = sequence;
}

void ToysClosetToy::HideOutline() {
    render::Outline* outline = _outline.get();
    if (!outline) return;
    if (outlineTween) outlineTween->Kill();
    // Fades from the current alpha, wherever the glow was, down to 0. The outline component stays
    // enabled.
    auto fade = tween::TargetTweens::Fade(
        *outline, [outline] { return outline->color; }, [outline](const render::Color& c) { outline->color = c; },
        0.0f, 0.7f);
    outlineTween = fade;
}

void ToysClosetToy::Shake() {
    engine::SceneObject* gift = giftModel.get();
    if (!gift) return;
    // Completes the running shake instead of just dropping it, which puts the gift back at rest.
    // Otherwise the rotation read below would be a tilted one, and repeated shakes would add up.
    if (shakeTween_) shakeTween_->Kill(true);
    engine::Transform& t = gift->transform();
    const glm::quat rest = t.localRotation();
    const float strength = shakeStrength;
    const float vibrato = static_cast<float>(std::max(1, shakeVibrato));
    const float randomness = shakeRandom;
    const bool fadeOut = shakeFadeOut;
    auto shake = tween::TweenManager::Instance().Value(0.0f, 1.0f, shakeDuration, [&t, rest, strength, vibrato,
                                                                                   randomness, fadeOut](float u) {
        // The angle in degrees is a sine of shakeVibrato full swings, optionally fading to
        // nothing, with a small slow variation. With strength, vibrato and randomness at 1 and no
        // fade, u = 0.25 gives a wave of 1 and about 0.998 degrees.
        const float envelope = fadeOut ? 1.0f - u : 1.0f;
        const float wave = std::sin(u * vibrato * glm::two_pi<float>());
        const float angle = strength * envelope * wave * (1.0f + 0.01f * randomness * std::cos(u * 7.0f));
        t.SetLocalRotation(rest * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
    });
    shake->SetEase(tween::Ease::Linear);
    // Restores the exact starting rotation, free of rounding left by the last step.
    shake->OnComplete([&t, rest] { t.SetLocalRotation(rest); });
    tween::TargetTweens::Bind(*shake, t);
    shakeTween_ = shake;
}

void ToysClosetToy::PlaySpark() {
    if (UISpark* spark = uiSpark.get()) spark->Play();
}

void ToysClosetToy::StopSpark() {
    if (UISpark* spark = uiSpark.get()) spark->Stop();
}

void ToysClosetToy::ShowPlayButton() { SetActive(_playButton, true); }

// ---- the model

ToysClosetToy::ToyObject ToysClosetToy::CopyObject(engine::SceneObject& object) {
    ToyObject node;
    for (engine::Transform* child : object.transform().children()) {
        // An inactive child hides itself and every later sibling.
        if (!child->gameObject().activeSelf()) break;
        ToyObject copy = CopyObject(child->gameObject());
        if (!copy.isEmpty()) node.children.push_back(std::move(copy));
    }
    render::Material look;
    engine::Ref<render::MeshRenderer> renderer;
    std::shared_ptr<render::Mesh> mesh = MeshOf(object, look, renderer);
    // A node without a mesh is still kept when it has children, since their local poses are
    // relative to it. With neither, the node stays empty and the caller drops it.
    if (mesh || !node.children.empty()) {
        node.originObject = &object;
        const engine::Transform& t = object.transform();
        node.localPosition = t.localPosition();
        node.localRotation = t.localRotation();
        node.localScale = t.localScale();
        node.name = object.name();
        if (mesh) {
            node.meshFilter = std::move(mesh);
            node.meshRenderer = look;
            node.originMeshRenderer = renderer;
        }
    }
    return node;
}

namespace {

// Builds the scene objects for a node and its subtree and records each new renderer twice: in the
// node, for SetupMaterial, and in the flat list, for the bounds and the outline.
engine::SceneObject& MakeCopy(ToysClosetToy::ToyObject& node, engine::Transform* parent,
                              std::vector<engine::Ref<render::MeshRenderer>>& renderers) {
    engine::SceneObject& object = engine::SceneObject::Create(node.name.empty() ? "Model" : node.name, parent);
    engine::Transform& t = object.transform();
    t.SetLocalPosition(node.localPosition);
    t.SetLocalRotation(node.localRotation);
    t.SetLocalScale(node.localScale);
    if (node.meshFilter) {
        auto& renderer = object.AddComponent<render::MeshRenderer>();
        renderer.mesh = node.meshFilter;
        node.meshRenderer.ApplyTo(renderer);
        node.copyRenderer = &renderer;
        renderers.emplace_back(&renderer);
    }
    node.copy = &object;
    for (ToysClosetToy::ToyObject& child : node.children) MakeCopy(child, &t, renderers);
    return object;
}

}  // namespace

void ToysClosetToy::InstantiateToy() {
    if (isToyInstantiated) return;
    // Set before anything can fail, so a missing or unsuitable template is reported once and not
    // tried again.
    isToyInstantiated = true;
    toyObject = std::make_unique<ToyObject>();
    if (!levelView) {
        engine::Log::Error("closet toy {0}: no level template, the model stays empty", toyIndex);
        return;
    }
    // The level template is built under an inactive holder, so none of its components is
    // created (no level starts); only its objects and their values are read.
    engine::SceneObject& holder = engine::SceneObject::Create("ClosetModelSource");
    holder.SetActive(false);
    float scaleInCloset = 1.0f;
    glm::vec3 offsetInCloset{0.0f};
    if (engine::SceneObject* level = engine::Instantiate(levelView, &holder.transform())) {
        if (auto* view = level->GetComponent<BrodixLevelView>()) {
            scaleInCloset = view->scaleInClsoet;
            offsetInCloset = view->offsetInCloset;
        }
        if (auto* sewingToy = level->GetComponentInChildren<Sewing::SewingToy>(true)) {
            toyObject->name = sewingToy->name();
            for (const auto& part : sewingToy->toyParts) {
                if (!part) continue;
                ToyObject copy = CopyObject(part->gameObject());
                if (!copy.isEmpty()) toyObject->children.push_back(std::move(copy));
            }
        } else {
            engine::Log::Error("closet toy {0}: its level template has no SewingToy, the model stays empty", toyIndex);
        }
    }
    // The tree now holds the poses, the looks and shared ownership of the meshes, so the source
    // can go. isEmpty reads originObject, which is why it is asked only above, while the source
    // still exists.
    engine::DestroyImmediate(&holder);

    engine::Transform* container = toyContainer ? toyContainer.get() : &transform();
    std::vector<engine::Ref<render::MeshRenderer>> renderers;
    // The root keeps the toy's name and identity local values.
    engine::SceneObject& root = MakeCopy(*toyObject, container, renderers);
    model = &root;

    // Bounds: world space over every vertex (what others read), and the same box in the
    // container's space, where the fit is made.
    bool any = false;
    render::Bounds local;
    // The root is still at identity, so a point in the container's space is also a point in the
    // root's own space. The fit below relies on this.
    const glm::mat4 toContainer = container->worldToLocalMatrix();
    for (const auto& r : renderers) {
        const render::MeshRenderer* renderer = r.get();
        if (!renderer || !renderer->mesh) continue;
        const glm::mat4 toWorld = renderer->transform().localToWorldMatrix();
        for (const glm::vec3& v : renderer->mesh->vertices) {
            const glm::vec3 world = glm::vec3(toWorld * glm::vec4(v, 1.0f));
            const glm::vec3 inContainer = glm::vec3(toContainer * glm::vec4(world, 1.0f));
            // The first vertex starts both boxes; growing a default box instead could wrongly take
            // in the origin.
            if (!any) {
                bounds = render::Bounds(world, glm::vec3(0.0f));
                local = render::Bounds(inContainer, glm::vec3(0.0f));
                any = true;
            } else {
                bounds.Encapsulate(world);
                local.Encapsulate(inContainer);
            }
        }
    }
    outlineRenderers = renderers;
    // The placeholder's renderers join the model's, so the outline can also surround the toy while
    // its model is hidden.
    if (engine::SceneObject* locked = _lockedParent.get())
        for (render::MeshRenderer* r : locked->GetComponentsInChildren<render::MeshRenderer>(true))
            outlineRenderers.emplace_back(r);
    if (!any) return;  // an empty model is not fitted

    // Fit: the largest uniform scale that keeps the model inside maxSize, times the level's
    // closet scale; the model stands on the container, centred on it in x and z.
    const glm::vec3 size = local.size();
    // Only width and height limit the scale; depth does not. A model 2 wide and 4 high in a 1 by 1
    // box gets min(0.5, 0.25) = 0.25. A flat side is skipped to avoid dividing by zero, and if no
    // usable scale results, 1 is used.
    float s = std::numeric_limits<float>::infinity();
    if (size.x > 0.0f) s = std::min(s, maxSize.x / size.x);
    if (size.y > 0.0f) s = std::min(s, maxSize.y / size.y);
    if (!std::isfinite(s) || !(s > 0.0f)) s = 1.0f;
    const float k = s * scaleInCloset;
    const glm::vec3 centre = local.center();
    // Scaling happens about the root's origin, so the shift uses scaled values. With k = 0.25, a
    // lowest point at y -1 and no offset, the root moves to y 0.25 and the model's bottom lands at
    // 0; a centre at x 0.4 moves it by -0.1.
    root.transform().SetLocalScale(glm::vec3(k));
    root.transform().SetLocalPosition({offsetInCloset.x - k * centre.x, offsetInCloset.y - k * local.min.y,
                                       offsetInCloset.z - k * centre.z});
}

}  // namespace Brodix
