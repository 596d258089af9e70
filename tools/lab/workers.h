#pragma once

#include <functional>
#include <vector>

#include "engine/data/value.h"

namespace pan::lab {

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and as many at once as there are cores (or
/// `$PANMELODY_JOBS`), since a process holds one game. A job that throws, logs an error or crashes gives a null value.
/// Call it while no game is running.
std::vector<Value> InWorkers(size_t count, const std::function<Value(size_t)>& job);

}  // namespace pan::lab
