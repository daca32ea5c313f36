// The skin part through its real screens: pieces by rewarded ads (one ad at
// a time, a piece only for a paid ad that was asked for, to the skin whose
// button was tapped), the per-skin ad limit, and the redeem of a complete
// skin, once.

#include <gtest/gtest.h>

#include "MMO/Data/MMOTableSkin.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Parts/MMOSkinList.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMOPartsFixture.h"

namespace lg::test {
namespace {

class MMOSkinScreensTest : public MMOPartsTest {
protected:
    void SetUp() override {
        MMOPartsTest::SetUp();
        MakeRegisteredUser();
        Start();
        Enter(1);
    }
    static MMOUserData& Data() { return MMOUserData::Instance(); }
    static int SkinOfRow(int pRow) { return MMOTableSkin::Instance().Item(pRow)->SkinID; }
    static int TotalOfRow(int pRow) { return MMOTableSkin::Instance().Item(pRow)->TotalCount; }
    /// What a row offers: "watch", "redeem", "no-ad" or "complete".
    std::string Offer(int pRow) {
        MMOSkinCell* cell = SkinCell(pRow);
        std::string shown;
        for (auto [path, name] : {std::pair{"Button_Watch", "watch"}, {"Button_Redeem", "redeem"}, {"NoAd", "no-ad"},
                                  {"Complete", "complete"}})
            if (IsShownIn(cell, path)) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
};

TEST_F(MMOSkinScreensTest, EveryRowOfTheSkinTableShowsItsPiecesAndOffersAnAd) {
    ASSERT_EQ(Skins().CellCount(), size_t(MMOTableSkin::Instance().Count()));
    for (int row = 0; row < MMOTableSkin::Instance().Count(); ++row) {
        EXPECT_EQ(Offer(row), "watch") << row;
        EXPECT_EQ(TextAt(std::string(kSkins) + "MMOSkinCell/Text_Progress"), "0/30");
    }
    EXPECT_EQ(SkinCell(0)->Owner().FindChild("Text_Name")->GetComponent<Text>()->GetText(), "Minty");
}

TEST_F(MMOSkinScreensTest, APaidAdAddsOnePieceToTheSkinTappedEvenAfterAReload) {
    ASSERT_TRUE(TapIn(SkinCell(1), "Button_Watch"));
    EXPECT_EQ(Skins().AdSkinID(), SkinOfRow(1));
    // A second tap, on this row or another, while the ad runs asks for nothing.
    ASSERT_TRUE(TapIn(SkinCell(1), "Button_Watch"));
    ASSERT_TRUE(TapIn(SkinCell(2), "Button_Watch"));
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_GetSkin"), 1);
    Skins().LoadData();  // the list reloaded meanwhile (a skin card, a refresh)
    ASSERT_TRUE(agent.AnswerAd(true));
    EXPECT_EQ(Data().GetSkinPieceCount(SkinOfRow(1)), 1);
    EXPECT_EQ(Data().GetSkinPieceCount(SkinOfRow(2)), 0);
    EXPECT_EQ(Data().SkinAdCountDic().at(SkinOfRow(1)), 1);
    EXPECT_EQ(Skins().AdSkinID(), -1);
    EXPECT_EQ(SkinCell(1)->Owner().FindChild("Text_Progress")->GetComponent<Text>()->GetText(), "1/30");
}

TEST_F(MMOSkinScreensTest, AFailedAdOrAResultNoAdWasAskedForCreditsNothing) {
    ASSERT_TRUE(TapIn(SkinCell(0), "Button_Watch"));
    ASSERT_TRUE(agent.AnswerAd(false));
    EXPECT_EQ(Data().GetSkinPieceCount(SkinOfRow(0)), 0);
    EXPECT_EQ(Skins().AdSkinID(), -1);
    // The host answers again, late; and an answer comes with no ad asked for.
    Skins().AdGetSkin(true);
    Skins().AdGetSkin(true);
    EXPECT_EQ(Data().GetSkinPieceCount(SkinOfRow(0)), 0);
    EXPECT_EQ(Data().SkinAdCountDic().count(SkinOfRow(0)) ? Data().SkinAdCountDic().at(SkinOfRow(0)) : 0, 0);
    // A new tap asks again and a paid answer counts once.
    ASSERT_TRUE(TapIn(SkinCell(0), "Button_Watch"));
    std::function<void(bool)> answer = agent.pendingAds.front();
    answer(true);
    answer(true);
    EXPECT_EQ(Data().GetSkinPieceCount(SkinOfRow(0)), 1);
}

TEST_F(MMOSkinScreensTest, TheAdLimitShowsTheMarkAndACompleteSkinIsRedeemedOnce) {
    const int skin = SkinOfRow(0);
    const int total = TotalOfRow(0);
    Data().AddSkinPieceCount(skin, total - 1);
    for (int i = 0; i < MMOUserData::kMaxSkinAds; ++i) Data().AddSkinAdCount(skin);
    Skins().LoadData();
    EXPECT_EQ(Offer(0), "no-ad");  // 29 of 30 and no ads left
    Data().AddSkinPieceCount(skin, 1);
    Skins().LoadData();
    EXPECT_EQ(Offer(0), "redeem");  // 30 of 30
    MMOSkinCell* cell = SkinCell(0);
    ASSERT_TRUE(TapIn(cell, "Button_Redeem"));
    EXPECT_TRUE(Data().IsSkinRedeemed(skin));
    EXPECT_TRUE(IsOpen<MMOUIRedeemDone>());
    EXPECT_EQ(Offer(0), "complete");
    // The notice shows the support address and its contact button opens the mail link.
    StepSeconds(0.4f);
    EXPECT_EQ(TextAt("MMOUIRedeemDone/Frame/Mail/Text_Email"), "support@lineguard.example");
    std::vector<std::string> opened;
    SetUrlOpenerForTests([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    ASSERT_TRUE(Tap("MMOUIRedeemDone/Frame/Button_Contact"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("mailto:support@lineguard.example?subject=", 0), 0u) << opened[0];
    // A stale tap on the old button, or a row outside the table: nothing more.
    ASSERT_TRUE(Tap("MMOUIRedeemDone/Frame/Button_Close"));
    StepSeconds(0.4f);
    cell->OnClickRedeem();
    Skins().Redeem(99);
    Step();
    EXPECT_FALSE(IsOpen<MMOUIRedeemDone>());
    EXPECT_EQ(Data().SkinRedeemList(), std::vector<int>{skin});
    // Redeemed stays complete whatever the pieces say.
    Data().AddSkinPieceCount(skin, -20);
    Skins().LoadData();
    EXPECT_EQ(Offer(0), "complete");
}

}  // namespace
}  // namespace lg::test
