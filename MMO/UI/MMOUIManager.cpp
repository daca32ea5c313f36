/*
 * Finds, builds, opens and closes the module's screens. A typed request from the header ends in
 * one handle per type; when the manager has no such child, BuildScreen matches the type's
 * registered name against the listed template paths and instantiates the match. Open and CloseUI
 * then switch the screen's object and keep mUIStack in focus order. The stack holds handles that
 * can go null, so both drop the null entries before they pass the focus on.
 */
#include "MMO/UI/MMOUIManager.h"

#include <algorithm>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace lg {

void MMOUIManager::Open(MMOUIBase& pScreen) {
    // The first activation creates the screen: OnInit runs before OnOpen.
    pScreen.Owner().SetActive(true);
    pScreen.OnOpen();
    if (pScreen.IsStack) {
        // The screen's own entry goes too, so a reopened screen moves up instead of being listed
        // twice: with [A, B], opening A tells B OnFocus(false) and leaves [B, A].
        std::erase_if(mUIStack, [&](const Handle<MMOUIBase>& h) { return !h || h.Get() == &pScreen; });
        if (!mUIStack.empty()) mUIStack.back()->OnFocus(false);
        mUIStack.emplace_back(&pScreen);
    }
    Opened(pScreen);
}

void MMOUIManager::CloseUI(MMOUIBase* pMMOUIBase) {
    if (!pMMOUIBase) return;
    if (pMMOUIBase->IsStack) {
        std::erase_if(mUIStack, [](const Handle<MMOUIBase>& h) { return !h; });
        auto it = std::find(mUIStack.begin(), mUIStack.end(), pMMOUIBase);
        if (it != mUIStack.end()) {
            // This must be read before the erase, which invalidates the iterator. Only closing the
            // top hands the focus down: in [A, B, C], closing C gives B OnFocus(true), while
            // closing B calls no OnFocus.
            const bool wasTop = std::next(it) == mUIStack.end();
            mUIStack.erase(it);
            if (wasTop && !mUIStack.empty()) mUIStack.back()->OnFocus(true);
        }
    }
    pMMOUIBase->Owner().SetActive(false);
    Closed(*pMMOUIBase);
    pMMOUIBase->OnClose();
}

// The guard bounds the loop when an OnClose keeps reopening screens: three stacked screens allow
// at most 3 * 2 + 1 = 7 passes.
void MMOUIManager::CloseAll() {
    // Each closing may open or close others; take the top anew every time.
    for (size_t guard = mUIStack.size() * 2 + 1; guard > 0 && !mUIStack.empty(); --guard) {
        Handle<MMOUIBase> top = mUIStack.back();
        if (!top) {
            // CloseUI returns at once on null without popping, so a null top has to be removed
            // here.
            mUIStack.pop_back();
            continue;
        }
        CloseUI(top.Get());
    }
}

std::vector<MMOUIBase*> MMOUIManager::Stack() const {
    std::vector<MMOUIBase*> list;
    for (const Handle<MMOUIBase>& h : mUIStack)
        if (MMOUIBase* screen = h.Get()) list.push_back(screen);
    return list;
}

bool MMOUIManager::IsTouchUI() {
    Graphic* hit = UI::HitTest(Input::PointerPosition());
    return hit && hit->Owner().Layer() == Layers::NameToLayer("UI");
}

Canvas* MMOUIManager::UICanvas() {
    if (!mCanvas) mCanvas = GetComponent<Canvas>();
    return mCanvas.Get();
}

Camera* MMOUIManager::UICamera() {
    // The camera is kept until its handle goes null; another camera becoming the main one before
    // that is not picked up.
    if (!mCamera) mCamera = Camera::Main();
    return mCamera.Get();
}

std::vector<SceneObject*> MMOUIManager::GetChildGobList(SceneObject* pParent) {
    std::vector<SceneObject*> list;
    if (!pParent) return list;
    for (size_t i = 0; i < pParent->ChildCount(); ++i) list.push_back(pParent->Child(i));
    return list;
}

void MMOUIManager::ReportMissing(std::type_index pType) {
    // A type that was never registered has no ComponentType, so the raw type_info name is logged
    // instead.
    const ComponentType* type = TypeRegistry::Find(pType);
    Log::Error("MMOUIManager: the module's template has no screen of type {}", type ? type->Name() : std::string(pType.name()));
}

namespace {

/// A template path's last segment: MMO/UIForms/MMOUIMain is MMOUIMain.
std::string_view LastSegment(std::string_view pPath) {
    const size_t slash = pPath.rfind('/');
    return slash == std::string_view::npos ? pPath : pPath.substr(slash + 1);
}

}  // namespace

SceneObject* MMOUIManager::BuildScreen(std::type_index pType) {
    const ComponentType* type = TypeRegistry::Find(pType);
    if (!type) return nullptr;
    auto listed = std::find_if(Screens.begin(), Screens.end(),
                               [&](const std::string& path) { return LastSegment(path) == type->Name(); });
    if (listed == Screens.end()) return nullptr;
    std::string error;
    std::shared_ptr<const Template> tpl = Resources::Load<Template>(*listed, &error);
    if (!tpl) {
        Log::Error("MMOUIManager: the screen {} did not load: {}", *listed, error);
        return nullptr;
    }
    // Built under an inactive holder, so nothing of it wakes before it opens.
    SceneObject* holder = SceneObject::Create("MMOScreenBuild", &Owner());
    holder->SetActive(false);
    SceneObject* screen = tpl->Instantiate(holder, &error);
    if (screen) {
        // The screen needs its own inactive flag before it leaves the holder; otherwise SetParent
        // would put it, active, under the manager.
        screen->SetActive(false);
        // The sibling search below identifies screens by object name, so this name must equal the
        // last segment of the template path.
        screen->SetName(type->Name());
        screen->SetParent(&Owner(), false);
        // Above every built screen listed before it, below those after it.
        const auto place = [&](const SceneObject* o) {
            // A child whose name matches no path gets Screens.size() and so never counts as lying
            // below the new screen.
            auto at = std::find_if(Screens.begin(), Screens.end(),
                                   [&](const std::string& path) { return LastSegment(path) == o->Name(); });
            return at - Screens.begin();
        };
        // The index is the number of children listed earlier. With Screens A, B, C and A and C
        // already built, B counts only A, gets index 1 and lands between them.
        int index = 0;
        for (size_t i = 0; i < Owner().ChildCount(); ++i) {
            const SceneObject* other = Owner().Child(i);
            if (other != screen && other != holder && place(other) < listed - Screens.begin()) ++index;
        }
        screen->SetSiblingIndex(index);
    }
    // The holder goes whether or not Instantiate succeeded; a built screen has been moved out by
    // now and is not destroyed with it.
    Destroy(holder);
    return screen;
}

void MMOUIManager::DefineType(TypeBuilder<MMOUIManager>& t) { t.Field("screens", &MMOUIManager::Screens); }

LG_REGISTER_COMPONENT(MMOUIManager) { MMOUIManager::DefineType(t); }

}  // namespace lg
