#pragma once
// Opens the app's page in the store so the player can rate it. The link is one that works
// where the game runs: on Android the store app's deep link ("market://details?id=<app id>"),
// everywhere else (this desktop included) the store's web page of the app, which any browser
// opens; both through engine::Application::OpenURL. Neither the platform nor the connection is
// checked.
namespace KestruneTools {

class RateApp {
public:
    static void Open();
};

}  // namespace KestruneTools
