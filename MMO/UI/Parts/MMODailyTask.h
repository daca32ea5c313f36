#pragma once
// The daily reward block of the task part: an open button while a daily
// reward record is open, a claimed mark once it was taken today. The open
// button opens the claim pop-up.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
class SceneObject;
template <typename T>
class TypeBuilder;

class MMODailyTask : public Component {
public:
    /// Opens the claim pop-up; nothing without an open daily record.
    void OpenDaily();
    void OnClickOpen() { OpenDaily(); }
    /// The claim pop-up's report: the reward was taken.
    void OnClaimed();
    /// Looks the open record up again and shows the button or the mark.
    void Refresh();
    /// The open daily record's id, empty when none.
    const std::string& RecordID() const { return mRecordID; }

    static void DefineType(TypeBuilder<MMODailyTask>& t);

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    Handle<SceneObject> mGobClaimed;
    Handle<Button> mBtnOpen;
    std::string mRecordID;
};

}  // namespace lg
