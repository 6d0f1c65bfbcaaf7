#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Orbek {

/// A real web server on a free port of this machine, for as long as the object lives.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    /// `route` sets up the handlers, which run on the server's own threads.
    explicit LoopbackServer(const Routes& route) : LoopbackServer(std::make_unique<httplib::Server>(), "http", route) {}
    /// The same over https, with a certificate that no authority has signed.
    static LoopbackServer SelfSigned(const Routes& route) { return {SelfSignedServer(), "https", route}; }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        server->stop();
        thread.join();
    }

    int Port() const { return port; }
    std::string Url(const std::string& path = "") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    LoopbackServer(std::unique_ptr<httplib::Server> made, std::string madeFor, const Routes& route)
        : server(std::move(made)), scheme(std::move(madeFor)) {
        server->set_keep_alive_max_count(1);
        route(*server);
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running())
            std::this_thread::yield();
    }

    /// A fresh key, and a certificate for this machine's address that the key signs itself.
    static std::unique_ptr<httplib::Server> SelfSignedServer() {
        const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The server takes references of its own.
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;
};

/// Calls `tick` until `done`, leaving real time for the network in between. False when `seconds` were not enough.
inline bool TickUntil(const std::function<void()>& tick, const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        tick();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Orbek
