#pragma once

#include "asset_build/cache.h"
#include "asset_build/jobs.h"
#include "asset_build/output.h"

namespace asset_build {

/// Renders effects, tunes and speech to Ogg Vorbis, and writes sound/index.txt. Faults are left in `jobs`.
void BuildSound(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output);

}  // namespace asset_build
