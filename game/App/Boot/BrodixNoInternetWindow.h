#pragma once
// The window that tells the player the game needs a connection. While it is shown the level's
// needle stays blocked; it closes itself as soon as the connection checker reports the
// connection back. A pooled window (the window manager keeps one copy of its template,
// kTemplate): at its creation it joins the checker's ConnectionAvaiable for the run.
//
// What the screen flow calls (it offers them as CheckConnection and ShowNoInternetWindow):
//   if (!Brodix::UI::BrodixNoInternetWindow::CheckConnection()) return;  // offline: window shown
#include "game/App/UI/Viv3AWindow.h"

#include <boost/describe/class.hpp>

namespace Brodix::UI {

class BrodixNoInternetWindow : public Viv3AWindow {
public:
    static constexpr const char* kTemplate = "templates/Windows/BrodixNoInternetWindow";

    // The base close (hide, raise Closed once), then frees the needle of the live level, if any.
    void Close() override;

    // True when the checker reports a connection; otherwise shows the window (blocking the
    // needle) and answers false. Without a checker the connection is unknown: true (logged).
    static bool CheckConnection();
    // Shows the window through the window manager (a copy of kTemplate when it has none) and
    // blocks the needle of the live level. Null (logged) without a window manager.
    static BrodixNoInternetWindow* ShowNoInternetWindow();

protected:
    void Awake() override;

private:
    // The checker's news: a connection closes the window while it is shown.
    void OnConnectionChanged(bool available);

    BOOST_DESCRIBE_CLASS(BrodixNoInternetWindow, (Viv3AWindow), (), (), ())
};

}  // namespace Brodix::UI
