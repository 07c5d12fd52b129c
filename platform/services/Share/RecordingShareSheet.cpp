/*
 * Stores each request, then answers it or queues its callback; queued ones get the result set when
 * Respond runs.
 */
#include "platform/services/Share/RecordingShareSheet.h"

#include <utility>

namespace services {

void RecordingShareSheet::Share(const ShareRequest& request, ResultCallback onResult) {
    requests_.push_back(request);
    if (hold_) {
        held_.push_back(std::move(onResult));
        return;
    }
    if (onResult) onResult(result_, target_);
}

void RecordingShareSheet::SetResult(ShareResult result, std::string targetAppId) {
    result_ = result;
    target_ = std::move(targetAppId);
}

void RecordingShareSheet::Respond() {
    // The queue is moved out first, so a callback that shares again does not change the list being
    // walked.
    std::vector<ResultCallback> waiting = std::move(held_);
    held_.clear();
    for (ResultCallback& cb : waiting)
        if (cb) cb(result_, target_);
}

}  // namespace services
