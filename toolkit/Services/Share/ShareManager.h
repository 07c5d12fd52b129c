#pragma once
// Shares a text through the platform's share sheet (services::IShareSheet; on the desktop the
// clipboard and the log), or through the emulated share dialog. A given callback hears once
// whether the text was shared: true for every result but NotShared (so Unknown counts as
// shared); without one the result is lost.
//   ShareManager::Share("Come and sew!", "Sewing", [](bool shared) { ... });
#include <functional>
#include <string>
#include <utility>

namespace services {
class IShareSheet;
}

namespace KestruneTools::Share {

class ShareManager {
public:
    using Response = std::function<void(bool shared)>;

    // A request with the text; a non-empty title is both the sheet's title and the subject.
    static void Share(const std::string& text, const std::string& title, Response onResponse);
    static void Share(const std::string& text, const std::string& title) { Share(text, title, nullptr); }
    static void Share(const std::string& text) { Share(text, std::string(), nullptr); }
    static void Share(const std::string& text, Response onResponse) { Share(text, std::string(), std::move(onResponse)); }

    // Shows ShareNativeWindow and, once it is gone, calls onResponse (when given) with its
    // answer; a window that could not be shown answers false (logged). Fire and forget.
    static void ShowEmulation(const std::string& text, const std::string& title, Response onResponse);

    // The share sheet Share goes through (tests set a fake); nullptr restores the desktop's.
    static void SetShareSheet(services::IShareSheet* sheet);
};

}  // namespace KestruneTools::Share
