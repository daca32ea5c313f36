#pragma once
// Holds two bodies in the placement they had when joined. With a frequency
// above 0 the hold is springy.

#include "Engine/Physics/Joint2D.h"

namespace lg {

class FixedJoint2D : public Joint2D {
public:
    float Frequency() const { return mFrequency; }
    float DampingRatio() const { return mDampingRatio; }
    void SetSpring(float frequency, float dampingRatio);

    static void Reflect(TypeBuilder<FixedJoint2D>& t);

protected:
    b2Joint* Build(b2World& world, const Bodies& bodies, std::string& error) override;
    void MassChanged() override;

private:
    float mFrequency = 0.0f;  // hertz; 0 is rigid
    float mDampingRatio = 0.0f;
};

}  // namespace lg
