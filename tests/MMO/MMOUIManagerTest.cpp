// The module's screen manager: the focus stack, closing and reopening, the
// pop-up's entrance and exit, list views that reuse their cells, and the
// top inset on tall screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/UI/MMOListView.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/MMOUIPop.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// One list shared by all screens, so calls on different screens appear in their true order. It
// outlives each test, which is why SetUp clears it, and tests clear it again to look at a single
// step.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Each letter makes a separate type, which matters because the manager finds screens by type. The
// letter also marks the journal lines, as in A.open.
template <char Id>
class Screen : public MMOUIBase {
public:
    void OnFocus(bool f) override { Journal().push_back(std::string(1, Id) + (f ? ".focus" : ".blur")); }
    void OnInit() override { Journal().push_back(std::string(1, Id) + ".init"); }
    void OnOpen() override { Journal().push_back(std::string(1, Id) + ".open"); }
    void OnClose() override {
        Journal().push_back(std::string(1, Id) + ".close");
        MMOUIBase::OnClose();
    }
};
using ScreenA = Screen<'A'>;
using ScreenB = Screen<'B'>;
using ScreenC = Screen<'C'>;
// Not put under the canvas by any test, so looking it up must fail.
class NeverAdded : public MMOUIBase {};

class PopUp : public MMOUIPop {
public:
    // Hands over the panel and close button directly, as the test builds its objects in code. It
    // has to run before the pop-up is first opened.
    void Setup(CanvasGroup* panel, Button* close) {
        mCvsBg = panel;
        mBtnClose = close;
    }
};

class MMOTestCell : public MMOListCell {
public:
    // Tells a reused cell from a new one: a cell made afresh would start again at 0.
    int configured = 0;
};

class TestList : public MMOListView<MMOTestCell> {
public:
    int rows = 0;
    int beforeLoads = 0;
    // Can be called again to swap the template, as the test for a missing one does.
    void Use(const std::string& cellTemplate, SceneObject* container) {
        mTplCell = TemplateRef(cellTemplate);
        mCtnCells = container;
    }

protected:
    int Count() override { return rows; }
    void ConfigCell(MMOTestCell* cell) override { ++cell->configured; }
    void BeforeLoad() override { ++beforeLoads; }
};

class MMOUIManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Journal().clear();
        SceneObject* root = SceneObject::Create("MMOCanvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        mManager = root->AddComponent<MMOUIManager>();
        // The order A, B, C is also the child order under the canvas, on which the child list test
        // depends.
        a = AddScreen<ScreenA>("A");
        b = AddScreen<ScreenB>("B");
        c = AddScreen<ScreenC>("C");
    }
    template <typename T>
    T* AddScreen(const char* name) {
        // Inactive first: a screen is created at its first opening.
        SceneObject* o = SceneObject::Create(name, &mManager->Owner());
        o->SetActive(false);
        o->AddComponent<RectTransform>();
        return o->AddComponent<T>();
    }
    std::vector<MMOUIBase*> Stack() const { return mManager->Stack(); }

    MMOUIManager* mManager = nullptr;
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenC* c = nullptr;
};

TEST_F(MMOUIManagerTest, OpeningAboveBlursTheOneBelowAfterItsOpenAndClosingGivesTheFocusBack) {
    EXPECT_EQ(mManager->OpenUI<ScreenA>(), a);
    mManager->OpenUI<ScreenB>();
    // A hears its blur only after B has opened, and A.focus never appears: a first opening gives
    // no focus call.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.init", "A.open", "B.init", "B.open", "A.blur"}));
    EXPECT_TRUE(b->IsOpened());
    EXPECT_TRUE(mManager->IsUICovered());

    Journal().clear();
    mManager->CloseUI(b);
    // The focus moves first, then the screen goes and hears its close.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.focus", "B.close"}));
    EXPECT_FALSE(b->IsOpened());
    EXPECT_EQ(Stack(), std::vector<MMOUIBase*>{a});
}

