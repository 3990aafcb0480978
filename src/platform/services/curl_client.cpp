#include "platform/services/curl_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace platform {
namespace {

using engine::WebQuery;
using engine::WebReply;

template <auto Free>
struct FreeWith {
    void operator()(auto* owned) const { Free(owned); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

struct Body {
    std::size_t MaxBytes;
    std::string Bytes;

    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& body = *static_cast<Body*>(self);
        if (count > body.MaxBytes - body.Bytes.size()) {
            return 0;
        }
        body.Bytes.append(bytes, count);
        return count;
    }
};

void Configure(CURL* easy, const WebQuery& query, const std::filesystem::path& authorityFile) {
    curl_easy_setopt(easy, CURLOPT_URL, query.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    const bool isSecure = curl_strnequal(query.Url.c_str(), "https:", 6);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(query.TimeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up doesn't wait for a name lookup.
    if (!authorityFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorityFile.c_str());
    }
}

/// Like `curl_easy_perform`, but it can be stopped at any moment.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

WebReply Fetch(const WebQuery& query, const std::filesystem::path& authorityFile, const std::stop_token& stop) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Owned<curl_slist, curl_slist_free_all> headers;
    const Owned<CURL, curl_easy_cleanup> easy(initialised == CURLE_OK ? curl_easy_init() : nullptr);
    if (!easy) {
        return {.Error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    for (const auto& [name, value] : query.Headers) {
        headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
    }
    Body body{query.MaxBytes};
    Configure(easy.get(), query, authorityFile);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Body::Append);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK) {
        return {.Error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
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
        return m_IsReady.exchange(false) ? std::optional(std::move(m_Reply)) : std::nullopt;
    }

private:
    WebReply m_Reply;
    std::atomic<bool> m_IsReady = false;
    std::jthread m_Worker;
};

}  // namespace

std::unique_ptr<engine::WebTransfer> CurlClient::Start(const WebQuery& query) {
    return std::make_unique<Transfer>(query, m_AuthorityFile);
}

}  // namespace platform
