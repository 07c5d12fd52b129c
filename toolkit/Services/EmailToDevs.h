#pragma once
// E-mail to the developers: adds their address, the sender account (EmailToDevsSettings) and
// a subject naming the app, device, time and build. Nothing is kept between sends.
#include "toolkit/Services/EmailTask.h"

#include <functional>
#include <string>

namespace KestruneTools {

class EmailToDevs {
public:
    // Sends body under GetEmailTitle(title). The task ends with the empty text on success and
    // "Error - can't send a message" on failure; so it ends too, with a logged error, when the
    // account or server is not set up.
    static EmailTask Send(const std::string& title, const std::string& body);
    // Sends body under GetTitleFromBody(body).
    static EmailTask Send(const std::string& body);

    // title + " from " + product name + " " + device model + " " + local time "HH:mm" +
    // " build " + build string.
    static std::string GetEmailTitle(const std::string& title);
    // A body shorter than 30 characters (UTF-16 units) whole; otherwise its first 30, cut
    // before the first line feed among them.
    static std::string GetTitleFromBody(const std::string& body);

    // The app's product name in titles; "Sewing" unless set.
    static void SetProductName(std::string name);
    // Where the build string comes from; BuildInfoManager::buildInfo unless set (tests).
    static void SetBuildInfoProvider(std::function<std::string()> provider);
};

}  // namespace KestruneTools
