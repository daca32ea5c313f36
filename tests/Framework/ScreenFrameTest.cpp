// The screen frame driven headless on the real canvas template: forms on
// each layer and show mode, the modal mask and the camera depth, the toast
// and the fade, and buttons clicked by path through the real input path.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Engine/UI/UISystem.h"
#include "Framework/Input/EventTriggerListener.h"
#include "Framework/Messaging/MessageCenter.h"
#include "Framework/UI/ConfigManagerByJson.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UIMaskMgr.h"
#include "Framework/UI/UISound.h"
#include "Framework/UI/UITip.h"
#include "Framework/UI/UITransition.h"
#include "support/WorldFixture.h"

namespace lg::test {

// Shows and closes forms by name through the UI manager, taps buttons through the driver and moves
// time on with Step, where 60 steps make one second. The journal returned here gathers what
// happens in order: forms write their set, click and remove entries, and the sound player writes
// its keys. It is static and outlives a test, so the fixture empties it in SetUp. The camera
// access and the sound player are static hooks too; SetUp installs them before the manager starts
// and TearDown takes them off again.
std::vector<std::string>& FormJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestForm : public BaseUIForm {
public:
    int clicks = 0;
    void Binding() override { mBtn = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(&Owner(), "Btn"); }
    // Uses mBtn, so Binding has to run first. The click entry lands in the shared journal beside
    // the sound keys, which is how their order can be checked.
    void ListenerAdd() override {
        BindBtn(mBtn, [this] {
            ++clicks;
            FormJournal().push_back(Name() + ".click");
        });
    }
    // Taking the listeners off matters because a reopened form binds again; a handler left behind
    // would make one tap count twice. The null check covers a form without a child named Btn.
    void ListenerRemove() override {
        if (mBtn) mBtn->RemoveAllListeners();
        FormJournal().push_back(Name() + ".remove");
    }
    void SetData() override { FormJournal().push_back(Name() + ".set"); }
    Button* mBtn = nullptr;
};
LG_REGISTER_COMPONENT(TestForm) { t.Base<BaseUIForm>(); }

// Carries just a depth, starting at -1, the value the mask tests expect to find again after a
// close.
class FakeCamera : public Component {
public:
    float depth = -1;
};
LG_REGISTER_COMPONENT(FakeCamera) {}

namespace {

class ScreenFrameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        FormJournal().clear();
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        camera = SceneObject::Create("MainCamera")->AddComponent<FakeCamera>();
        // Three functions: find the camera, read its depth, write its depth. The casts hold
        // because the first one hands out nothing but a FakeCamera or null.
        UIMaskMgr::SetCameraAccess({[] { return World::Current()->FindFirst<FakeCamera>(); },
                                    [](const Component& c) { return static_cast<const FakeCamera&>(c).depth; },
                                    [](Component& c, float d) { static_cast<FakeCamera&>(c).depth = d; }});
        UISound::SetPlayer([](const std::string& key) { FormJournal().push_back("sound:" + key); });
        ui = UIManager::GetInstance();
        // A failed assertion ends SetUp here, so the driver is made only once the manager is up.
        ASSERT_TRUE(ui->Init());
        driver = std::make_unique<UIDriver>(GetWorld());
    }
    void TearDown() override {
        // The driver was built on this world, so it goes before the base class tears down. The
        // empty access and the null player unhook functions that would otherwise stay set for
        // later tests.
        driver.reset();
        UIMaskMgr::SetCameraAccess({});
        UISound::SetPlayer(nullptr);
        WorldTest::TearDown();
    }
    // Looked up by path on each call. The lookup has to find the panel while it is inactive too,
    // since tests read ActiveSelf from the result to see that it is hidden.
    SceneObject* Mask() { return GetWorld().FindObject("Canvas/PopUp/_UIMaskPanel"); }
    // A form that was never loaded counts as not shown. The test is on the whole hierarchy, so a
    // form under a hidden parent counts as hidden as well.
    bool Shown(const char* name) {
        BaseUIForm* f = ui->FindLoaded(name);
        return f && f->Owner().ActiveInHierarchy();
    }
    TestForm* Form(const char* name) { return ui->GetForm<TestForm>(name); }

    FakeCamera* camera = nullptr;
    UIManager* ui = nullptr;
    std::unique_ptr<UIDriver> driver;
};

