#pragma once

#include "playtest/child/child.h"

namespace playtest {

/// Whether that scene is in front, with no switch under way.
bool IsIn(const std::string& scene);
bool IsPopupOpen();
/// Whether the congratulation popup has come up in that scene, ready for a tap.
bool IsCongratulatedIn(const std::string& scene);

/// One move on the way into that game from wherever the child is: out of a popup, another game or a menu.
void StepTowards(Child& child, const std::string& scene);

}  // namespace playtest
