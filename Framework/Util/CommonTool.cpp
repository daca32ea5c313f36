#include "Framework/Util/CommonTool.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Template/Register.h"

namespace lg {

std::string CommonTool::Format(const std::string& format, int count) {
    // A plain replacement: a format text from a template can never make it throw.
    const std::string placeholder = kPlaceholder;
    const std::string number = std::to_string(count);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = format.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        out.append(format, from, at - from).append(number);
    return out.append(format, from, std::string::npos);
}

void CommonTool::AddNum() {
    // Two's-complement wrap past the top, as a 32-bit counter does.
    bil = int(uint32_t(bil) + 1u);
    auto* mesh = GetComponent<TextMesh>();
    if (!mesh) {
        Log::Warn("CommonTool on '{}': no world text to show the count in", Owner().Path());
        return;
    }
    mesh->SetText(Format(strFomat, bil));
}

LG_REGISTER_COMPONENT(CommonTool) {
    t.Field("strFomat", &CommonTool::strFomat);
    t.Field("bil", &CommonTool::bil);
    t.Call("AddNum", &CommonTool::AddNum);
}

}  // namespace lg
