#pragma once
// Pins two bodies together at the anchor and lets them turn about it, with
// an optional motor and angle limits (degrees, relative to the angle when
// joined).

#include "Engine/Physics/Joint2D.h"

namespace lg {

class HingeJoint2D : public Joint2D {
public:
    bool UseMotor() const { return mUseMotor; }
    float MotorSpeed() const { return mMotorSpeed; }
    float MaxMotorTorque() const { return mMaxMotorTorque; }
    /// Degrees per second, and newton-metres.
    void SetMotor(bool on, float speed, float maxTorque);
    bool UseLimits() const { return mUseLimits; }
    float LowerAngle() const { return mLowerAngle; }
    float UpperAngle() const { return mUpperAngle; }
    void SetLimits(bool on, float lowerDegrees, float upperDegrees);

    /// The connected body's angle relative to this one since joined, degrees.
    float JointAngle() const;
    /// Degrees per second.
    float JointSpeed() const;

    static void Reflect(TypeBuilder<HingeJoint2D>& t);

protected:
    b2Joint* Build(b2World& world, const Bodies& bodies, std::string& error) override;

private:
    bool mUseMotor = false;
    float mMotorSpeed = 0.0f;
    float mMaxMotorTorque = 1000.0f;
    bool mUseLimits = false;
    float mLowerAngle = 0.0f;
    float mUpperAngle = 0.0f;
};

}  // namespace lg
