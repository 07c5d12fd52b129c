/*
 * Names a child within its parent by a path segment and finds objects again from such paths.
 * Segment writes what Split reads, so the two must agree on the "Name[k]" form. Resolve takes one
 * segment at a time: Pick chooses among candidates by name and index, and Walk repeats that down
 * the children.
 */
#include "platform/engine/Scene/TemplatePath.h"

#include "platform/engine/Scene/Transform.h"

#include <charconv>

namespace engine {
namespace {

// "Name[k]" -> Name, k; anything else -> the whole text, 0.
void Split(std::string_view segment, std::string_view& name, int& index) {
    // Set first so that each early return below leaves the whole text as the name with index 0.
    name = segment;
    index = 0;
    if (segment.size() < 3 || segment.back() != ']') return;
    const auto open = segment.rfind('[');
    if (open == std::string_view::npos || open + 2 > segment.size() - 1) return;
    // For "Item[2]" the size is 7 and open is 4, so one character from position 5 is taken: "2".
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    int k = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // Text such as "Item[2x]" or "Item[-1]", or a number too large for int, is treated as a plain
    // name.
    if (ec != std::errc() || end != digits.data() + digits.size() || k < 0) return;
    name = segment.substr(0, open);
    index = k;
}

Transform* Pick(const std::vector<Transform*>& candidates, std::string_view segment) {
    std::string_view name;
    int index = 0;
    Split(segment, name, index);
    for (Transform* t : candidates) {
        if (t->gameObject().name() != name) continue;
        // Counts down over children of that name only: index 2 passes two matches and returns the
        // third.
        if (index-- == 0) return t;
    }
    return nullptr;
}

Transform* Walk(Transform* at, std::string_view rest) {
    while (at && !rest.empty()) {
        const auto slash = rest.find('/');
        at = Pick(at->children(), rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return at;
}

}  // namespace

std::string TemplatePath::Segment(const Transform& child) {
    const std::string& name = child.gameObject().name();
    int index = 0;
    if (const Transform* parent = child.parent()) {
        for (const Transform* sibling : parent->children()) {
            if (sibling == &child) break;
            if (sibling->gameObject().name() == name) ++index;
        }
    }
    std::string_view plain;
    int parsed = 0;
    Split(name, plain, parsed);
    // A name that itself looks like "X[k]" always carries its index, so it reads back as itself.
    if (index == 0 && plain.size() == name.size()) return name;
    // A first child named "Slot[1]" becomes "Slot[1][0]"; Split looks for the last bracket and so
    // gets back "Slot[1]" and 0.
    return name + "[" + std::to_string(index) + "]";
}

Transform* TemplatePath::Resolve(Transform& top, std::string_view path) { return Walk(&top, path); }

Transform* TemplatePath::Resolve(const std::vector<Transform*>& tops, std::string_view path) {
    // With several tops, an empty path singles out none of them.
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    Transform* first = Pick(tops, path.substr(0, slash));
    return slash == std::string_view::npos ? first : Walk(first, path.substr(slash + 1));
}

}  // namespace engine
