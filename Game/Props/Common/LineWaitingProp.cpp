#include "Game/Props/Common/LineWaitingProp.h"

namespace lg {

void LineWaitingProp::ListenForLine() {
    if (mListening) return;
    mListening = true;
    EventUtil::AddListener(GameEventID::EndDraw, this, &LineWaitingProp::OnEndDraw);
}

void LineWaitingProp::OnDestroy() {
    if (!mListening) return;
    mListening = false;
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &LineWaitingProp::OnEndDraw);
}

void LineWaitingProp::OnEndDraw(const EventArg&) {
    if (mWoken) return;
    mWoken = true;
    OnLineDrawn();
}

}  // namespace lg
