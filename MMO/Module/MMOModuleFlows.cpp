// MMOModule's level-start and level-end flows, and the bookkeeping around
// rewarded ads and the level-end reward.

#include <algorithm>
#include <climits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Template/Template.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOOnce.h"
#include "MMO/Core/MMOResourceManager.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Module/MMOModuleRules.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Bonus/MMOUISkinPiece.h"
#include "MMO/UI/Screens/MMOUIGuide.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "MMO/UI/Widgets/MMOMovie.h"

namespace lg {
namespace {

/// Adds `pAdd` to a task value, clamped so that no value leaves the int range.
void RaiseTaskValue(const MMOTaskRecord& pRecord, int pAdd) {
    MMOUserData& data = MMOUserData::Instance();
    const std::string key = pRecord.RecordKey();
    const long long raised = (long long)data.GetTaskValue(key) + pAdd;
    data.SetTaskValue(key, int(std::min<long long>(raised, INT_MAX)));
}

}  // namespace

// ---- Level start

void MMOModule::StartGame(std::function<void()> pDelStartOver) {
    const MMOConstConfig& config = MMOConstConfig::Instance();
    MMOUIManager* ui = UIMgr();
    MMOUILoading* loading = ui ? ui->GetUI<MMOUILoading>() : nullptr;
    const bool loadingOpen = loading && loading->IsOpened();
    if (config.IsEnabled) {
        InitMMOUI();
        mDelStartOver = std::move(pDelStartOver);
        if (loadingOpen) loading->FinishRest();
        else CheckMovie();
        return;
    }
    if (config.KeepLoading) {
        if (loadingOpen) {
            loading->DelLoadOver = MMOOnce(std::move(pDelStartOver));
            loading->FinishRest();
        } else if (pDelStartOver) {
            pDelStartOver();
        }
        MMOUserData::Instance().FinishLoading();
        return;
    }
    if (pDelStartOver) pDelStartOver();
}

void MMOModule::RunStartOver() {
    std::function<void()> startOver = std::move(mDelStartOver);
    mDelStartOver = nullptr;
    if (startOver) startOver();
}

void MMOModule::OnLoadOver() {
    MMOUserData::Instance().FinishLoading();
    CheckMovie();
}

void MMOModule::CheckMovie() {
    MMOAgentManager& agent = MMOAgentManager::Instance();
    const MMOConstConfig& config = MMOConstConfig::Instance();
    const bool due = config.IsEnabled && agent.IsMMOUser() &&
                     MMOInnerSDKManager::Instance().GetConfigBool(config.MMOMovieSwitchParam) &&
                     !MMOUserData::Instance().IsMovieFinished();
    if (!due) {
        CheckGuide();
        return;
    }
    std::shared_ptr<const Template> tpl;
    if (MMOResourceManager* resources = MMOResourceManager::Instance()) tpl = resources->LoadRes<Template>(kMoviePath);
    SceneObject* made = tpl ? tpl->Instantiate() : nullptr;
    MMOMovie* movie = made ? made->GetComponent<MMOMovie>() : nullptr;
    if (!movie) {
        // Without its movie the player is not kept waiting; it plays at a later start.
        Log::Error("MMOModule: the intro movie {} has no MMOMovie; it is skipped", kMoviePath);
        if (made) Destroy(made);
        CheckGuide();
        return;
    }
    agent.MovieShow(true);
    Handle<MMOModule> self(this);
    movie->mDelOver = [self] {
        if (MMOModule* module = self.Get()) module->OnMovieOver();
    };
    movie->Init();
}

void MMOModule::OnMovieOver() {
    MMOUserData::Instance().FinishMovie();
    MMOAgentManager::Instance().MovieShow(false);
    CheckGuide();
}

void MMOModule::CheckGuide() {
    MMOAgentManager& agent = MMOAgentManager::Instance();
    MMOUserData& data = MMOUserData::Instance();
    if (MMOConstConfig::Instance().IsEnabled && agent.IsMMOUser() && !data.IsGuideFinished()) {
        // The level-start continuation runs when the tutorial ends.
        if (data.HasFirstSubmitted()) ShowGuide();
        else ShowFirstFill();
        return;
    }
    if (IsAccessible() && data.HasRegistered()) {
        const int level = agent.Level();
        const int delta = MMOInnerSDKManager::Instance().GetConfigInt(MMOConstConfig::Instance().BubbleDeltaParam);
        MMOUIManager* ui = UIMgr();
        if (MMOModuleRules::IsBubbleDue(level, delta, data.LastBubbleLevel()) && ui && ui->GetUI<MMOUIBubble>()) {
            data.SetLastBubbleLevel(level);
            MMOUIBubble* bubble = ui->OpenUI<MMOUIBubble>();
            Handle<MMOModule> self(this);
            bubble->DelClickBubble = [self] {
                if (MMOModule* module = self.Get()) module->PopBonusGeneral(MMOBonusType::Bubble, nullptr);
            };
        }
    }
    MMOInnerSDKManager::Instance().LogUserType(data.HasRegistered() ? MMOEventUse::kUserSubmitted
                                                                    : MMOEventUse::kUserNotSubmitted);
    RunStartOver();
}

void MMOModule::ShowGuide() {
    MMOUIManager* ui = UIMgr();
    MMOUIGuide* guide = ui ? ui->OpenUI<MMOUIGuide>() : nullptr;
    SetIsOn(true);
    Handle<MMOModule> self(this);
    std::function<void()> over = MMOOnce(std::function<void()>([self] {
        if (MMOModule* module = self.Get()) module->OnGuideOver();
    }));
    if (guide) guide->DelClose = over;
    else over();
}

void MMOModule::OnGuideOver() {
    RunStartOver();
    Exit();
}

void MMOModule::ShowFirstFill() {
    MMOUIManager* ui = UIMgr();
    MMOUIFirstFill* fill = ui ? ui->OpenUI<MMOUIFirstFill>() : nullptr;
    SetIsOn(true);
    if (!fill) {
        // Nothing to register on: the level start goes on.
        RunStartOver();
        Exit();
        return;
    }
    Handle<MMOModule> self(this);
    fill->DelSubmit = MMOOnce(std::function<void()>([self] {
        if (MMOModule* module = self.Get()) module->ShowGuide();
    }));
    // Put off or closed without a name: the level start goes on as well.
    fill->DelClose = CloseThen([self] {
        if (MMOModule* module = self.Get())
            if (!MMOUserData::Instance().HasFirstSubmitted()) module->RunStartOver();
    });
}

// ---- Level end

void MMOModule::EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    std::function<void(bool)> endOver = MMOOnce(std::move(pDelEndOver));
    if (!IsAccessible()) {
        endOver(true);
        return;
    }
    mDelEndOver = endOver;
    MMOLevelBar* bar = mLevelBar.Get();
    if (!bar) {
        HandlePopBonus();
        return;
    }
    Handle<MMOModule> self(this);
    bar->PassLevel(MMOAgentManager::Instance().Level(), MMOOnce(std::function<void(bool)>([self, pIsPerfect](bool pReach) {
        MMOModule* module = self.Get();
        if (!module) return;
        if (pReach) {
            module->PopBonusGeneral(MMOBonusType::LevelProgress, [self] {
                if (MMOModule* m = self.Get()) m->HandlePopBonus();
            });
        } else {
            module->HandlePerfect(pIsPerfect);
        }
    })));
}

