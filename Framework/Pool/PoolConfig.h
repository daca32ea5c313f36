#pragma once
// One pool the application root makes at start-up, set in its template.

#include <cstdint>

#include "Engine/Template/TemplateRef.h"
#include "Framework/Pool/PoolName.h"

namespace lg {

struct PoolConfig {
    PoolName Name = PoolName::BasicBullet;
    /// What the pool makes.
    TemplateRef Template;
    /// Instances made in advance, and the idle count kept.
    int32_t PoolCapacity = 0;
};

}  // namespace lg
