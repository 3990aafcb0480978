#pragma once

#include <filesystem>
#include <vector>

#include "engine/system/web_client.h"

namespace support {

/// A web server on this machine, over http and https, with a certificate made for it alone.
class WebServer {
public:
    struct Page {
        std::string Body;
        int Status = 200;
        std::string Location;  ///< Where a redirection leads.
        bool Hangs = false;    ///< It never answers.
    };

    WebServer();
    ~WebServer();

    /// `path` is without the query. Any other path is a 404.
    void Serve(const std::string& path, Page page);

    /// For `Platform::Web`: the real client, but every host is this server, and a reply is there in the next frame.
    /// The server must outlive its use.
    std::shared_ptr<engine::WebClient> Client();
    /// What such clients were asked for, with the addresses as the game gave them.
    std::vector<engine::WebQuery> Queries;

    std::string HttpUrl(const std::string& path) const;
    std::string HttpsUrl(const std::string& path) const;
    std::filesystem::path CertificateFile() const;
    /// A header of the latest request that arrived.
    std::string LastHeader(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace support
