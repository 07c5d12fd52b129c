#pragma once
// A share sheet for tests: records every request and answers with a chosen result, either
// inside the call or, when held, at Respond().
#include "platform/services/Share/IShareSheet.h"

#include <string>
#include <vector>

namespace services {

class RecordingShareSheet : public IShareSheet {
public:
    void Share(const ShareRequest& request, ResultCallback onResult) override;

    // The result and target app of later answers (default Shared, "test").
    void SetResult(ShareResult result, std::string targetAppId = "test");
    // While held, answers wait for Respond().
    void SetHold(bool hold) { hold_ = hold; }
    // Answers every waiting request, oldest first.
    void Respond();

    const std::vector<ShareRequest>& requests() const { return requests_; }
    int waiting() const { return static_cast<int>(held_.size()); }

private:
    ShareResult result_ = ShareResult::Shared;
    std::string target_ = "test";
    bool hold_ = false;
    std::vector<ShareRequest> requests_;
    std::vector<ResultCallback> held_;
};

}  // namespace services
