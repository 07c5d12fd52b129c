#pragma once
// Where the game finds the publisher SDK: the executable (or a test) installs one
// implementation for the run and the game reaches it through Get(), never knowing which one
// it is. The installed SDK is owned by the installer and must outlive its installation.
//   services::PublisherSdk::Scope scope(sim);   // tests: installed until the scope ends
//   services::PublisherSdk::Get().ShowRewarded(...);
#include "platform/services/IPublisherSdk.h"

namespace services {

class PublisherSdk {
public:
    // The installed SDK. Without one, an error is logged (once) and a simulated SDK that is
    // ready and answers inside every call stands in, so a missing installation shows in the
    // log instead of leaving the game waiting for ever.
    static IPublisherSdk& Get();
    static void Set(IPublisherSdk* sdk);
    static bool installed();

    // Installs `sdk` and puts the previous one back when it ends.
    class Scope {
    public:
        explicit Scope(IPublisherSdk& sdk);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IPublisherSdk* previous_;
    };
};

}  // namespace services
