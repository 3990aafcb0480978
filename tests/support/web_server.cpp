/*
 * Runs an HTTP and an HTTPS server on the loopback address, and gives out a client that sends each
 * query to them, whatever host it names. A query passes through a real curl client to
 * `State::Answer` on a server thread, which looks the page up by its path. The pages and the last
 * request are shared between threads, so they are touched only under the state's lock.
 */
#include "support/web_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include "platform/services/curl_client.h"
#include "support/engine_test.h"

namespace support {
namespace {

using namespace engine;

constexpr const char* Address = "127.0.0.1";

/// Signed by itself, for the loopback address.
struct Certificate {
    Certificate() {
        X509* x509 = Signed.get();
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1,
                                   0);
        // Issuer and subject are the same, so the certificate can itself serve as the authority
        // that the client checks against.
        X509_set_issuer_name(x509, name);
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, Key.get());
        // The signature covers all the fields above, so it has to come last.
        X509_sign(x509, Key.get(), EVP_sha256());

        BIO* file = BIO_new_file(File.c_str(), "w");
        PEM_write_bio_X509(file, x509);
        // Freeing it also flushes and closes the file, which a client reads later.
        BIO_free(file);
    }

    TempFolder Folder;
    // Built from `Folder`, so it must stay declared after it.
    std::filesystem::path File = Folder.Path() / "certificate.pem";
    std::shared_ptr<EVP_PKEY> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> Signed{X509_new(), X509_free};
};

/// Runs a server on a free port for as long as it lives.
class Listener {
public:
    Listener(httplib::Server& server, httplib::Server::Handler handler) : m_Server(server) {
        // With two threads, one hanging page still leaves the server able to answer another
        // request.
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        server.Get(".*", std::move(handler));
        // Binding before the thread starts makes the port known as soon as the constructor is
        // done.
        Port = server.bind_to_any_port(Address);
        if (Port < 0) {
            throw std::runtime_error("The test server found no port.");
        }
        m_Thread = std::jthread([&server] { server.listen_after_bind(); });
        // `stop` has no effect on a server that isn't running yet, so a listener destroyed early
        // could otherwise wait for its thread forever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Stopping ends the listening loop, after which the thread's own destructor can join it.
    ~Listener() { m_Server.stop(); }

    int Port;

private:
    httplib::Server& m_Server;
    std::jthread m_Thread;
};

class AwaitedTransfer final : public WebTransfer {
public:
    explicit AwaitedTransfer(std::unique_ptr<WebTransfer> transfer) : m_Transfer(std::move(transfer)) {}

    // Blocks until there is a reply, so a transfer is over at its first poll and the count of
    // engine frames doesn't depend on the network's speed.
    std::optional<WebReply> Poll() override {
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (auto reply = m_Transfer->Poll()) {
                return reply;
            }
        }
    }

private:
    std::unique_ptr<WebTransfer> m_Transfer;
};

class ReroutingClient final : public WebClient {
public:
    explicit ReroutingClient(WebServer& server) : m_Server(server), m_Client(server.CertificateFile()) {}

    std::unique_ptr<WebTransfer> Start(const WebQuery& query) override {
        // Keeps the query as the game put it, with the original URL.
        m_Server.Queries.push_back(query);
        WebQuery rerouted = query;
        // Cuts off the scheme and host, and leaves the path and query, such as "/a?b=1".
        const std::string path = std::regex_replace(query.Url, std::regex("^[a-z]+://[^/]*"), "");
        rerouted.Url = query.Url.starts_with("https:") ? m_Server.HttpsUrl(path) : m_Server.HttpUrl(path);
        return std::make_unique<AwaitedTransfer>(m_Client.Start(rerouted));
    }

private:
    WebServer& m_Server;
    platform::CurlClient m_Client;
};

}  // namespace

struct WebServer::State {
    // Runs before the members are destroyed. It wakes the handlers of hanging pages, for which the
    // listeners' threads would otherwise wait without end.
    ~State() {
        IsClosing = true;
        IsClosing.notify_all();
    }

    Page Find(const httplib::Request& request) {
        const std::lock_guard lock(Lock);
        LastRequest.headers = request.headers;
        // Gives a copy, so the lock is free again before `Answer` hangs or replies. An unknown
        // path gets a 404.
        return Pages.contains(request.path) ? Pages[request.path] : Page{.Status = 404};
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Page page = Find(request);
        if (page.Hangs) {
            // Returns at once if closing has already begun.
            IsClosing.wait(false);
        }
        response.status = page.Status;
        response.set_content(page.Body, "text/plain");
        if (!page.Location.empty()) {
            response.set_header("Location", page.Location);
        }
    }

    std::mutex Lock;
    std::map<std::string, Page> Pages;
    httplib::Request LastRequest;
    std::atomic<bool> IsClosing = false;
    Certificate Identity;
    httplib::Server Plain;
    httplib::SSLServer Secure{Identity.Signed.get(), Identity.Key.get()};
    // The listeners come last: their threads may use everything above from the start, and they are
    // stopped before any of it goes.
    Listener Http{Plain, std::bind_front(&State::Answer, this)};
    Listener Https{Secure, std::bind_front(&State::Answer, this)};
};

WebServer::WebServer() : m_State(std::make_unique<State>()) {}

// Defined here, where `State` is complete, as its `unique_ptr` needs.
WebServer::~WebServer() = default;

void WebServer::Serve(const std::string& path, Page page) {
    // Pages can be added or replaced while the servers run.
    const std::lock_guard lock(m_State->Lock);
    m_State->Pages[path] = std::move(page);
}

std::shared_ptr<WebClient> WebServer::Client() {
    // The client keeps a reference to this server and must not be used after it is gone.
    return std::make_shared<ReroutingClient>(*this);
}

std::string WebServer::HttpUrl(const std::string& path) const {
    return std::string("http://") + Address + ":" + std::to_string(m_State->Http.Port) + path;
}

std::string WebServer::HttpsUrl(const std::string& path) const {
    return std::string("https://") + Address + ":" + std::to_string(m_State->Https.Port) + path;
}

std::filesystem::path WebServer::CertificateFile() const {
    return m_State->Identity.File;
}

std::string WebServer::LastHeader(const std::string& name) const {
    const std::lock_guard lock(m_State->Lock);
    return m_State->LastRequest.get_header_value(name);
}

}  // namespace support