TEST_F(ScreenFrameTest, NormalFormsLoadOnceAndShowOnceUntilClosed) {
    EXPECT_EQ(ui->ShowALLUIFormCount(), 0);
    BaseUIForm* a = ui->ShowUIForms("NormalA", std::string("first"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Owner().Parent()->Name(), "Normal");
    EXPECT_EQ(FormJournal(), (std::vector<std::string>{"NormalA.set"}));
    // Showing a visible form again replaces ParamData but does not run SetData, so the journal
    // keeps its single entry.
    EXPECT_EQ(ui->ShowUIForms("NormalA", std::string("second")), a) << "the same object again";
    EXPECT_EQ(std::any_cast<std::string>(a->ParamData), "second");
    EXPECT_EQ(FormJournal().size(), 1u) << "already shown: not displayed again";

    ui->ShowUIForms("NormalB");
    // NormalA is child 0 of the layer. The form shown later becomes child 1, and later siblings
    // are drawn over earlier ones.
    EXPECT_EQ(a->Owner().Parent()->Child(1)->Name(), "NormalB") << "drawn on top";
    ui->CloseUIForms("NormalA");
    EXPECT_FALSE(Shown("NormalA"));
    EXPECT_TRUE(Shown("NormalB"));
    EXPECT_EQ(FormJournal().back(), "NormalA.remove");
    size_t entries = FormJournal().size();
    ui->CloseUIForms("NormalA");
    EXPECT_EQ(FormJournal().size(), entries) << "closing a hidden form does nothing";
    // This counts loaded forms, hidden ones included: A and B make 2. The next count takes only
    // those shown now, which leaves B.
    EXPECT_EQ(ui->ShowALLUIFormCount(), 2);
    EXPECT_EQ(ui->ShowCurrentUIFormCount(), 1);
}

TEST_F(ScreenFrameTest, EachFormGoesToTheLayerItsTypeNames) {
    // Nothing is closed between the rounds, so each form finds its layer with the earlier ones
    // still open. The string serves the tip as its text.
    for (auto [form, layer] : {std::pair{"NormalA", "Normal"}, std::pair{"FixedBar", "Fixed"},
                               std::pair{"PopTranslucence", "PopUp"}, std::pair{"UITip", "PopUp"}}) {
        BaseUIForm* f = ui->ShowUIForms(form, std::string("x"));
        ASSERT_TRUE(f) << form;
        EXPECT_EQ(f->Owner().Parent()->Name(), layer) << form;
        EXPECT_TRUE(Shown(form));
    }
}

TEST_F(ScreenFrameTest, StackedFormsFreezeTheOneBelowAndCloseFromTheTop) {
    ui->ShowUIForms("StackA");
    ui->ShowUIForms("StackB");
    EXPECT_EQ(ui->ShowCurrentStackUIFormCount(), 2);
    EXPECT_TRUE(Shown("StackA")) << "frozen, still visible";
    ui->CloseUIForms("StackA");  // names the lower one: the top closes all the same
    EXPECT_FALSE(Shown("StackB"));
    EXPECT_TRUE(Shown("StackA"));
    EXPECT_EQ(ui->ShowCurrentStackUIFormCount(), 1);
    ui->CloseUIForms("StackA");
    EXPECT_FALSE(Shown("StackA"));
    // The stack is already empty; one more close leaves the count at 0.
    ui->CloseUIForms("StackA");
    EXPECT_EQ(ui->ShowCurrentStackUIFormCount(), 0);
}

TEST_F(ScreenFrameTest, HideOtherHidesEveryFormAndClosingItBringsThemBack) {
    ui->ShowUIForms("NormalA");
    ui->ShowUIForms("StackA");
    // Hides the normal form and the stacked one alike. Closing it brings both back without either
    // being shown again by name.
    ui->ShowUIForms("Solo");
    EXPECT_FALSE(Shown("NormalA"));
    EXPECT_FALSE(Shown("StackA"));
    EXPECT_TRUE(Shown("Solo"));
    ui->CloseUIForms("Solo");
    EXPECT_TRUE(Shown("NormalA"));
    EXPECT_TRUE(Shown("StackA"));
    EXPECT_FALSE(Shown("Solo"));
}

TEST_F(ScreenFrameTest, CloseAllLeavesTheTransitionAndEmptiesTheStack) {
    auto* fade = static_cast<UITransition*>(ui->ShowUIForms("UITransition"));
    ASSERT_TRUE(fade);
    ui->ShowUIForms("NormalA");
    ui->ShowUIForms("StackA");
    ui->ShowUIForms("StackB");
    // A normal form and two stacked ones are open beside the transition. The call takes the stack
    // count from 2 to 0 and leaves 1 form shown, the transition.
    ui->CloseAllUIForms();
    EXPECT_TRUE(Shown("UITransition"));
    EXPECT_FALSE(Shown("NormalA"));
    EXPECT_EQ(ui->ShowCurrentStackUIFormCount(), 0);
    EXPECT_EQ(ui->ShowCurrentUIFormCount(), 1);
}

TEST_F(ScreenFrameTest, AFormlessOrMissingTemplateLeavesNothingBehind) {
    // Set up before the calls, so that it catches the warning they log.
    LogCapture log;
    EXPECT_EQ(ui->ShowUIForms("NoForm"), nullptr);
    EXPECT_EQ(ui->ShowUIForms("Missing"), nullptr);
    EXPECT_EQ(ui->ShowUIForms("NotInTheMap"), nullptr);
    EXPECT_EQ(ui->ShowUIForms(""), nullptr);
    // Gives the destroy of the instance made for NoForm a step to take effect before the lookup by
    // name.
    Step();
    EXPECT_EQ(GetWorld().FindObject("NoForm"), nullptr) << "the instance is destroyed, not orphaned";
    EXPECT_EQ(ui->ShowALLUIFormCount(), 0);
    EXPECT_TRUE(log.Contains("NoForm", LogLevel::Warning));
}

TEST_F(ScreenFrameTest, MasksColourByKindAndLiftTheCameraWhileAPopUpIsShown) {
    struct Case {
        const char* form;
        bool maskShown;
        Color color;
    };
    // Colours are fractions of 1, so a channel of 50 is written 50 / 255, about 0.196. The last
    // case shows no mask, and its colour is never read.
    const Case cases[] = {
        {"PopLucency", true, {1, 1, 1, 0}},
        {"PopTranslucence", true, {220 / 255.f, 220 / 255.f, 220 / 255.f, 50 / 255.f}},
        {"PopImPenetrable", true, {50 / 255.f, 50 / 255.f, 50 / 255.f, 200 / 255.f}},
        {"PopPentrate", false, {}},
    };
    for (const Case& c : cases) {
        ui->ShowUIForms(c.form);
        EXPECT_EQ(Mask()->ActiveSelf(), c.maskShown) << c.form;
        if (c.maskShown) {
            EXPECT_EQ(Mask()->GetComponent<Image>()->GetColor(), c.color) << c.form;
            SceneObject* layer = Mask()->Parent();
            // Siblings are drawn in order, so the form has to be last and the mask right before
            // it: with n children they sit at n - 1 and n - 2. The mask then covers everything in
            // the layer but this form.
            EXPECT_EQ(layer->Child(layer->ChildCount() - 1)->Name(), c.form) << "the form above the mask";
            EXPECT_EQ(layer->Child(layer->ChildCount() - 2), Mask());
        }
        // The stored -1 plus 100. It holds for PopPentrate too, so the lift does not depend on a
        // mask being shown.
        EXPECT_FLOAT_EQ(camera->depth, 99) << c.form;
        ui->CloseUIForms(c.form);
        EXPECT_FALSE(Mask()->ActiveSelf());
        EXPECT_FLOAT_EQ(camera->depth, -1);
    }
    ui->ShowUIForms("PopTranslucence");
    ui->ShowUIForms("PopImPenetrable");
    // Each pop-up shown adds another 100: -1, 99, 199.
    EXPECT_FLOAT_EQ(camera->depth, 199);
    ui->CloseUIForms("PopTranslucence");
    EXPECT_FLOAT_EQ(camera->depth, -1) << "any close returns to the stored depth";
    EXPECT_FALSE(Mask()->ActiveSelf());
}

TEST_F(ScreenFrameTest, ADestroyedCameraIsNeverTouched) {
    ui->ShowUIForms("PopTranslucence");
    ASSERT_EQ(UIMaskMgr::GetInstance()->UICamera(), camera);
    ui->CloseUIForms("PopTranslucence");
    Destroy(&camera->Owner());
    Step();
    // With the camera gone the accessor gives null and not the old pointer. The pop-up shown next
    // still gets its mask, which needs no camera.
    EXPECT_EQ(UIMaskMgr::GetInstance()->UICamera(), nullptr);
    ui->ShowUIForms("PopTranslucence");  // under ASan a touch of the freed camera would fail here
    EXPECT_TRUE(Mask()->ActiveSelf());
    ui->CloseUIForms("PopTranslucence");
}

TEST_F(ScreenFrameTest, ButtonsByPathPlayTheClickFirstAndMasksCatchTouches) {
    TestForm* a = static_cast<TestForm*>(ui->ShowUIForms("NormalA"));
    ASSERT_TRUE(driver->Click("Canvas/Normal/NormalA/Btn"));
    EXPECT_EQ(a->clicks, 1);
    // The entry before the last one: the sound is played first, then the form's own handler runs.
    EXPECT_EQ(FormJournal().end()[-2], "sound:Btn_Click");
    EXPECT_EQ(FormJournal().back(), "NormalA.click");

    // An invisible mask under a pop-up still keeps the touch from the screen below.
    ui->ShowUIForms("PopLucency");
    // Moves the pop-up's own button away from NormalA's. Otherwise that button could be what
    // catches the tap, and the check would say nothing about the mask.
    Form("PopLucency")->Owner().FindChild("Btn")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
    driver->Click("Canvas/Normal/NormalA/Btn");
    EXPECT_EQ(a->clicks, 1);
    ui->CloseUIForms("PopLucency");
    ui->ShowUIForms("PopPentrate");
    // The same move as above, so that the two pop-ups differ only in their mask when NormalA's
    // button is tapped.
    Form("PopPentrate")->Owner().FindChild("Btn")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
    driver->Click("Canvas/Normal/NormalA/Btn");
    EXPECT_EQ(a->clicks, 2) << "a penetrable pop-up lets touches through";
    ui->CloseUIForms("PopPentrate");

    // Reopening binds afresh: one sound and one handler per tap.
    ui->CloseUIForms("NormalA");
    ui->ShowUIForms("NormalA");
    FormJournal().clear();
    driver->Click("Canvas/Normal/NormalA/Btn");
    // Exactly two entries. A listener left over from the first opening would add a second sound or
    // click.
    EXPECT_EQ(FormJournal(), (std::vector<std::string>{"sound:Btn_Click", "NormalA.click"}));

    ui->SetUIActive(false);
    // The middle of the window is no longer over any UI, yet the manager still reports the form as
    // shown: IsShown follows its own record and not what is visible.
    EXPECT_FALSE(UI::IsPointOverUI({360, 640}));
    EXPECT_TRUE(ui->IsShown("NormalA"));
}

TEST_F(ScreenFrameTest, ATipClosesAfterASecondAndAnOlderCloseSparesANewerTip) {
    auto* tip = static_cast<UITip*>(ui->ShowUIForms("UITip", std::string("Level locked")));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->TipText()->GetText(), "Level locked");
    // One step short of the second, to pin the close to step 60 exactly.
    Step(59);
    EXPECT_TRUE(Shown("UITip"));
    Step(1);
    EXPECT_FALSE(Shown("UITip"));

    ui->ShowUIForms("UITip", std::string("first"));
    Step(18);
    ui->CloseAllUIForms();  // a scene change closes the first tip early
    Step(18);
    ui->ShowUIForms("UITip", std::string("second"));
    // Counted from the first tip, whose close is due at step 60: it is closed at 18, the second
    // opens at 36, and this brings the count to 66. The second tip is due at 96, so it must still
    // be open here and closed 30 steps later.
    Step(30);  // the first tip's second has passed
    EXPECT_TRUE(Shown("UITip"));
    EXPECT_EQ(tip->TipText()->GetText(), "second");
    Step(30);
    EXPECT_FALSE(Shown("UITip"));
}

