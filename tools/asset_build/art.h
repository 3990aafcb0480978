#pragma once

#include "asset_build/cache.h"
#include "asset_build/jobs.h"
#include "asset_build/output.h"

namespace asset_build {

/// Turns each picture of the SVG sheets in the sub-folders into art/<group>/<id>.qoi, trimmed and premultiplied.
/// Faults are left in `jobs`.
///
/// A line of art/index.txt gives a picture's name, the size of its frame, the size of its file in pixels, where those
/// pixels lie in the frame (left, top, width, height) and its nine-slice insets.
void BuildArt(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output);

}  // namespace asset_build
