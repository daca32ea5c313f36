#include "MMO/Net/MMOAPIRequestManager.h"

#include <algorithm>

#include "Engine/Core/World.h"

namespace lg {

void MMOAPIRequestManager::OnRequestOver(MMOAPIRequestUnit* pUnit) {
    auto it = std::find_if(mUnits.begin(), mUnits.end(), [pUnit](const Handle<MMOAPIRequestUnit>& h) { return h == pUnit; });
    if (it == mUnits.end()) return;
    mUnits.erase(it);
    // Released at the end of the frame, after the unit's callbacks returned.
    Destroy(pUnit);
}

}  // namespace lg
