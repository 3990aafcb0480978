#pragma once

#include <iosfwd>

namespace playtest {

class Session;

/// Obeys one command a line, answering each with a line of JSON, until "quit" or the end of the input.
void Drive(Session& session, std::istream& commands, std::ostream& answers);

}  // namespace playtest