TEST_F(MMOUIManagerTest, ClosingAScreenBelowTheTopMovesNoFocusAndKeepsTheOrder) {
    mManager->OpenUI<ScreenA>();
    mManager->OpenUI<ScreenB>();
    mManager->OpenUI<ScreenC>();
    Journal().clear();
    // B lies between A and C and never had the focus to give back, so only its own close is heard.
    mManager->CloseUI<ScreenB>();
    EXPECT_EQ(Journal(), std::vector<std::string>{"B.close"});
    EXPECT_EQ(Stack(), (std::vector<MMOUIBase*>{a, c}));
}

TEST_F(MMOUIManagerTest, ReopeningTheTopRunsItsOpenAgainAndBlursTheOneBelowOnceMore) {
    mManager->OpenUI<ScreenA>();
    mManager->OpenUI<ScreenB>();
    Journal().clear();
    // B is initialised once but opened twice. A is told to blur again although it already was, so
    // a blur handler must bear repeated calls, and the stack gets no second entry for B.
    mManager->OpenUI<ScreenB>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.open", "A.blur"}));
    EXPECT_EQ(Stack(), (std::vector<MMOUIBase*>{a, b}));

    // A screen opened again from below the top moves to the top.
    Journal().clear();
    mManager->OpenUI<ScreenA>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.open", "B.blur"}));
    EXPECT_EQ(Stack(), (std::vector<MMOUIBase*>{b, a}));
}

TEST_F(MMOUIManagerTest, ClosingAClosedScreenRunsItsCloseAndDelCloseAgain) {
    int closes = 0;
    mManager->OpenUI<ScreenA>();
    a->DelClose = [&] { ++closes; };
    mManager->CloseUI<ScreenA>();
    mManager->CloseUI<ScreenA>();
    // DelClose is not guarded by the open state, so a handler must cope with being called for a
    // screen that is already closed.
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(a->IsOpened());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MMOUIManagerTest, ScreensOutsideTheStackNeitherCoverNorTakeTheFocus) {
    // Set before the opening, since that is when the screen would join the stack.
    c->IsStack = false;
    mManager->OpenUI<ScreenA>();
    Journal().clear();
    mManager->OpenUI<ScreenC>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C.init", "C.open"}));
    EXPECT_EQ(Stack(), std::vector<MMOUIBase*>{a});
    mManager->CloseUI(a);
    // C is still open at this point, but only the stack decides whether the UI counts as covered.
    EXPECT_FALSE(mManager->IsUICovered());
    EXPECT_TRUE(c->IsOpened());
}

TEST_F(MMOUIManagerTest, CloseAllClosesFromTheTopDown) {
    mManager->OpenUI<ScreenA>();
    mManager->OpenUI<ScreenB>();
    mManager->OpenUI<ScreenC>();
    Journal().clear();
    mManager->CloseAll();
    // Each close follows the same order as a single one: the screen below gets the focus, then the
    // top closes. A is last and has nobody below it, so no focus call comes before its close.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.focus", "C.close", "A.focus", "B.close", "A.close"}));
    EXPECT_FALSE(mManager->IsUICovered());
}

TEST_F(MMOUIManagerTest, AMissingScreenIsNoneAndOpeningItSaysSo) {
    LogCapture log;
    EXPECT_EQ(mManager->GetUI<NeverAdded>(), nullptr);
    EXPECT_EQ(mManager->OpenUI<NeverAdded>(), nullptr);
    // One error from two failed calls: GetUI only answers null, while OpenUI also logs.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    mManager->CloseUI<NeverAdded>();  // nothing to close, nothing breaks
    // A screen is found through inactive objects, and the lookup is kept.
    EXPECT_EQ(mManager->GetUI<ScreenB>(), b);
    EXPECT_EQ(mManager->GetUI<ScreenB>(), b);
}

TEST_F(MMOUIManagerTest, ChildListsKeepTheChildOrderWithEmptyEntries) {
    std::vector<ScreenA*> list = MMOUIManager::GetChildList<ScreenA>(&mManager->Owner());
    // One entry per child: B and C are not of type ScreenA and leave null in their places, so an
    // index in the list is also the child's index. Callers must check for null.
    EXPECT_EQ(list, (std::vector<ScreenA*>{a, nullptr, nullptr}));
    EXPECT_EQ(MMOUIManager::GetChildGobList(&mManager->Owner()).size(), 3u);
}

