#pragma once
// Moves its own object to the layer `layerType` when the line is drawn
// (Not2Draw: an area the line may not be drawn over from then on).

#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Props/Waking/LayerType.h"

namespace lg {

class AwaitStartResetLayer : public LineWaitingProp {
public:
    LayerType layerType = LayerType::Default;

protected:
    void OnCreate() override;
    void OnLineDrawn() override;
};

}  // namespace lg
