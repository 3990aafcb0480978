#pragma once

#include <filesystem>

#include "engine/system/web_client.h"

namespace platform {

/// Fetches over http and https only, and verifies certificates. It costs nothing until the first query.
class CurlClient final : public engine::WebClient {
public:
    /// `authorityFile` holds certificates to trust in place of the system's bundle.
    explicit CurlClient(std::filesystem::path authorityFile = {}) : m_AuthorityFile(std::move(authorityFile)) {}

    std::unique_ptr<engine::WebTransfer> Start(const engine::WebQuery& query) override;

private:
    std::filesystem::path m_AuthorityFile;
};

}  // namespace platform
