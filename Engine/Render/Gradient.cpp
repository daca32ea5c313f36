/*
 * Blends colour keys into the colour at a position t, and builds those keys from template JSON.
 * Read discards the old keys and turns each accepted form into one key list in ascending time.
 * Evaluate searches that list by bisection, so code that fills keys by hand must keep the same
 * order.
 */
#include "Engine/Render/Gradient.h"

#include <algorithm>

namespace lg {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    // Finds the first key later than t; the returns above ensure that it exists and has a key
    // before it. With keys at 0, 0.5 and 1, t = 0.25 blends the first two half and half.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    return span > 1e-6f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

Gradient Gradient::Tinted(Color tint) const {
    Gradient g = *this;
    // Without a key the loop would have nothing to tint, and the result would still read as white.
    if (g.keys.empty()) g.keys.push_back({0, Color::White()});
    for (Key& k : g.keys) k.color = k.color * tint;
    return g;
}

// Compares keys, not looks: an empty gradient and one with a single white key evaluate alike but
// are unequal.
bool Gradient::operator==(const Gradient& o) const {
    if (keys.size() != o.keys.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time != o.keys[i].time || !(keys[i].color == o.keys[i].color)) return false;
    return true;
}

void FieldCodec<Gradient>::Read(const Json& j, Gradient& out, LoadContext& ctx) {
    out.keys.clear();
    if (j.is_string()) {
        Color c;
        FieldCodec<Color>::Read(j, c, ctx);
        out.keys.push_back({0, c});
        return;
    }
    if (j.is_array()) {
        if (j.empty()) ctx.Fail("a gradient needs at least one colour");
        // A bare [r, g, b(, a)] is one colour, not a list of colours.
        if (j[0].is_number()) {
            Color c;
            FieldCodec<Color>::Read(j, c, ctx);
            out.keys.push_back({0, c});
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            Color c;
            FieldCodec<Color>::Read(j[i], c, ctx);
            // Three colours land at 0, 0.5 and 1; a lone colour goes to 0, as its divisor would be
            // zero.
            float t = j.size() == 1 ? 0.0f : float(i) / float(j.size() - 1);
            out.keys.push_back({t, c});
        }
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "keys") ctx.Fail("unknown gradient key '" + it.key() + "' (expected \"keys\")");
        auto keys = j.find("keys");
        if (keys == j.end() || !keys->is_array() || keys->empty())
            ctx.Fail("expected \"keys\": [[time, colour], ...]");
        for (const Json& k : *keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                ctx.Fail("a gradient key is [time, colour] with the time from 0 to 1");
            float t = k[0].get<float>();
            if (t < 0 || t > 1) ctx.Fail("a gradient key's time must lie from 0 to 1");
            Color c;
            FieldCodec<Color>::Read(k[1], c, ctx);
            out.keys.push_back({t, c});
        }
        // Stable, so keys with equal times keep their written order, which decides the two sides
        // of a hard colour step.
        std::stable_sort(out.keys.begin(), out.keys.end(),
                         [](const Gradient::Key& a, const Gradient::Key& b) { return a.time < b.time; });
        return;
    }
    ctx.Fail(std::string("expected a gradient (a colour, a list of colours or {\"keys\": ...}), got ") +
             JsonKind(j));
}

}  // namespace lg
