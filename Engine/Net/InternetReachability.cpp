#include "Engine/Net/InternetReachability.h"

namespace lg {
namespace {

std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}

}  // namespace

bool InternetReachability::IsReachable() { return Source() ? Source()() : true; }
void InternetReachability::SetSource(std::function<bool()> pSource) { Source() = std::move(pSource); }

}  // namespace lg
