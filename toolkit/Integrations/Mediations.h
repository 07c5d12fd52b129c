#pragma once
// The 24 ad networks the mediation SDK can mediate, by their value 0..23. The networks are the
// SDK's; this switched-off module knows them only by number.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

BOOST_DEFINE_ENUM_CLASS(Mediations, Network0, Network1, Network2, Network3, Network4, Network5, Network6, Network7,
                        Network8, Network9, Network10, Network11, Network12, Network13, Network14, Network15, Network16,
                        Network17, Network18, Network19, Network20, Network21, Network22, Network23)

}  // namespace KestruneTools
