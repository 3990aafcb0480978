#include "asset_build/sound.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <stdexcept>

#include "asset_build/process.h"
#include "asset_build/sound_sources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

// Every Render works in a scratch folder and leaves clip.ogg there.

namespace asset_build {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* TrimTail = "reverse silence 1 0.002 0.15% fade t 0.01 reverse";
constexpr const char* TrimHead = "silence 1 0.002 0.15% fade t 0.002";

/// Loudness targets in LUFS. A line stands 9 LU over the music: clear over any tune, without lowering it.
constexpr double VoiceLufs = -18;
constexpr double MusicLufs = -27;
constexpr double EffectLufs = -20;
constexpr double SoftEffectLufs = -26;  ///< What repeats under a rubbing finger.
constexpr double ToleranceLu = 0.25;    ///< The meter reads to a tenth.
/// No clip's true peak, measured after encoding, goes over this.
constexpr double CeilingDbtp = -1;
/// Encoding lifts the peaks a little, so the limiter starts this far under the ceiling.
constexpr double EncoderHeadroomDb = 1;
constexpr int MostEncodings = 4;
/// The meter's gating blocks last 400 ms, and it takes anything under -70 LUFS for silence. What is heard over and
/// over, and anything shorter than a block, is measured looped until it lasts some seconds.
constexpr double GatingBlockSeconds = 0.4;
constexpr double SilentLufs = -70;
constexpr double LoopedSeconds = 10;

/// -R makes sox's noise and dither the same on every run.
Command Sox() {
    return {"sox", "-R", "-V1"};
}

double Statistic(const std::string& report, std::string_view label) {
    const size_t at = report.find(label);
    const double value = at == std::string::npos ? NAN : std::strtod(report.c_str() + at + label.size(), nullptr);
    if (!std::isfinite(value)) {
        throw std::runtime_error("the sound is silent");
    }
    return value;
}

/// What each clip's key holds of the level it is rendered to.
std::string Level(double lufs) {
    return fmt::format("{} LUFS within {} LU, under {} dBTP", lufs, ToleranceLu, CeilingDbtp);
}

/// Brings dry.wav to a loudness and encodes it as clip.ogg. Gain sets the loudness, and a limiter holds down only the
/// peaks that the gain would lift over the ceiling, so that no clip is kept quiet by a few peaks.
void Encode(const fs::path& scratch, double lufs, bool looped, int quality) {
    const Loudness dry = MeasureLoudness(scratch, "dry.wav", looped);
    double gain = lufs - dry.Lufs;
    double limitDb = CeilingDbtp - EncoderHeadroomDb;
    for (int encodings = 1;; ++encodings) {
        std::string filters = fmt::format("volume={:.2f}dB", gain);
        if (dry.PeakDb + gain > limitDb) {
            filters += fmt::format(",alimiter=limit={:.4f}:level=false:latency=true", std::pow(10, limitDb / 20));
        }
        Command{"ffmpeg", "-nostdin", "-loglevel", "error", "-bitexact", "-i", "dry.wav", "-af", filters}
            .Words("-c:a pcm_f32le -y loud.wav")
            .Run(scratch);
        Sox().Words(fmt::format("loud.wav -C {} clip.ogg", quality)).Run(scratch);
        const Loudness built = MeasureLoudness(scratch, "clip.ogg", looped);
        if (std::abs(built.Lufs - lufs) <= ToleranceLu && built.PeakDb <= CeilingDbtp) {
            return;
        }
        if (encodings == MostEncodings) {
            throw std::runtime_error(fmt::format("it comes out at {:.1f} LUFS and {:.1f} dBTP, not at {}", built.Lufs,
                                                 built.PeakDb, Level(lufs)));
        }
        gain += lufs - built.Lufs;
        limitDb -= std::max(0.0, built.PeakDb - CeilingDbtp);
    }
}

/// Plays ABC notation into notes.wav.
void PlayNotes(const std::string& abc, const fs::path& scratch) {
    // Both programs exit with 0 on these faults.
    if (!fs::exists(SoundFont)) {
        throw std::runtime_error(fmt::format("{} is missing; run scripts/install-deps", SoundFont));
    }
    WriteFile(scratch / "notes.abc", abc);
    const auto printed = Command{"abc2midi", "notes.abc", "-o", "notes.mid"}.Run(scratch);
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi: " + printed);
    }
    Command{"fluidsynth", "-niq",      "-g",      "0.5",      "-r",
            "44100",      "-O",        "float",   "-o",       "synth.dynamic-sample-loading=1",
            "-F",         "notes.wav", SoundFont, "notes.mid"}
        .Run(scratch);
}

double LufsOf(const Effect& effect) {
    return effect.Soft ? SoftEffectLufs : EffectLufs;
}

void Render(const Effect& effect, const fs::path& scratch) {
    std::vector<std::string> layers;
    const auto newLayer = [&] { return layers.emplace_back(fmt::format("layer{}.wav", layers.size())); };
    for (const auto& synth : effect.Synths) {
        Sox().Words("-r 44100 -c 1 -n").Words(newLayer()).Words(synth).Run(scratch);
    }
    if (!effect.Abc.empty()) {
        PlayNotes(effect.Abc, scratch);
        Sox().Words("notes.wav -c 1").Words(newLayer()).Words(TrimHead).Words("norm -3").Run(scratch);
    }
    Sox()
        .Words(fmt::format("{} {} dry.wav gain -6", layers.size() > 1 ? "-m" : "", fmt::join(layers, " ")))
        .Words(effect.Then)
        .Words("norm -3")
        .Words(TrimTail)
        .Run(scratch);
    Encode(scratch, LufsOf(effect), true, 3);
}

