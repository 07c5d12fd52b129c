#pragma once
// The kinds of a captured log message. The engine's log has two levels: information arrives
// as Log, errors as Error.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

}  // namespace KestruneTools
