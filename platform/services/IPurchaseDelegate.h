#pragma once
// Receives the answers to a purchase. After IPublisherSdk::Purchase exactly one of
// OnPurchaseComplete and OnPurchaseFailure follows, on the main thread. The two
// initialisation answers come from the store's start-up; a delegate may ignore them.
#include <string>

namespace services {

class IPurchaseDelegate {
public:
    virtual ~IPurchaseDelegate() = default;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(const std::string& reason) = 0;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, const std::string& reason,
                                   const std::string& transactionId) = 0;
};

}  // namespace services
