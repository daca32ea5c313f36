#pragma once
// A callback that runs at most once: the first call runs it and drops it,
// later calls do nothing. The module's flows hand continuations to screens
// and ads this way, so a close tapped twice, a pop-up closed twice or an ad
// result that comes late never runs a flow's next step twice.
//
//   pop->DelClose = MMOOnce(std::function<void()>([this] { Exit(); }));

#include <functional>
#include <memory>
#include <utility>

namespace lg {

template <typename... A>
std::function<void(A...)> MMOOnce(std::function<void(A...)> pFn) {
    auto held = std::make_shared<std::function<void(A...)>>(std::move(pFn));
    return [held](A... args) {
        if (!*held) return;
        // Taken out first: the callback may end up calling this again.
        std::function<void(A...)> fn = std::move(*held);
        *held = nullptr;
        fn(args...);
    };
}

}  // namespace lg