TEST_F(ScreenFrameTest, FlyToRisesFadesInAndOutAndClosesTheTip) {
    auto* tip = static_cast<UITip*>(ui->ShowUIForms("UITip", std::string("+1")));
    Text* text = tip->TipText();
    float y = text->GetTransform().Position().y;
    tip->FlyTo(*text);
    // The text turns transparent at once, before any step has run.
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
    Step(30);
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    EXPECT_FLOAT_EQ(text->GetTransform().Position().y, y + 200);
    Step(30);
    EXPECT_FALSE(Shown("UITip")) << "the one-second close of the tip still stands";
    // The flight outlasts its tip. The text is opaque and 200 up at step 30, the tip closes at 60,
    // and by step 120 the text is 400 up, transparent again, and the sequence has ended.
    Step(60);
    EXPECT_NEAR(text->GetTransform().Position().y, y + 400, 1e-3);
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
    EXPECT_FALSE(tip->mySequence.IsActive());
}

TEST_F(ScreenFrameTest, TheFadeRunsItsCallbacksInOrder) {
    auto* fade = static_cast<UITransition*>(ui->ShowUIForms("UITransition"));
    ASSERT_TRUE(fade);
    std::vector<std::string> order;
    int firstFadeIns = 0;
    fade->DelFadeInDone = [&] { ++firstFadeIns; };
    fade->FadeIn();
    Step(15);
    // Replaces the callback 15 steps into the first fade. If that fade ran on, it would finish at
    // frame 30 and call this one, so the frame number in the entry matters: restarted at 15 and 30
    // steps long, the fade must end at 45.
    fade->DelFadeInDone = [&] { order.push_back("in@" + std::to_string(Time::FrameCount())); };
    fade->FadeIn();  // restarts from transparent
    EXPECT_FLOAT_EQ(fade->TransitionImage()->Alpha(), 0);
    Step(30);
    EXPECT_EQ(firstFadeIns, 0) << "the interrupted fade never calls back";
    EXPECT_EQ(order, (std::vector<std::string>{"in@45"}));
    EXPECT_FLOAT_EQ(fade->TransitionImage()->Alpha(), 1);
    // Asks the manager from inside the callback, which shows that the form is already closed by
    // the time the callback runs.
    fade->DelFadeOutDone = [&] {
        order.push_back(std::string("out, form ") + (ui->IsShown("UITransition") ? "open" : "closed"));
    };
    fade->FadeOut();
    // One step short of the 30 the fade takes: only the entry from the fade-in may be there.
    Step(29);
    EXPECT_EQ(order.size(), 1u);
    Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"in@45", "out, form closed"}));
    EXPECT_FALSE(Shown("UITransition"));
}

