/*
 * Turns a done and a required count into a bar fill and a text: 3 of 12 gives 0.25, and Ratio
 * itself sets no upper limit.
 */
#include "MMO/UI/Parts/MMOProgress.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOLanguage.h"

namespace lg {

float MMOProgress::Ratio(double pDone, double pNeed) { return pNeed > 0 ? float(pDone / pNeed) : 0.0f; }

void MMOProgress::Show(Image* pFill, Text* pText, int pDone, int pNeed) {
    if (pFill) pFill->SetFillAmount(Ratio(pDone, pNeed));
    if (pText) MMOLanguage::SetText(*pText, MMOTextFormat::Format(MMOTexts::kCountFormat, pDone, pNeed));
}

}  // namespace lg
