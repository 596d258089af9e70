#pragma once

#include "engine/net/http.h"
#include "engine/time/routine.h"

namespace pan {

/// A web request as a step of a routine: `co_await Fetch(request, &response);`.
Routine Fetch(HttpRequest request, HttpResponse* response);

}  // namespace pan
