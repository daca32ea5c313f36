/*
 * Remembers the first line body to enter the trigger and pushes it by a force; later entries are
 * ignored once isLaunched is set.
 */
#include "Game/Props/Force/Bowstring.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Game/Referee/TagType.h"

namespace lg {

void Bowstring::OnTriggerEnter(Collider2D& other) {
    if (isLaunched || !other.Owner().CompareTag(TagName(TagType::Line))) return;
    Rigidbody2D* body = other.AttachedRigidbody();
    // A line collider without a body leaves the bow ready for the next one.
    if (!body) return;
    launchedBody = body;
    isLaunched = true;
    body->Owner().SetTag(TagName(TagType::Player));
    Launch();
}

void Bowstring::OnEndDraw() { Launch(); }

void Bowstring::Launch() {
    // Does nothing before a first launch or once the body is gone.
    if (Rigidbody2D* body = launchedBody.Get()) body->AddForce(addForceDir * power);
}

LG_REGISTER_COMPONENT(Bowstring) {
    t.Field("addForceDir", &Bowstring::addForceDir);
    t.Field("power", &Bowstring::power);
    t.Call("OnEndDraw", &Bowstring::OnEndDraw);
}

}  // namespace lg
