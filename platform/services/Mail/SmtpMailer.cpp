/*
 * Turns a message into mail text and sends it over SMTP with libcurl, one worker thread per
 * message. Send checks the account and both addresses first and answers a bad one with a future
 * that is already ready. Otherwise it composes the text on the calling thread and hands it to a
 * worker, which runs the blocking transfer and fulfils the promise with an empty text or a reason.
 * Finished workers are joined at the next Send, the rest in the destructor. The job list has no
 * lock here, so calls to Send must not overlap.
 */
#include "platform/services/Mail/SmtpMailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

namespace services {

// Both addresses go into angle brackets in the headers and the envelope, so the characters that
// delimit or list addresses are refused. Reading the bytes as unsigned makes those of 0x80 and
// above fail the range check instead of turning negative.
bool IsValidMailAddress(const std::string& address) {
    const auto at = address.find('@');
    // There must be text on both sides of the @: "@b" and "a@" both fail.
    if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    for (unsigned char c : address) {
        if (c <= ' ' || c >= 0x7f || c == '<' || c == '>' || c == '(' || c == ')' || c == ',' ||
            c == ';' || c == ':' || c == '"' || c == '\\' || c == '[' || c == ']')
            return false;
    }
    return true;
}

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// One byte as "=" and two upper-case hex digits: "=" itself (0x3D) becomes "=3D".
std::string HexByte(unsigned char c) { return {'=', kHex[c >> 4], kHex[c & 15]}; }

// Quoted-printable (RFC 2045): hard line breaks as CRLF, lines of at most 76 characters.
std::string QuotedPrintable(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    size_t column = 0;
    auto put = [&](std::string_view piece) {
        // A piece goes in whole, so an escape is never split. At column 74 "=3D" would reach 77,
        // so a soft break comes first; stopping at 75 leaves room for that break's "=" within the
        // 76 characters.
        if (column + piece.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    };
    // The end of the text counts as a break too, so a trailing space is written as "=20".
    auto breakFollows = [&](size_t i) {
        return i + 1 == text.size() || text[i + 1] == '\n' ||
               (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n');
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The CR of a CRLF is skipped because the LF after it writes both characters. A lone CR
        // falls through to the last branch and becomes "=0D".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            out += "\r\n";
            column = 0;
        } else if (c == ' ' || c == '\t') {
            // Whitespace before a line break would be stripped in transit.
            if (breakFollows(i)) put(HexByte(c));
            else put(std::string_view(&text[i], 1));
        } else if (c >= 33 && c <= 126 && c != '=') {
            put(std::string_view(&text[i], 1));
        } else {
            put(HexByte(c));
        }
    }
    return out;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// The Subject: value: as it stands when short printable ASCII, otherwise RFC 2047 encoded
// words ("Q" encoding, whole UTF-8 sequences per word) folded over several lines.
std::string SubjectHeader(const std::string& subject) {
    bool plain = subject.size() <= 76;
    for (unsigned char c : subject) plain = plain && c >= ' ' && c < 0x7f;
    if (plain) return subject;

    // Words of at most 75 characters; the first shares its line with "Subject: ".
    constexpr size_t kMaxWord = 75 - 12;  // "=?UTF-8?Q?" + "?="
    // The first word has 54 characters for its text, the later ones 63, since "Subject: " takes
    // nine.
    constexpr size_t kFirstWord = kMaxWord - 9;
    std::string out, word;
    auto flush = [&] {
        if (word.empty()) return;
        // A folded line must begin with a space, or it would be read as a new header.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?Q?" + word + "?=";
        word.clear();
    };
    for (size_t i = 0; i < subject.size();) {
        size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(subject[i]);
        // Gathers a lead byte with its continuation bytes, four bytes at most, so that no
        // character is cut between two words. "é" is C3 A9 and stays together as "=C3=A9". A
        // malformed sequence ends at the first byte that is not a continuation.
        if (lead >= 0xC0) {
            while (i + len < subject.size() && (static_cast<unsigned char>(subject[i + len]) & 0xC0) == 0x80 &&
                   len < 4)
                ++len;
        }
        std::string encoded;
        for (size_t k = i; k < i + len; ++k) {
            const unsigned char c = static_cast<unsigned char>(subject[k]);
            if (c == ' ') encoded += '_';
            else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                     std::strchr("!*+-/", c) != nullptr)
                encoded += static_cast<char>(c);
            else encoded += HexByte(c);
        }
        // Out is empty until the first flush, which is how the shorter limit applies to the first
        // word only.
        if (word.size() + encoded.size() > (out.empty() ? kFirstWord : kMaxWord)) flush();
        word += encoded;
        i += len;
    }
    flush();
    return out;
}

// The names come from fixed English tables because mail dates need them whatever the locale, and
// the time is UTC to match the "+0000".
std::string DateHeaderNow() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %d %02d:%02d:%02d +0000", kDays[utc.tm_wday % 7],
                  utc.tm_mday, kMonths[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return buffer;
}

// The host is pasted into the URL, so characters such as "/", "@" and "?" that would change its
// meaning are refused. The colon is let through for IPv6 addresses.
bool IsValidHost(const std::string& host) {
    if (host.empty()) return false;
    for (unsigned char c : host) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '.' || c == '-' || c == ':' || c == '_';
        if (!ok) return false;
    }
    return true;
}

struct Upload {
    const std::string* data;
    size_t position = 0;
};

// curl calls this repeatedly for the next piece of the message. Once position reaches the end it
// returns 0, which tells curl that the upload is complete.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const size_t left = upload->data->size() - upload->position;
    const size_t n = std::min(left, size * count);
    std::memcpy(buffer, upload->data->data() + upload->position, n);
    upload->position += n;
    return n;
}

