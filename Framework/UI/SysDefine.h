#pragma once
// Fixed names of the screen frame: resource paths of the root canvas and the
// screen-name map, the canvas tag and the node names inside the canvas
// template (Resources/Canvas.json), and the settings of the frame itself.

#include "Framework/Audio/SoundName.h"

namespace lg {

struct SysDefine {
    static constexpr const char* SYS_PATH_CANVAS = "Canvas";
    static constexpr const char* SYS_PATH_UIFORMS_CONFFIG_INFO = "ConfigInfos\\UIFormConfigInfo";
    static constexpr const char* SYS_TAG_CANVAS = "_TagCanvas";
    static constexpr const char* SYS_NORMAL_NODE = "Normal";
    static constexpr const char* SYS_FIXED_NODE = "Fixed";
    static constexpr const char* SYS_POPUP_NODE = "PopUp";
    static constexpr const char* SYS_SCRIPTMANAGER_NODE = "_ScriprMgr";

    // Settings of the implementation.
    static constexpr const char* SYS_UIMANAGER_OBJECT = "_UIManager";
    static constexpr const char* SYS_RESOURCESMGR_OBJECT = "_ResourcesMgr";
    static constexpr const char* SYS_UIMASKMGR_OBJECT = "_UIMaskMgr";
    static constexpr const char* SYS_MASK_PANEL_NODE = "_UIMaskPanel";
    static constexpr const char* SYS_BUTTON_CLICK_AUDIO = SoundName::kButtonClick;
};

}  // namespace lg
