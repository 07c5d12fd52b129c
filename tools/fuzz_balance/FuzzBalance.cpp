// One fuzz input: a balance text (the developer's balance file or the clipboard), imported into
// the game's config and a config with a field of every other kind the text form has. An import
// either applies or throws BalanceImportError having changed nothing; the values it applied
// export to a text that imports again to the same text. Anything else aborts.
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Color.h"
#include "toolkit/core/Balance/BalanceImportError.h"
#include "toolkit/core/Balance/BalanceSettings.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Balance/ConfigExportImport.h"
#include "toolkit/core/Balance/ILocationBalanceSettings.h"

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzzbalance {

using KestruneTools::ConfigExportImport;

enum class Kind : std::uint8_t { Plain, Striped, Dotted };

struct Patch {
    std::string name;
    render::Color color;
    glm::vec2 offset{0.0f};
    Kind kind = Kind::Plain;
    engine::Ref<engine::SceneObject> icon;
    std::vector<std::int16_t> steps;
};
BOOST_DESCRIBE_STRUCT(Patch, (), (name, color, offset, kind, icon, steps))

class ToolConfig : public KestruneTools::BalanceSettings<ToolConfig> {
public:
    std::string title = "tools";
    double reward = 12.5;
    float speed = 0.5f;
    std::int64_t startMoney = 100;
    std::uint64_t bigCount = 7;
    std::uint8_t smallCount = 3;
    glm::vec3 spot{1.0f, 2.0f, 3.0f};
    std::vector<Patch> patches{{"first", render::Color(1, 0, 0, 1), {0.5f, 0.25f}, Kind::Dotted, {}, {1, -2}}};
    std::vector<std::vector<float>> grid{{1.0f, 2.0f}, {}};
    std::vector<std::string> names{"a", "b"};
    BOOST_DESCRIBE_CLASS(ToolConfig, (), (title, reward, speed, startMoney, bigCount, smallCount, spot, patches, grid, names),
                         (), ())
};

class MeadowLocationConfig : public KestruneTools::BalanceSettings<MeadowLocationConfig>,
                             public KestruneTools::ILocationBalanceSettings {
public:
    int flowers = 7;
    BOOST_DESCRIBE_CLASS(MeadowLocationConfig, (), (flowers), (), ())
};

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz_balance: %s\n%.2000s\n", what, detail.c_str());
    std::abort();
}

struct Setup {
    engine::Engine* eng;
    std::string defaults;  // the export before any input
    Setup() {
        engine::Log::SetEcho(false);
        // Release: creating a config does not read a balance file from the data folder.
        KestruneTools::BuildModeSettings::SetMode(KestruneTools::BuildModeType::Release);
        eng = new engine::Engine;  // kept to the end of the process
        engine::SceneObject& holder = engine::SceneObject::Create("Configs");
        holder.AddComponent<Brodix::GameConfig>();
        holder.AddComponent<ToolConfig>();
        holder.AddComponent<MeadowLocationConfig>();
        defaults = ConfigExportImport::Export();
    }
};

}  // namespace fuzzbalance

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzzbalance;
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ConfigExportImport::GetConfigsCount(text);
    const std::string before = ConfigExportImport::Export();
    bool applied = true;
    try {
        ConfigExportImport::Import(text);
    } catch (const KestruneTools::BalanceImportError&) {
        applied = false;
        if (ConfigExportImport::Export() != before) Fail("a refused text changed a config", text);
    }
    if (applied) {
        const std::string once = ConfigExportImport::Export();
        try {
            ConfigExportImport::Import(once);
        } catch (const KestruneTools::BalanceImportError& e) {
            Fail("an export does not import again", e.what() + std::string("\n") + once);
        }
        if (ConfigExportImport::Export() != once) Fail("an export imports to other values", once);
    }
    ConfigExportImport::Import(setup.defaults);
    return 0;
}
