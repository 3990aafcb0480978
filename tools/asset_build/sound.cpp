/*
 * Turns music, effects and speech into levelled Ogg Vorbis clips. BuildSound runs two batches of
 * jobs: the first reads the sources into tables of clips, the second builds the clips. BuildClip
 * asks the cache for an entry under KeyOf and passes a callback that renders dry.wav, encodes it
 * to its loudness and records its length and level. LevelFaults then compares the clips with each
 * other, so the index is written only after the last one is built and none is at fault.
 */
#include "asset_build/sound.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <sstream>
#include <stdexcept>

#include "asset_build/process.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

// Every Render works in a scratch folder and leaves dry.wav there, which Encode brings to its level as clip.ogg.

namespace asset_build {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
/// The meter's gating blocks last 400 ms, and it takes anything under -70 LUFS for silence. What is heard over and
/// over, and anything shorter than a block, is measured looped until it lasts some seconds.
constexpr double GatingBlockSeconds = 0.4;
constexpr double SilentLufs = -70;
constexpr double LoopedSeconds = 10;
/// The window of the built levels: how far a line or an effect may lie from its target, how far the quietest line
/// stands over the loudest tune, and how far the soft effects stay under the window of the others.
constexpr double WindowLu = 2;
constexpr double VoiceOverMusicLu = 8;
/// What a clip's cache entry holds. Entries never change, so holding more takes new keys.
constexpr std::string_view EntryFiles = "clip.ogg info.txt loudness.txt";

/// -R makes sox's noise and dither the same on every run.
Command Sox() {
    return {"sox", "-R", "-V1"};
}

// Reads the number after the label: for the label I: the text "I: -18.2 LUFS" gives -18.2. A
// missing label, an infinity and a NaN all count as silence.
double Statistic(const std::string& report, std::string_view label) {
    const size_t at = report.find(label);
    const double value = at == std::string::npos ? NAN : std::strtod(report.c_str() + at + label.size(), nullptr);
    if (!std::isfinite(value)) {
        throw std::runtime_error("the sound is silent");
    }
    return value;
}

/// How a kind of clip is brought to its level and encoded.
struct Finish {
    ClipKind Kind;
    double Lufs;
    int Quality;
    bool IsLooped;  ///< Measured looped, as it is heard.
};

Finish FinishOf(const Effect& effect, const Mastering& mastering) {
    return effect.Soft ? Finish{ClipKind::SoftEffect, mastering.SoftEffectLufs, mastering.EffectQuality, true}
                       : Finish{ClipKind::Effect, mastering.EffectLufs, mastering.EffectQuality, true};
}

Finish FinishOf(const Tune&, const Mastering& mastering) {
    return {ClipKind::Tune, mastering.MusicLufs, mastering.TuneQuality, false};
}

// This is a template, so the plain overloads for Effect and Tune are preferred where they match.
Finish FinishOf(const auto& /* a line or a recording */, const Mastering& mastering) {
    return {ClipKind::Voice, mastering.VoiceLufs, mastering.VoiceQuality, false};
}

/// Brings dry.wav to a loudness and encodes it as clip.ogg. Gain sets the loudness, and a limiter holds down only the
/// peaks that the gain would lift over the ceiling, so that no clip is kept quiet by a few peaks.
Loudness Encode(const fs::path& scratch, const Finish& finish, const Mastering& mastering) {
    const Loudness dry = MeasureLoudness(scratch, "dry.wav", finish.IsLooped);
    double gain = finish.Lufs - dry.Lufs;
    double limitDb = mastering.CeilingDbtp - mastering.EncoderHeadroomDb;
    for (int encodings = 1;; ++encodings) {
        std::string filters = fmt::format("volume={:.2f}dB", gain);
        // A dry clip at -23 LUFS with a target of -18 gets 5 dB of gain. If its peak was -3 dB, it
        // would reach 2 dB, over the first limit of -1 - 1 = -2, so the limiter joins in at
        // 10^(-2/20) = 0.7943. Otherwise the clip is only scaled.
        if (dry.PeakDb + gain > limitDb) {
            filters += fmt::format(",{}:limit={:.4f}", mastering.Limiter, std::pow(10, limitDb / 20));
        }
        // Each round starts from dry.wav again, so the losses of limiting and encoding don't add
        // up over the rounds.
        Command{"ffmpeg", "-nostdin", "-loglevel", "error", "-bitexact", "-i", "dry.wav", "-af", filters}
            .Words("-c:a pcm_f32le -y loud.wav")
            .Run(scratch);
        Sox().Words(fmt::format("loud.wav -C {} clip.ogg", finish.Quality)).Run(scratch);
        const Loudness built = MeasureLoudness(scratch, "clip.ogg", finish.IsLooped);
        // The encoded file is judged, because the limiter and the encoder both shift the level
        // that the gain alone would give.
        if (std::abs(built.Lufs - finish.Lufs) <= mastering.ToleranceLu && built.PeakDb <= mastering.CeilingDbtp) {
            return built;
        }
        if (encodings == mastering.MostEncodings) {
            throw std::runtime_error(
                fmt::format("it comes out at {:.1f} LUFS and {:.1f} dBTP, not at {} LUFS within {} LU, under {} dBTP",
                            built.Lufs, built.PeakDb, finish.Lufs, mastering.ToleranceLu, mastering.CeilingDbtp));
        }
        // Corrects by the miss: at -18.4 LUFS for a target of -18, the gain rises by 0.4 dB. A
        // peak of -0.7 over a ceiling of -1 lowers the limit by 0.3 dB, while a peak under the
        // ceiling leaves it where it is.
        gain += finish.Lufs - built.Lufs;
        limitDb -= std::max(0.0, built.PeakDb - mastering.CeilingDbtp);
    }
}

/// Plays ABC notation into notes.wav.
void PlayNotes(const std::string& abc, const fs::path& scratch, const Mastering& mastering) {
    // Both programs exit with 0 on these faults.
    if (!fs::exists(SoundFont)) {
        throw std::runtime_error(fmt::format("{} is missing; run scripts/install-deps", SoundFont));
    }
    WriteFile(scratch / "notes.abc", abc);
    const auto printed = Command{"abc2midi", "notes.abc", "-o", "notes.mid"}.Run(scratch);
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi: " + printed);
    }
    Command{"fluidsynth"}
        .Words(mastering.SynthesizerOptions)
        .Words("-F notes.wav")
        .Words(SoundFont)
        .Words("notes.mid")
        .Run(scratch);
}

