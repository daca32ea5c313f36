#pragma once
// A single-line text entry. A tap focuses it; typed text (the keyboard, or
// the phone's on-screen keyboard, through the input state) is appended up to
// the character limit, Backspace removes the last character, Return or a tap
// elsewhere ends the edit. The text shows in `textComponent`, the
// placeholder while it is empty. A caret blinks after the text while focused.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/UIEvent.h"

namespace lg {

class Text;
struct InputState;

class InputField : public Graphic, public PointerTarget {
public:
    InputField() { mCatchesPointer = false; }

    const std::string& GetText() const { return mText; }
    /// Sets the text (cut to the limit) without the edit events.
    void SetText(std::string text);
    /// Characters (code points) at most; 0 means no limit.
    int CharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }
    bool IsFocused() const;
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<std::string>& ValueChangedEvent() { return mOnValueChanged; }
    UIEvent<std::string>& EndEditEvent() { return mOnEndEdit; }

    void Focus();
    /// Ends the edit: the field loses focus and the end-of-edit event runs.
    void EndEdit();
    /// Applies one frame of typing while focused; the UI system calls it.
    void ApplyTyping(const InputState& input);

    bool IsInteractable() const override;
    void OnPointerClick(const PointerEvent& e) override;
    void Draw(const UIDrawContext& ctx) override;

    static void DefineType(TypeBuilder<InputField>& t);

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;

private:
    void ShowText();
    /// Cuts to the character limit at a code point boundary.
    static std::string Limit(std::string text, int limit);

    Handle<Text> mTextComponent;
    Handle<Graphic> mPlaceholder;
    std::string mText;
    int mCharacterLimit = 0;
    bool mInteractable = true;
    Color mCaretColor = Color::Black();
    UIEvent<std::string> mOnValueChanged;
    UIEvent<std::string> mOnEndEdit;
    double mFocusTime = 0;
};

}  // namespace lg
