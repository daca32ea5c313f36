#pragma once
// The reward module's web client: sends each request in a unit of its own
// (MMOAPIRequestUnit, on this object), drops the unit when it ends, and
// keeps the last reply of each reply type that a caller chose to store.
// Any number of requests may be in flight; replies come in any order, each
// to its own callbacks, on the main thread. Both callbacks may be empty.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "MMO/Core/MMOMonoSingleton.h"
#include "MMO/Net/MMOAPIRequestUnit.h"

namespace lg {

class MMOAPIRequestManager : public MMOMonoSingleton<MMOAPIRequestManager> {
public:
    static constexpr const char* kTypeName = "MMOAPIRequestManager";

    /// Sends `pRequestData`; `TRespond` is the record the reply's data holds
    /// (std::string: the data as text).
    template <typename TRequest, typename TRespond = std::string>
    void SendRequest(const TRequest& pRequestData,
                     std::type_identity_t<std::function<void(const TRespond&)>> pRespondCallback,
                     std::function<void(int)> pErrorCallback) {
        std::erase_if(mUnits, [](const Handle<MMOAPIRequestUnit>& h) { return !h; });
        MMOAPIRequestUnit* unit = Owner().AddComponent<MMOAPIRequestUnit>();
        mUnits.emplace_back(unit);
        unit->DelOver = [this](MMOAPIRequestUnit* pUnit) { OnRequestOver(pUnit); };
        unit->SendRequest<TRequest, TRespond>(pRequestData, std::move(pRespondCallback), std::move(pErrorCallback));
    }

    /// The last stored reply of type T, or nothing.
    template <typename T>
    std::optional<T> GetData() const {
        auto it = mRespondCache.find(typeid(T));
        if (it == mRespondCache.end()) return std::nullopt;
        return std::any_cast<T>(it->second);
    }
    /// Stores `pData` as the last reply of type T.
    template <typename T>
    void SetData(T pData) {
        mRespondCache[typeid(T)] = std::move(pData);
    }

    void OnRequestOver(MMOAPIRequestUnit* pUnit);
    /// Units still in flight.
    size_t RunningCount() const { return mUnits.size(); }

private:
    std::vector<Handle<MMOAPIRequestUnit>> mUnits;
    std::unordered_map<std::type_index, std::any> mRespondCache;
};

}  // namespace lg
