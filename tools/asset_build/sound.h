#pragma once

#include <string>
#include <vector>

#include "asset_build/cache.h"
#include "asset_build/jobs.h"
#include "asset_build/output.h"
#include "asset_build/sound_sources.h"

namespace asset_build {

/// A clip's integrated loudness and true peak, by an EBU R128 meter.
struct Loudness {
    double Lufs = 0;
    double PeakDb = 0;
};

/// Everything but its source that shapes a built clip. All of it goes into the clip's cache key, so that a change to
/// any of it renders the clips again.
struct Mastering {
    /// Loudness targets in LUFS. A line stands 9 LU over the music: clear over any tune, without lowering it.
    double VoiceLufs = -18;
    double MusicLufs = -27;
    double EffectLufs = -20;
    double SoftEffectLufs = -26;  ///< What repeats under a rubbing finger.
    double ToleranceLu = 0.25;    ///< The meter reads to a tenth.
    /// No clip's true peak, measured after encoding, goes over this.
    double CeilingDbtp = -1;
    /// Encoding lifts the peaks a little, so the limiter starts this far under the ceiling.
    double EncoderHeadroomDb = 1;
    int MostEncodings = 4;

    /// Vorbis qualities, from -1 to 10.
    int EffectQuality = 3;
    int TuneQuality = 3;
    int VoiceQuality = 2;

    /// sox effects.
    std::string TrimHead = "silence 1 0.002 0.15% fade t 0.002";
    std::string TrimTail = "reverse silence 1 0.002 0.15% fade t 0.01 reverse";
    std::string Premix = "gain -6";
    std::string Normalize = "norm -3";
    /// An ffmpeg filter; the build adds the limit.
    std::string Limiter = "alimiter=level=false:latency=true";
    std::string SynthesizerOptions = "-niq -g 0.5 -r 44100 -O float -o synth.dynamic-sample-loading=1";

    /// What the programs that render, measure and encode say of their versions, and a digest of the soundfont.
    std::string Tools;
};

/// The mastering that ships, with the versions of the programs on this machine.
Mastering ShippedMastering();

/// The key of a built clip in the cache.
std::string KeyOf(const Clip& clip, const Mastering& mastering);

enum class ClipKind { Voice, Tune, Effect, SoftEffect };

struct BuiltClip {
    std::string Name;
    std::string Origin;
    ClipKind Kind;
    Loudness Level;
};

/// The clips whose level lies outside the window in which each kind is heard: a line within 2 LU of its target and 8
/// LU over the loudest tune, an effect within 2 LU of its target and a soft one under those, and no true peak over the
/// ceiling. Each fault starts with the clip's origin and names the clip.
std::vector<std::string> LevelFaults(const std::vector<BuiltClip>& clips, const Mastering& mastering);

/// Measures a sound file, running the meter in `folder`. `looped` measures it as if it played over and over, which is
/// how effects are heard.
Loudness MeasureLoudness(const fs::path& folder, const fs::path& file, bool looped);

/// Renders effects, tunes and speech to Ogg Vorbis, and writes sound/index.txt and the level of each clip in
/// sound/loudness.txt. Faults are left in `jobs`.
void BuildSound(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output);

}  // namespace asset_build
