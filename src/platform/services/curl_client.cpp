/*
 * Runs each web query on a thread of its own, with a libcurl that is loaded at run time. Start
 * makes a Transfer, whose worker calls Fetch to set up a handle; Perform drives that handle until
 * it is done or a stop is requested. The reply passes to the polling thread through an atomic
 * flag. Destroying a transfer requests the stop and waits for the worker to end.
 */
#include "platform/services/curl_client.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace platform {
namespace {

using engine::WebQuery;
using engine::WebReply;

/// libcurl and the libraries behind it cost every launch time and megabytes, and most runs never go online. So it is
/// loaded for the first request, and for good.
struct Library {
    void* Handle = dlopen("libcurl.so.4", RTLD_LAZY);

// The type comes from curl's header and the address from the loaded library, so nothing links
// against libcurl. Handle has to come first, since members are initialised in order.
#define YORLA_CURL(name) decltype(&curl_##name) name = reinterpret_cast<decltype(name)>(dlsym(Handle, "curl_" #name))
    YORLA_CURL(easy_cleanup);
    YORLA_CURL(easy_getinfo);
    YORLA_CURL(easy_init);
    YORLA_CURL(easy_setopt);
    YORLA_CURL(easy_strerror);
    YORLA_CURL(global_init);
    YORLA_CURL(multi_add_handle);
    YORLA_CURL(multi_cleanup);
    YORLA_CURL(multi_info_read);
    YORLA_CURL(multi_init);
    YORLA_CURL(multi_perform);
    YORLA_CURL(multi_poll);
    YORLA_CURL(multi_remove_handle);
    YORLA_CURL(multi_wakeup);
    YORLA_CURL(slist_append);
    YORLA_CURL(slist_free_all);
    YORLA_CURL(strnequal);
#undef YORLA_CURL
};

const Library& Curl() {
    static const Library library;
    return library;
}

// Names a member of Library, not a function, as the function's address is known only once the
// library is loaded.
template <auto Free>
struct FreeWith {
    void operator()(auto* owned) const { (Curl().*Free)(owned); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

struct Body {
    std::size_t MaxBytes;
    std::string Bytes;

    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& body = *static_cast<Body*>(self);
        // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR. The size held
        // never passes MaxBytes, so the subtraction can't wrap: with 8 of 10 bytes held, 2 more
        // fit and 3 are refused.
        if (count > body.MaxBytes - body.Bytes.size()) {
            return 0;
        }
        body.Bytes.append(bytes, count);
        return count;
    }
};

void Configure(CURL* easy, const WebQuery& query, const std::filesystem::path& authorityFile) {
    Curl().easy_setopt(easy, CURLOPT_URL, query.Url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    const bool isSecure = Curl().strnequal(query.Url.c_str(), "https:", 6);
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // To libcurl a timeout of 0 means none, so 0.0004 seconds becomes 1 ms instead of 0.
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(query.TimeoutSeconds * 1000)));
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up doesn't wait for a name lookup.
    if (!authorityFile.empty()) {
        Curl().easy_setopt(easy, CURLOPT_CAINFO, authorityFile.c_str());
    }
}

/// Like `curl_easy_perform`, but it can be stopped at any moment.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Owned<CURLM, &Library::multi_cleanup> multi(Curl().multi_init());
    // Declared after `multi` and so destroyed before it: no wake-up reaches a handle already
    // cleaned up. One that comes between the loop's check and the poll still ends that poll at
    // once.
    const std::stop_callback wake(stop, [&] { Curl().multi_wakeup(multi.get()); });
    Curl().multi_add_handle(multi.get(), easy);
    int count = 0;
    while (Curl().multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        Curl().multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    // Without a message the transfer was stopped or the loop failed. The result is copied before
    // the handle is removed, which invalidates the message.
    const CURLMsg* done = Curl().multi_info_read(multi.get(), &count);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    Curl().multi_remove_handle(multi.get(), easy);
    return result;
}

WebReply Fetch(const WebQuery& query, const std::filesystem::path& authorityFile, const std::stop_token& stop) {
    if (!Curl().Handle) {
        return {.Error = "libcurl is not installed"};
    }
    static const CURLcode initialised = Curl().global_init(CURL_GLOBAL_DEFAULT);
    // Declared before `easy`, so that the list outlives the handle that uses it.
    Owned<curl_slist, &Library::slist_free_all> headers;
    const Owned<CURL, &Library::easy_cleanup> easy(initialised == CURLE_OK ? Curl().easy_init() : nullptr);
    if (!easy) {
        return {.Error = Curl().easy_strerror(CURLE_FAILED_INIT)};
    }
    for (const auto& [name, value] : query.Headers) {
        // The release keeps reset from freeing the old list, which the longer one still contains.
        headers.reset(Curl().slist_append(headers.release(), (name + ": " + value).c_str()));
    }
    Body body{query.MaxBytes};
    Configure(easy.get(), query, authorityFile);
    Curl().easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    Curl().easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Body::Append);
    Curl().easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK) {
        return {.Error = result == CURLE_WRITE_ERROR ? "The reply is too long" : Curl().easy_strerror(result)};
    }
    long status = 0;
    Curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(body.Bytes)};
}

/// On a thread of its own, since reading the trusted certificates alone can take longer than a frame.
class Transfer final : public engine::WebTransfer {
public:
    Transfer(const WebQuery& query, const std::filesystem::path& authorityFile)
        : m_Worker([this, query, authorityFile](const std::stop_token& stop) {
              m_Reply = Fetch(query, authorityFile, stop);
              m_IsReady = true;
          }) {}

    std::optional<WebReply> Poll() override {
        // The worker sets the flag after writing the reply, so a true flag means a whole one. The
        // exchange hands it out once; later polls give nothing.
        return m_IsReady.exchange(false) ? std::optional(std::move(m_Reply)) : std::nullopt;
    }

private:
    WebReply m_Reply;
    std::atomic<bool> m_IsReady = false;
    // Last, so that it starts once the members it writes to exist, and is stopped and joined
    // before they go.
    std::jthread m_Worker;
};

}  // namespace

std::unique_ptr<engine::WebTransfer> CurlClient::Start(const WebQuery& query) {
    return std::make_unique<Transfer>(query, m_AuthorityFile);
}

}  // namespace platform