void Render(const Effect& effect, const fs::path& scratch, const Mastering& mastering) {
    std::vector<std::string> layers;
    const auto newLayer = [&] { return layers.emplace_back(fmt::format("layer{}.wav", layers.size())); };
    for (const auto& synth : effect.Synths) {
        Sox().Words("-r 44100 -c 1 -n").Words(newLayer()).Words(synth).Run(scratch);
    }
    if (!effect.Abc.empty()) {
        PlayNotes(effect.Abc, scratch, mastering);
        Sox()
            .Words("notes.wav -c 1")
            .Words(newLayer())
            .Words(mastering.TrimHead)
            .Words(mastering.Normalize)
            .Run(scratch);
    }
    // sox mixes no fewer than two inputs, so -m is left out for a single layer. The premix gain
    // makes room for what effect.Then adds. Normalizing comes before the trim, so that the trim's
    // threshold meets a sound whose peak is known.
    Sox()
        .Words(fmt::format("{} {} dry.wav", layers.size() > 1 ? "-m" : "", fmt::join(layers, " ")))
        .Words(mastering.Premix)
        .Words(effect.Then)
        .Words(mastering.Normalize)
        .Words(mastering.TrimTail)
        .Run(scratch);
}

void Render(const Tune& tune, const fs::path& scratch, const Mastering& mastering) {
    PlayNotes(tune.Abc, scratch, mastering);
    Sox().Words("notes.wav dry.wav").Words(mastering.Normalize).Words(mastering.TrimTail).Run(scratch);
}