TEST_F(ScreenFrameTest, TheCanvasDrawsItsFormsAboveTheWorld) {
    ui->ShowUIForms("UITip", std::string("Hello"));
    auto* canvas = ui->UICanvas();
    ASSERT_TRUE(canvas);
    EXPECT_GT(canvas->DrawOrder(), 0);
    DrawList list;
    canvas->BuildDrawList(list);
    std::vector<DrawCommand::Kind> kinds;
    for (const auto& c : list.Commands()) kinds.push_back(c.kind);
    // 1 + 9 + 1 commands in drawing order: index 0 is the mask, 1 to 9 the slices and 10 the text.
    // The checks below rely on these positions.
    ASSERT_EQ(kinds.size(), 11u) << "mask panel, the nine slices of the tip's panel, its text";
    // The mask is fully transparent here and still gets its draw command.
    EXPECT_EQ(list.Commands()[0].vertices[0].color, (Color{1, 1, 1, 0}));
    for (size_t i = 1; i <= 9; ++i) {
        EXPECT_EQ(kinds[i], DrawCommand::Kind::Image) << i;
        EXPECT_EQ(list.Commands()[i].sprite, "Sprites/UI/Toast") << i;
    }
    EXPECT_EQ(kinds[10], DrawCommand::Kind::Text);
    EXPECT_EQ(list.Commands()[10].text, "Hello");
    // Centred in the 720 by 1280 window: 100 + 520 / 2 = 360 and 595 + 90 / 2 = 640.
    EXPECT_EQ(list.Commands()[10].rect, (Rect{100, 595, 520, 90}));
}

