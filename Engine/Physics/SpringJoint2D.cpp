/*
 * Makes a Box2D distance joint that acts as a damped spring, or as a rod at frequency 0.
 * SetDistance and SetSpring only store values and call MarkChanged; Build checks them when it
 * makes the joint.
 */
#include "Engine/Physics/SpringJoint2D.h"

#include <cfloat>

#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/JointDefs.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/Template/Register.h"

namespace lg {

void SpringJoint2D::SetDistance(float distance) {
    mDistance = distance;  // checked when the joint is made
    // Left on, Build would overwrite the distance just given.
    mAutoConfigureDistance = false;
    MarkChanged();
}

void SpringJoint2D::SetSpring(float frequency, float dampingRatio) {
    mFrequency = frequency;
    mDampingRatio = dampingRatio;
    MarkChanged();
}

b2Joint* SpringJoint2D::Build(b2World& world, const Bodies& bodies, std::string& error) {
    if (!CheckSpring(mFrequency, mDampingRatio, error)) return nullptr;
    // Stored in the member, so Distance() reports the measured length and the range test below
    // covers it.
    if (mAutoConfigureDistance)
        mDistance = Vec2::Distance(bodies.worldAnchor, bodies.worldConnectedAnchor);
    if (!std::isfinite(mDistance) || mDistance < 0 || mDistance > shapes::kMaxCoordinate) {
        error = fmt::format("distance {} must be from 0 to {}", mDistance, shapes::kMaxCoordinate);
        return nullptr;
    }
    b2DistanceJointDef def;
    FillJointDef(def, bodies);
    def.length = mDistance;
    if (mFrequency > 0) {
        // No length limits, so the spring alone holds the distance.
        def.minLength = 0;
        def.maxLength = FLT_MAX;
        // Must follow FillJointDef, as it reads both bodies' masses: two 2 kg bodies count as 1
        // kg, and 2 Hz then gives a stiffness of about 158 N/m.
        b2LinearStiffness(def.stiffness, def.damping, mFrequency, mDampingRatio, def.bodyA,
                          def.bodyB);
    } else {
        def.minLength = def.maxLength = mDistance;  // a rod
    }
    return world.CreateJoint(&def);
}

// Stiffness and damping were derived from the old masses; kept as they were, the spring would
// swing at another frequency.
void SpringJoint2D::MassChanged() {
    Retune(static_cast<b2DistanceJoint*>(Native()), mFrequency, mDampingRatio, &b2LinearStiffness);
}

void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& t) {
    t.Base<Joint2D>();
    t.Field("distance", &SpringJoint2D::mDistance);
    t.Field("autoConfigureDistance", &SpringJoint2D::mAutoConfigureDistance);
    t.Field("frequency", &SpringJoint2D::mFrequency);
    t.Field("dampingRatio", &SpringJoint2D::mDampingRatio);
}

LG_REGISTER_COMPONENT(SpringJoint2D) {
    SpringJoint2D::Reflect(t);
}

}  // namespace lg
