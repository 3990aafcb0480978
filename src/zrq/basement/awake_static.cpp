/*
 * Keeps one flag per run, open by default; a caller of `Done` is stopped by an exception while it
 * is closed.
 */
#include "zrq/basement/awake_static.h"

#include "zrq/prelude.h"

namespace zrq {
namespace {

struct Gate {
    bool IsOpen = true;
};

}  // namespace

bool AwakeStatic::enabled() {
    return RunState<Gate>().IsOpen;
}

void AwakeStatic::SetEnabled(bool enabled) {
    RunState<Gate>().IsOpen = enabled;
}

void AwakeStatic::Done(const std::type_info&) {
    if (!enabled()) {
        throw SkipAwakeStatic();
    }
}

}  // namespace zrq
