/*
 * Makes a Box2D revolute joint from settings kept in degrees, turned into radians on the way in
 * and back on the way out. One check serves both setters and Build: a setter that fails it logs
 * and changes nothing, while Build returns null with the error. Accepted values go to the fields
 * first, then to the live joint if there is one.
 */
#include "Engine/Physics/HingeJoint2D.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/JointDefs.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {

// Equal limits pass, so 0..0 with limits on holds the angle still. The limits are checked even
// while they are switched off.
bool CheckHinge(float speed, float torque, float lower, float upper, std::string& error) {
    if (!std::isfinite(speed) || std::fabs(speed) > 1e7f || !std::isfinite(torque) || torque < 0 ||
        torque > 1e12f) {
        error = fmt::format("motor speed {} and torque {} must be finite, the torque not below 0",
                            speed, torque);
        return false;
    }
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper) {
        error = fmt::format("angle limits {}..{} must be finite, the lower not above the upper",
                            lower, upper);
        return false;
    }
    return true;
}

}  // namespace

void HingeJoint2D::SetMotor(bool on, float speed, float maxTorque) {
    std::string error;
    if (!CheckHinge(speed, maxTorque, mLowerAngle, mUpperAngle, error)) {
        Log::Error("{}: motor refused: {}", Describe(), error);
        return;
    }
    mUseMotor = on;
    mMotorSpeed = speed;
    mMaxMotorTorque = maxTorque;
    // Tuned in place, not through MarkChanged: a new Build would take the present angle as zero
    // and so shift what the limits mean. Without a joint the fields wait for Build.
    if (auto* j = static_cast<b2RevoluteJoint*>(Native())) {
        j->EnableMotor(on);
        j->SetMotorSpeed(speed * kDegToRad);
        j->SetMaxMotorTorque(maxTorque);
    }
}

void HingeJoint2D::SetLimits(bool on, float lowerDegrees, float upperDegrees) {
    std::string error;
    if (!CheckHinge(mMotorSpeed, mMaxMotorTorque, lowerDegrees, upperDegrees, error)) {
        Log::Error("{}: limits refused: {}", Describe(), error);
        return;
    }
    mUseLimits = on;
    mLowerAngle = lowerDegrees;
    mUpperAngle = upperDegrees;
    if (auto* j = static_cast<b2RevoluteJoint*>(Native())) {
        j->EnableLimit(on);
        j->SetLimits(lowerDegrees * kDegToRad, upperDegrees * kDegToRad);
    }
}

float HingeJoint2D::JointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(Native());
    // Also 0 when there is no joint; IsConnected tells the two apart.
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(Native());
    return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

b2Joint* HingeJoint2D::Build(b2World& world, const Bodies& bodies, std::string& error) {
    if (!CheckHinge(mMotorSpeed, mMaxMotorTorque, mLowerAngle, mUpperAngle, error)) return nullptr;
    b2RevoluteJointDef def;
    FillJointDef(def, bodies);
    // Makes the joint angle zero at the moment of joining. With own at 10 degrees and connected at
    // 40 this is 30, so limits of -20..20 let connected turn between 20 and 60 while own stays
    // put.
    def.referenceAngle = bodies.connected->GetAngle() - bodies.own->GetAngle();
    def.enableMotor = mUseMotor;
    def.motorSpeed = mMotorSpeed * kDegToRad;
    def.maxMotorTorque = mMaxMotorTorque;
    def.enableLimit = mUseLimits;
    def.lowerAngle = mLowerAngle * kDegToRad;
    def.upperAngle = mUpperAngle * kDegToRad;
    return world.CreateJoint(&def);
}

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
    t.Base<Joint2D>();
    t.Field("useMotor", &HingeJoint2D::mUseMotor);
    t.Field("motorSpeed", &HingeJoint2D::mMotorSpeed);
    t.Field("maxMotorTorque", &HingeJoint2D::mMaxMotorTorque);
    t.Field("useLimits", &HingeJoint2D::mUseLimits);
    t.Field("lowerAngle", &HingeJoint2D::mLowerAngle);
    t.Field("upperAngle", &HingeJoint2D::mUpperAngle);
}

LG_REGISTER_COMPONENT(HingeJoint2D) {
    HingeJoint2D::Reflect(t);
}

}  // namespace lg