TEST_F(ScreenFrameTest, ARegisteredButtonObjectRelaysItsClickBesideTheBoundOne) {
    TestForm* a = static_cast<TestForm*>(ui->ShowUIForms("NormalA"));
    std::vector<std::string> relayed;
    a->RigisterButtonObjectEvent("Btn", [&](SceneObject* go) { relayed.push_back(go->Name()); });
    // A name with no matching child is passed over: no exception, no call later, and no listener
    // component added to some other object.
    a->RigisterButtonObjectEvent("NoSuchButton", [&](SceneObject*) { relayed.push_back("none"); });
    ASSERT_TRUE(driver->Click("Canvas/Normal/NormalA/Btn"));
    EXPECT_EQ(relayed, (std::vector<std::string>{"Btn"}));
    EXPECT_EQ(a->clicks, 1);
    std::vector<EventTriggerListener*> relays;
    a->Owner().GetComponentsInChildren(relays, true);
    EXPECT_EQ(relays.size(), 1u) << "a missing child gets no relay anywhere";
}

class MessageForm : public TestForm {
public:
    std::vector<std::string> heard;
    // The value has to be an int; any_cast throws std::bad_any_cast for any other type.
    void OnShop(const KeyValuesUpdate& kv) { heard.push_back(kv.Key() + "=" + std::to_string(std::any_cast<int>(kv.Value()))); }
};
LG_REGISTER_COMPONENT(MessageForm) { t.Base<TestForm>(); }

