#pragma once
// One plain-text message and the SMTP account that sends it.
#include <string>

namespace services {

struct MailMessage {
    std::string sender;    // envelope and From: address
    std::string receiver;  // the one recipient
    std::string subject;
    std::string body;      // UTF-8 text; line feeds become CRLF on the wire
};

struct SmtpAccount {
    std::string server;    // host name or address
    int port = 587;        // submission port; the connection is upgraded with STARTTLS
    std::string user;      // login name
    std::string password;  // never logged
    std::string caFile;    // PEM file of trusted certificates; empty: the system's store
    long timeoutSeconds = 30;
};

// A bare address: something@something, printable ASCII, no spaces, angle brackets or line
// breaks (anything else could rewrite the SMTP envelope).
bool IsValidMailAddress(const std::string& address);

}  // namespace services
