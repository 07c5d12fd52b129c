#pragma once
// The platform's share sheet: hands a text to another app of the player's choice. The result
// callback, when given, runs exactly once on the main thread, with the result and the id of
// the app that took the text (empty when unknown); without one the result is lost.
//   sheet.Share({text, title, title}, [](services::ShareResult r, const std::string&) { ... });
#include "platform/services/Share/ShareRequest.h"
#include "platform/services/Share/ShareResult.h"

#include <functional>
#include <string>

namespace services {

class IShareSheet {
public:
    using ResultCallback = std::function<void(ShareResult result, const std::string& targetAppId)>;

    virtual ~IShareSheet() = default;
    virtual void Share(const ShareRequest& request, ResultCallback onResult) = 0;
};

}  // namespace services
