#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvex::testing {

// A certificate authority and a server certificate for IP 127.0.0.1 signed
// by it, made fresh with OpenSSL's X509 calls, as PEM texts.
struct TestCertificates {
    std::string caPem;
    std::string certPem;
    std::string keyPem;
    static TestCertificates Make(const std::string& caName = "Orvex Test CA");
};

// The game server's five endpoints over HTTPS on 127.0.0.1 and a free port:
// the login exchange (it derives the session key from the secret, its key and
// the player id), the encrypted upload (decrypted and kept), the two challenge
// lists and the board queries. It records every request. Each path can be
// scripted: status, body, holding the reply until released, a dropped
// connection, a reply of a given size.
class TestGameServer {
public:
    struct Reply {
        int status = 200;
        std::string body;  // replaces the endpoint's own body when set
        bool replaceBody = false;
        bool hold = false;     // wait until Release (or the server stops)
        bool drop = false;     // close the connection without an answer
        std::size_t size = 0;  // a body of this many bytes
        std::string location;  // sent as the Location header (redirects)
        static Reply Status(int status)
        {
            Reply r;
            r.status = status;
            return r;
        }
        static Reply Redirect(int status, std::string location)
        {
            Reply r = Status(status);
            r.location = std::move(location);
            return r;
        }
        static Reply Body(int status, std::string body)
        {
            Reply r = Status(status);
            r.body = std::move(body);
            r.replaceBody = true;
            return r;
        }
    };
    struct Request {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers;  // names lower-cased
        std::string body;
        std::vector<std::pair<std::string, std::string>> form;  // in the order sent
        std::string plain;                                      // an upload's decrypted record
        std::size_t HeaderCount(const std::string& lowerName) const { return headers.count(lowerName); }
        std::string Header(const std::string& lowerName) const
        {
            auto it = headers.find(lowerName);
            return it == headers.end() ? "" : it->second;
        }
        std::string Field(const std::string& name) const
        {
            for (const auto& [n, v] : form)
                if (n == name) return v;
            return "";
        }
    };

    // The certificate files go into `folder`.
    TestGameServer(std::filesystem::path folder, std::string secret,
                   TestCertificates certificates = TestCertificates::Make());
    ~TestGameServer();

    void Start();
    int port() const { return m_port; }
    std::string Base() const { return "https://127.0.0.1:" + std::to_string(m_port); }
    std::string CaFile() const { return (m_folder / "ca.pem").string(); }

    // The exchange reply's values and the lists' bodies.
    std::string key = "k3y";
    std::string cookie = "sess-cookie";
    int multiplayerBanned = 0;
    std::string challengesJson = R"({"Challenges":[]})";
    std::string finishedJson = R"({"Challenges":[]})";
    // The answer to every board query.
    std::string boardJson = R"({"Leaderboard":{"LeaderboardInfo":null,"Scores":[]}})";

    // The next `times` answers of the path (as the client asks it, without
    // "/api") follow the reply; times < 0: every one. A held reply waits for
    // the next Release.
    void Script(const std::string& path, Reply reply, int times = -1);
    void Release();
    std::vector<Request> Requests() const;
    std::vector<Request> RequestsTo(const std::string& path) const;
    // Called on the server's thread for each upload it decrypted.
    std::function<void(const std::string& plain)> onUpload;

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    bool Scripted(const std::string& path, Reply& reply);

    std::filesystem::path m_folder;
    std::string m_secret;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
    std::map<std::string, std::pair<Reply, int>> m_scripts;
    std::vector<Request> m_requests;
    std::string m_sessionKey;
};

}  // namespace orvex::testing
