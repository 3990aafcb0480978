#pragma once

#include <string>
#include <variant>
#include <vector>

#include "asset_build/files.h"

namespace asset_build {

/// Layers that are mixed and passed through `Then`.
struct Effect {
    std::vector<std::string> Synths;  ///< Each layer's sox effects, starting from silence.
    std::string Abc;                  ///< A further layer, played by General MIDI instruments.
    std::string Then;
    bool Soft = false;  ///< It repeats under a rubbing finger, so it is rendered quieter than the others.
};

struct Tune {
    std::string Abc;
};

struct SpokenLine {
    std::string Engine;  ///< "flite" or "espeak-ng".
    std::string Options;
    std::string Then;  ///< sox effects for the whole language.
    std::string Text;
};

/// A real voice, in place of a spoken line.
struct Recording {
    fs::path File;
};

struct Clip {
    std::string Name;    ///< "effects/pop", "music/tidy_up", "voice/en/praise_1".
    std::string Origin;  ///< File and line, for messages.
    std::variant<Effect, Tune, SpokenLine, Recording> Source;
};

std::vector<Clip> ReadTune(const fs::path& file);
std::vector<Clip> ReadEffects(const fs::path& table);

/// The lines of `<language>.yaml`. A file `<language>/<id>.wav` (or .flac, .ogg) replaces the line `<id>`.
std::vector<Clip> ReadSpeech(const fs::path& table);

}  // namespace asset_build
