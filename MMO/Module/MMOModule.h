#pragma once
// The reward module's one facade. The game reaches the module only through
// it (by way of the SDK facade); the module's own screens and widgets call
// back into it. It owns the module's flows:
//
// - start-up: the loading screen and the login to the reward web service,
//   behind which the game's own start-up waits (Init);
// - each level start: the intro movie, the first registration and the
//   tutorial, the floating bonus bubble (StartGame);
// - each passed level: the level bar, the diamond bonus, the install bonus
//   and the skin pieces, one pop-up after another, then the game's
//   continuation (EndGame);
// - the level-end reward, the bookkeeping after rewarded ads, entering and
//   leaving the module's main screen, the invitation dialog, toasts.
//
// The module is "on" while any of its screens that turn it on is open: each
// such opening counts, each Exit uncounts, and OnEnter and OnExit are raised
// when the count leaves and returns to zero. Every continuation a flow hands
// to a screen or an ad runs at most once per opening.
//
// The game is reached only through the agent (MMOAgentManager).
// Main thread only; the three events may be subscribed from any thread.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Messaging/Multicast.h"
#include "MMO/UI/MMOBonusType.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"

namespace lg {

class IMMOAgent;
class MMOUIManager;
template <typename T>
class TypeBuilder;

class MMOModule : public Component {
public:
    /// The module's template (its canvas, screen manager and screens).
    static constexpr const char* kTemplatePath = "MMO/Prefabs/MMOModule";
    /// The intro movie's template.
    static constexpr const char* kMoviePath = "MMO/Prefabs/MMOMovie";

    using Event = Multicast<std::monostate>;
    using EventHandler = Event::Handler;
    /// The module's screens come on / go off; an invitation code was accepted.
    Event OnEnter;
    Event OnExit;
    Event OnInvited;

    /// The one module, made on first use from its template and kept across
    /// scenes. Null without a world.
    static MMOModule* Instance();
    /// The module when it has been made, without making it.
    static MMOModule* Existing() { return sInstance.Get(); }
    /// The module's screen manager (the first one under the module, inactive
    /// ones included), looked up once.
    MMOUIManager* UIMgr();

    // ---- For the game (through the SDK facade)
    static void EnableMMO(bool pEnable, bool pKeepLoading);
    /// Start-up: the agent is handed over; with the module enabled its tasks
    /// are checked, the loading screen opens and the login is sent. The
    /// loading screen runs `pDelInitOver` (once) when the game may start.
    void Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver);
    /// The main scene or a level starts; `pDelStartOver` runs when the
    /// module's level-start steps are over.
    void StartGame(std::function<void()> pDelStartOver);
    /// A level was passed; `pDelEndOver(true)` runs once when the module's
    /// pop-ups are over.
    void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect);
    /// Keeps the game's entry buttons and level bar (weakly: they belong to
    /// the game's overlay) and wires them.
    void SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar);
    /// The level-end diamonds for the balance and the module level.
    int GetRewardDiamondOfLevel(int pDiamond, int pLevel);
    /// A rewarded ad paid: the ad-counting tasks move on.
    void WatchRVSuccessfully();
    /// The win screen's reward was taken (`pIsMore`: the ad-multiplied one).
    void RewardGet(bool pIsMore);
    void LogMMOUser(bool pIsMMO);
    /// A toast, only while the module is on.
    void ShowTip(const std::string& pTipString);
    /// Deletes the player on the web service; nothing without a login reply.
    void DeleteAccount(std::function<void(bool)> pDelResult);
    /// Enabled, and the player is a module user or was invited.
    bool IsAccessible();
    void OnApplicationFocus(bool pFocus);

    // ---- For the module's screens and widgets
    /// Opens the module's main screen on part `pPartIndex` (0 tasks, 1 skins).
    void Enter(int pPartIndex);
    /// Closes the top bar and counts one screen off.
    void Exit();
    bool MMOIsOn() const { return mOnCount > 0; }
    /// How many openings are on now.
    int OnCount() const { return mOnCount; }

    // ---- The flows' own steps
    void RequestInitData(std::function<void()> pDelSyncDone);
    void InitMMOUI();
    void CheckMovie();
    void OnMovieOver();
    void CheckGuide();
    void ShowGuide();
    void OnGuideOver();
    void ShowFirstFill();
    void OnLoadOver();
    void HandlePerfect(bool pIsPerfect);
    void HandlePopBonus();
    void PopBonusGeneral(MMOBonusType pBonusType, std::function<void()> pDelOver);
    void PopBonusInstall(std::function<void(bool)> pDelOver);
    void PopSkinPiece(std::function<void(bool)> pDelOver);
    void PopVerifyInvitation();
    void SetIsOn(bool pIsOn);

    MMOBtns* Btns() const { return mBtns.Get(); }
    MMOLevelBar* LevelBar() const { return mLevelBar.Get(); }

    static void DefineType(TypeBuilder<MMOModule>& t);

    /// At most this long (unscaled seconds) a login waits for the network
    /// libraries being loaded in the idle time; then it loads them itself.
    static constexpr float kLibraryWait = 5.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    /// Sends the login; `pDelSyncDone` runs once when it is over.
    void SendLogin(std::function<void()> pDelSyncDone);
    static void Raise(const Event& pEvent);
    /// The level-start continuation, taken: it runs once.
    void RunStartOver();
    /// The remote bonus level list holds `pLevel`.
    static bool IsBonusLevel(int pLevel);
    /// A pop-up's close: the flow's next step, then Exit; once.
    std::function<void()> CloseThen(std::function<void()> pNext);
    /// Reports the level to the service, one report at a time: a level
    /// passed while one is on its way waits and goes after it, so the
    /// service never ends on an older level than the last one passed.
    void ReportLevel(int pLevel);

    std::function<void()> mDelStartOver;
    std::function<void(bool)> mDelEndOver;
    Handle<MMOBtns> mBtns;
    Handle<MMOLevelBar> mLevelBar;
    Handle<MMOUIManager> mUIMgr;
    int mOnCount = 0;
    bool mIsReportingLevel = false;
    std::optional<int> mPendingLevel;
    uint64_t mFocusListener = 0;
    /// Logins waiting for the network libraries (their continuations), and
    /// how long the first has waited.
    std::vector<std::function<void()>> mWaitingLogins;
    float mLibraryWaited = 0;

    static inline Handle<MMOModule> sInstance;
};

}  // namespace lg
