#pragma once
// What the joints' Box2D definitions share: the bodies and anchors, the
// check of spring settings, and stiffness recomputed from new masses.

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Joint2D.h"

namespace lg {

/// Bodies, local anchors and collideConnected from where the anchors are now.
template <typename Def>
void FillJointDef(Def& def, const Joint2D::Bodies& bodies) {
    def.bodyA = bodies.own;
    def.bodyB = bodies.connected;
    def.localAnchorA = bodies.own->GetLocalPoint(ToB2(bodies.worldAnchor));
    def.localAnchorB = bodies.connected->GetLocalPoint(ToB2(bodies.worldConnectedAnchor));
    def.collideConnected = bodies.collideConnected;
}

inline bool CheckSpring(float frequency, float dampingRatio, std::string& error) {
    if (std::isfinite(frequency) && frequency >= 0 && frequency <= 1e4f &&
        std::isfinite(dampingRatio) && dampingRatio >= 0 && dampingRatio <= 1e4f)
        return true;
    error = fmt::format("spring frequency {} and damping ratio {} must be from 0 to 10000",
                        frequency, dampingRatio);
    return false;
}

using StiffnessFormula = void (*)(float&, float&, float, float, const b2Body*, const b2Body*);

/// Box2D's stiffness depends on the masses, so a springy joint is retuned
/// when they change.
template <typename J>
void Retune(J* joint, float frequency, float dampingRatio, StiffnessFormula formula) {
    if (!joint || frequency <= 0) return;
    float stiffness, damping;
    formula(stiffness, damping, frequency, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

}  // namespace lg
