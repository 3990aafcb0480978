#pragma once

#include "asset_build/cache.h"
#include "asset_build/jobs.h"
#include "asset_build/output.h"

namespace asset_build {

/// Turns each sub-folder of SVG sheets into atlas pages, and writes art/index.txt. Faults are left in `jobs`.
void BuildArt(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output);

}  // namespace asset_build
