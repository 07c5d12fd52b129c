#pragma once
// One captured log message. Its text form is "<type>:<message>\n<stack trace>".
#include "toolkit/DebugTools/Logs/LogType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools {

struct LogEntry {
    std::string logString;
    std::string stackTrace;  // empty: the engine reports none
    LogType type = LogType::Log;

    std::string ToString() const;
    static const char* TypeName(LogType type);
};
BOOST_DESCRIBE_STRUCT(LogEntry, (), (logString, stackTrace, type))

}  // namespace KestruneTools
