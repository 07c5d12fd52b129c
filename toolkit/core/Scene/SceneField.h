#pragma once
// A serialisable reference to a scene, by name.
#include <string>

namespace KestruneTools {

struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator std::string() const { return m_SceneName; }
};

}  // namespace KestruneTools
