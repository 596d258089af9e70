#include "engine/render/text/text_style.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/error.h"
