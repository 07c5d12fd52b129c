#pragma once
// SdkCallback<Args...>: a callback handed to the publisher SDK together with the liveness
// token of its owner. The SDK runs it at most once per delivery and only while the owner
// lives, so a completion that arrives after its level, window or button was destroyed is
// dropped instead of touching freed memory.
//   sdk.ShowRewarded({this, [this](bool earned) { OnVideo(earned); }}, "core_hint_rv");
//   sdk.ShowRewarded([](bool) {}, "getCoins_rv");   // no owner: always delivered
// Run() catches and logs what the callback throws: an exception never crosses into the SDK.
#include "platform/base/Log.h"
#include "platform/services/LivenessToken.h"

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace services {

template <class... Args>
class SdkCallback {
public:
    using Function = std::function<void(Args...)>;

    SdkCallback() = default;
    SdkCallback(std::nullptr_t) {}
    template <class F>
        requires std::constructible_from<Function, F> && (!std::same_as<std::remove_cvref_t<F>, SdkCallback>)
    SdkCallback(F&& fn) : fn_(std::forward<F>(fn)) {}
    template <class F>
        requires std::constructible_from<Function, F>
    SdkCallback(LivenessToken owner, F&& fn) : owner_(std::move(owner)), fn_(std::forward<F>(fn)) {}

    // A callback is set (it may still belong to an owner that is gone).
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool ownerAlive() const { return owner_.alive(); }
    const LivenessToken& owner() const { return owner_; }

    // Runs the callback when it is set and its owner lives; false when it was dropped or
    // unset. An exception from the callback is logged as an error (the callback still counts
    // as run).
    bool Run(Args... args) const {
        if (!fn_ || !owner_.alive()) return false;
        try {
            fn_(args...);
        } catch (const std::exception& e) {
            engine::Log::Error("exception in an SDK callback: {0}", e.what());
        } catch (...) {
            engine::Log::Error("unknown exception in an SDK callback");
        }
        return true;
    }

private:
    LivenessToken owner_;
    Function fn_;
};

}  // namespace services
