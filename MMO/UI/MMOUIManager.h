#pragma once
// The reward module's screen manager. Every module screen is a component on
// a child object of the manager's object, inside the module's template; a
// screen is found by its type, never by name, and opened and closed by
// activating and deactivating its object. Open screens whose IsStack is set
// form a focus stack: the last one holds the focus, and the one below hears
// OnFocus(false) when another opens above it and OnFocus(true) when that one
// closes again.
//
// The screens are templates of their own, listed in the manager's `screens`
// (drawing order, bottom first) and built under it, inactive, the first time
// one is asked for: a start-up builds only the loading screen. A screen's
// template is named for its type (MMO/UIForms/MMOUIMain holds MMOUIMain).
// Screens that are children of the manager already are found as they are.
//
//   MMOUIManager* ui = MMOModule::Instance()->UIMgr();
//   MMOUIBonusGeneral* pop = ui->OpenUI<MMOUIBonusGeneral>();
//   if (pop) pop->DelClose = [] { ... };
//
// Main thread only.

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Camera;
class Canvas;
template <typename T>
class TypeBuilder;

class MMOUIManager : public Component {
public:
    /// The screen of type T under the manager (inactive ones included),
    /// looked up once; null when there is none.
    template <typename T>
    T* GetUI() {
        auto it = mUIDict.find(typeid(T));
        if (it == mUIDict.end()) {
            T* screen = Owner().GetComponentInChildren<T>(true);
            if (!screen)
                if (SceneObject* built = BuildScreen(typeid(T))) screen = built->GetComponentInChildren<T>(true);
            it = mUIDict.emplace(typeid(T), Handle<MMOUIBase>(screen)).first;
            if (auto setUp = mSetUps.find(typeid(T)); setUp != mSetUps.end()) {
                std::function<void(MMOUIBase&)> run = std::move(setUp->second);
                mSetUps.erase(setUp);
                if (screen) run(*screen);
            }
        }
        return dynamic_cast<T*>(it->second.Get());
    }
    /// Runs `pSetUp` on the screen of type T once it is looked up (at once
    /// when it has been), so wiring a screen does not build it.
    template <typename T>
    void SetUpWhenBuilt(std::function<void(T&)> pSetUp) {
        if (mUIDict.contains(typeid(T))) {
            if (T* screen = GetUI<T>()) pSetUp(*screen);
            return;
        }
        mSetUps[typeid(T)] = [pSetUp = std::move(pSetUp)](MMOUIBase& pScreen) {
            if (T* screen = dynamic_cast<T*>(&pScreen)) pSetUp(*screen);
        };
    }
    /// Opens the screen of type T (again, when it is open: its entrance runs
    /// once more and it moves to the top). Null, with one error line, when
    /// the template holds no such screen.
    template <typename T>
    T* OpenUI() {
        T* screen = GetUI<T>();
        if (!screen) {
            ReportMissing(typeid(T));
            return nullptr;
        }
        Open(*screen);
        return screen;
    }
    /// Closes one screen: out of the focus stack, its object deactivated,
    /// then its OnClose. Closing a closed screen runs OnClose again.
    void CloseUI(MMOUIBase* pMMOUIBase);
    template <typename T>
    T* CloseUI() {
        T* screen = GetUI<T>();
        CloseUI(screen);
        return screen;
    }
    /// Closes the stacked screens from the top down.
    void CloseAll();
    /// A stacked screen is open.
    bool IsUICovered() const { return !mUIStack.empty(); }
    /// The open stacked screens, bottom first.
    std::vector<MMOUIBase*> Stack() const;

    /// The pointer is over a UI graphic on the UI layer.
    static bool IsTouchUI();
    /// The canvas on the manager's object, looked up once.
    Canvas* UICanvas();
    /// The camera the module's canvas is seen through (the main camera).
    Camera* UICamera();

    /// The T of each direct child of `pParent`, in child order; a child
    /// without one gives a null entry.
    template <typename T>
    static std::vector<T*> GetChildList(SceneObject* pParent) {
        std::vector<T*> list;
        if (!pParent) return list;
        for (size_t i = 0; i < pParent->ChildCount(); ++i) list.push_back(pParent->Child(i)->GetComponent<T>());
        return list;
    }
    static std::vector<SceneObject*> GetChildGobList(SceneObject* pParent);

    /// The screens' templates, in drawing order (bottom first).
    std::vector<std::string> Screens;

    static void DefineType(TypeBuilder<MMOUIManager>& t);

protected:
    /// What an observer of the screens hears (tests record here): after a
    /// screen's OnOpen, and as it closes, before its OnClose runs DelClose.
    virtual void Opened(MMOUIBase&) {}
    virtual void Closed(MMOUIBase&) {}

private:
    void Open(MMOUIBase& pScreen);
    void ReportMissing(std::type_index pType);
    /// Builds the screen of `pType` from its template in Screens, inactive,
    /// in its drawing place; null when there is none or it does not load.
    SceneObject* BuildScreen(std::type_index pType);

    std::unordered_map<std::type_index, Handle<MMOUIBase>> mUIDict;
    std::unordered_map<std::type_index, std::function<void(MMOUIBase&)>> mSetUps;
    std::vector<Handle<MMOUIBase>> mUIStack;
    Handle<Canvas> mCanvas;
    Handle<Camera> mCamera;
};

}  // namespace lg
