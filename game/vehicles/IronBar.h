#pragma once

#include "platform/engine/objects/Component.h"

// Marks the iron bar objects.
class IronBar : public engine::Component { };
