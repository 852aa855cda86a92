#pragma once

// Everything that a screen's builder needs.
#include "engine/scene/app.h"
#include "kit/style/blocks.h"
#include "kit/style/buttons.h"
#include "kit/style/fields.h"
#include "kit/style/motion.h"
