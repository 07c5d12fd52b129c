/*
 * Shows the chosen option in a caption and builds a temporary list of all options when opened.
 * Show measures the template, puts a full-screen blocker and then a copy of the template on the
 * root canvas, and clones one row per option. A tapped row goes through SetValue and then Hide,
 * while the blocker calls Hide alone. list_ doubles as the open flag, so Show and Hide must keep
 * it in step with the objects.
 */
#include "platform/ui/Widgets/Dropdown.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "platform/ui/Widgets/Toggle.h"

#include <algorithm>

namespace ui {
namespace {

// Child names from `top` down to `t` ("" when t is top, empty optional when not below it).
bool PathBelow(const engine::Transform& top, const engine::Transform& t, std::string& path) {
    // Names are gathered from t upwards, leaving out top's own, and joined in reverse: the walk
    // finds Label, then Item, and the path becomes Item/Label. When top is not met, path is left
    // as it was.
    std::vector<std::string> names;
    for (const engine::Transform* p = &t; p; p = p->parent()) {
        if (p == &top) {
            path.clear();
            for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        names.push_back(p->name());
    }
    return false;
}

}  // namespace

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The list and the blocker hang below the root canvas and not below this object, so they would
    // stay on the screen without this.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool sendCallback) {
    const int count = static_cast<int>(options.size());
    // With three options, 7 becomes 2 and -4 becomes 0.
    const int next = count == 0 ? -1 : std::clamp(v, 0, count - 1);
    if (next == value) {
        // The value is the same, but the option's text may have been edited, so the caption is
        // still written.
        RefreshShownValue();
        return;
    }
    value = next;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    Label* caption = captionText.get();
    if (!caption) return;
    const int count = static_cast<int>(options.size());
    // options and value are public and can be changed separately; an index outside the list shows
    // an empty caption.
    caption->text = value >= 0 && value < count ? options[static_cast<std::size_t>(value)].text : std::string();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (isExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* tpl = listTemplate.get();
    Canvas* root = Canvas::GetRootCanvas(transform());
    if (!tpl || !root) {
        engine::Log::Error("dropdown '{0}' has no list template or is not on a canvas", name());
        return;
    }
    std::string itemPath;
    const bool hasItemText = itemText && PathBelow(tpl->transform(), itemText->transform(), itemPath);
    // Where the template stands on the screen, in the root canvas's units.
    Canvas::ForceUpdateCanvases();
    const auto corners = tpl->GetWorldCorners();
    const auto rootCorners = root->GetComponent<RectTransform>()->GetWorldCorners();
    const float scale = root->currentScaleFactor();

    // Created before the list so that the list follows it among the root's children. Anchors at 0
    // and 1 with no extra size stretch it over the whole canvas.
    engine::SceneObject& blocker = engine::SceneObject::Create("Blocker", &root->transform());
    auto& br = blocker.AddComponent<RectTransform>();
    br.anchorMin = {0, 0};
    br.anchorMax = {1, 1};
    br.sizeDelta = {0, 0};
    blocker.AddComponent<Image>().color = render::Color::Clear();
    auto& closer = blocker.AddComponent<Button>();
    closer.transition = Transition::None;
    engine::Ref<Dropdown> self(this);
    closer.onClick.Add(self, [this] { Hide(); });
    blocker_ = &blocker;

    engine::SceneObject& copy = engine::Instantiate(tpl->gameObject(), &root->transform());
    copy.SetName("Dropdown List");
    list_ = &copy;
    RectTransform* lr = RectTransform::Of(copy);
    if (lr) {
        // Anchors and pivot at the lower left make the position a plain distance from the root's
        // corner. With a scale of 2, corners (100, 200) and (400, 500) and a root corner at (0,
        // 0), the size is 150 by 150 and the position (50, 100).
        lr->anchorMin = lr->anchorMax = {0, 0};
        lr->pivot = {0, 0};
        lr->sizeDelta = (glm::vec2(corners[2]) - glm::vec2(corners[0])) / scale;
        lr->anchoredPosition = (glm::vec2(corners[0]) - glm::vec2(rootCorners[0])) / scale;
        lr->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        lr->transform().SetLocalScale({1, 1, 1});
    }
    Toggle* item = copy.GetComponentInChildren<Toggle>(true);
    if (!item) {
        engine::Log::Error("dropdown '{0}': its list template holds no toggle for the items", name());
    } else {
        engine::SceneObject& itemObject = item->gameObject();
        std::string labelPath;
        const bool labelBelowItem =
            hasItemText && [&] {
                // The item text's path from the template root, made relative to the item.
                std::string itemFromTop;
                if (!PathBelow(copy.transform(), itemObject.transform(), itemFromTop)) return false;
                if (itemPath.rfind(itemFromTop, 0) != 0) return false;
                // The path was taken in the template but holds in the copy, whose names below the
                // root are the same. For View/Item/Label and an item at View/Item, the rest is
                // /Label, which becomes Label. An empty rest means that the label sits on the item
                // itself.
                labelPath = itemPath.substr(itemFromTop.size());
                if (!labelPath.empty() && labelPath[0] == '/') labelPath.erase(0, 1);
                return true;
            }();
        // The item now serves as a hidden pattern; rows are cloned from it, filled in and only
        // then activated.
        itemObject.SetActive(false);
        engine::Transform* holder = itemObject.transform().parent();
        for (std::size_t i = 0; i < options.size(); ++i) {
            engine::SceneObject& row = engine::Instantiate(itemObject, holder);
            row.SetName("Item " + std::to_string(i) + ": " + options[i].text);
            Toggle* t = row.GetComponent<Toggle>();
            if (labelBelowItem) {
                engine::Transform* lt = labelPath.empty() ? &row.transform() : row.transform().Find(labelPath);
                if (Label* l = lt ? lt->gameObject().GetComponent<Label>() : nullptr) l->text = options[i].text;
            }
            if (t) {
                // Taken out of any group so that group rules cannot alter or refuse a row's state.
                // The state is set before the handler is added, so it does not count as a pick.
                t->group = nullptr;
                t->SetIsOnWithoutNotify(static_cast<int>(i) == value);
                const int index = static_cast<int>(i);
                // The new state is ignored on purpose: tapping the current option switches its
                // toggle off, yet must still close the list. SetValue then finds the same value
                // and raises no event.
                t->onValueChanged.Add(self, [this, index](bool) {
                    SetValue(index);
                    Hide();
                });
            }
            row.SetActive(true);
        }
    }
    copy.SetActive(true);
    if (lr) LayoutRebuilder::ForceRebuildLayoutImmediate(*lr);
}

void Dropdown::Hide() {
    if (engine::SceneObject* l = list_.get()) engine::Destroy(l);
    if (engine::SceneObject* b = blocker_.get()) engine::Destroy(b);
    // Cleared at once, so isExpanded is false as soon as Hide returns.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace ui
