/*
 * Drives the asset build end to end and checks what comes out. The fixture's tests write sources
 * into a temporary folder, run Build through Make, and then read the result back as the game
 * would, through the index files, the decoded pictures and the measured loudness. A second Make in
 * the same test meets the cache and output of the first, and several tests depend on that. The
 * Levels tests judge loudness figures without building anything. The last two tests read the
 * assets folder beside the running test program, so those assets have to be built first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qoi.h>

#include <cstdlib>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "asset_build/bitmap.h"
#include "asset_build/build.h"
#include "asset_build/process.h"
#include "asset_build/sound.h"

namespace asset_build {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel Red{255, 0, 0, 255};
// The closing newline lets two copies be joined into a file that lists the same name twice.
constexpr const char* Beep = "beep: {sox: synth 0.3 sine 440}\n";
constexpr const char* Greeting = "engine: espeak-ng\noptions: -v de\nlines: {hello: Hallo}\n";

std::string Svg(const std::string& attributes, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

std::string Square(const std::string& colour) {
    return Svg("width='8' height='8'", "<rect width='8' height='8' fill='" + colour + "'/>");
}

// Asking for 4 channels makes the decoder write red, green, blue and alpha whatever the file
// stores, so its buffer can be read as Pixel values. The copy starts at the first pixel and runs
// over the whole picture, which relies on the rows lying one after another.
Bitmap LoadQoi(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    qoi_desc size{};
    auto* pixels = static_cast<Pixel*>(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &size, 4));
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    std::copy_n(pixels, size.width * size.height, &bitmap.At(0, 0));
    // The decoder hands over a buffer from malloc, so it is released with free once the pixels are
    // copied.
    std::free(pixels);
    return bitmap;
}

// Takes the name and the length from an index line and skips the rest of it.
std::map<std::string, float> ClipSeconds(const fs::path& out) {
    std::map<std::string, float> seconds;
    std::istringstream index(ReadFile(out / "sound/index.txt"));
    // The left side of >> is evaluated before the right, so name has been read by the time
    // seconds[name] picks its slot. At the end of the file the failed read leaves name and its
    // value alone, and the last entry survives.
    for (std::string name, rest; index >> name >> seconds[name] && std::getline(index, rest);) {
        EXPECT_TRUE(fs::exists(out / "sound" / (name + ".ogg"))) << name;
    }
    return seconds;
}

/// A sprite as the game would find it: through the index.
struct BuiltSprite {
    // Sprites fills this struct by position, so the order of the fields has to follow the order of
    // the numbers in an index line: 2, 2, 4 and 4.
    std::vector<float> Frame, Size, Kept, Border;
    Bitmap Pixels;
};

// Samples far from the edges, where smoothing would blend the colour. In a picture of 62 by 42
// this is the pixel at 31, 21.
Pixel Middle(const BuiltSprite& sprite) {
    return sprite.Pixels.At(sprite.Pixels.Width() / 2, sprite.Pixels.Height() / 2);
}

// Gives a test its own root folder with source, output and cache under it, so tests that run side
// by side don't meet.
class AssetBuild : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so it needs a writable string rather than a
        // literal.
        std::string folder = testing::TempDir() + "asset-build-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        // Set after the check, because TearDown runs even when SetUp fails and should then find an
        // empty path.
        m_Root = folder;
    }

    void TearDown() override { fs::remove_all(m_Root); }

    // Putting the same name again is how a test changes a source between two builds.
    void Put(const std::string& name, const std::string& text) {
        fs::create_directories((m_Root / "source" / name).parent_path());
        WriteFile(m_Root / "source" / name, text);
    }

    // The source and cache folders stay the same from call to call, so builds into different
    // outputs still share one cache.
    Report Make(const std::string& out = "out") { return Build({m_Root / "source", m_Root / out, m_Root / "cache"}); }

    // Reads the index from "out", the default output of Make, so sprites built elsewhere aren't
    // seen.
    std::map<std::string, BuiltSprite> Sprites() const {
        std::map<std::string, BuiltSprite> sprites;
        std::istringstream index(ReadFile(m_Root / "out/art/index.txt"));
        const auto numbers = [&](int count) {
            std::vector<float> values(count);
            for (float& value : values) {
                index >> value;
            }
            return values;
        };
        for (std::string name; index >> name;) {
            // A braced list is evaluated from left to right, so the four calls take their numbers
            // from the stream in the right order. As arguments of an ordinary function call they
            // could run in any order.
            sprites[name] = {numbers(2), numbers(2), numbers(4), numbers(4),
                             LoadQoi(m_Root / "out/art" / (name + ".qoi"))};
        }
        return sprites;
    }

    fs::path m_Root;
};

TEST_F(AssetBuild, CutsASheetIntoTrimmedPremultipliedPictures) {
    // The shape covers 30 by 20 units at 20, 10 in pictures of 100 by 60, so there is an empty
    // margin to trim.
    Put("art/toys/sheet.svg", Svg("width='300' height='60'", R"(
        <defs><rect id='shape' x='20' y='10' width='30' height='20'/></defs>
        <svg id='block' width='100' height='60' data-scale='2'><use href='#shape' fill='red'/></svg>
        <svg id='glass' x='100' width='100' height='60'><use href='#shape' fill='blue' opacity='0.4'/></svg>
        <svg id='plate' x='200' width='100' height='60' data-border='1 2 3 4'><use href='#shape'/></svg>)"));
    ASSERT_THAT(Make().Errors, IsEmpty());

    const auto sprites = Sprites();
    const auto& block = sprites.at("toys/block");
    EXPECT_THAT(block.Frame, ElementsAre(100, 60));
    // At scale 2 a pixel is half a unit, so the rim moves the left edge from 20 to 19.5 and widens
    // 30 to 31. Those 31 units are the 62 pixels expected in Size.
    EXPECT_THAT(block.Kept, ElementsAre(19.5, 9.5, 31, 21));  // With a clear rim of one pixel.
    EXPECT_THAT(block.Size, ElementsAre(62, 42));
    EXPECT_EQ(block.Pixels.Width(), 62);
    EXPECT_EQ(Middle(block), Red);
    // Colours are stored multiplied by alpha: 0.4 of 255 is 102, for the blue as well as for the
    // alpha.
    EXPECT_EQ(Middle(sprites.at("toys/glass")), (Pixel{0, 0, 102, 102}));
    // A picture with a border keeps its whole frame, since trimming would shift the border against
    // the picture.
    EXPECT_THAT(sprites.at("toys/plate").Kept, ElementsAre(0, 0, 100, 60));
    EXPECT_THAT(sprites.at("toys/plate").Border, ElementsAre(1, 2, 3, 4));
}

TEST_F(AssetBuild, RendersOnlyWhatChangedAndDropsWhatIsGone) {
    Put("art/a/dot.svg", Square("blue"));
    Put("art/b/dot.svg", Square("green"));
    Put("sound/effects.yaml", Beep);
    Put("scenes/room/old.yaml", "name: Old");
    ASSERT_THAT(Make().Errors, IsEmpty());
    EXPECT_EQ(ReadFile(m_Root / "out/scenes/room/old.yaml"), "name: Old");
    // Nothing has changed since the first build, so nothing may be rendered again.
    EXPECT_EQ(Make().Rendered, 0);

    Put("art/a/dot.svg", Square("red"));
    fs::remove_all(m_Root / "source/art/b");
    fs::remove_all(m_Root / "source/scenes/room");
    // The recoloured dot is the one rendering. The untouched beep doesn't count, nor do the
    // removed folders.
    EXPECT_EQ(Make().Rendered, 1);
    EXPECT_EQ(Middle(Sprites().at("a/dot")), Red);
    EXPECT_FALSE(fs::exists(m_Root / "out/art/b"));
    EXPECT_FALSE(fs::exists(m_Root / "out/scenes/room"));
}

TEST_F(AssetBuild, BuildsThatRaceOnOneCacheAllSucceed) {
    Put("art/a/dot.svg", Square("red"));
    Put("sound/effects.yaml", Beep);
    std::vector<std::future<Report>> builds;
    for (int i = 0; i < 8; ++i) {
        // Builds 0 and 1 write to out0, 2 and 3 to out1, and so on, so they compete for outputs as
        // well as for the cache. The async policy forces real threads; with the default one the
        // builds could wait for get() and run in turn.
        builds.push_back(std::async(std::launch::async, [this, i] { return Make("out" + std::to_string(i / 2)); }));
    }
    for (auto& build : builds) {
        EXPECT_THAT(build.get().Errors, IsEmpty());
    }
    for (const char* file : {"art/a/dot.qoi", "sound/effects/beep.ogg"}) {
        // The two folders were filled by different builds, so equal bytes show that the race left
        // no torn or differing file.
        EXPECT_EQ(ReadFile(m_Root / "out0" / file), ReadFile(m_Root / "out3" / file));
    }
}

TEST_F(AssetBuild, RendersEachKindOfSoundAndPrefersARecording) {
    Put("sound/effects.yaml", Beep);
    Put("sound/music/scale.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GABc|\n");
    Put("sound/voice/de.yaml", Greeting);
    ASSERT_THAT(Make().Errors, IsEmpty());
    const auto seconds = ClipSeconds(m_Root / "out");
    EXPECT_NEAR(seconds.at("effects/beep"), 0.3, 0.02);
    // Eight quarter notes at 120 a minute last 4 seconds; the rest of the allowance is for the
    // sound dying away.
    EXPECT_NEAR(seconds.at("music/scale"), 4.5, 1);
    EXPECT_NEAR(seconds.at("voice/de/hello"), 0.5, 0.3);

    // Measures afresh at each call, because the next build replaces the file.
    const auto hello = [&] { return MeasureLoudness(m_Root, "out/sound/voice/de/hello.ogg", false); };
    const Loudness spoken = hello();
    EXPECT_LE(spoken.PeakDb, -1);

    // A faint recording with a crack 20 dB over it is brought to the spoken line's loudness, not held down by the
    // crack.
    fs::create_directory(m_Root / "source/sound/voice/de");
    // Two seconds of tone with a second of silence on either side make a file of 4 seconds, which
    // has to come out as 2.
    Command{"sox"}.Words("-n faint.wav synth 2 sine 300 vol 0.05 pad 1 1").Run(m_Root);
    Command{"sox"}.Words("-n crack.wav synth 0.01 sine 1000 vol 0.5 pad 1.5").Run(m_Root);
    // The folder and file name spell voice/de/hello, the name of the line in de.yaml, so the
    // recording takes the place of the synthesized one.
    Command{"sox"}.Words("-m faint.wav crack.wav source/sound/voice/de/hello.wav").Run(m_Root);
    ASSERT_THAT(Make().Errors, IsEmpty());
    EXPECT_NEAR(ClipSeconds(m_Root / "out").at("voice/de/hello"), 2, 0.05);  // Without the silence around it.
    const Loudness recorded = hello();
    EXPECT_NEAR(recorded.Lufs, spoken.Lufs, 0.5);
    EXPECT_LE(recorded.PeakDb, -1);
}

TEST_F(AssetBuild, NamesTheSourceOfEachFaultAndKeepsTheLastGoodOutput) {
    // Each entry breaks one thing and gives a piece of the message it should cause. For example,
    // twin.svg holds a picture that would also be called a/dot, and the second bar of limp.abc has
    // three beats where the metre asks for four.
    const struct {
        std::string File, Text, Cause;
    } faults[] = {
        {"art/a/torn.svg", "<svg>\n<g>\n</svg>", "line 3"},
        {"art/a/twin.svg", Svg("", "<svg id='dot' width='4' height='4'/>"), "'dot' is in dot.svg and again"},
        {"art/a/climb.svg", Svg("", "<svg id='../up' width='4' height='4'/>"), "is not a name"},
        {"art/a/slice.svg", Svg("width='4' height='4' data-border='3 0 3 0'", ""), "data-border"},
        {"sound/effects.yaml", "beep:\n  sax: synth 1", "line 2: unknown field 'sax'"},
        {"sound/effects.yaml", std::string(Beep) + Beep, "listed twice"},
        {"sound/effects.yaml", "hush: {sox: synth 0.2 sine 440 vol 0}", "silent"},
        {"sound/music/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|CDEF|CDEF|\n", "abc2midi"},
        {"sound/voice/de.yaml", "engine: rm\nlines: {hello: Hallo}", "engine must be"},
    };
    // This good build leaves the red dot that the faulty builds below must not disturb.
    Put("art/a/dot.svg", Square("red"));
    ASSERT_THAT(Make().Errors, IsEmpty());
    for (const auto& [file, text, cause] : faults) {
        Put(file, text);
        // Exactly one error is allowed, so a fault may not set off further messages about other
        // files.
        EXPECT_THAT(Make().Errors, ElementsAre(AllOf(HasSubstr(fs::path(file).filename()), HasSubstr(cause))));
        EXPECT_EQ(Middle(Sprites().at("a/dot")), Red) << file;
        // The broken file goes away so that the next fault stands alone.
        fs::remove(m_Root / "source" / file);
    }
}

TEST_F(AssetBuild, EverythingThatShapesAClipIsInItsKey) {
    Put("line.wav", "RIFF");
    // One clip for each kind of source, with the effect in both its plain and its soft form.
    const Clip clips[] = {
        {"effects/beep", "", Effect{{"synth 0.3 sine 440"}, "", "", false}},
        {"effects/rub", "", Effect{{"synth 0.3 brownnoise"}, "", "", true}},
        {"music/scale", "", Tune{"X:1\nK:C\nCDEF|\n"}},
        {"voice/de/hello", "", SpokenLine{"espeak-ng", "-v de", "", "Hallo"}},
        {"voice/de/bye", "", Recording{m_Root / "source/line.wav"}},
    };
    // Some entries change several fields together, so that the change reaches a clip of whichever
    // kind. "target", for example, moves all four loudness targets.
    const std::pair<const char*, std::function<void(Mastering&)>> changes[] = {
        {"target", [](Mastering& m) { m.VoiceLufs = m.MusicLufs = m.EffectLufs = m.SoftEffectLufs = -23; }},
        {"tolerance", [](Mastering& m) { m.ToleranceLu = 0.5; }},
        {"ceiling", [](Mastering& m) { m.CeilingDbtp = -2; }},
        {"headroom", [](Mastering& m) { m.EncoderHeadroomDb = 2; }},
        {"encodings", [](Mastering& m) { m.MostEncodings = 5; }},
        {"quality", [](Mastering& m) { m.EffectQuality = m.TuneQuality = m.VoiceQuality = 6; }},
        {"trim", [](Mastering& m) { m.TrimHead = m.TrimTail = "silence 1 0.01 1%"; }},
        {"premix", [](Mastering& m) { m.Premix = "gain -3"; }},
        {"normalization", [](Mastering& m) { m.Normalize = "norm -1"; }},
        {"limiter", [](Mastering& m) { m.Limiter = "alimiter=level=false"; }},
        {"synthesizer", [](Mastering& m) { m.SynthesizerOptions = "-niq -g 0.7"; }},
        {"meter or encoder", [](Mastering& m) { m.Tools = "ffmpeg version 6"; }},
    };
    const Mastering shipped = ShippedMastering();
    EXPECT_THAT(shipped.Tools, AllOf(HasSubstr("ffmpeg version"), HasSubstr("SoX"), HasSubstr("libVorbis")));
    for (const Clip& clip : clips) {
        // The set begins with the unchanged key. A failed insert therefore means that a change
        // left the key alone or gave the same key as an earlier change; 12 changes must end in 13
        // keys.
        std::set<std::string> keys{KeyOf(clip, shipped)};
        for (const auto& [what, change] : changes) {
            // A fresh copy each time, so that a key differs by one change and not by the sum of
            // those before.
            Mastering changed = shipped;
            change(changed);
            EXPECT_TRUE(keys.insert(KeyOf(clip, changed)).second) << clip.Name << ": " << what;
        }
    }
}

TEST(Levels, AClipOutsideTheWindowFailsTheBuildByName) {
    const Mastering mastering;
    // The default peak of -3 is below the ceiling of -1, so a clip fails by its peak only where a
    // test passes one.
    const auto clip = [](std::string name, ClipKind kind, double lufs, double peakDb = -3) {
        return BuiltClip{name, "sound/" + name + ".yaml:1", kind, {lufs, peakDb}};
    };
    // The first entry matters: it is the quieter of the two spoken lines, and a tune that is too
    // loud is reported against it.
    const std::vector<BuiltClip> fine = {
        clip("voice/en/yes", ClipKind::Voice, -18.2),   clip("voice/de/ja", ClipKind::Voice, -17.9),
        clip("music/tidy_up", ClipKind::Tune, -27),     clip("effects/pop", ClipKind::Effect, -20.1),
        clip("effects/rub", ClipKind::SoftEffect, -26),
    };
    EXPECT_THAT(LevelFaults(fine, mastering), IsEmpty());

    // The levels miss narrowly. Both voices are 2.5 off their target of -18, and "crack" has the
    // right loudness but a peak half a decibel over the ceiling.
    const struct {
        BuiltClip Clip;
        std::string Cause;
    } faults[] = {
        {clip("voice/en/whisper", ClipKind::Voice, -20.5), "off the lines' -18 LUFS"},
        {clip("voice/en/shout", ClipKind::Voice, -15.5), "off the lines' -18 LUFS"},
        {clip("music/march", ClipKind::Tune, -24), "voice/en/yes"},
        {clip("effects/bang", ClipKind::Effect, -17.5), "off the effects' -20 LUFS"},
        {clip("effects/hiss", ClipKind::SoftEffect, -21.5), "of a soft effect"},
        {clip("effects/crack", ClipKind::Effect, -20, -0.5), "over the ceiling of -1 dBTP"},
    };
    for (const auto& [bad, cause] : faults) {
        auto clips = fine;
        clips.push_back(bad);
        const auto found = LevelFaults(clips, mastering);
        ASSERT_THAT(found, testing::Not(IsEmpty())) << bad.Name;
        // Too loud a tune is reported under the spoken line it competes with, not under its own
        // name.
        const auto& named = bad.Kind == ClipKind::Tune ? clips.front() : bad;
        EXPECT_THAT(found.front(), AllOf(testing::StartsWith(named.Origin + ": " + named.Name), HasSubstr(cause)));
    }
}

TEST(Levels, WhatShipsLiesInTheWindow) {
    const std::map<std::string, ClipKind> kinds = {{"voice", ClipKind::Voice},
                                                   {"tune", ClipKind::Tune},
                                                   {"effect", ClipKind::Effect},
                                                   {"soft", ClipKind::SoftEffect}};
    std::vector<BuiltClip> clips;
    // The link leads to the running program, so the table is found whatever the working directory
    // is.
    std::istringstream table(ReadFile(fs::canonical("/proc/self/exe").parent_path() / "assets/sound/loudness.txt"));
    for (std::string name, kind; table >> name >> kind;) {
        // The name doubles as the origin, since the table has no source line to give. An unknown
        // kind throws from at() and fails the test.
        BuiltClip& clip = clips.emplace_back(BuiltClip{name, name, kinds.at(kind), {}});
        table >> clip.Level.Lufs >> clip.Level.PeakDb;
    }
    // Without this an empty or unreadable table would pass, as there would be no clip to find
    // fault with.
    EXPECT_GT(clips.size(), 500u);
    EXPECT_THAT(LevelFaults(clips, {}), IsEmpty());
}

TEST(SpokenLines, EveryLanguageHasEveryLine) {
    const auto clips = ClipSeconds(fs::canonical("/proc/self/exe").parent_path() / "assets");
    // Gathers the bare line names of a language. A clip of 0.3 seconds or less is left out, so a
    // line that came out nearly empty counts as absent.
    const auto idsOf = [&](const std::string& language) {
        std::set<std::string> ids;
        for (const auto& [name, seconds] : clips) {
            if (name.starts_with("voice/" + language + "/") && seconds > 0.3f) {
                ids.insert(fs::path(name).filename());
            }
        }
        return ids;
    };
    const auto english = idsOf("en");
    // Guards against empty sets, which would equal each other and let the comparison pass.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "es", "fr", "id", "it", "ja", "ko", "pt", "ru", "tr", "zh"}) {
        EXPECT_THAT(idsOf(language), testing::ContainerEq(english)) << language;
    }
}

}  // namespace
}  // namespace asset_build
