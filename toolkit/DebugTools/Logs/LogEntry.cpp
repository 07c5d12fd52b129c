/*
 * Builds an entry's text; a type without a described name reads "Log", and an empty trace still
 * leaves the newline.
 */
#include "toolkit/DebugTools/Logs/LogEntry.h"

#include <boost/describe/enum_to_string.hpp>

namespace KestruneTools {

const char* LogEntry::TypeName(LogType type) { return boost::describe::enum_to_string(type, "Log"); }

std::string LogEntry::ToString() const { return std::string(TypeName(type)) + ":" + logString + "\n" + stackTrace; }

}  // namespace KestruneTools
