#pragma once
// Where the game finds its connection prober: the executable (or a test) installs one for the
// run. Without an installation an error is logged once and a prober that never gets an
// answer stands in, so nothing reaches the network by accident (tests in particular).
//   services::Pinger::Scope scope(fake);   // installed until the scope ends
//   auto ping = services::Pinger::Get().Ping(address);
// The installed prober is owned by the installer and must outlive its installation.
#include "platform/services/Ping/IPinger.h"

namespace services {

class Pinger {
public:
    static IPinger& Get();
    static void Set(IPinger* pinger);
    static bool installed();

    class Scope {
    public:
        explicit Scope(IPinger& pinger);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IPinger* previous_;
    };
};

}  // namespace services
