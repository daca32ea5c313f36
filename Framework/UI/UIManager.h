#pragma once
// The screen manager: opens and closes forms by screen name on the three
// layers of one root canvas kept across scenes. It loads each form's
// template once, on first use, and keeps it for the rest of the run.
//
//   Normal        shown next to the others; closing hides it alone
//   ReversChange  stacked: the form under it freezes, closing pops the top
//   HideOther     hides every other form while it is shown

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"
#include "Framework/Util/CommonConst.h"

namespace lg {

class Canvas;
class CanvasGroup;
class SceneObject;
class UITopInfo;  // the game's top bar; only named here

class UIManager : public Component {
public:
    static UIManager* GetInstance();
    /// The manager if one has been made, without making one.
    static UIManager* Existing();

    /// Builds the canvas and reads the screen-name map; false (logged) when
    /// the canvas or the map is missing or broken.
    bool Init();

    /// Shows the form; returns it, or null when it cannot be had.
    BaseUIForm* ShowUIForms(const std::string& uiFormName, std::any data = {});
    void CloseUIForms(const std::string& uiFormName);
    /// Closes every form except the transition, and empties the stack.
    void CloseAllUIForms();
    /// Shows or hides the whole canvas; hidden, it lets every touch through.
    void SetUIActive(bool isActive);

    /// The loaded form under a screen name as a T, or null.
    template <typename T>
    T* GetForm(const std::string& uiFormName) const {
        return dynamic_cast<T*>(FindLoaded(uiFormName));
    }
    /// The top bar: the form loaded under the name UITopInfo, or null when it
    /// is not loaded or is of another class. A template only so that the
    /// framework needs no game header: the cast is made where it is called.
    template <typename T = UITopInfo>
    T* GetUITopInfo() const {
        return GetForm<T>(CommonConst::UITopInfo);
    }
    BaseUIForm* FindLoaded(const std::string& uiFormName) const;
    bool IsShown(const std::string& uiFormName) const;

    Canvas* UICanvas() const;
    SceneObject* TraPopUp() const { return _TraPopUp.Get(); }
    const std::map<std::string, std::string>& FormsPaths() const { return _DicFormsPaths; }

    int ShowALLUIFormCount() const { return int(_DicALLUIForms.size()); }
    int ShowCurrentUIFormCount() const { return int(_DicCurrentShowUIForms.size()); }
    int ShowCurrentStackUIFormCount() const { return int(_StaCurrentUIForms.size()); }

private:
    using FormList = std::vector<std::pair<std::string, Handle<BaseUIForm>>>;
    static BaseUIForm* Find(const FormList& list, const std::string& name);
    static void Erase(FormList& list, const std::string& name);

    BaseUIForm* LoadUIForm(const std::string& uiFormName);
    SceneObject* LayerNode(UIFormType type) const;

    Handle<Canvas> mCanvas;
    Handle<CanvasGroup> mCanvasGroup;
    std::map<std::string, std::string> _DicFormsPaths;
    FormList _DicALLUIForms;           // every loaded form, in loading order
    FormList _DicCurrentShowUIForms;   // shown in the modes Normal and HideOther
    std::vector<Handle<BaseUIForm>> _StaCurrentUIForms;  // ReversChange; back = top
    Handle<SceneObject> _TraCanvasTransform;
    Handle<SceneObject> _TraNormal, _TraFixed, _TraPopUp;
    Handle<SceneObject> _TraUIScripts;
};

}  // namespace lg
