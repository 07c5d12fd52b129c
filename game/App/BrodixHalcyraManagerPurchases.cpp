// BrodixHalcyraManager: hint packs bought as in-app products. One purchase at a time: the
// handler of the latest purchase answers it, and only an answer for the product in progress
// counts. A completed hint pack is saved with the world right after the handler credited it,
// so a crash after paying never loses it.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/ECSGame/GameRoot.h"

#include <fmt/format.h>

namespace Brodix {

namespace {
// With no hook set the list is empty, so every index is out of range and every product id is
// unknown.
std::vector<std::int64_t> TipItemIds() {
    if (!BrodixHalcyraLinks::tipItemIds) return {};
    return BrodixHalcyraLinks::tipItemIds();
}
}  // namespace

// Builds the store id as bundleid followed by the item's number: with bundleid "pack" and ids {3,
// 5}, index 1 gives "pack5". An empty result means there is no such item, and callers test for it.
// The negative check comes before the cast, which would turn -1 into a huge index.
std::string BrodixHalcyraManager::GetProductIDByInd(int ind) const {
    const std::vector<std::int64_t> ids = TipItemIds();
    if (ind < 0 || static_cast<std::size_t>(ind) >= ids.size()) {
        engine::Log::Error("no hint item {0} in the shop (it has {1})", ind, ids.size());
        return {};
    }
    return fmt::format("{0}{1}", bundleid, ids[static_cast<std::size_t>(ind)]);
}

std::string BrodixHalcyraManager::GetLocalizedProductPrice(int ind) const {
    const std::string productId = GetProductIDByInd(ind);
    if (productId.empty()) return {};
    return services::PublisherSdk::Get().LocalizedPrice(productId);
}

// Reverses GetProductIDByInd: removes bundleid and compares the rest with each id as text. For ids
// {3, 5, 5}, "pack5" gives index 1, even if index 2 was bought. Returns -1 when nothing matches.
int BrodixHalcyraManager::GetTipItemIndexByProductId(const std::string& productId) const {
    std::string rest = productId;
    // The test for an empty bundleid keeps the loop finite: find("") succeeds at 0 and erasing
    // nothing would repeat forever.
    for (std::size_t at; !bundleid.empty() && (at = rest.find(bundleid)) != std::string::npos;)
        rest.erase(at, bundleid.size());
    const std::vector<std::int64_t> ids = TipItemIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (std::to_string(ids[i]) != rest) continue;
        // The first item with that same id.
        for (std::size_t j = 0; j <= i; ++j)
            if (ids[j] == ids[i]) return static_cast<int>(j);
    }
    return -1;
}

// The handler is registered before the index is checked, so a bad index is still answered, with
// false and that same index.
void BrodixHalcyraManager::Purchase(int ind, services::SdkCallback<bool, int> onSuccess) {
    // Drops the previous purchase's handler, so it cannot be run by this purchase's answer.
    onPurchaseSuccess.Clear();
    if (onSuccess) onPurchaseSuccess.Add([onSuccess](bool success, int index) { onSuccess.Run(success, index); });
    const std::string productId = GetProductIDByInd(ind);
    if (productId.empty()) {
        AnswerPurchase(false, ind);
        return;
    }
    if (!pendingProductId_.empty())
        engine::Log::Info("purchase of {0} started while {1} had no answer; only the new one counts", productId,
                          pendingProductId_);
    // Must be set before the SDK call; an answer delivered during the call would otherwise be
    // refused by TakePendingPurchase.
    pendingProductId_ = productId;
    services::PublisherSdk::Get().Purchase(productId, this, this);
}

// Lets one answer through per purchase. The accepted answer clears the id, so a repeated
// completion finds nothing in progress and cannot credit the pack twice.
bool BrodixHalcyraManager::TakePendingPurchase(const std::string& productId, const char* answer) {
    if (pendingProductId_.empty()) {
        engine::Log::Error("purchase {0} for {1} arrived with no purchase in progress; nothing is granted", answer,
                           productId);
        return false;
    }
    // A mismatch leaves the pending id in place, so the expected answer can still arrive.
    if (productId != pendingProductId_) {
        engine::Log::Error("purchase {0} for {1} arrived while {2} is in progress; nothing is granted", answer,
                           productId, pendingProductId_);
        return false;
    }
    pendingProductId_.clear();
    return true;
}

void BrodixHalcyraManager::AnswerPurchase(bool success, int index) {
    if (!onPurchaseSuccess.empty()) onPurchaseSuccess.Invoke(success, index);
}

// The order matters: claim the pending purchase, find the item, let the handler credit it, then
// save. Saving before the handler ran would store a world without the pack.
void BrodixHalcyraManager::OnPurchaseComplete(const std::string& productId) {
    if (!TakePendingPurchase(productId, "completion")) return;
    const int index = GetTipItemIndexByProductId(productId);
    // The handler gets false with index -1, and nothing is saved. The purchase is already closed,
    // so a second completion is refused.
    if (index < 0) {
        engine::Log::Error("purchase completed for {0}, which the shop does not sell; nothing is granted", productId);
        AnswerPurchase(false, index);
        return;
    }
    AnswerPurchase(true, index);
    // The handler has credited the pack: keep it even if the game dies right now.
    if (KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get()) {
        root->Save();
    } else {
        engine::Log::Error("purchase of {0} credited with no game root to save it", productId);
    }
}

// The index passed on may be -1 when the product is not in the shop list, so handlers should look
// at the flag first.
void BrodixHalcyraManager::OnPurchaseFailure(const std::string& productId, const std::string& /*reason*/,
                                             const std::string& /*transactionId*/) {
    if (!TakePendingPurchase(productId, "failure")) return;
    AnswerPurchase(false, GetTipItemIndexByProductId(productId));
}

void BrodixHalcyraManager::RestorePurchases() {
    // Result 4 is logged as success and the other values from 0 to 5 as errors; a value outside
    // that range is not logged.
    services::PublisherSdk::Get().RestorePurchases({this, [](services::RestoreResult result) {
                                                         const int value = static_cast<int>(result);
                                                         const char* name = services::RestoreResultName(result);
                                                         if (value == 4) {
                                                             engine::Log::Info("IAP restore button success: {0}", name);
                                                         } else if (value >= 0 && value <= 5) {
                                                             engine::Log::Error("IAP restore button error: {0}", name);
                                                         }
                                                     }});
}

// productId is taken by value so that the coroutine owns the text during the wait. The answer
// passes the usual check, so it counts only if that product is still pending after the 3 seconds.
engine::Routine BrodixHalcyraManager::SimulateServerCallbackDelay(std::string productId) {
    co_await engine::WaitSeconds(3);
    OnPurchaseComplete(productId);
}

}  // namespace Brodix
