#pragma once
// An axis-aligned rectangle (in the object's local space) around the offset.

#include "Engine/Physics/Collider2D.h"

namespace lg {

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);

    static void Reflect(TypeBuilder<BoxCollider2D>& t);

protected:
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    Vec2 mSize{1.0f, 1.0f};
};

}  // namespace lg
