#pragma once
// The no-connection screen: shown when the application regains the focus
// without internet, closed at the next focus with internet. Its picture and
// texts are fixed in its template.

#include "MMO/UI/MMOUIBase.h"

namespace lg {

class MMOUINoConnection : public MMOUIBase {
public:
    static void DefineType(TypeBuilder<MMOUINoConnection>& t);
};

}  // namespace lg
