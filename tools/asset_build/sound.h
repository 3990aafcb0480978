#pragma once

#include "asset_build/cache.h"
#include "asset_build/jobs.h"
#include "asset_build/output.h"

namespace asset_build {

/// A clip's integrated loudness and true peak, by an EBU R128 meter.
struct Loudness {
    double Lufs = 0;
    double PeakDb = 0;
};

/// Measures a sound file, running the meter in `folder`. `looped` measures it as if it played over and over, which is
/// how effects are heard.
Loudness MeasureLoudness(const fs::path& folder, const fs::path& file, bool looped);

/// Renders effects, tunes and speech to Ogg Vorbis, and writes sound/index.txt. Faults are left in `jobs`.
void BuildSound(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output);

}  // namespace asset_build
