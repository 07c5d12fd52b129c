#pragma once
// A real SMTP server on loopback for mail tests: tests/services/smtp_server.py (aiosmtpd with
// STARTTLS required before the login, and a certificate made for the run). Start() launches it
// once per suite; Received() reads the messages it took, as JSON objects (mail_from, rcpt_tos,
// login, tls, subject, body, headers).
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class LoopbackSmtpServer {
public:
    static constexpr const char* kUser = "sender@example.test";
    static constexpr const char* kPassword = "qwertyuiopasdfgh";

    // Empty on success, else why the server could not start.
    std::string Start() {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/kt-smtp-XXXXXX";
        if (!mkdtemp(pattern)) return "no temp folder";
        dir_ = pattern;
        if (!MakeCertificate("server")) return "openssl could not make a test certificate";
        const fs::path script = fs::path(KT_SOURCE_DIR) / "tests/services/smtp_server.py";
        const fs::path ready = dir_ / "ready";
        std::vector<std::string> args = {"/usr/bin/python3", script.string(), "--cert", (dir_ / "server.pem").string(),
                                         "--key", (dir_ / "server.key").string(), "--out", (dir_ / "mail.jsonl").string(),
                                         "--ready", ready.string(), "--user", kUser, "--password", kPassword};
        const std::string serverLog = (dir_ / "server.log").string();
        pid_ = fork();
        if (pid_ < 0) return "fork failed";
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            if (!freopen(serverLog.c_str(), "w", stdout) || !freopen(serverLog.c_str(), "a", stderr)) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(ready)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return "the test SMTP server did not start (needs python3-aiosmtpd): " + ReadAll(serverLog);
            }
            if (std::chrono::steady_clock::now() > deadline) return "the test SMTP server did not get ready in 20 s";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        port_ = std::stoi(ReadAll(ready));
        return {};
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    // A self-signed certificate for localhost made for the run, <name>.pem and <name>.key in the
    // server's folder (the server's own is "server"; tests make strangers it does not trust).
    bool MakeCertificate(const std::string& name) const {
        const std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                " -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
                                " -keyout " + (dir_ / (name + ".key")).string() + " -out " +
                                (dir_ / (name + ".pem")).string() + " >/dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    std::string certificateFile(const std::string& name) const { return (dir_ / (name + ".pem")).string(); }
    // What the server printed (its log must never hold a password).
    std::string serverOutput() const { return ReadAll(dir_ / "server.log"); }

    int port() const { return port_; }
    std::string caFile() const { return (dir_ / "server.pem").string(); }
    void ClearReceived() { std::filesystem::remove(dir_ / "mail.jsonl"); }
    std::vector<nlohmann::json> Received() const {
        std::vector<nlohmann::json> mails;
        std::ifstream in(dir_ / "mail.jsonl");
        for (std::string line; std::getline(in, line);) mails.push_back(nlohmann::json::parse(line));
        return mails;
    }

private:
    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
