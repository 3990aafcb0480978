/*
 * Declares the command line's options, parses them, turns them into engine settings and prints log
 * lines. AddOptions ties each option to a callback that writes into the caller's Options, so that
 * object must live until ParseCommandLine has run the callbacks. ToSettings is for afterwards,
 * when the choices are in.
 */
#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "engine/assets/asset_files.h"
#include "platform/services/idle_java.h"

namespace platform {
namespace {

using engine::PlatformKind;

// Inclusive: a side of 8192 is accepted and 8193 is not.
constexpr int MaxSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char by = 0;
    std::istringstream in(text);
    // "1280x720" reads as 1280, 'x' and 720 and ends there; "1280x720p" leaves a letter over and
    // is refused. The read is tested first, because after a failed one `size.y` may hold no value
    // to compare.
    if (!(in >> size.x >> by >> size.y) || !in.eof() || by != 'x' || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > MaxSide) {
        throw CLI::ValidationError("--size", "expected a width and a height such as 1280x720");
    }
    return size;
}

}  // namespace

engine::EngineSettings Options::ToSettings() const {
    engine::EngineSettings settings;
    settings.Platform.Device.Kind = Kind;
    settings.Platform.Device.ScreenSize = Size;
    settings.Platform.Java = std::make_shared<IdleJava>();
    settings.AssetFolders = AssetFolders;
    // Goes in last, which puts the folders from --assets ahead of it.
    settings.AssetFolders.push_back(engine::AssetFiles::ProgramFolder() / "assets");
    settings.DataFolder = DataFolder;
    return settings;
}

void AddOptions(CLI::App& app, Options& options) {
    // Static because the --platform callback looks names up during parsing, after this function
    // has returned.
    static const std::map<std::string, PlatformKind> kinds{{"desktop", PlatformKind::Desktop},
                                                           {"android", PlatformKind::Android},
                                                           {"ios", PlatformKind::Ios},
                                                           {"editor", PlatformKind::Editor}};
    const auto add = [&](const char* name, const char* help, std::function<void(const std::string&)> take) {
        return app.add_option_function<std::string>(name, std::move(take), help);
    };
    add("--data-dir", "Where the preferences and the cache are kept", [&](const std::string& folder) {
        options.DataFolder = folder;
    })->option_text("DIR");
    add("--size", "The screen in pixels (1280x720)", [&](const std::string& size) {
        options.Size = ParseSize(size);
    })->option_text("WxH");
    // The membership check runs before the callback and refuses unknown names, so at() finds its
    // key.
    add("--platform", "The kind of device to act as (desktop)", [&](const std::string& name) {
        options.Kind = kinds.at(name);
    })->check(CLI::IsMember(kinds));
    add("--assets", "A folder to search before the built assets", [&](const std::string& folder) {
        options.AssetFolders.emplace_back(folder);
    })->check(CLI::ExistingDirectory);
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. The library's various
        // codes for real errors all become 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

void PrintLogLine(const engine::LogMessage& message) {
    using enum engine::LogType;
    // Whatever is neither Log nor Warning is labelled an error. A warning "x" with the trace "y"
    // prints as "warning: x (y)".
    const char* label = message.Type == Log ? "" : message.Type == Warning ? "warning: " : "error: ";
    std::cerr << label + message.Text + (message.Trace.empty() ? "" : " (" + message.Trace + ")") + "\n";
}

}  // namespace platform
