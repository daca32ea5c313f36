/*
 * Holds a line of UTF-8 text and mirrors it into a linked text object and placeholder. The focus
 * itself lives in the UI system, so the field finds out whether it is being edited by comparing
 * the focused object with itself. Typed frames arrive through ApplyTyping, which edits the text,
 * refreshes the display and raises the change event. SetText and SetCharacterLimit go through the
 * same cut and refresh but raise nothing.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace lg {
namespace {

// Strips UTF-8 continuation bytes (10xxxxxx) from the back until the byte that starts the code
// point is gone too. For "é", stored as C3 A9, A9 is a continuation byte, so the loop goes on and
// ends after C3.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

std::string InputField::Limit(std::string text, int limit) {
    // Control characters never enter a single-line field.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // Tested after the control characters are gone, so an unlimited field is still filtered.
    if (limit <= 0) return text;
    size_t n = 0;
    // Counts only bytes that start a code point. With limit 2, "aéb" is cut at the byte of 'b',
    // the third start, leaving "aé" in three bytes.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == size_t(limit)) return text.substr(0, i);
    return text;
}

void InputField::SetText(std::string text) {
    mText = Limit(std::move(text), mCharacterLimit);
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = std::max(limit, 0);
    // A lower limit shortens text already entered.
    mText = Limit(mText, mCharacterLimit);
    ShowText();
}

void InputField::SetTextComponent(Text* text) {
    mTextComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = placeholder;
    ShowText();
}

bool InputField::IsFocused() const {
    UISystem* ui = UISystem::Current();
    return ui && ui->Focused() == this;
}

bool InputField::IsInteractable() const {
    return mInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void InputField::Focus() {
    if (UISystem* ui = UISystem::Current()) {
        ui->SetFocus(this);
        mFocusTime = Time::UnscaledNow();
    }
}

void InputField::EndEdit() {
    UISystem* ui = UISystem::Current();
    if (!ui || ui->Focused() != this) return;
    // Focus goes first, so a listener of the event finds the field no longer focused, and calling
    // EndEdit again from there does nothing.
    ui->SetFocus(nullptr);
    mOnEndEdit.Invoke(mText);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !IsFocused()) Focus();
}

void InputField::OnDisable() {
    // A field switched off in mid-edit still reports its text to the end-of-edit listeners.
    if (IsFocused()) EndEdit();
}

void InputField::ApplyTyping(const InputState& input) {
    // Comparing with the old text gives at most one change event per call, and none if Backspace
    // and typing cancel out.
    std::string before = mText;
    // Backspace acts before the new characters: "abc" with Backspace and "d" in one frame becomes
    // "abd".
    if (input.keysDown.count(Key::Backspace)) PopCodePoint(mText);
    if (!input.text.empty()) mText = Limit(mText + input.text, mCharacterLimit);
    if (mText != before) {
        ShowText();
        mOnValueChanged.Invoke(mText);
    }
    // Comes last so that the final text includes what was typed in the same frame.
    if (input.keysDown.count(Key::Return) || input.keysDown.count(Key::KeypadEnter)) EndEdit();
}

void InputField::ShowText() {
    if (Text* t = mTextComponent.Get()) t->SetText(mText);
    if (Graphic* p = mPlaceholder.Get()) p->SetEnabled(mText.empty());
}

void InputField::Draw(const UIDrawContext& ctx) {
    if (!IsFocused()) return;
    // Blinks at 1 Hz from the moment of focus.
    double phase = std::fmod(Time::UnscaledNow() - mFocusTime, 1.0);
    if (phase >= 0.5) return;
    Text* t = mTextComponent.Get();
    RectTransform* rt = t ? t->GetRect() : GetRect();
    if (!rt) return;
    Rect box = rt->LocalRect();
    float size = t ? t->FittedSize() : 32.0f;
    float width = t && !mText.empty() ? t->Measure(size).x : 0.0f;
    int align = t ? int(t->Alignment()) % 3 : 0;
    // Puts the caret at the end of the text. In a box from -100 to 100 with text 60 wide, that is
    // -40 for left, 30 for centred and 100 for right alignment.
    float x = box.x + (align == 0 ? width : align == 1 ? (box.width + width) * 0.5f : box.width);
    float h = std::min(size * 1.2f, box.height);
    // The caret is drawn in the text's space: map through it when the text is another object.
    Affine m = (t && &t->Owner() != &Owner()) ? rt->LocalToCanvas() : ctx.toCanvas;
    UIDrawContext inText{ctx.out, ctx.view, m, ctx.alpha};
    inText.FillRect({x, box.y + (box.height - h) * 0.5f, 2.0f, h}, mCaretColor);
}

void InputField::DefineType(TypeBuilder<InputField>& t) {
    t.Field("textComponent", &InputField::mTextComponent);
    t.Field("placeholder", &InputField::mPlaceholder);
    t.Field("text", &InputField::mText);
    t.Field("characterLimit", &InputField::mCharacterLimit);
    t.Field("interactable", &InputField::mInteractable);
    t.Field("caretColor", &InputField::mCaretColor);
    t.Field("onValueChanged", &InputField::mOnValueChanged);
    t.Field("onEndEdit", &InputField::mOnEndEdit);
}

LG_REGISTER_COMPONENT(InputField) { InputField::DefineType(t); }

}  // namespace lg
