#pragma once
// A circle around the offset. Its radius scales with the larger of the
// object's two world scale factors.

#include "Engine/Physics/Collider2D.h"

namespace lg {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<CircleCollider2D>& t);

protected:
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace lg
