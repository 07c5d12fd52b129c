#pragma once
// The one door through which widgets ask for a short vibration. The device vibrator is not
// wired in yet: a request is counted and passed to the installed handler, if any, and nothing
// else happens. The switch is the stored preference "VibroOn" (default off); it reads on only
// where the device can vibrate (`available`, false on the desktop unless a provider says
// otherwise), and writing it stores it either way.
//   if (haptic) KestruneTools::Vibration::Vibrate();
#include <functional>

namespace KestruneTools {

class Vibration {
public:
    using Handler = std::function<void()>;
    using AvailableProvider = std::function<bool()>;

    static bool on();
    static void SetOn(bool on);
    static bool available();
    // An empty provider restores the default (unavailable).
    static void SetAvailableProvider(AvailableProvider provider);

    // One vibration of the default strength: counted always; the handler is called when
    // vibration is on. A handler that throws is logged.
    static void Vibrate();
    // An empty handler removes it.
    static void SetHandler(Handler handler);

    // Requests since the start of the run (or the last reset), on or not.
    static int requestCount();
    static void ResetRequestCount();
};

}  // namespace KestruneTools
