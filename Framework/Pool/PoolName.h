#pragma once
// The pools the application root may list. A value's name is its pool's name.

namespace lg {

enum class PoolName {
    BasicBullet = 0,
    FX_BlueImpactParticle = 1,
    FX_RedImpactParticle = 2,
    Missile = 3,
    FX_MissileImpactParticle = 4,
    Laser = 5,
    FX_LaserImpactParticle = 6,
    FX_Hit = 7,
    FX_Die = 8,
    FX_ItemDie = 9,
    Rail = 10,
    Flame = 11,
};

}  // namespace lg
