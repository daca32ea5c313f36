#include "SDK/Config/ORVAndroidCNHide.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "SDK/ORVSDKManager.h"

namespace lg {

void ORVAndroidCNHide::OnCreate() {
    Owner().SetActive(ORVSDKManager::Instance()->GetChannel() == AppChannel::GooglePlay);
}

LG_REGISTER_COMPONENT(ORVAndroidCNHide) {}

}  // namespace lg
