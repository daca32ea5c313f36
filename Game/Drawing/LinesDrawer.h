#pragma once
// The line drawer: turns the player's one stroke into a physics body. While
// the pointer is held it grows a kinematic line at a fixed point spacing
// (never over UI, never into blocked layers); on release it keeps the line
// when its length lies within MinLength..MaxLength (both inclusive): the line
// turns dynamic on the line layer with the line tag, drawing stops and
// EndDraw is sent with the line as payload (a Line*, valid during the call).
//
// Lines are the drawer's children; Clear destroys them, and so does a scene
// change when the drawer itself outlives the scene.

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Template/TemplateRef.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Core/MonoSingleton.h"

namespace lg {

class Camera;
class Graphic;
class Line;

class LinesDrawer : public MonoSingleton<LinesDrawer> {
public:
    /// The layer a kept line goes on, by name.
    static constexpr const char* kLineLayerName = "Line";
    /// What a spacing that is not a positive number is replaced by.
    static constexpr float kDefaultPointsMinDistance = 0.1f;
    /// Lengths are sums of float distances; a line this close to a limit
    /// counts as on it, so a limit is met exactly when the stroke is.
    static constexpr float kLengthTolerance = 1e-4f;

    /// Takes the main camera, looks up the line layer and allows drawing.
    void Init();
    /// Disallows drawing and destroys every line.
    void Clear();
    /// The reward module's screens opened (true) or closed (false): an
    /// unfinished stroke is destroyed; drawing comes back on closing only when
    /// no line was kept in this attempt.
    void OnEnterMMO(bool entered);
    /// The kept line's body: dynamic when on, kinematic when off.
    void OnSetLinePhysicsState(bool on);
    /// The first living line under the drawer (the kept one), or null.
    Line* FirstLine() const;
    /// True once a line was kept since the last Init or Clear.
    bool HasKeptLine() const { return mLineKept; }
    /// The blocked-ground test at a world point: a stroke cannot grow there.
    bool IsBlocked(Vec2 world) const;
    /// The UI graphic that takes a press at a window pixel, or null: a press
    /// there is the UI's and begins no stroke.
    static Graphic* UIAtPress(Vec2 pixel);
    /// UIAtPress at the window pixel over a world point, through the
    /// drawer's camera (the main camera before Init); null without a camera.
    Graphic* UIOver(Vec2 world) const;

    bool isCanDraw = false;
    bool isDrawing = false;
    bool canExtend = false;
    TemplateRef lineTemplate;
    LayerMask cantDrawOverLayer;
    int lineLayer = 0;
    Gradient lineColor;
    float linePointsMinDistance = kDefaultPointsMinDistance;
    float lineWidth = 0.16f;
    float MinLength = 0.5f;
    float MaxLength = 15.0f;
    Handle<Line> currentLine;
    Handle<Camera> drawCamera;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void BeginDraw();
    void Draw();
    void EndDraw();
    /// A spacing that is not a positive number becomes the default, with one error line.
    void CheckSpacing();
    Camera* DrawCamera();
    void DestroyCurrentLine();
    void OnEnterMMOEvent(const EventArg& arg);
    void OnSetLinePhysicsStateEvent(const EventArg& arg);

    bool mLineKept = false;
    bool mListening = false;
    std::vector<Vec2> mNewPoints;  // reused every frame
};

}  // namespace lg