// Never lets the password through in a reason text, whatever a server echoes back.
std::string Scrubbed(std::string text, const std::string& password) {
    if (password.empty()) return text;
    for (size_t at; (at = text.find(password)) != std::string::npos;) text.replace(at, password.size(), "***");
    return text;
}

// Blocks until the mail is accepted or fails, so it belongs on a worker thread. Returns an empty
// text on success, otherwise the reason.
std::string Transfer(const std::string& sender, const std::string& receiver, const std::string& payload,
                     const SmtpAccount& account) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return "could not start a mail transfer";
    char error[CURL_ERROR_SIZE] = {};
    const bool ipv6 = account.server.find(':') != std::string::npos;
    const std::string url = "smtp://" + (ipv6 ? "[" + account.server + "]" : account.server) + ":" +
                            std::to_string(account.port);
    const std::string from = "<" + sender + ">";
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + receiver + ">").c_str());
    // curl keeps only pointers to this, to the error buffer and to the recipient list, so all
    // three must outlive the transfer.
    Upload upload{&payload};

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // Demands encryption: if the server offers no TLS, the transfer fails before the login is
    // sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, account.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Keeps curl from using signals for its timeouts, which would not be safe with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A timeout of zero or less becomes 30 seconds. Connecting gets at most 10 of them: a timeout
    // of 5 gives 5 for both limits, 30 gives 10 and 30.
    const long timeout = account.timeoutSeconds > 0 ? account.timeoutSeconds : 30;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(timeout, 10L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout);

    const CURLcode code = curl_easy_perform(curl);
    std::string reason;
    // The error buffer holds the more precise text but may stay empty, in which case curl's
    // general text for the code is used.
    if (code != CURLE_OK) reason = error[0] != '\0' ? std::string(error) : curl_easy_strerror(code);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return Scrubbed(std::move(reason), account.password);
}

std::future<std::string> Ready(std::string result) {
    std::promise<std::string> promise;
    promise.set_value(std::move(result));
    return promise.get_future();
}

}  // namespace

// Builds the headers, a blank line and the encoded body. Line breaks leave the subject before it
// is encoded, since one left in would start a new header; the folds SubjectHeader adds must
// survive.
std::string SmtpMailer::Compose(const MailMessage& message, const std::string& dateHeader) {
    std::string out;
    out += "Date: " + dateHeader + "\r\n";
    out += "From: <" + message.sender + ">\r\n";
    out += "To: <" + message.receiver + ">\r\n";
    out += "Subject: " + SubjectHeader(WithoutLineBreaks(message.subject)) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += QuotedPrintable(message.body);
    // The message must end with a line break; a soft one adds nothing to the body.
    if (!message.body.empty() && message.body.back() != '\n') out += "=\r\n";
    return out;
}

// A local static is initialised once, even if several mailers are constructed at the same time.
SmtpMailer::SmtpMailer() {
    // Once per process, before any worker thread can use curl.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)init;
}

// Destroying a thread that was not joined would end the program, so this waits for running
// transfers, possibly for their whole timeout.
SmtpMailer::~SmtpMailer() {
    for (auto& job : jobs_) job.thread.join();
}

void SmtpMailer::JoinFinished() {
    for (size_t i = 0; i < jobs_.size();) {
        if (jobs_[i].finished->load()) {
            jobs_[i].thread.join();
            // The next job moves into slot i, so the index stays where it is.
            jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

std::future<std::string> SmtpMailer::Send(const MailMessage& message, const SmtpAccount& account) {
    JoinFinished();
    if (account.server.empty()) return Ready("no mail server is set");
    if (!IsValidHost(account.server) || account.port <= 0 || account.port > 65535)
        return Ready("the mail server setting is not a host name and port");
    if (!IsValidMailAddress(message.sender)) return Ready("the sender address is not valid");
    if (!IsValidMailAddress(message.receiver)) return Ready("the receiver address is not valid");

    std::promise<std::string> promise;
    std::future<std::string> future = promise.get_future();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::string payload = Compose(message, DateHeaderNow());
    // The worker owns copies of everything it uses, as the caller's message and account may be
    // gone before it runs.
    std::thread worker([promise = std::move(promise), finished, payload = std::move(payload),
                        sender = message.sender, receiver = message.receiver, account]() mutable {
        promise.set_value(Transfer(sender, receiver, payload, account));
        // Set last, so JoinFinished joins only threads with nothing left to do and hardly waits.
        // The future can be ready slightly before this flag is.
        finished->store(true);
    });
    jobs_.push_back({std::move(worker), std::move(finished)});
    return future;
}

}  // namespace services
