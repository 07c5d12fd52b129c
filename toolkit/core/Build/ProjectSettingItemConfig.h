#pragma once
// One release check of the build tooling (data only at run time).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace KestruneTools {

enum class HowToApply { AutoSetup = 0, ReleaseCheck = 1, Ignore = 2 };
BOOST_DESCRIBE_ENUM(HowToApply, AutoSetup, ReleaseCheck, Ignore)

struct ProjectSettingItemConfig {
    HowToApply howToApply = HowToApply::AutoSetup;
    std::string settingName;
};
BOOST_DESCRIBE_STRUCT(ProjectSettingItemConfig, (), (howToApply, settingName))

}  // namespace KestruneTools
