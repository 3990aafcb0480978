#pragma once

#include <vector>

#include "engine/system/host.h"

namespace support {

/// Put one in `Settings.Platform.System` to see what the game asks of the operating system.
struct RecordingHost : engine::Host {
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void SetClipboard(const std::string& text) override { CopiedTexts.push_back(text); }

    std::vector<std::string> OpenedUrls;
    std::vector<std::string> CopiedTexts;
};

}  // namespace support
