#include "Game/Props/Force/Wind.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Template/Register.h"
#include "Game/Referee/TagType.h"

namespace lg {

void Wind::OnCreate() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor(Color{0, 0, 0, 0});
}

void Wind::Push(Collider2D& other) {
    // Enter and stay together cover every step a body spends inside: a
    // callback after step n pushes during step n + 1.
    if (!other.Owner().CompareTag(TagName(TargetTag))) return;
    if (Rigidbody2D* body = other.AttachedRigidbody()) body->AddForce(AddForceValue.XY());
}

LG_REGISTER_COMPONENT(Wind) {
    t.Field("TargetTag", &Wind::TargetTag);
    t.Field("AddForceValue", &Wind::AddForceValue);
}

}  // namespace lg
