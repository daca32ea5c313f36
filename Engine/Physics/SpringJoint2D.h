#pragma once
// A spring between the two anchors. `distance` is its rest length; with
// `autoConfigureDistance` it is the anchors' distance when joined. Unlike
// the other joints, the connected anchor stays where it is set (by default
// the connected body's origin). A frequency of 0 makes a rigid rod.

#include "Engine/Physics/Joint2D.h"

namespace lg {

class SpringJoint2D : public Joint2D {
public:
    /// A spring hangs from the connected body's origin unless told otherwise.
    SpringJoint2D() { SetAutoConfigureConnectedAnchor(false); }

    float Distance() const { return mDistance; }
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return mAutoConfigureDistance; }
    void SetAutoConfigureDistance(bool on) { mAutoConfigureDistance = on; }
    float Frequency() const { return mFrequency; }
    float DampingRatio() const { return mDampingRatio; }
    void SetSpring(float frequency, float dampingRatio);

    static void Reflect(TypeBuilder<SpringJoint2D>& t);

protected:
    b2Joint* Build(b2World& world, const Bodies& bodies, std::string& error) override;
    void MassChanged() override;

private:
    float mDistance = 1.0f;
    bool mAutoConfigureDistance = true;
    float mFrequency = 2.0f;  // hertz
    float mDampingRatio = 0.2f;
};

}  // namespace lg
