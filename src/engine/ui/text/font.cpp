/*
 * Keeps one default font in the run state, which the callers share.
 */
#include "engine/ui/text/font.h"

#include "engine/system/run_state.h"

namespace engine {

std::shared_ptr<Font> Font::BuiltIn() {
    struct Holder {
        std::shared_ptr<Font> Value = std::make_shared<Font>();
    };
    return RunState<Holder>().Value;
}

}  // namespace engine