// Expects a command that already names its input. The words here follow it, so -c 1 applies to the
// output, and the effects run in the order given: the voice's own before normalizing, both trims
// after it.
void FinishVoice(Command reading, std::string_view effects, const fs::path& scratch, const Mastering& mastering) {
    reading.Words("-c 1 dry.wav")
        .Words(mastering.Premix)
        .Words(effects)
        .Words(mastering.Normalize)
        .Words(mastering.TrimHead)
        .Words(mastering.TrimTail)
        .Run(scratch);
}

void Render(const SpokenLine& line, const fs::path& scratch, const Mastering& mastering) {
    // The text travels in a file, because Words would split it at blanks and the program could
    // take a leading dash for an option.
    WriteFile(scratch / "line.txt", line.Text + "\n");
    Command{line.Engine, line.Engine == "flite" ? "-o" : "-w", "line.wav"}
        .Words(line.Options)
        .Words("-f line.txt")
        .Run(scratch);
    FinishVoice(Sox().Words("line.wav"), line.Then, scratch, mastering);
}

void Render(const Recording& recording, const fs::path& scratch, const Mastering& mastering) {
    // The new name leaves out the file's own stem and folder, whose blanks would split it in
    // Words. The extension stays, as it tells sox the format.
    const std::string copy = "line" + recording.File.extension().string();
    fs::copy_file(recording.File, scratch / copy);
    FinishVoice(Sox().Words(copy), "", scratch, mastering);
}

/// The source's own part of its key.
std::string Describe(const Effect& effect) {
    return fmt::format("effect|{}|{}|{}", fmt::join(effect.Synths, "\n"), effect.Abc, effect.Then);
}

std::string Describe(const Tune& tune) {
    return "tune|" + tune.Abc;
}

std::string Describe(const SpokenLine& line) {
    return fmt::format("line|{}|{}|{}|{}", line.Engine, line.Options, line.Then, line.Text);
}

std::string Describe(const Recording& recording) {
    // The content counts, not the path: a recording that is moved or renamed keeps its key, and
    // one edited in place gets a new one.
    return "recording|" + ReadFile(recording.File);
}

const char* NameOf(ClipKind kind) {
    switch (kind) {
        case ClipKind::Voice:
            return "voice";
        case ClipKind::Tune:
            return "tune";
        case ClipKind::Effect:
            return "effect";
        case ClipKind::SoftEffect:
            return "soft";
    }
    return "";
}

