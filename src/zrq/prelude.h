#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_state.h"

namespace zrq {

using engine::Action;
using engine::Color;
using engine::Component;
using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::RunState;
using engine::Vec2;

}  // namespace zrq
