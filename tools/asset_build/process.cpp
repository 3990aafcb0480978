/*
 * Starts a program with its arguments as a list, waits for it and returns its output. Standard
 * output and error go to one command.log in the working folder, so commands that run at the same
 * time need separate folders.
 */
#include "asset_build/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace asset_build {

Command& Command::Words(std::string_view words) {
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        m_Arguments.push_back(word);
    }
    return *this;
}

std::string Command::Run(const fs::path& folder) const {
    const fs::path log = folder / "command.log";
    std::vector<char*> argv;
    for (const auto& argument : m_Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // File actions take effect in this order: the log opens before the change of folder, so a
    // relative path still resolves from the parent's folder.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), fmt::format("cannot run {}", argv[0]));
    }

    int status = 0;
    // A signal can interrupt the wait, which is then simply begun again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), fmt::format("lost track of {}", argv[0]));
        }
    }
    std::string printed = ReadFile(log);
    // Cuts trailing newlines only. If there is nothing else, npos + 1 wraps to 0 and the whole
    // text is erased.
    printed.erase(printed.find_last_not_of('\n') + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", argv[0], printed));
    }
    return printed;
}

}  // namespace asset_build
