/*
 * Compares the screen's width over height with fixed limits, once at creation for the camera
 * beside this component and on request for the static tests; later screen changes are not
 * followed.
 */
#include "SDK/Device/CameraXAdaptor.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {
/// Width over height of this device's screen; 0 for an empty screen.
float WidthOverHeight() {
    const DeviceInfo info = Device::Current();
    // Converts before dividing, since whole-number division would give 0 for portrait screens.
    return info.screenHeight > 0 ? float(info.screenWidth) / float(info.screenHeight) : 0.0f;
}
}  // namespace

bool CameraXAdaptor::IsPhone() { return WidthOverHeight() > 1.5f; }

bool CameraXAdaptor::IsIphoneX() { return TallScreen::OnThisDevice(TallScreen::Aspect::Near2165); }

void CameraXAdaptor::OnCreate() {
    mCamera = Owner().GetComponent<Camera>();
    if (!mCamera) return;
    const float ratio = WidthOverHeight();
    // The test above 0 keeps an empty screen from counting as narrow. 1080 x 2400 gives 0.45 and
    // takes the offset; 1080 x 1920 gives 0.5625 and does not.
    if (ratio > 0 && ratio < kNarrowLimit) mCamera->SetOrthographicSize(offset);
}

LG_REGISTER_COMPONENT(CameraXAdaptor) { t.Field("offset", &CameraXAdaptor::offset); }

}  // namespace lg
