#pragma once
// Base of everything a canvas draws: images, texts, the hole cover. A graphic
// with `catchesPointer` catches the pointer inside its rectangle, even when it
// is fully transparent (an invisible blocker still blocks).

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/UIDrawContext.h"

namespace lg {

class RectTransform;
template <typename T>
class TypeBuilder;

class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float a) { mColor.a = a; }
    bool CatchesPointer() const { return mCatchesPointer; }
    void SetCatchesPointer(bool on) { mCatchesPointer = on; }
    /// Multiplied into the colour by controls (a pressed or disabled button).
    void SetStateTint(Color c) { mStateTint = c; }
    Color StateTint() const { return mStateTint; }
    /// The colour as drawn, before the group alpha.
    Color DrawColor() const { return mColor * mStateTint; }

    RectTransform* GetRect() const;

    virtual void Draw(const UIDrawContext& ctx) = 0;
    /// Whether a point in local space catches the pointer; the rectangle by default.
    virtual bool HitLocal(Vec2 local) const;

    static void DefineType(TypeBuilder<Graphic>& t);

protected:
    Color mColor = Color::White();
    bool mCatchesPointer = true;
    Color mStateTint = Color::White();
};

}  // namespace lg
