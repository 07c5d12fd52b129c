#pragma once
// One thing to share: the text, and optionally the share sheet's title and the subject (used
// by mail-like targets). Empty means not set.
#include <string>

namespace services {

struct ShareRequest {
    std::string text;
    std::string title;
    std::string subject;

    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

}  // namespace services
