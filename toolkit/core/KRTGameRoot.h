#pragma once
// The toolkit root: marks the running game. At creation it publishes itself as instance(),
// survives scene loads and applies the start-up frame rate. The entity-world game root derives
// from it (and calls KRTGameRoot::Awake first). When the first scene of the run holds no root,
// the start hook adds a bare object "KRTGameRoot" with one.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

namespace KestruneTools {

class KRTGameRoot : public engine::Component {
public:
    // The root created last; nullptr when it is gone.
    static KRTGameRoot* instance() { return instance_.get(); }

    // Run once after the first scene has loaded: adds the bare root unless one lives.
    static void InitOnStart();
    // Registers InitOnStart with the engine (after the Engine is created, before the first load).
    static void InstallStartHook();

    static constexpr const char* kBareRootName = "KRTGameRoot";

protected:
    void Awake() override;

private:
    inline static engine::Ref<KRTGameRoot> instance_;
};

}  // namespace KestruneTools
