#pragma once
// A progress the module's rows show: a filled bar and "done/required"
// (skins, tasks, invitations). A required count of 0 or less (a remote
// value or a table cell gone wrong) fills nothing instead of dividing by it.

namespace lg {

class Image;
class Text;

struct MMOProgress {
    /// `pDone` / `pNeed` in floating point, 0 when `pNeed` is not above 0.
    static float Ratio(double pDone, double pNeed);
    /// The bar's fill (may be null) to the ratio, the text (may be null) to
    /// the module's progress format filled with both numbers.
    static void Show(Image* pFill, Text* pText, int pDone, int pNeed);
};

}  // namespace lg
