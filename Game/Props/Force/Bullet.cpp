/*
 * Creation keeps handles to the body and collider, and each update rewrites the flight velocity
 * until the release. The trigger, contact and line callbacks all lead into IsTrigger. Its
 * isReleased flag stops the velocity writes and turns later calls into no-ops.
 */
#include "Game/Props/Force/Bullet.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Referee/TagType.h"

namespace lg {

void Bullet::OnCreate() {
    bulletCollider = Owner().GetComponentInChildren<Collider2D>(true);
    if (Collider2D* collider = bulletCollider.Get()) collider->SetTrigger(true);
    body = GetComponent<Rigidbody2D>();
    if (Rigidbody2D* rb = body.Get()) {
        if (isAwait) rb->SetBodyType(BodyType2D::Kinematic);
        else rb->SetVelocity(initialSpeed);
    } else {
        Log::Error("Bullet '{}' has no Rigidbody2D; it stays where it is", Owner().Path());
    }
    ListenForLine();
}

void Bullet::OnUpdate() {
    if (isReleased || isAwait) return;
    // Writing the velocity every frame undoes what gravity or drag changed since the last one.
    if (Rigidbody2D* rb = body.Get()) rb->SetVelocity(initialSpeed);
}

void Bullet::OnTriggerEnter(Collider2D& other) {
    if (other.Owner().CompareTag(TagName(kReleaseTag))) IsTrigger();
}

void Bullet::OnContactEnter(const Contact2D&) { IsTrigger(); }

void Bullet::IsTrigger() {
    if (isReleased) return;
    isReleased = true;
    if (Rigidbody2D* rb = body.Get()) {
        // Dynamic comes first, since a kinematic body does not react to forces. With initialSpeed
        // (4, 0) and endDrawForce 2 the push is (8, 0).
        rb->SetBodyType(BodyType2D::Dynamic);
        rb->AddForce(initialSpeed * endDrawForce);
    }
    if (Collider2D* collider = bulletCollider.Get()) collider->SetTrigger(false);
}

LG_REGISTER_COMPONENT(Bullet) {
    t.Field("isAwait", &Bullet::isAwait);
    t.Field("initialSpeed", &Bullet::initialSpeed);
    t.Field("endDrawForce", &Bullet::endDrawForce);
    t.Call("IsTrigger", &Bullet::IsTrigger);
}

}  // namespace lg
