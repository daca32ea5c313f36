#pragma once
// A colour gradient over 0..1: colour keys at times, linear between them,
// held flat before the first and after the last key. Line renderers colour a
// line along its length with one; particles colour over their life.
//
// In templates:
//   "#ff0000"                              one colour
//   ["#ff0000", "#0000ff"]                 colours spread evenly from 0 to 1
//   {"keys": [[0, "#fff"], [1, "#000"]]}   keys at times

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Template/FieldCodec.h"

namespace lg {

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // sorted by time; empty reads as white

    Gradient() = default;
    explicit Gradient(Color solid) : keys{{0, solid}} {}
    Gradient(Color start, Color end) : keys{{0, start}, {1, end}} {}

    Color Evaluate(float t) const;
    /// Every key's colour multiplied by `tint`.
    Gradient Tinted(Color tint) const;
    bool operator==(const Gradient& o) const;
};

template <>
struct FieldCodec<Gradient> {
    static void Read(const Json& j, Gradient& out, LoadContext& ctx);
};

}  // namespace lg