void MMOModule::HandlePerfect(bool pIsPerfect) {
    if (!pIsPerfect) {
        HandlePopBonus();
        return;
    }
    Handle<MMOModule> self(this);
    PopBonusGeneral(MMOBonusType::PerfectPass, [self] {
        if (MMOModule* module = self.Get()) module->HandlePopBonus();
    });
}

bool MMOModule::IsBonusLevel(int pLevel) {
    const std::string text =
        MMOInnerSDKManager::Instance().GetConfigString(MMOConstConfig::Instance().BonusLevelParam);
    const std::vector<int> levels = MMOModuleRules::ParseBonusLevels(text);
    return std::find(levels.begin(), levels.end(), pLevel) != levels.end();
}

void MMOModule::PopBonusGeneral(MMOBonusType pBonusType, std::function<void()> pDelOver) {
    MMOUIManager* ui = UIMgr();
    const bool offered = IsAccessible() && MMOUserData::Instance().HasRegistered() &&
                         !(pBonusType == MMOBonusType::PerfectPass && IsBonusLevel(MMOAgentManager::Instance().Level()));
    MMOUIBonusGeneral* pop = offered && ui ? ui->OpenUI<MMOUIBonusGeneral>() : nullptr;
    if (!pop) {
        if (pDelOver) pDelOver();
        return;
    }
    pop->SetType(pBonusType);
    pop->DelClose = CloseThen(std::move(pDelOver));
    SetIsOn(true);
}

