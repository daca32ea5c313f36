/*
 * Opens and closes screens by name, loading a template when its name is first shown and reusing
 * that instance later. Init has to find the canvas first, since loading is refused without it.
 * ShowUIForms stores the parameter, then the form's show mode decides whether it joins the shown
 * list or the stack; CloseUIForms branches on the same mode to undo this. Forms run their own code
 * inside Display and Hiding and may call back into the manager, so the loops that hide, redisplay
 * or close forms walk copies.
 */
#include "Framework/UI/UIManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/UI/ConfigManagerByJson.h"
#include "Framework/UI/ResourcesMgr.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/SysDefine.h"

namespace lg {
namespace {
Handle<UIManager> _Instance;
}

UIManager* UIManager::GetInstance() {
    if (!_Instance) _Instance = SceneObject::Create(SysDefine::SYS_UIMANAGER_OBJECT)->AddComponent<UIManager>();
    return _Instance.Get();
}

UIManager* UIManager::Existing() { return _Instance.Get(); }

BaseUIForm* UIManager::Find(const FormList& list, const std::string& name) {
    for (const auto& [n, form] : list)
        if (n == name) return form.Get();
    return nullptr;
}

void UIManager::Erase(FormList& list, const std::string& name) {
    std::erase_if(list, [&](const auto& entry) { return entry.first == name; });
}

BaseUIForm* UIManager::FindLoaded(const std::string& uiFormName) const { return Find(_DicALLUIForms, uiFormName); }

// Forms hidden by a HideOther screen still count as shown, because they stay in their list or on
// the stack. Stack entries carry no name, so the form's own name is compared.
bool UIManager::IsShown(const std::string& uiFormName) const {
    if (Find(_DicCurrentShowUIForms, uiFormName)) return true;
    for (const auto& f : _StaCurrentUIForms)
        if (f && f->UIName() == uiFormName) return true;
    return false;
}

Canvas* UIManager::UICanvas() const { return mCanvas.Get(); }

bool UIManager::Init() {
    _DicALLUIForms.clear();
    _DicCurrentShowUIForms.clear();
    _DicFormsPaths.clear();
    _StaCurrentUIForms.clear();

    // The returned instance is not used; the canvas is looked up by its tag instead.
    ResourcesMgr::GetInstance()->LoadAsset(SysDefine::SYS_PATH_CANVAS, false);
    SceneObject* canvas = SceneNodeHelp::FindWithTag(SysDefine::SYS_TAG_CANVAS);
    if (!canvas) {
        Log::Error("UIManager: no object tagged '{}' after loading '{}'", SysDefine::SYS_TAG_CANVAS,
                   SysDefine::SYS_PATH_CANVAS);
        return false;
    }
    _TraCanvasTransform = canvas;
    mCanvas = canvas->GetComponent<Canvas>();
    mCanvasGroup = canvas->GetComponent<CanvasGroup>();
    _TraNormal = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_NORMAL_NODE);
    _TraFixed = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_FIXED_NODE);
    _TraPopUp = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_POPUP_NODE);
    _TraUIScripts = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_SCRIPTMANAGER_NODE);
    // Only logged, and Init goes on: without mCanvas LoadUIForm refuses each screen, while a
    // missing layer node just means that forms of that layer are not moved under it.
    if (!mCanvas || !_TraNormal || !_TraFixed || !_TraPopUp || !_TraUIScripts)
        Log::Error("UIManager: the canvas '{}' lacks its canvas or one of its layer nodes", SysDefine::SYS_PATH_CANVAS);
    // The manager moves below the canvas, so keeping the canvas across scenes on the next line
    // keeps the manager too.
    if (SceneObject* scripts = _TraUIScripts.Get()) Owner().SetParent(scripts, false);
    if (World* world = World::Current()) world->KeepAcrossScenes(canvas);

    // The constructor fills the shared AppString map as its side effect; the reader itself holds
    // nothing. If the fifth entry is bad, the four before it are still copied and Init returns
    // false.
    try {
        ConfigManagerByJson reader(SysDefine::SYS_PATH_UIFORMS_CONFFIG_INFO);
        _DicFormsPaths = ConfigManagerByJson::AppString();
    } catch (const JsonAnlysisException& e) {
        // A broken map must not stop the game: the screens it does name still open.
        _DicFormsPaths = ConfigManagerByJson::AppString();
        Log::Error("{}", e.what());
        return false;
    }
    return true;
}

SceneObject* UIManager::LayerNode(UIFormType type) const {
    switch (type) {
        case UIFormType::Normal: return _TraNormal.Get();
        case UIFormType::Fixed: return _TraFixed.Get();
        case UIFormType::PopUp: return _TraPopUp.Get();
    }
    return nullptr;
}

BaseUIForm* UIManager::LoadUIForm(const std::string& uiFormName) {
    SceneObject* instance = nullptr;
    if (auto it = _DicFormsPaths.find(uiFormName); it != _DicFormsPaths.end())
        instance = ResourcesMgr::GetInstance()->LoadAsset(it->second, false);
    // An unknown name and a template that failed to load both leave instance null. With no canvas
    // an instance may already exist, so it is destroyed rather than left in the scene.
    if (!mCanvas || !instance) {
        Log::Warn("UIManager: the screen '{}' cannot be loaded: {}", uiFormName,
                  !mCanvas ? "the manager has no canvas" : "no template for it in the screen-name map");
        if (instance) lg::Destroy(instance);
        return nullptr;
    }
    BaseUIForm* form = instance->GetComponent<BaseUIForm>();
    if (!form) {
        Log::Warn("UIManager: the template of screen '{}' has no form component", uiFormName);
        lg::Destroy(instance);
        return nullptr;
    }
    // The layer is known only now, because the type is read from the form inside the instance.
    if (SceneObject* node = LayerNode(form->CurrentUIType().UIForms_Type)) instance->SetParent(node, false);
    // Loading alone must not show the screen; Display activates it later.
    instance->SetActive(false);
    form->SetUIName(uiFormName);
    _DicALLUIForms.emplace_back(uiFormName, form);
    return form;
}

