#pragma once
// A pop-up that gives one unit of the currency. Nothing in the game opens
// it; its template binds its two buttons.

#include "Framework/UI/BaseUIForm.h"

namespace lg {

class UIBuyKey : public BaseUIForm {
public:
    void ListenerRemove() override {}
    void Binding() override {}
    void SetData() override {}
    void ListenerAdd() override {}

    /// Raises the balance by 1.
    void OnADGetKeyClick();
    void CloseUI() { CloseUIForm(); }

    static void DefineType(TypeBuilder<UIBuyKey>& t);

protected:
    void OnCreate() override;
};

}  // namespace lg
