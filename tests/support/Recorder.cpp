/*
 * Holds the journal that Recorder instances share and registers the component with its label
 * field.
 */
#include "support/Recorder.h"

#include "Engine/Template/Register.h"

namespace lg::test {

std::vector<std::string>& Recorder::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

LG_REGISTER_COMPONENT(Recorder) { t.Field("label", &Recorder::label); }

}  // namespace lg::test
