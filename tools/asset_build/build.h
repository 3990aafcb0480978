#pragma once

#include <string>
#include <vector>

#include "asset_build/files.h"

namespace asset_build {

struct Folders {
    fs::path Source;
    fs::path Out;
    fs::path Cache;
};

struct Report {
    int Rendered = 0;                 ///< How many results the cache did not have.
    std::vector<std::string> Errors;  ///< Each starts with the source it is about.
};

/// Brings the output folder up to date with the sources. Throws if the folders themselves are unusable.
Report Build(const Folders& folders);

}  // namespace asset_build
