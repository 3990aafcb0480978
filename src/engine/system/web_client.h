#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A GET over http or https.
struct WebQuery {
    std::string Url;
    std::map<std::string, std::string> Headers;
    float TimeoutSeconds = 30;
    std::size_t MaxBytes = 8 << 20;  ///< A longer body is an error.
};

struct WebReply {
    int Status = 0;
    std::string Body;
    std::string Error;  ///< Why no whole answer came; empty if one did.
};

/// A query under way. Destroying it gives it up.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    /// The reply, once, when it has come.
    virtual std::optional<WebReply> Poll() = 0;
};

/// The platform's way to the web. Neither it nor its transfers ever wait for the network.
class WebClient {
public:
    virtual ~WebClient() = default;

    virtual std::unique_ptr<WebTransfer> Start(const WebQuery& query) = 0;
};

}  // namespace engine
