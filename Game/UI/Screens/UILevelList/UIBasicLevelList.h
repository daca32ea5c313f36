#pragma once
// The level list screen of the basic levels: the 80 level buttons in pages
// and a back button that closes it, leaving the main screen as it was.

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;
class UILevelList;

class UIBasicLevelList : public BaseUIForm {
public:
    static constexpr int kBasicLevelButtons = 80;

    void ListenerRemove() override;
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override;

    void OnBackHomeClick();
    UILevelList* LevelList() const;

    static void DefineType(TypeBuilder<UIBasicLevelList>& t);

private:
    Handle<Button> mBackButton;
    Handle<UILevelList> mLevelList;
};

}  // namespace lg
