#pragma once
// Whether the app with that id is shown.
#include <boost/describe/class.hpp>

namespace KestruneTools::CrossMarketing {

struct CrossMarketingShowFlag {
    int id = -1;
    bool show = false;

    friend bool operator==(const CrossMarketingShowFlag&, const CrossMarketingShowFlag&) = default;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingShowFlag, (), (id, show))

}  // namespace KestruneTools::CrossMarketing
