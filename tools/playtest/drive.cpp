/*
 * Runs a line protocol over a session. Drive splits each line into a command and the rest, Obey
 * carries it out, and Answer wraps the outcome in JSON. Failures travel as exceptions, which
 * Answer turns into an error answer, so a bad line doesn't end the loop. "quit" is answered too
 * before the loop stops.
 */
#include "playtest/drive.h"

#include <map>
#include <sstream>

#include "engine/assets/codec.h"
#include "engine/system/screen.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

// A longer wait is refused as a usage error instead of being played.
constexpr double LongestWaitSeconds = 24 * 60 * 60;

void Expect(bool holds, const std::string& usage) {
    if (!holds) {
        throw std::invalid_argument("expected: " + usage);
    }
}

bool AtEnd(std::istream& words) {
    return words.eof() || (words >> std::ws).eof();
}

void Touch(Session& session, const std::string& command, TouchAction action, const std::string& rest) {
    std::istringstream words(rest);
    Vec2 point;
    int finger = 0;
    // After the coordinates the line must end or hold exactly one finger number: "10 20" means
    // finger 0, while "10 20 1 x" and "10 20 -1" are refused.
    Expect(words >> point.x >> point.y && (AtEnd(words) || (words >> finger && AtEnd(words))) && finger >= 0,
           command + " X Y [FINGER]");
    // Commands count y from the top and the session from the bottom: on a screen 800 high, 100 is
    // passed on as 700.
    session.Touch(action, {point.x, Screen::Size().y - point.y}, finger);
}

void Wait(Session& session, const std::string& rest) {
    std::istringstream words(rest);
    double seconds = 0;
    Expect(words >> seconds && AtEnd(words) && seconds >= 0 && seconds <= LongestWaitSeconds, "wait SECONDS");
    session.Wait(seconds);
}

void Key(Session& session, const std::string& name) {
    static const std::map<std::string, KeyCode> keys{{"escape", KeyCode::Escape},
                                                     {"return", KeyCode::Return},
                                                     {"backspace", KeyCode::Backspace},
                                                     {"space", KeyCode::Space}};
    // Checked before the lookup, so that an unknown name is answered with the usage and not with
    // the map's own error.
    Expect(keys.contains(name), "key escape|return|backspace|space");
    session.Key(keys.at(name));
}

/// Gives what the answer holds besides "ok", and throws if the command fails.
std::string Obey(Session& session, const std::string& command, const std::string& rest) {
    static const std::map<std::string, TouchAction> touches{
        {"down", TouchAction::Down}, {"move", TouchAction::Move}, {"up", TouchAction::Up}};
    if (touches.contains(command)) {
        Touch(session, command, touches.at(command), rest);
    } else if (command == "wait") {
        Wait(session, rest);
    } else if (command == "key") {
        Key(session, rest);
    } else if (command == "text") {
        session.Type(rest);
    } else if (command == "background" || command == "foreground") {
        session.SetInBackground(command == "background");
    } else if (command == "shot") {
        Expect(!rest.empty(), "shot FILE.png");
        session.Shot(rest);
    } else if (command == "dump") {
        const std::string state = session.Dump();
        // Strips the outer braces so that the state's fields join the answer's object: {"a":1} is
        // appended as ,"a":1 behind "ok".
        return "," + state.substr(1, state.size() - 2);
    } else if (command != "quit") {
        throw std::invalid_argument("unknown command '" + command + "'");
    }
    return "";
}

std::string Answer(Session& session, const std::string& command, const std::string& rest) {
    try {
        // If Obey throws, this half-built text is dropped and the error answer starts afresh.
        return R"({"ok":true)" + Obey(session, command, rest) + "}";
    } catch (const std::exception& error) {
        std::string json = R"({"ok":false,"error":)";
        DumpText(error.what(), json);
        return json + "}";
    }
}

}  // namespace

void Drive(Session& session, std::istream& commands, std::ostream& answers) {
    for (std::string line, command; command != "quit" && std::getline(commands, line);) {
        // Cuts trailing blanks and the carriage return of Windows line ends. On a blank line the
        // search gives npos, and npos + 1 is 0, so nothing is left.
        std::istringstream words(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        std::string rest;
        // Reading a word from an empty line leaves the string as it was, so without this a blank
        // line would repeat the previous command. Now it is answered as an unknown one.
        command.clear();
        std::getline(words >> command >> std::ws, rest);
        // std::endl flushes, so a program on the other end can read each answer before it sends
        // the next command.
        answers << Answer(session, command, rest) << std::endl;
    }
}

}  // namespace playtest
