#pragma once
// A counter label in the scene: each AddNum adds one to the count and shows
// it in the world text on the same object, through a format text whose
// "{0}" stands for the count ("Hits: {0}").

#include <string>

#include "Engine/Core/Component.h"

namespace lg {

class CommonTool : public Component {
public:
    static constexpr const char* kPlaceholder = "{0}";

    void AddNum();
    /// The format text with every placeholder replaced by `count`.
    static std::string Format(const std::string& format, int count);

    std::string strFomat = kPlaceholder;
    int bil = 0;
};

}  // namespace lg
