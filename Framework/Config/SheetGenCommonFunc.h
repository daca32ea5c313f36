#pragma once
// Parsers for sheet cells that hold compound values: lists, vectors and
// dictionaries written as text with separator characters, for table classes
// generated from sheets.
//
//   GetListInt("3,5,8", ',')                    -> {3, 5, 8}
//   GetListVector2("1|2;;3|4", ';', '|')         -> {(1, 2), (3, 4)}
//   GetDictStringInt("gold|5;gems|2", ';', '|')  -> {gold: 5, gems: 2}
//
// Numbers are plain decimal with a point, whatever the machine's locale;
// spaces around a number and a leading sign are allowed. A part that must be
// a number and is not throws std::invalid_argument; a vector item with too
// few parts throws std::out_of_range; a key that repeats in one cell throws
// std::invalid_argument (dictionaries are filled by adding).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Core/Vec4.h"

namespace lg {

class SheetGenCommonFunc {
public:
    /// The cell text that stands for "no list" in GetListInt.
    static constexpr std::string_view kNoListMarker = "-";

    /// Every part, in order, empty parts included.
    static std::vector<std::string> GetListString(std::string_view str, char split);
    /// Empty for the no-list marker; otherwise every part as an integer.
    static std::vector<int> GetListInt(std::string_view str, char split);
    static std::vector<float> GetListFloat(std::string_view str, char split);

    static Vec2 GetVector2(std::string_view str, char split);
    static Vec3 GetVector3(std::string_view str, char split);
    static Vec4 GetVector4(std::string_view str, char split);
    /// One vector per non-empty item; empty items are skipped.
    static std::vector<Vec2> GetListVector2(std::string_view str, char split1, char split2);
    /// One vector per item, empty items included (and failing).
    static std::vector<Vec3> GetListVector3(std::string_view str, char split1, char split2);
    static std::vector<Vec4> GetListVector4(std::string_view str, char split1, char split2);

    // Items split at split1, each into key and value at split2; parts after
    // the second are ignored. A missing value is the empty text or 0; an
    // empty integer key is 0.
    static std::unordered_map<std::string, std::string> GetDictStringString(std::string_view str, char split1,
                                                                            char split2);
    static std::unordered_map<int, std::string> GetDictIntString(std::string_view str, char split1, char split2);
    static std::unordered_map<std::string, int> GetDictStringInt(std::string_view str, char split1, char split2);
    static std::unordered_map<int, int> GetDictIntInt(std::string_view str, char split1, char split2);
    static std::unordered_map<int, float> GetDictIntFloat(std::string_view str, char split1, char split2);
    static std::unordered_map<std::string, float> GetDictStringFloat(std::string_view str, char split1,
                                                                     char split2);

    /// The number parsers the others use.
    static int ParseInt(std::string_view text);
    /// The same rules, answering nothing instead of throwing.
    static std::optional<int> TryParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
};

}  // namespace lg
