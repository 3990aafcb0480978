/*
 * Turns tune files and YAML tables into lists of clips, each with a unique name within its list,
 * an origin to quote in messages and a source that says how its sound is made. Tables pass through
 * the same checks of fields and ids, and a problem ends the reading with an exception, so a caller
 * gets a whole list or none. Speech is read in two passes: the spoken lines come first, then
 * recordings found on disk take the place of lines they match by name.
 */
#include "asset_build/sound_sources.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace asset_build {
namespace {

[[noreturn]] void Fail(const YAML::Node& node, std::string_view cause) {
    throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, cause));
}

// Optional fields have fallbacks, so a misspelt one would pass unnoticed without this. Missing
// fields are left to the caller.
void CheckFields(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    const auto expected = fmt::format("expected the fields {}", fmt::join(known, ", "));
    if (!node.IsMap()) {
        Fail(node, expected);
    }
    for (const auto& field : node) {
        if (std::ranges::count(known, field.first.Scalar()) == 0) {
            Fail(field.first, fmt::format("unknown field '{}'; {}", field.first.Scalar(), expected));
        }
    }
}

// The reference points into `clips` and dies when the vector next grows, so callers fill in
// `Source` at once. Until then it holds an empty `Effect`.
Clip& AddClip(std::vector<Clip>& clips, const std::string& prefix, const YAML::Node& id, const fs::path& table) {
    CheckName(id.Scalar());
    const std::string name = prefix + id.Scalar();
    if (std::ranges::count(clips, name, &Clip::Name) != 0) {
        Fail(id, fmt::format("'{}' is listed twice", id.Scalar()));
    }
    return clips.emplace_back(Clip{name, fmt::format("{}:{}", table.string(), id.Mark().line + 1), {}});
}

Effect ReadEffect(const YAML::Node& node) {
    CheckFields(node, {"sox", "notes", "instrument", "tempo", "then", "soft"});
    Effect effect;
    if (const auto sox = node["sox"]) {
        // A single string is one layer, a sequence one layer per element.
        effect.Synths = sox.IsSequence() ? sox.as<std::vector<std::string>>() : std::vector{sox.as<std::string>()};
    }
    if (const auto notes = node["notes"]) {
        if (!node["instrument"]) {
            Fail(node, "notes need an instrument");
        }
        // Lengths count in sixteenths: at the fallback tempo of 120 quarters a minute, `C4` is a
        // quarter and lasts half a second.
        effect.Abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                                 node["tempo"] ? node["tempo"].as<int>() : 120, node["instrument"].as<int>(),
                                 notes.as<std::string>());
    }
    if (effect.Synths.empty() && effect.Abc.empty()) {
        Fail(node, "an effect needs sox or notes");
    }
    effect.Then = node["then"].as<std::string>("");
    effect.Soft = node["soft"].as<bool>(false);
    return effect;
}

}  // namespace

std::vector<Clip> ReadTune(const fs::path& file) {
    const std::string id = file.stem();
    CheckName(id);
    return {Clip{"music/" + id, file, Tune{ReadFile(file)}}};
}

std::vector<Clip> ReadEffects(const fs::path& table) {
    std::vector<Clip> clips;
    for (const auto& entry : YAML::Load(ReadFile(table))) {
        // The right side of an assignment is evaluated first, so the effect is read before its id
        // is checked and its clip added.
        AddClip(clips, "effects/", entry.first, table).Source = ReadEffect(entry.second);
    }
    return clips;
}

std::vector<Clip> ReadSpeech(const fs::path& table) {
    const std::string language = table.stem();
    CheckName(language);
    const YAML::Node root = YAML::Load(ReadFile(table));
    CheckFields(root, {"engine", "options", "then", "lines"});
    // Serves as a template: the loop below changes only `Text` and copies the whole into each
    // clip.
    SpokenLine line{root["engine"].as<std::string>(""), root["options"].as<std::string>(""),
                    root["then"].as<std::string>(""), ""};
    if (line.Engine != "flite" && line.Engine != "espeak-ng") {
        Fail(root, "engine must be flite or espeak-ng");
    }

    const std::string prefix = "voice/" + language + "/";
    std::vector<Clip> clips;
    for (const auto& entry : root["lines"]) {
        // A list or a map has no scalar text, so it is refused just like an empty line.
        line.Text = entry.second.Scalar();
        if (line.Text.empty()) {
            Fail(entry.first, "expected the text to speak");
        }
        AddClip(clips, prefix, entry.first, table).Source = line;
    }

    // Later extensions overwrite earlier ones: with both praise_1.ogg and praise_1.wav present,
    // the .wav is kept.
    for (const auto* extension : {".ogg", ".flac", ".wav"}) {
        for (const auto& file : ListFolder(table.parent_path() / language, extension)) {
            const auto clip = std::ranges::find(clips, prefix + file.stem().string(), &Clip::Name);
            if (clip == clips.end()) {
                throw std::runtime_error(fmt::format("the recording {} matches no line", file.string()));
            }
            // Messages about this clip now name the recording instead of the table's line.
            clip->Origin = file;
            clip->Source = Recording{fs::absolute(file)};
        }
    }
    return clips;
}

}  // namespace asset_build