void MMOModule::HandlePopBonus() {
    MMOUserData& data = MMOUserData::Instance();
    // A copy: the value writes below may not change the list, but a copy cannot be walked wrong.
    const std::vector<MMOTaskRecord> records = data.TaskRecordList();
    for (const MMOTaskRecord& record : records)
        if (record.TaskType == MMOTaskType::DailyLevel && !data.HasFinishedTaskOfTypeToday(MMOTaskType::DailyLevel))
            RaiseTaskValue(record, 1);
    const int level = MMOAgentManager::Instance().Level();
    ReportLevel(level);
    std::function<void(bool)> endOver = mDelEndOver;
    if (IsBonusLevel(level)) PopBonusInstall(endOver);
    else if (MMOModuleRules::IsSkinPieceLevel(level)) PopSkinPiece(endOver);
    else if (endOver) endOver(true);
}

void MMOModule::ReportLevel(int pLevel) {
    if (mIsReportingLevel) {
        mPendingLevel = pLevel;
        return;
    }
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (!client) return;
    mIsReportingLevel = true;
    Handle<MMOModule> self(this);
    auto over = [self] {
        MMOModule* module = self.Get();
        if (!module) return;
        module->mIsReportingLevel = false;
        if (std::optional<int> next = std::exchange(module->mPendingLevel, std::nullopt)) module->ReportLevel(*next);
    };
    // Answered or failed, the report is over; a failed one is not repeated.
    client->SendRequest<MMORequestSetLevel>(MMORequestSetLevel(pLevel), [over](const std::string&) { over(); },
                                            [over](int) { over(); });
}

void MMOModule::PopBonusInstall(std::function<void(bool)> pDelOver) {
    MMOUIManager* ui = UIMgr();
    const bool offered = IsAccessible() && MMOUserData::Instance().HasRegistered();
    MMOUIBonusInstall* pop = offered && ui ? ui->OpenUI<MMOUIBonusInstall>() : nullptr;
    if (!pop) {
        if (pDelOver) pDelOver(true);
        return;
    }
    pop->DelClose = CloseThen([pDelOver] {
        if (pDelOver) pDelOver(true);
    });
    SetIsOn(true);
}

void MMOModule::PopSkinPiece(std::function<void(bool)> pDelOver) {
    MMOUIManager* ui = UIMgr();
    MMOUserData& data = MMOUserData::Instance();
    const bool offered = IsAccessible() && data.HasRegistered() && ui && ui->GetUI<MMOUISkinPiece>();
    std::optional<int> id;
    if (offered) {
        const std::vector<const MMODataSkin*> rows = MMOTableSkin::Instance().GetAll();
        std::vector<int> counts;
        for (const MMODataSkin* row : rows) counts.push_back(data.GetSkinPieceCount(row->SkinID));
        id = MMOUtils::RandomPick(MMOModuleRules::SkinPieceCandidates(rows, counts));
    }
    const MMODataSkin* row = id ? MMOTableSkin::Instance().GetData(*id) : nullptr;
    if (!row) {
        if (pDelOver) pDelOver(true);
        return;
    }
    const int add = MMOModuleRules::SkinPieceAddCount(data.GetSkinPieceCount(row->SkinID), row->ReduceCount);
    data.AddSkinPieceCount(row->SkinID, add);
    MMOUISkinPiece* card = ui->OpenUI<MMOUISkinPiece>();
    card->ConfigSkin(*row, add);
    card->DelClose = CloseThen([pDelOver] {
        if (pDelOver) pDelOver(true);
    });
    SetIsOn(true);
}

// ---- Rewards and ads

int MMOModule::GetRewardDiamondOfLevel(int pDiamond, int pLevel) {
    std::optional<int> target;
    // The last open collect task in list order counts.
    for (const MMOTaskRecord& record : MMOUserData::Instance().TaskRecordList())
        if (record.TaskType == MMOTaskType::GetDiamond && !record.IsFinished()) target = record.TargetNum;
    const MMODataLevelDiamond* row = MMOTableLevelDiamond::Instance().GetData(pLevel);
    return MMOModuleRules::RewardDiamondOfLevel(pDiamond, pLevel, target, row ? row->Diamond : 1);
}

void MMOModule::WatchRVSuccessfully() {
    if (!IsAccessible()) return;
    MMOUserData& data = MMOUserData::Instance();
    const std::vector<MMOTaskRecord> records = data.TaskRecordList();
    for (const MMOTaskRecord& record : records) {
        switch (record.TaskType) {
            case MMOTaskType::WatchRV: RaiseTaskValue(record, 1); break;
            case MMOTaskType::DailyAds:
                if (!data.HasFinishedTaskOfTypeToday(MMOTaskType::DailyAds)) RaiseTaskValue(record, 1);
                break;
            case MMOTaskType::RiseRank: RaiseTaskValue(record, 50); break;
            default: break;
        }
    }
    if (MMOUIManager* ui = UIMgr())
        if (MMOUIMain* main = ui->GetUI<MMOUIMain>()) main->RefreshTask();
}

}  // namespace lg