void Render(const Tune& tune, const fs::path& scratch) {
    PlayNotes(tune.Abc, scratch);
    Sox().Words("notes.wav dry.wav norm -3").Words(TrimTail).Run(scratch);
    Encode(scratch, MusicLufs, false, 3);
}

void FinishVoice(Command reading, std::string_view effects, const fs::path& scratch) {
    reading.Words("-c 1 dry.wav gain -6").Words(effects).Words("norm -3").Words(TrimHead).Words(TrimTail).Run(scratch);
    Encode(scratch, VoiceLufs, false, 2);
}

void Render(const SpokenLine& line, const fs::path& scratch) {
    WriteFile(scratch / "line.txt", line.Text + "\n");
    Command{line.Engine, line.Engine == "flite" ? "-o" : "-w", "line.wav"}
        .Words(line.Options)
        .Words("-f line.txt")
        .Run(scratch);
    FinishVoice(Sox().Words("line.wav"), line.Then, scratch);
}

void Render(const Recording& recording, const fs::path& scratch) {
    const std::string copy = "line" + recording.File.extension().string();
    fs::copy_file(recording.File, scratch / copy);
    FinishVoice(Sox().Words(copy), "", scratch);
}

std::string KeyOf(const Effect& effect) {
    return MakeKey(
        {"effect", Level(LufsOf(effect)), fmt::format("{}", fmt::join(effect.Synths, "\n")), effect.Abc, effect.Then});
}

std::string KeyOf(const Tune& tune) {
    return MakeKey({"tune", Level(MusicLufs), tune.Abc});
}

std::string KeyOf(const SpokenLine& line) {
    return MakeKey({"line", Level(VoiceLufs), line.Engine, line.Options, line.Then, line.Text});
}

std::string KeyOf(const Recording& recording) {
    return MakeKey({"recording", Level(VoiceLufs), ReadFile(recording.File)});
}

/// "<seconds> <sample rate> <channels>", as the game's own decoder sees the file.
std::string Measure(const fs::path& ogg) {
    stb_vorbis* decoder = stb_vorbis_open_filename(ogg.c_str(), nullptr, nullptr);
    if (decoder == nullptr) {
        throw std::runtime_error("the rendered clip cannot be decoded");
    }
    const auto info = stb_vorbis_get_info(decoder);
    const float seconds = stb_vorbis_stream_length_in_seconds(decoder);
    stb_vorbis_close(decoder);
    return fmt::format("{:.4f} {} {}", seconds, info.sample_rate, info.channels);
}

/// Returns the clip's line of the index.
std::string BuildClip(const Clip& clip, Cache& cache, Output& output) {
    const auto key = std::visit([](const auto& source) { return KeyOf(source); }, clip.Source);
    const auto entry = cache.Get(key, [&](const fs::path& draft, const fs::path& scratch) {
        std::visit([&](const auto& source) { Render(source, scratch); }, clip.Source);
        fs::rename(scratch / "clip.ogg", draft / "clip.ogg");
        WriteFile(draft / "info.txt", Measure(draft / "clip.ogg"));
    });
    output.Copy(entry / "clip.ogg", "sound/" + clip.Name + ".ogg");
    return fmt::format("{} {}\n", clip.Name, ReadFile(entry / "info.txt"));
}

}  // namespace

Loudness MeasureLoudness(const fs::path& folder, const fs::path& file, bool looped) {
    const double seconds = std::strtod(Command{"soxi", "-D", file}.Run(folder).c_str(), nullptr);
    if (!(seconds > 0)) {
        throw std::runtime_error("the sound is silent");
    }
    const int loops = looped || seconds < GatingBlockSeconds ? static_cast<int>(LoopedSeconds / seconds) : 0;
    const auto report =
        Command{"ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-stream_loop", std::to_string(loops), "-i", file}
            .Words("-af ebur128=peak=true:framelog=verbose -f null -")
            .Run(folder);
    const auto summary = report.substr(std::min(report.rfind("Summary:"), report.size()));
    const double lufs = Statistic(summary, "I:");
    if (lufs <= SilentLufs) {
        throw std::runtime_error("the sound is silent");
    }
    return {lufs, Statistic(summary, "Peak:")};
}

void BuildSound(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output) {
    std::deque<std::vector<Clip>> tables;
    const auto read = [&](const fs::path& path, std::vector<Clip> (*reader)(const fs::path&)) {
        jobs.Add(path, [&clips = tables.emplace_back(), path, reader] { clips = reader(path); });
    };
    for (const auto& path : ListFolder(folder / "music", ".abc")) {  // The slowest first.
        read(path, ReadTune);
    }
    if (const auto path = folder / "effects.yaml"; fs::exists(path)) {
        read(path, ReadEffects);
    }
    for (const auto& path : ListFolder(folder / "voice", ".yaml")) {
        read(path, ReadSpeech);
    }
    if (!jobs.Run()) {
        return;
    }

    std::deque<std::string> lines;
    for (const auto& clips : tables) {
        for (const auto& clip : clips) {
            jobs.Add(clip.Origin, [&, &line = lines.emplace_back()] { line = BuildClip(clip, cache, output); });
        }
    }
    if (jobs.Run()) {
        output.Write("sound/index.txt", fmt::format("{}", fmt::join(lines, "")));
    }
}

}  // namespace asset_build
