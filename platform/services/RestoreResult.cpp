/*
 * Maps restore results to string literals, so the returned pointer stays valid for the whole run.
 */
#include "platform/services/RestoreResult.h"

namespace services {

const char* RestoreResultName(RestoreResult result) {
    // There is no default case, so a compiler that checks enum switches can warn about a new
    // value.
    switch (result) {
        case RestoreResult::Failed: return "Failed";
        case RestoreResult::Cancelled: return "Cancelled";
        case RestoreResult::NothingToRestore: return "NothingToRestore";
        case RestoreResult::StoreUnavailable: return "StoreUnavailable";
        case RestoreResult::Success: return "Success";
        case RestoreResult::PurchaseModuleMissing: return "PurchaseModuleMissing";
    }
    return "?";
}

}  // namespace services
