/*
 * Reads the folders from the command line, hands them to Build and turns its report into messages
 * and an exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "asset_build/build.h"
#include "asset_build/cache.h"

int main(int argc, char** argv) {
    std::string source;
    std::string out;
    // Set before the option is bound, so this folder holds unless --cache is given, and the help
    // shows it as the default.
    std::string cache = asset_build::Cache::DefaultFolder();
    CLI::App app("Renders the game's pictures and sounds from their text sources.");
    app.add_option("--source", source, "The assets folder")->required();
    app.add_option("--out", out, "The folder that the game loads from")->required();
    app.add_option("--cache", cache, "Rendered results, shared between builds")->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    try {
        const auto report = asset_build::Build({source, out, cache});
        for (const auto& error : report.Errors) {
            std::cerr << "asset_build: error: " << error << '\n';
        }
        if (report.Rendered > 0) {
            std::cout << "asset_build: rendered " << report.Rendered << " pictures and sounds\n";
        }
        // Zero needs an empty error list; the count above may have been printed even when the run
        // ends in 1.
        return report.Errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "asset_build: error: " << error.what() << '\n';
        return 1;
    }
}