BaseUIForm* UIManager::ShowUIForms(const std::string& uiFormName, std::any data) {
    if (uiFormName.empty()) return nullptr;
    BaseUIForm* form = FindLoaded(uiFormName);
    if (!form) form = LoadUIForm(uiFormName);
    if (!form) return nullptr;
    // Set before Display, because Display runs SetData, which may read it.
    form->ParamData = std::move(data);

    if (form->CurrentUIType().IsClearStack) {
        if (_StaCurrentUIForms.empty())
            Log::Error("UIManager: the form stack is already empty before showing '{}'", uiFormName);
        _StaCurrentUIForms.clear();
    }

    switch (form->CurrentUIType().UIForms_ShowMode) {
        case UIFormShoeMode::Normal:
            // A form already listed receives the new ParamData, but Display and so SetData do not
            // run again.
            if (Find(_DicCurrentShowUIForms, uiFormName)) break;
            // Listed before Display, so code run from Init sees the form as shown, and a nested
            // call for the same name stops at the check above.
            _DicCurrentShowUIForms.emplace_back(uiFormName, form);
            form->Owner().SetAsLastSibling();
            form->Display();
            break;
        case UIFormShoeMode::ReversChange:
            if (!_StaCurrentUIForms.empty())
                if (BaseUIForm* top = _StaCurrentUIForms.back().Get()) top->Freeze();
            form->Display();
            _StaCurrentUIForms.emplace_back(form);
            break;
        case UIFormShoeMode::HideOther: {
            if (Find(_DicCurrentShowUIForms, uiFormName)) break;
            // Hiding runs the form's Exit, which may open or close screens and change the list,
            // hence the copy. The hidden forms stay listed so that CloseUIForms can redisplay
            // them.
            const FormList shown = _DicCurrentShowUIForms;
            for (const auto& [name, f] : shown)
                if (f) f->Hiding();
            const auto stacked = _StaCurrentUIForms;
            for (const auto& f : stacked)
                if (f) f->Hiding();
            _DicCurrentShowUIForms.emplace_back(uiFormName, form);
            form->Display();
            break;
        }
    }
    return form;
}

void UIManager::CloseUIForms(const std::string& uiFormName) {
    if (uiFormName.empty()) return;
    BaseUIForm* form = FindLoaded(uiFormName);
    if (!form) return;
    switch (form->CurrentUIType().UIForms_ShowMode) {
        case UIFormShoeMode::Normal:
            if (!Find(_DicCurrentShowUIForms, uiFormName)) return;
            // Removed before Hiding, so a nested close of the same form from its Exit returns at
            // the check above.
            Erase(_DicCurrentShowUIForms, uiFormName);
            form->Hiding();
            break;
        case UIFormShoeMode::ReversChange: {
            if (_StaCurrentUIForms.empty()) return;
            // Taken before the pop. With A and B stacked it is true, so B hides and A is
            // redisplayed; with one form it is false, and a form pushed by code run from Hiding is
            // not redisplayed. The later empty() test covers a stack emptied by that code.
            bool more = _StaCurrentUIForms.size() > 1;
            Handle<BaseUIForm> top = _StaCurrentUIForms.back();
            _StaCurrentUIForms.pop_back();
            // Hiding must come before Redisplay: for pop-ups it switches the mask off, and
            // Redisplay then raises it again for the form below.
            if (top) top->Hiding();
            if (more && !_StaCurrentUIForms.empty())
                if (BaseUIForm* next = _StaCurrentUIForms.back().Get()) next->Redisplay();
            break;
        }
        case UIFormShoeMode::HideOther: {
            if (Find(_DicCurrentShowUIForms, uiFormName)) {
                Erase(_DicCurrentShowUIForms, uiFormName);
                form->Hiding();
            }
            // This form is already off the list, so only the others come back. They are
            // redisplayed in list order, then the stack from bottom to top, which leaves the
            // stack's top form as the last one handled.
            const FormList shown = _DicCurrentShowUIForms;
            for (const auto& [name, f] : shown)
                if (f) f->Redisplay();
            const auto stacked = _StaCurrentUIForms;
            for (const auto& f : stacked)
                if (f) f->Redisplay();
            break;
        }
    }
}

void UIManager::CloseAllUIForms() {
    // A copy, because closing runs form code that may load another screen and so grow the list
    // during the loop.
    const FormList all = _DicALLUIForms;
    for (const auto& [name, form] : all) {
        if (name == CommonConst::UITransition) continue;
        CloseUIForms(name);
        Erase(_DicCurrentShowUIForms, name);
    }
    _StaCurrentUIForms.clear();
}

void UIManager::SetUIActive(bool isActive) {
    CanvasGroup* group = mCanvasGroup.Get();
    if (!group) {
        Log::Error("UIManager: the canvas has no canvas group to show or hide");
        return;
    }
    // Only the canvas group changes: forms stay active and keep their listeners, and no Hiding or
    // Display runs.
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetBlocksPointer(isActive);
}

LG_REGISTER_COMPONENT(UIManager) {}

}  // namespace lg
