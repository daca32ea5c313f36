/*
 * Adjusts the rectangle beside this component once, at creation, and leaves it alone on other
 * screens.
 */
#include "SDK/Device/XAdaptor.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

bool XAdaptor::IsIphoneX() { return TallScreen::OnThisDevice(TallScreen::Aspect::TallerThan195); }

void XAdaptor::OnCreate() {
    mRect = Owner().GetComponent<RectTransform>();
    if (!mRect || !IsIphoneX()) return;
    // Replaces the scene's y instead of subtracting from it: an OffsetY of 65 gives -65. The x
    // stays.
    mRect->SetOffsetMax({mRect->OffsetMax().x, -OffsetY});
}

LG_REGISTER_COMPONENT(XAdaptor) { t.Field("OffsetY", &XAdaptor::OffsetY); }

}  // namespace lg
