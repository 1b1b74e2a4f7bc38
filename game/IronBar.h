#pragma once

#include "platform/engine/Component.h"

// Marks the iron bar objects.
class IronBar : public engine::Component {};