// Adds a pop-up as a fourth child of the canvas, with a fading panel inside it and the close
// button inside that panel. The closes counter shows how often DelClose ran.
class MMOUIPopTest : public MMOUIManagerTest {
protected:
    void SetUp() override {
        MMOUIManagerTest::SetUp();
        SceneObject* o = SceneObject::Create("Pop", &mManager->Owner());
        o->SetActive(false);
        o->AddComponent<RectTransform>();
        SceneObject* panel = SceneObject::Create("Frame", o);
        panel->AddComponent<RectTransform>();
        group = panel->AddComponent<CanvasGroup>();
        SceneObject* close = SceneObject::Create("Close", panel);
        close->AddComponent<RectTransform>();
        closeButton = close->AddComponent<Button>();
        pop = o->AddComponent<PopUp>();
        pop->Setup(group, closeButton);
        pop->DelClose = [this] { ++closes; };
    }
    PopUp* pop = nullptr;
    CanvasGroup* group = nullptr;
    Button* closeButton = nullptr;
    int closes = 0;
};

TEST_F(MMOUIPopTest, TheEntranceFadesAndScalesInAndTheExitClosesOnceAfterIt) {
    mManager->OpenUI<PopUp>();
    // Checked before any step, so the panel must be invisible at once and not flash at full
    // strength for a frame.
    EXPECT_EQ(group->Alpha(), 0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(group->GetTransform().LocalScale().x, 1.0f);

    closeButton->Click();
    // The second click lands while the exit is already running and must not start another, or
    // closes would reach 2.
    closeButton->Click();
    Step(5);
    EXPECT_TRUE(pop->IsOpened()) << "the pop-up stays while its exit plays";
    EXPECT_TRUE(mManager->IsUICovered());
    Step(30);
    EXPECT_FALSE(pop->IsOpened());
    EXPECT_EQ(closes, 1);
    pop->PopOut();  // closed: nothing
    Step(30);
    EXPECT_EQ(closes, 1);
}

TEST_F(MMOUIPopTest, OpeningAgainDuringTheExitCancelsIt) {
    mManager->OpenUI<PopUp>();
    Step(30);
    pop->PopOut();
    Step(5);
    mManager->OpenUI<PopUp>();
    // Runs well past the point where the exit would have ended, so a close left over from it would
    // show in the counter.
    Step(60);
    EXPECT_TRUE(pop->IsOpened());
    EXPECT_EQ(closes, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(MMOUIPopTest, SomeoneElseClosingItDuringTheExitClosesItOnce) {
    mManager->OpenUI<PopUp>();
    // No step has passed since the opening, so the exit begins while the entrance is still at its
    // start.
    pop->PopOut();
    mManager->CloseUI(pop);
    // The manager has already closed the pop-up; the steps give the cut-off exit time to finish,
    // and it must not close a second time.
    Step(60);
    EXPECT_EQ(closes, 1);
}

class MMOListViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Puts the fixture templates in front of the normal ones. TearDown resets the resources so
        // that later tests do not see them.
        Resources::PrependRoot(std::string(LG_TEST_FIXTURES_DIR) + "/MMOFlows");
        SceneObject* o = SceneObject::Create("List");
        container = SceneObject::Create("Cells", o);
        list = o->AddComponent<TestList>();
        list->Use("MMO/Test/ListCell", container);
    }
    void TearDown() override {
        UseTestResources();
        WorldTest::TearDown();
    }
    int ActiveCells() const {
        int n = 0;
        // Counts each cell's own flag, so hiding the whole list would not change the result.
        for (size_t i = 0; i < container->ChildCount(); ++i) n += container->Child(i)->ActiveSelf();
        return n;
    }
    TestList* list = nullptr;
    SceneObject* container = nullptr;
};

TEST_F(MMOListViewTest, CellsAreMadeAsNeededThenReusedAndSurplusOnesOnlyDeactivated) {
    list->LoadData();
    EXPECT_EQ(list->CellCount(), 0u) << "no rows, no cells";
    list->rows = 3;
    list->LoadData();
    ASSERT_EQ(list->CellCount(), 3u);
    EXPECT_EQ(list->CellAt(2)->Index(), 2);
    MMOTestCell* first = list->CellAt(0);

    list->rows = 1;
    list->LoadData();
    // The two surplus cells stay in the container, switched off and ready for the next longer
    // list.
    EXPECT_EQ(container->ChildCount(), 3u);
    EXPECT_EQ(ActiveCells(), 1);

    list->rows = 4;
    list->LoadData();
    EXPECT_EQ(list->CellAt(0), first);
    EXPECT_EQ(container->ChildCount(), 4u);
    EXPECT_EQ(ActiveCells(), 4);
    // Cell 1 was configured in the load of three rows, left alone in the load of one and
    // configured again in the load of four, which makes 2.
    EXPECT_EQ(list->CellAt(1)->configured, 2) << "reactivated, not remade";
    // One call per load, for 0, 3, 1 and 4 rows: the hook runs even when there is nothing to show.
    EXPECT_EQ(list->beforeLoads, 4);

    list->rows = 0;
    list->LoadData();
    EXPECT_EQ(ActiveCells(), 0);
    list->Show(false);
    EXPECT_FALSE(list->Owner().ActiveSelf());
}

TEST_F(MMOListViewTest, AMissingCellTemplateMakesNoRowsAndSaysSo) {
    LogCapture log;
    list->Use("MMO/Test/NoSuchCell", container);
    list->rows = 2;
    list->LoadData();
    // The load gives up without leaving empty entries, so CellCount counts only cells that exist.
    EXPECT_EQ(list->CellCount(), 0u);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(MMOUIManagerTest, TallScreensMoveTheTopEdgeDownAndKeepTheOtherEdges) {
    struct Case {
        const char* model;
        int width, height;
        Vec2 pivot;
        bool inset;
    };
    // The ratio decides first: 1600 / 720 is about 2.22 and gets the inset, 1280 / 720 is about
    // 1.78 and 1950 / 1000 is 1.95, and neither does. The two named models go against their ratio,
    // one each way.
    for (const Case& k : {Case{"", 720, 1600, {0.5f, 0.5f}, true}, Case{"", 720, 1600, {0.5f, 1.0f}, true},
                          Case{"", 720, 1280, {0.5f, 0.5f}, false}, Case{"", 1000, 1950, {0.5f, 0.0f}, false},
                          Case{"iPhone12,8", 720, 1600, {0.5f, 0.5f}, false},
                          Case{"iPhone10,3", 720, 1280, {0.5f, 0.5f}, true}}) {
        DeviceInfo device;
        device.model = k.model;
        device.screenWidth = k.width;
        device.screenHeight = k.height;
        // Must be in place before the screen is activated, because the inset is expected right
        // after SetActive.
        Device::SetOverrideForTests(device);
        SceneObject* o = SceneObject::Create("Tall", &mManager->Owner());
        o->SetActive(false);
        RectTransform* r = o->AddComponent<RectTransform>();
        r->SetAnchors({0, 0}, {1, 1});
        r->SetPivot(k.pivot);
        r->SetSizeDelta({0, 0});
        o->AddComponent<ScreenA>();
        o->SetActive(true);
        // Works out both edges from position, size and pivot. With an inset of 80 and pivot 0.5
        // the size is -80 and the position -40: the top is -40 - 40 = -80 and the bottom -40 + 40
        // = 0. With pivot 1 the position is -80 instead, and the edges come out the same.
        const float top = r->AnchoredPosition().y + r->SizeDelta().y * (1 - k.pivot.y);
        const float bottom = r->AnchoredPosition().y - r->SizeDelta().y * k.pivot.y;
        EXPECT_FLOAT_EQ(top, k.inset ? -80.0f : 0.0f) << k.model << " " << k.width << "x" << k.height;
        EXPECT_FLOAT_EQ(bottom, 0.0f);
        EXPECT_FLOAT_EQ(r->SizeDelta().x, 0.0f);
    }
    // The override is global, so it is cleared for the tests that follow.
    Device::SetOverrideForTests(std::nullopt);
}

}  // namespace

// The list makes its cells from a template, so the cell type has to be registered; Base ties it to
// the registration of MMOListCell.
LG_REGISTER_COMPONENT(MMOTestCell) { t.Base<MMOListCell>(); }

}  // namespace lg::test
