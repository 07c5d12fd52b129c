#pragma once
// The simulated SDK's record of every call the game made: the operation, the placement or
// event name it carried (empty when none), its other arguments and answers as "key=value"
// texts, and the frame it was made in. Tests read it; the executable prints it at exit
// (--sdk-log).
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct SdkCall {
    std::string operation;               // "ShowRewarded", "GameFinished", ...
    std::string name;                    // placement, event, product id or key
    std::vector<std::string> arguments;  // "complete=true", "result=Earned", ...
    int frame = 0;

    // "ShowRewarded core_hint_rv outcome=Earned" (no frame).
    std::string Text() const;
    // The value of "key=value" among the arguments, or empty.
    std::string Argument(std::string_view key) const;
};

class SdkCallLog {
public:
    void Add(SdkCall call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }

    const std::vector<SdkCall>& calls() const { return calls_; }
    // The calls of one operation, in order.
    std::vector<SdkCall> Of(std::string_view operation) const;
    int Count(std::string_view operation) const;
    // Text() of every call whose operation is one of `operations` (all calls when empty).
    std::vector<std::string> Texts(const std::vector<std::string>& operations = {}) const;

    // One line per call, "frame N: <Text()>"; a run of identical calls in a row (a query made
    // every frame) is one line, "frames N-M: <Text()> (xK)".
    std::string Print() const;

private:
    std::vector<SdkCall> calls_;
};

}  // namespace services
