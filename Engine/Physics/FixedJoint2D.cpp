/*
 * Welds two bodies at the relative angle they have when joined, rigid at frequency 0 and springy
 * above it. SetSpring only stores its values; Build checks them when the joint is made, and
 * MassChanged retunes the live joint in place.
 */
#include "Engine/Physics/FixedJoint2D.h"

#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/JointDefs.h"
#include "Engine/Template/Register.h"

namespace lg {

void FixedJoint2D::SetSpring(float frequency, float dampingRatio) {
    mFrequency = frequency;  // checked when the joint is made
    mDampingRatio = dampingRatio;
    MarkChanged();
}

b2Joint* FixedJoint2D::Build(b2World& world, const Bodies& bodies, std::string& error) {
    if (!CheckSpring(mFrequency, mDampingRatio, error)) return nullptr;
    b2WeldJointDef def;
    FillJointDef(def, bodies);
    // The weld holds this difference: own at 10 degrees and connected at 40 gives 30, so neither
    // body has to turn on joining.
    def.referenceAngle = bodies.connected->GetAngle() - bodies.own->GetAngle();
    if (mFrequency > 0)
        b2AngularStiffness(def.stiffness, def.damping, mFrequency, mDampingRatio, def.bodyA,
                           def.bodyB);
    return world.CreateJoint(&def);
}

void FixedJoint2D::MassChanged() {
    Retune(static_cast<b2WeldJoint*>(Native()), mFrequency, mDampingRatio, &b2AngularStiffness);
}

void FixedJoint2D::Reflect(TypeBuilder<FixedJoint2D>& t) {
    t.Base<Joint2D>();
    t.Field("frequency", &FixedJoint2D::mFrequency);
    t.Field("dampingRatio", &FixedJoint2D::mDampingRatio);
}

LG_REGISTER_COMPONENT(FixedJoint2D) {
    FixedJoint2D::Reflect(t);
}

}  // namespace lg