/// What each program says of its version, run in a scratch folder.
std::string ToolVersions() {
    std::string folder = (fs::temp_directory_path() / "asset-build-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    std::string versions;
    try {
        for (const Command& command :
             {Command{"ffmpeg", "-version"}, Command{"sox", "--version"}, Command{"fluidsynth", "--version"},
              Command{"abc2midi", "-ver"}, Command{"espeak-ng", "--version"}, Command{"flite", "--help"}}) {
            versions += command.Run(folder) + "\n";
        }
        // sox doesn't tell which Vorbis encoder it links, but every file that it encodes does.
        Sox().Words("-n -r 44100 -c 1 probe.ogg trim 0 0.01").Run(folder);
        stb_vorbis* probe = stb_vorbis_open_filename((fs::path(folder) / "probe.ogg").c_str(), nullptr, nullptr);
        if (probe == nullptr) {
            throw std::runtime_error("sox writes no Ogg Vorbis that can be read");
        }
        // The vendor text belongs to the decoder, so it is copied before the decoder is closed.
        versions += stb_vorbis_get_comment(probe).vendor;
        stb_vorbis_close(probe);
    } catch (...) {
        fs::remove_all(folder);
        throw;
    }
    fs::remove_all(folder);
    // The soundfont shapes the notes as much as the programs do, so its content is part of the
    // versions and another font changes the keys.
    return versions + "\n" + MakeKey({ReadFile(SoundFont)});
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

struct Built {
    std::string IndexLine;
    BuiltClip Clip;
};

Built BuildClip(const Clip& clip, const Mastering& mastering, Cache& cache, Output& output) {
    const Finish finish = std::visit([&](const auto& source) { return FinishOf(source, mastering); }, clip.Source);
    const auto entry = cache.Get(KeyOf(clip, mastering), [&](const fs::path& draft, const fs::path& scratch) {
        std::visit([&](const auto& source) { Render(source, scratch, mastering); }, clip.Source);
        const Loudness level = Encode(scratch, finish, mastering);
        // A rename cannot cross file systems, so scratch and draft must lie on the same one.
        fs::rename(scratch / "clip.ogg", draft / "clip.ogg");
        WriteFile(draft / "info.txt", Measure(draft / "clip.ogg"));
        WriteFile(draft / "loudness.txt", fmt::format("{} {}", level.Lufs, level.PeakDb));
    });
    output.Copy(entry / "clip.ogg", "sound/" + clip.Name + ".ogg");
    Loudness level;
    // The level comes from the entry, not from the callback's own variable, so it is there whether
    // or not the callback ran. The default format writes a double with enough digits to read back
    // the same value.
    std::istringstream(ReadFile(entry / "loudness.txt")) >> level.Lufs >> level.PeakDb;
    return {fmt::format("{} {}\n", clip.Name, ReadFile(entry / "info.txt")),
            {clip.Name, clip.Origin, finish.Kind, level}};
}

}  // namespace

Mastering ShippedMastering() {
    // The programs are asked once per process, since starting them and reading the font on each
    // call would be slow.
    static const std::string tools = ToolVersions();
    return {.Tools = tools};
}

std::string KeyOf(const Clip& clip, const Mastering& mastering) {
    const Finish finish = std::visit([&](const auto& source) { return FinishOf(source, mastering); }, clip.Source);
    const auto& m = mastering;
    // Only the target and quality of the clip's own kind enter: a new MusicLufs changes the keys
    // of tunes and leaves those of lines. The clip's name and origin stay out, so a renamed clip
    // keeps its entry. A new setting that shapes the sound must be added here, or entries made
    // without it would still match.
    const std::string shaping = fmt::format(
        "{} LUFS within {} LU, quality {}{}; ceiling {} dBTP, headroom {} dB, at most {} encodings; "
        "meter blocks {} s, looped for {} s; {} | {} | {} | {} | {} | {}",
        finish.Lufs, m.ToleranceLu, finish.Quality, finish.IsLooped ? ", looped" : "", m.CeilingDbtp,
        m.EncoderHeadroomDb, m.MostEncodings, GatingBlockSeconds, LoopedSeconds, m.TrimHead, m.TrimTail, m.Premix,
        m.Normalize, m.Limiter, m.SynthesizerOptions);
    return MakeKey(
        {EntryFiles, std::visit([](const auto& source) { return Describe(source); }, clip.Source), shaping, m.Tools});
}

std::vector<std::string> LevelFaults(const std::vector<BuiltClip>& clips, const Mastering& mastering) {
    // Without tunes this stays at minus infinity, every line is infinitely far over it, and the
    // check against the music finds nothing.
    double loudestTune = -HUGE_VAL;
    for (const BuiltClip& clip : clips) {
        if (clip.Kind == ClipKind::Tune) {
            loudestTune = std::max(loudestTune, clip.Level.Lufs);
        }
    }
    std::vector<std::string> faults;
    const auto fault = [&](const BuiltClip& clip, std::string_view why) {
        faults.push_back(fmt::format("{}: {} comes out at {:.1f} LUFS and {:.1f} dBTP, {}", clip.Origin, clip.Name,
                                     clip.Level.Lufs, clip.Level.PeakDb, why));
    };
    for (const BuiltClip& clip : clips) {
        const double lufs = clip.Level.Lufs;
        if (clip.Kind == ClipKind::Voice && std::abs(lufs - mastering.VoiceLufs) > WindowLu) {
            fault(clip, fmt::format("more than {} LU off the lines' {} LUFS", WindowLu, mastering.VoiceLufs));
        }
        // With the loudest tune at -26.75 LUFS a line needs at least -18.75, so one on its target
        // of -18 passes with 8.75 LU.
        if (clip.Kind == ClipKind::Voice && lufs - loudestTune < VoiceOverMusicLu) {
            fault(clip, fmt::format("not {} LU over the loudest tune's {:.1f} LUFS", VoiceOverMusicLu, loudestTune));
        }
        if (clip.Kind == ClipKind::Effect && std::abs(lufs - mastering.EffectLufs) > WindowLu) {
            fault(clip, fmt::format("more than {} LU off the effects' {} LUFS", WindowLu, mastering.EffectLufs));
        }
        // With effects at -20 LUFS the bound is -22, and a soft effect at exactly -22 is already a
        // fault. No lower bound is checked.
        if (clip.Kind == ClipKind::SoftEffect && lufs >= mastering.EffectLufs - WindowLu) {
            fault(clip, fmt::format("not under the {} LUFS of a soft effect", mastering.EffectLufs - WindowLu));
        }
        if (clip.Level.PeakDb > mastering.CeilingDbtp) {
            fault(clip, fmt::format("over the ceiling of {} dBTP", mastering.CeilingDbtp));
        }
    }
    return faults;
}

Loudness MeasureLoudness(const fs::path& folder, const fs::path& file, bool looped) {
    const double seconds = std::strtod(Command{"soxi", "-D", file}.Run(folder).c_str(), nullptr);
    if (!(seconds > 0)) {
        throw std::runtime_error("the sound is silent");
    }
    // The option counts repeats after the first play: 0.3 s gives 33, so 34 plays and 10.2 s in
    // all. A looped effect of 12 s gives 0 and is played once.
    const int loops = looped || seconds < GatingBlockSeconds ? static_cast<int>(LoopedSeconds / seconds) : 0;
    const auto report =
        Command{"ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-stream_loop", std::to_string(loops), "-i", file}
            .Words("-af ebur128=peak=true:framelog=verbose -f null -")
            .Run(folder);
    // Only the last summary is searched, so an earlier I: in the report is not taken for the
    // result. If there is no summary, the minimum yields an empty text and Statistic throws.
    const auto summary = report.substr(std::min(report.rfind("Summary:"), report.size()));
    const double lufs = Statistic(summary, "I:");
    if (lufs <= SilentLufs) {
        throw std::runtime_error("the sound is silent");
    }
    return {lufs, Statistic(summary, "Peak:")};
}

void BuildSound(const fs::path& folder, Cache& cache, Jobs& jobs, Output& output) {
    // The jobs keep references into this deque, and adding at its end leaves those valid, where a
    // growing vector would move its elements. The same holds for the deque of built clips below.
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
    // One source that fails to read ends the work here, before the versions are asked for or a
    // clip is rendered. The errors stay in jobs.
    if (!jobs.Run()) {
        return;
    }

    const Mastering mastering = ShippedMastering();
    std::deque<Built> built;
    for (const auto& clips : tables) {
        for (const auto& clip : clips) {
            // Each job fills only its own slot, so the results need no lock and stand in source
            // order whichever thread ends first. What the lambda borrows lives until Run has
            // returned.
            jobs.Add(clip.Origin,
                     [&, &result = built.emplace_back()] { result = BuildClip(clip, mastering, cache, output); });
        }
    }
    if (!jobs.Run()) {
        return;
    }

    std::vector<BuiltClip> levels;
    std::string index;
    std::string loudness;
    for (const Built& clip : built) {
        levels.push_back(clip.Clip);
        index += clip.IndexLine;
        loudness += fmt::format("{} {} {:.2f} {:.2f}\n", clip.Clip.Name, NameOf(clip.Clip.Kind), clip.Clip.Level.Lufs,
                                clip.Clip.Level.PeakDb);
    }
    const auto faults = LevelFaults(levels, mastering);
    for (const std::string& fault : faults) {
        jobs.Report(fault);
    }
    // After a fault both files are left as they were, although the clips themselves have already
    // been copied to the output.
    if (faults.empty()) {
        output.Write("sound/index.txt", index);
        output.Write("sound/loudness.txt", loudness);
    }
}

}  // namespace asset_build
