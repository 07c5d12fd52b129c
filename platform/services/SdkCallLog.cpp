/*
 * Searches and prints the recorded calls in the order they were added. The lists it returns are
 * copies, so they stay valid after a later Add or Clear. Text gives the one-line form on which
 * both Texts and Print build.
 */
#include "platform/services/SdkCallLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace services {

std::string SdkCall::Text() const {
    std::string out = operation;
    if (!name.empty()) out += " " + name;
    for (const auto& a : arguments) out += " " + a;
    return out;
}

std::string SdkCall::Argument(std::string_view key) const {
    for (const auto& a : arguments) {
        // The '=' must follow the key directly, so "result" matches "result=Earned" but not
        // "results=2". The first match wins.
        if (a.size() > key.size() && a.compare(0, key.size(), key) == 0 && a[key.size()] == '=')
            return a.substr(key.size() + 1);
    }
    return {};
}

std::vector<SdkCall> SdkCallLog::Of(std::string_view operation) const {
    std::vector<SdkCall> out;
    for (const auto& c : calls_)
        if (c.operation == operation) out.push_back(c);
    return out;
}

int SdkCallLog::Count(std::string_view operation) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const SdkCall& c) { return c.operation == operation; }));
}

std::vector<std::string> SdkCallLog::Texts(const std::vector<std::string>& operations) const {
    std::vector<std::string> out;
    for (const auto& c : calls_) {
        if (operations.empty() || std::find(operations.begin(), operations.end(), c.operation) != operations.end())
            out.push_back(c.Text());
    }
    return out;
}

std::string SdkCallLog::Print() const {
    std::string out;
    std::size_t i = 0;
    while (i < calls_.size()) {
        const std::string text = calls_[i].Text();
        // i is the first call of a run and j ends up just past it. Text leaves the frame out, so
        // equal calls in frames 5, 6 and 7 become "frames 5-7" with "(x3)".
        std::size_t j = i + 1;
        while (j < calls_.size() && calls_[j].Text() == text) ++j;
        if (j - i == 1) {
            out += fmt::format("frame {}: {}\n", calls_[i].frame, text);
        } else {
            out += fmt::format("frames {}-{}: {} (x{})\n", calls_[i].frame, calls_[j - 1].frame, text, j - i);
        }
        i = j;
    }
    return out;
}

}  // namespace services
