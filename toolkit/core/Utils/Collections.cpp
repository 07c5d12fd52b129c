/*
 * Holds the logging and throwing behind the Collections templates, so their header needs no log
 * include. The Report functions log and return, leaving the outcome to the caller, while
 * ThrowIndex always leaves by exception.
 */
#include "toolkit/core/Utils/Collections.h"

#include "platform/base/Log.h"

namespace KestruneTools::Utils::detail {

void ReportPartialOrderCycle(std::size_t count) {
    engine::Log::Error("SortPartialOrder: the ordering constraints of {0} items form a cycle; the order is left as it stands",
                       count);
}

void ReportInvalidIndex(std::size_t count, std::int64_t ind) {
    engine::Log::Error("ind is invalid, count = {0}, ind = {1}", count, ind);
}

void ThrowIndex(const char* what, std::size_t count, std::int64_t ind) {
    throw std::out_of_range(fmt::format("{0}: index {1} is out of range for count {2}", what, ind, count));
}

}  // namespace KestruneTools::Utils::detail
