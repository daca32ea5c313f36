#pragma once
// A host game for the module's tests: a balance, a module level, the
// user-source switch and remote values the test sets; every call written
// into a journal; rewarded ads held until the test answers them, so late and
// repeated results can be played.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MMO/Agent/IMMOAgent.h"

namespace lg::test {

class MMOFakeAgent : public IMMOAgent {
public:
    int diamond = 0;
    int level = 1;
    bool mmoUser = true;
    std::map<std::string, std::string> config;
    std::vector<std::string> journal;
    std::vector<std::function<void(bool)>> pendingAds;
    int overrides = 0;

    int Diamond() override { return diamond; }
    void SetDiamond(int pValue) override { diamond = pValue; }
    int Level() override { return level; }
    bool IsMMOUser() override { return mmoUser; }
    void MovieShow(bool pShow) override { journal.push_back(pShow ? "MovieShow true" : "MovieShow false"); }
    void OverrideData() override { ++overrides; }
    void GetBonus(Vec2, int pCount) override {
        diamond += pCount;
        journal.push_back("GetBonus " + std::to_string(pCount));
    }
    void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) override {
        journal.push_back("ShowRV " + pPos);
        pendingAds.push_back(std::move(pDelResult));
    }
    void ShowIV(const std::string& pPos) override { journal.push_back("ShowIV " + pPos); }
    void LogEvent(const std::string& e, const std::string& k, const std::string& v) override {
        journal.push_back("Event " + e + " " + k + "=" + v);
    }
    std::string GetConfig(const std::string& pKey) override {
        auto it = config.find(pKey);
        return it == config.end() ? std::string() : it->second;
    }
    void Share(const std::string& pContent) override { journal.push_back("Share " + pContent); }

    /// Answers the oldest waiting ad; false when none waits.
    bool AnswerAd(bool pPaid) {
        if (pendingAds.empty()) return false;
        std::function<void(bool)> answer = pendingAds.front();
        pendingAds.erase(pendingAds.begin());
        if (answer) answer(pPaid);
        return true;
    }
    int Count(const std::string& pEntry) const {
        int n = 0;
        for (const std::string& e : journal) n += e == pEntry;
        return n;
    }
};

}  // namespace lg::test
