#include "online/support/TestGameServer.h"

#include "engine/web/UrlEscape.h"
#include "online/server/GameServerProtocol.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace orvex::testing {

namespace {

struct Freer {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509* x) const { X509_free(x); }
    void operator()(BIO* b) const { BIO_free(b); }
};

std::unique_ptr<EVP_PKEY, Freer> NewKey()
{
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!key) throw std::runtime_error("no test key");
    return std::unique_ptr<EVP_PKEY, Freer>(key);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad test certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

std::unique_ptr<X509, Freer> NewCert(EVP_PKEY* key, const std::string& commonName, long serial)
{
    std::unique_ptr<X509, Freer> cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

template <class Write>
std::string Pem(Write write)
{
    std::unique_ptr<BIO, Freer> bio(BIO_new(BIO_s_mem()));
    write(bio.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t pos = 0;
    while (pos <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', pos);
        if (end == std::string::npos) end = body.size();
        const std::string part = body.substr(pos, end - pos);
        const std::size_t eq = part.find('=');
        fields.emplace_back(engine::url::Unescape(part.substr(0, eq), true),
                            eq == std::string::npos ? "" : engine::url::Unescape(part.substr(eq + 1), true));
        pos = end + 1;
    }
    return fields;
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

TestCertificates TestCertificates::Make(const std::string& caName)
{
    auto caKey = NewKey();
    auto ca = NewCert(caKey.get(), caName, 1);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    X509_sign(ca.get(), caKey.get(), EVP_sha256());

    auto key = NewKey();
    auto cert = NewCert(key.get(), "127.0.0.1", 2);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca.get()));
    AddExtension(cert.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(cert.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    X509_sign(cert.get(), caKey.get(), EVP_sha256());

    TestCertificates out;
    out.caPem = Pem([&](BIO* b) { PEM_write_bio_X509(b, ca.get()); });
    out.certPem = Pem([&](BIO* b) { PEM_write_bio_X509(b, cert.get()); });
    out.keyPem = Pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    return out;
}

TestGameServer::TestGameServer(std::filesystem::path folder, std::string secret, TestCertificates certificates)
    : m_folder(std::move(folder)),
      m_secret(std::move(secret))
{
    std::filesystem::create_directories(m_folder);
    WriteText(m_folder / "ca.pem", certificates.caPem);
    WriteText(m_folder / "server.pem", certificates.certPem);
    WriteText(m_folder / "server.key", certificates.keyPem);
    m_server =
        std::make_unique<httplib::SSLServer>((m_folder / "server.pem").c_str(), (m_folder / "server.key").c_str());
    if (!m_server->is_valid()) throw std::runtime_error("the test server's certificate did not load");
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    m_server->Get(R"(/api/.*)", handler);
    m_server->Post(R"(/api/.*)", handler);
}

TestGameServer::~TestGameServer()
{
    Release();
    // stop() only ends a loop that already runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_thread.joinable() && !m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

void TestGameServer::Start()
{
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

void TestGameServer::Script(const std::string& path, Reply reply, int times)
{
    std::lock_guard lock(m_mutex);
    if (reply.hold) m_released = false;  // held until the next Release
    m_scripts[path] = {std::move(reply), times};
}

void TestGameServer::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_cv.notify_all();
}

std::vector<TestGameServer::Request> TestGameServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<TestGameServer::Request> TestGameServer::RequestsTo(const std::string& path) const
{
    std::vector<Request> out;
    for (auto& r : Requests())
        if (r.path == path) out.push_back(r);
    return out;
}

bool TestGameServer::Scripted(const std::string& path, Reply& reply)
{
    auto it = m_scripts.find(path);
    if (it == m_scripts.end() || it->second.second == 0) return false;
    reply = it->second.first;
    if (it->second.second > 0) --it->second.second;
    return true;
}

void TestGameServer::Handle(const httplib::Request& req, httplib::Response& res)
{
    Request record;
    record.method = req.method;
    record.path = req.path.substr(4);  // without "/api"
    for (const auto& [name, value] : req.headers) record.headers.emplace(Lower(name), value);
    record.body = req.body;
    if (req.method == "POST") record.form = ParseForm(req.body);
    if (req.method == "GET" && req.has_param("hmd")) record.path += "?hmd=" + req.get_param_value("hmd");

    Reply reply;
    std::string body;
    bool scripted = false;
    {
        std::lock_guard lock(m_mutex);
        scripted = Scripted(req.path.substr(4), reply);
        if (record.path == GameServerProtocol::EXCHANGE_PATH) {
            m_sessionKey = GameServerProtocol::SessionKey(m_secret, key, record.Field("playerId"));
            body = nlohmann::ordered_json{{"key", key}, {"cookie", cookie}, {"multiplayerBanned", multiplayerBanned}}
                       .dump();
        } else if (record.path == GameServerProtocol::UPLOAD_PATH && req.method == "POST") {
            record.plain = GameServerProtocol::Decrypt(record.Field("data"), m_sessionKey).value_or("");
            body = "ok";
        } else if (record.path == GameServerProtocol::CHALLENGES_PATH) {
            body = challengesJson;
        } else if (record.path == GameServerProtocol::FINISHED_CHALLENGES_PATH) {
            body = finishedJson;
        } else {
            body = boardJson;
        }
        m_requests.push_back(record);
    }
    if (!record.plain.empty() && onUpload) onUpload(record.plain);
    if (scripted && reply.hold) {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::seconds(30), [&] { return m_released; });
    }
    if (scripted && reply.drop) {
        // A provider that gives up closes the connection before any answer.
        res.set_content_provider(16, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (scripted) {
        res.status = reply.status;
        if (!reply.location.empty()) res.set_header("Location", reply.location);
        if (reply.replaceBody) body = reply.body;
        if (reply.size > 0) body = std::string(reply.size, 'x');
    }
    res.set_content(body, "application/json");
}

}  // namespace orvex::testing