TEST_F(ScreenFrameTest, FormsTalkThroughTheMessageCentreUntilTheListenerIsGone) {
    // The listener table is static, so it is emptied at both ends of the test to keep listeners
    // from crossing between tests.
    MessageCenter::ClearAllMsgListener();
    TestForm* sender = static_cast<TestForm*>(ui->ShowUIForms("NormalA"));
    auto* listener = SceneObject::Create("Listener")->AddComponent<MessageForm>();
    listener->ReceiveMessage("Shop", listener, &MessageForm::OnShop);
    sender->SendMessage("Shop", "price", 30);
    sender->SendMessage("Other", "price", 1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"price=30"}));
    // One send follows before the next step and one after it, so the listener must be out of reach
    // in both states. Its heard list cannot be read any more, which is why nothing is compared
    // after this.
    Destroy(&listener->Owner());
    sender->SendMessage("Shop", "price", 40);  // under ASan a call into the dead form would fail here
    Step();
    sender->SendMessage("Shop", "price", 50);
    MessageCenter::ClearAllMsgListener();
}

TEST_F(ScreenFrameTest, WithoutAnInstalledAccessTheMaskLiftsTheRenderersMainCamera) {
    UIMaskMgr::SetCameraAccess({});
    // The driver is tied to the world that Restart replaces, so it goes first. The manager is
    // fetched and initialised again afterwards, and the camera made in SetUp must not be used from
    // here on.
    driver.reset();
    Restart();
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
    auto* main = SceneObject::Create("MainCamera")->AddComponent<Camera>();
    main->SetDepth(-1);
    ui = UIManager::GetInstance();
    ASSERT_TRUE(ui->Init());
    ui->ShowUIForms("PopTranslucence");
    EXPECT_EQ(UIMaskMgr::GetInstance()->UICamera(), main);
    EXPECT_FLOAT_EQ(main->Depth(), 99);
    ui->CloseUIForms("PopTranslucence");
    EXPECT_FLOAT_EQ(main->Depth(), -1);
}

TEST(ScreenMapTest, ABrokenMapRaisesAndADuplicateKeepsThePairsBeforeIt) {
    UseTestResources();
    EXPECT_THROW(ConfigManagerByJson("ConfigInfos/Broken"), JsonAnlysisException);
    EXPECT_THROW(ConfigManagerByJson("ConfigInfos/NoSuchMap"), JsonAnlysisException);
    EXPECT_THROW(ConfigManagerByJson("ConfigInfos\\Duplicate"), JsonAnlysisException);
    // The map is static, so it can be read although the constructor threw. It holds the pairs read
    // before the repeated key stopped the load.
    EXPECT_EQ(ConfigManagerByJson::AppString(), (std::map<std::string, std::string>{{"A", "a"}, {"B", "b"}}));
}

TEST_F(ScreenFrameTest, ChildSearchTriesDirectChildrenBeforeDeeperOnes) {
    SceneObject* root = SceneObject::Create("Root");
    // The inner call runs first and makes A the first child of the root. A plain depth-first
    // search would therefore meet this X before the direct one, which is added last.
    SceneObject* deep = SceneObject::Create("X", SceneObject::Create("A", root));
    SceneObject* direct = SceneObject::Create("X", root);
    EXPECT_EQ(SceneNodeHelp::FindTheChildNode(root, "X"), direct);
    // A name with a slash is followed as a path, which reaches the deeper node that the bare name
    // does not.
    EXPECT_EQ(SceneNodeHelp::FindTheChildNode(root, "A/X"), deep);
    EXPECT_EQ(SceneNodeHelp::FindTheChildNode(root, "Nope"), nullptr);
}

}  // namespace
}  // namespace lg::test
