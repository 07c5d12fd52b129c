#pragma once
// The answer to a restore-purchases request. Success (4) is the only good answer; every other
// value is a failure, PurchaseModuleMissing (5) among them. Logged by value name.
#include <boost/describe/enum.hpp>

namespace services {

enum class RestoreResult {
    Failed = 0,                 // the store answered with an error
    Cancelled = 1,              // the player closed the store's dialog
    NothingToRestore = 2,       // no purchase of this player can be restored
    StoreUnavailable = 3,       // no store account or no connection
    Success = 4,                // the purchases were restored
    PurchaseModuleMissing = 5,  // this build carries no purchase module
};
BOOST_DESCRIBE_ENUM(RestoreResult, Failed, Cancelled, NothingToRestore, StoreUnavailable, Success,
                    PurchaseModuleMissing)

// The value's name, or its number for a value outside the list.
const char* RestoreResultName(RestoreResult result);

}  // namespace services
