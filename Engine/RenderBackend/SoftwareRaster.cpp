#include "Engine/RenderBackend/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lg::raster {
namespace {

/// round(x / 255) for x in 0..255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// One edge as E(x, y) = a x + b y + c, positive inside. The coefficients
/// come from the endpoints in one fixed order, and are negated for the other
/// direction, so the two triangles sharing an edge see exactly opposite values.
struct Edge {
    float a, b, c;
    float inverseA;  // 1 / a, or 0 for a level edge
    bool topLeft;

    Edge(const Vertex& from, const Vertex& to) {
        const bool forward = from.y < to.y || (from.y == to.y && from.x < to.x);
        const Vertex& p = forward ? from : to;
        const Vertex& q = forward ? to : from;
        a = p.y - q.y;
        b = q.x - p.x;
        c = -(a * p.x + b * p.y);
        if (!forward) a = -a, b = -b, c = -c;
        // y grows downwards: a > 0 has the inside on its right (a left edge),
        // a == 0 with b > 0 has it below (a top edge).
        topLeft = a > 0 || (a == 0 && b > 0);
        inverseA = a != 0 ? 1.0f / a : 0.0f;
    }
};

/// A quantity interpolated over the triangle: its value at the first vertex
/// and how it changes per pixel across and down.
struct Plane {
    float at0 = 0, dx = 0, dy = 0;

    Plane() = default;
    Plane(float f0, float f1, float f2, const Vertex& p0, const Vertex& p1, const Vertex& p2, float area) {
        at0 = f0;
        dx = ((f1 - f0) * (p2.y - p0.y) - (f2 - f0) * (p1.y - p0.y)) / area;
        dy = ((f2 - f0) * (p1.x - p0.x) - (f1 - f0) * (p2.x - p0.x)) / area;
    }
    /// Its value on the row whose centre is at `y`, at p0's column: a pixel
    /// `across` columns from p0 takes Row + dx * across.
    float Row(float y, const Vertex& p0) const { return at0 + dy * (y - p0.y); }
};

/// The colour planes of a triangle on one row: a pixel's colour from its
/// distance across from the first vertex, rounded to bytes.
struct Shade {
#ifdef __SSE2__
    __m128 row, step;  // B, G, R, A, as the pixel's bytes lie

    Shade(const Plane& r, const Plane& g, const Plane& b, const Plane& a, float y, const Vertex& p0)
        : row(_mm_setr_ps(b.Row(y, p0), g.Row(y, p0), r.Row(y, p0), a.Row(y, p0))), step(_mm_setr_ps(b.dx, g.dx, r.dx, a.dx)) {}
    uint32_t At(float across) const {
        const __m128 c = _mm_add_ps(row, _mm_mul_ps(step, _mm_set1_ps(across)));
        const __m128 clamped = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        const __m128i bytes = _mm_cvttps_epi32(_mm_add_ps(clamped, _mm_set1_ps(0.5f)));
        const __m128i words = _mm_packs_epi32(bytes, bytes);
        return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
#else
    float row[4], step[4];  // R, G, B, A

    Shade(const Plane& r, const Plane& g, const Plane& b, const Plane& a, float y, const Vertex& p0)
        : row{r.Row(y, p0), g.Row(y, p0), b.Row(y, p0), a.Row(y, p0)}, step{r.dx, g.dx, b.dx, a.dx} {}
    uint32_t At(float across) const {
        uint32_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = uint32_t(std::clamp(row[k] + step[k] * across, 0.0f, 255.0f) + 0.5f);
        return c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
    }
#endif
};

constexpr float kFar = 1e7f;  // keeps float-to-int conversions in range

/// The covered pixel columns [lo, hi) of the row whose centre is at `yc`.
void Span(const Edge (&edges)[3], float yc, int& lo, int& hi) {
    for (const Edge& e : edges) {
        const float rest = e.b * yc + e.c;
        if (e.a == 0) {
            if (rest < 0 || (rest == 0 && !e.topLeft)) hi = lo;
            continue;
        }
        // Both triangles on an edge compute the same crossing: a, b, c and
        // so 1 / a are exact negatives of each other's.
        const float t = std::clamp(-rest * e.inverseA, -kFar, kFar) - 0.5f;  // the edge, less the half pixel
        if (e.a > 0)
            lo = std::max(lo, int(e.topLeft ? std::ceil(t) : std::floor(t) + 1));
        else
            hi = std::min(hi, int(e.topLeft ? std::floor(t) : std::ceil(t) - 1) + 1);
    }
}

/// `src` (0xAARRGGBB) over `dst`: dst = src * a + dst * (1 - a), and alpha a + da (1 - a).
inline uint32_t BlendPixel(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24, keep = 255 - a;
    if (a == 255) return src;
    auto mix = [&](int shift) { return Div255((src >> shift & 0xff) * a + (dst >> shift & 0xff) * keep) << shift; };
    return (a + Div255((dst >> 24) * keep)) << 24 | mix(16) | mix(8) | mix(0);
}

/// A texel times the tint, as 0xAARRGGBB.
inline uint32_t Tinted(uint32_t texel, uint32_t tint) {
    auto times = [&](int shift) { return Div255((texel >> shift & 0xff) * (tint >> shift & 0xff)) << shift; };
    return times(24) | times(16) | times(8) | times(0);
}

constexpr uint32_t kWhite = 0xffffffffu;

/// One destination row from `src` (already in order): times `tint`, then
/// blended over what is there or put in its place.
void PutSpan(uint32_t* dst, const uint32_t* src, int count, uint32_t tint, bool blend) {
    const bool tinted = tint != kWhite;
    if (!tinted && !blend) {
        std::copy(src, src + count, dst);
        return;
    }
    int i = 0;
#ifdef __SSE2__
    // Two pixels per register, a channel per 16-bit lane (B, G, R, A).
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(int(tint)), zero);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    auto div255 = [&](__m128i t) {  // t + 128 over 255, rounded, for t up to 255 * 255
        t = _mm_add_epi16(t, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    auto two = [&](__m128i s, __m128i d) {
        if (tinted) s = div255(_mm_mullo_epi16(s, tints));
        if (!blend) return s;
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        // The source's own alpha lane counts as 255: the result's alpha is a + da (1 - a).
        s = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, full));
        return div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (blend) {
            // Four clear texels leave what is there (tinted, they stay clear);
            // four opaque ones, untinted, replace it: the sums below give the same.
            const __m128i alphas = _mm_srli_epi32(s, 24);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;
            if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, opaque)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t texel = tinted ? Tinted(src[i], tint) : src[i];
        dst[i] = blend ? BlendPixel(dst[i], texel) : texel;
    }
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return a << 24 | r << 16 | g << 8 | b; }

/// Scratch space of the drawing thread, kept from call to call. Plain data
/// on purpose: a thread_local with a destructor is registered at its first
/// use under the dynamic loader's lock, which a library loading on another
/// thread (the network libraries, in idle time at start-up) holds for
/// milliseconds: the start's first frame waited for it. Its memory stays for
/// the thread's life (drawing runs on the main thread).
template <typename T>
struct Scratch {
    T* data = nullptr;
    size_t capacity = 0;

    T* Get(size_t count) {
        if (count > capacity) {
            std::free(data);
            capacity = std::max(count, capacity * 2);
            data = static_cast<T*>(std::malloc(capacity * sizeof(T)));
            if (!data) throw std::bad_alloc();
        }
        return data;
    }
};
static_assert(std::is_trivially_destructible_v<Scratch<uint32_t>>);

/// A row's worth of source pixels, reused.
uint32_t* RowBuffer(int count) {
    thread_local Scratch<uint32_t> row;
    return row.Get(size_t(std::max(count, 1)));
}

/// Spans at least this wide are blended four pixels at a time.
constexpr int kWideSpan = 8;

#ifdef __SSE2__
/// (p * g + q * w) / 256 in each 16-bit lane, with g + w = 256: Lerp's sum,
/// a channel per lane; every sum stays under 65536.
inline __m128i LerpLanes(__m128i p, __m128i q, __m128i g, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, g), _mm_mullo_epi16(q, w)), 8);
}

/// The loop of the per-channel operations of two rows: four pixels at a
/// time, each channel widened to 16 bits, `lanes` applied to the two rows'
/// lanes, packed back into `out`. Returns how many pixels it did (a
/// multiple of four); the caller does the rest one by one.
template <class Lanes>
int PerChannelFours(const uint32_t* a, const uint32_t* b, uint32_t* out, int count, Lanes lanes) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = lanes(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero));
        const __m128i hi = lanes(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

/// colours[i] = Tinted(texels[i], colours[i]).
void Modulate(uint32_t* colours, const uint32_t* texels, int count) {
    int i = 0;
#ifdef __SSE2__
    const __m128i half = _mm_set1_epi16(128);
    i = PerChannelFours(colours, texels, colours, count, [&](__m128i p, __m128i q) {  // Div255 of each lane's product
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(p, q), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    });
#endif
    for (; i < count; ++i) colours[i] = Tinted(texels[i], colours[i]);
}

struct Triangle {
    Vertex p[3];
    float area;  // twice the area, positive
};

void Fill(Target& target, const Texture* texture, const Triangle& t) {
    const Vertex &p0 = t.p[0], &p1 = t.p[1], &p2 = t.p[2];
    const Edge edges[3] = {{p0, p1}, {p1, p2}, {p2, p0}};
    const bool flat = p0.r == p1.r && p0.r == p2.r && p0.g == p1.g && p0.g == p2.g && p0.b == p1.b &&
                      p0.b == p2.b && p0.a == p1.a && p0.a == p2.a;
    const Plane r(p0.r, p1.r, p2.r, p0, p1, p2, t.area), g(p0.g, p1.g, p2.g, p0, p1, p2, t.area),
        b(p0.b, p1.b, p2.b, p0, p1, p2, t.area), a(p0.a, p1.a, p2.a, p0, p1, p2, t.area);
    const uint32_t flatColour = Pack(p0.r, p0.g, p0.b, p0.a);
    Plane u, v;
    if (texture) {
        const float w = float(texture->width), h = float(texture->height);
        u = Plane(p0.u * w, p1.u * w, p2.u * w, p0, p1, p2, t.area);
        v = Plane(p0.v * h, p1.v * h, p2.v * h, p0, p1, p2, t.area);
    }

    const float top = std::min({p0.y, p1.y, p2.y}), bottom = std::max({p0.y, p1.y, p2.y});
    const int y0 = std::max(target.clipY0, int(std::floor(std::clamp(top, -kFar, kFar))));
    const int y1 = std::min(target.clipY1, int(std::ceil(std::clamp(bottom, -kFar, kFar))) + 1);
    for (int y = y0; y < y1; ++y) {
        const float yc = float(y) + 0.5f;
        int lo = target.clipX0, hi = target.clipX1;
        Span(edges, yc, lo, hi);
        if (lo >= hi) continue;
        uint32_t* row = target.pixels + size_t(y) * size_t(target.pitch);
        const int count = hi - lo;
        // Each pixel's colour and texel come from its own centre, never
        // stepped along the span from where it starts: a span starts where
        // the clip does, and a drawing redrawn in part (an area of the
        // frame) must give exactly the pixels of the whole one.
        const Shade shade(r, g, b, a, yc, p0);
        const float uRow = texture ? u.Row(yc, p0) : 0, vRow = texture ? v.Row(yc, p0) : 0;
        auto colourAt = [&](float across) { return flat ? flatColour : shade.At(across); };
        auto texelAt = [&](float across) {
            const int tx = std::clamp(int(uRow + u.dx * across), 0, texture->width - 1);
            const int ty = std::clamp(int(vRow + v.dx * across), 0, texture->height - 1);
            return texture->pixels[size_t(ty) * size_t(texture->pitch) + size_t(tx)];
        };
        if (count >= kWideSpan) {
            // A wide span: its colours and texels first, then tinted and
            // blended four at a time, as one by one below.
            uint32_t* colours = RowBuffer(count);
            thread_local Scratch<uint32_t> texelSpace;
            uint32_t* texels = texture ? texelSpace.Get(size_t(count)) : nullptr;
            for (int i = 0; i < count; ++i) {
                const float across = float(lo + i) + 0.5f - p0.x;
                colours[size_t(i)] = colourAt(across);
                if (texture) texels[size_t(i)] = texelAt(across);
            }
            if (texture) Modulate(colours, texels, count);
            PutSpan(row + lo, colours, count, kWhite, true);
            continue;
        }
        // Spans of a mesh are often a pixel or two wide: blended one by one.
        for (int x = lo; x < hi; ++x) {
            const float across = float(x) + 0.5f - p0.x;
            uint32_t colour = colourAt(across);
            if (texture) colour = Tinted(texelAt(across), colour);
            if (colour >> 24) row[x] = BlendPixel(row[x], colour);
        }
    }
}

/// x * alpha + y * (255 - alpha), over 255, for the two 8-bit lanes of
/// `x` and `y` spread as 0x00AA00BB.
inline uint32_t MixLanes(uint32_t x, uint32_t y, uint32_t alpha) {
    uint32_t t = x * alpha + y * (255 - alpha) + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

/// Between two 0xAARRGGBB colours, `f` of 256 of the way from `p` to `q`.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t rb = ((p & 0x00ff00ffu) * (256 - f) + (q & 0x00ff00ffu) * f) >> 8 & 0x00ff00ffu;
    const uint32_t ag = ((p >> 8 & 0x00ff00ffu) * (256 - f) + (q >> 8 & 0x00ff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

/// Between four texels, `fx` of 256 of the way from the left pair to the
/// right and `fy` from the top pair to the bottom:
/// Lerp(Lerp(t00, t01, fx), Lerp(t10, t11, fx), fy), channel by channel.
inline uint32_t Bilinear(uint32_t t00, uint32_t t01, uint32_t t10, uint32_t t11, uint32_t fx, uint32_t fy) {
#ifdef __SSE2__
    // A channel per 16-bit lane; every sum stays under 65536, as in Lerp.
    const __m128i zero = _mm_setzero_si128();
    const short gx = short(256 - fx), wx = short(fx), gy = short(256 - fy), wy = short(fy);
    const __m128i across = _mm_setr_epi16(gx, gx, gx, gx, wx, wx, wx, wx);
    const __m128i down = _mm_setr_epi16(gy, gy, gy, gy, wy, wy, wy, wy);
    const __m128i texels = _mm_setr_epi32(int(t00), int(t01), int(t10), int(t11));
    const __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(texels, zero), across);
    const __m128i bottom = _mm_mullo_epi16(_mm_unpackhi_epi8(texels, zero), across);
    auto fold = [](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8); };
    const __m128i v = _mm_mullo_epi16(_mm_unpacklo_epi64(fold(top), fold(bottom)), down);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(fold(v), zero)));
#else
    return Lerp(Lerp(t00, t01, fx), Lerp(t10, t11, fx), fy);
#endif
}

#ifdef __SSE2__
/// Bilinear for two pixels at once, each from the 2 x 2 texels at `a` and
/// `b` (rows `pitch` apart), into out[0] and out[1].
inline void Bilinear2(const uint32_t* a, const uint32_t* b, int pitch, uint32_t fxa, uint32_t fxb, uint32_t fya,
                      uint32_t fyb, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    auto pair = [&](uint32_t p, uint32_t q) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p)), _mm_cvtsi32_si128(int(q))), zero);
    };
    auto lanes = [](uint32_t f, uint32_t g) {
        return _mm_setr_epi16(short(f), short(f), short(f), short(f), short(g), short(g), short(g), short(g));
    };
    const __m128i wx = lanes(fxa, fxb), gx = _mm_sub_epi16(_mm_set1_epi16(256), wx);
    const __m128i wy = lanes(fya, fyb), gy = _mm_sub_epi16(_mm_set1_epi16(256), wy);
    const __m128i top = LerpLanes(pair(a[0], b[0]), pair(a[1], b[1]), gx, wx);
    const __m128i bottom = LerpLanes(pair(a[pitch], b[pitch]), pair(a[pitch + 1], b[pitch + 1]), gx, wx);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(LerpLanes(top, bottom, gy, wy), zero));
}
#endif

/// floor(x) as an int, for |x| well inside the int range: without SSE4.1
/// std::floor is a call, and a turned copy takes two a pixel.
inline int FloorInt(float x) {
    const int t = int(x);
    return float(t) > x ? t - 1 : t;
}

/// The pixels whose centres lie in [from, to), as [first, last).
inline void PixelRange(float from, float to, int& first, int& last) {
    first = int(std::ceil(std::clamp(from, -kFar, kFar) - 0.5f));
    last = int(std::ceil(std::clamp(to, -kFar, kFar) - 0.5f));
}

/// For each destination pixel along one axis, the two texels around its
/// centre and the weight of the second (0..255).
struct Taps {
    int* lo = nullptr;
    int* hi = nullptr;
    uint32_t* weight = nullptr;
    uint64_t* lanes = nullptr;  // the weight in four 16-bit lanes, for SSE2
    Scratch<int> loSpace, hiSpace;
    Scratch<uint32_t> weightSpace;
    Scratch<uint64_t> lanesSpace;

    void Fill(int first, int count, float at, float step, int size, bool flip) {
        const size_t n = size_t(std::max(count, 1));
        lo = loSpace.Get(n), hi = hiSpace.Get(n), weight = weightSpace.Get(n), lanes = lanesSpace.Get(n);
        for (int i = 0; i < count; ++i) {
            const float t = std::clamp(at + step * float(first + i) - 0.5f, 0.0f, float(size - 1));
            int l = int(t), h = std::min(l + 1, size - 1);
            if (flip) l = size - 1 - l, h = size - 1 - h;
            lo[size_t(i)] = l, hi[size_t(i)] = h;
            weight[size_t(i)] = uint32_t((t - std::floor(t)) * 256.0f);
            lanes[size_t(i)] = uint64_t(weight[size_t(i)]) * 0x0001000100010001ull;
        }
    }
};

/// One texel row filtered across: out[i] = Lerp(row[lo[i]], row[hi[i]], weight[i]).
void FilterAcross(const uint32_t* row, const Taps& taps, uint32_t* out, int count) {
    int i = 0;
#ifdef __SSE2__
    // Two pixels per register, a channel per 16-bit lane.
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
    for (; i + 2 <= count; i += 2) {
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.lanes + i));
        const __m128i p = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(row[taps.lo[size_t(i)]])), _mm_cvtsi32_si128(int(row[taps.lo[size_t(i) + 1]]))), zero);
        const __m128i q = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(row[taps.hi[size_t(i)]])), _mm_cvtsi32_si128(int(row[taps.hi[size_t(i) + 1]]))), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(LerpLanes(p, q, _mm_sub_epi16(whole, f), f), zero));
    }
#endif
    for (; i < count; ++i) out[i] = Lerp(row[taps.lo[size_t(i)]], row[taps.hi[size_t(i)]], taps.weight[size_t(i)]);
}

/// Two filtered rows filtered down: out[i] = Lerp(top[i], bottom[i], f).
void FilterDown(const uint32_t* top, const uint32_t* bottom, uint32_t f, uint32_t* out, int count) {
    int i = 0;
#ifdef __SSE2__
    const __m128i g = _mm_set1_epi16(short(256 - f)), w = _mm_set1_epi16(short(f));
    i = PerChannelFours(top, bottom, out, count, [&](__m128i p, __m128i q) { return LerpLanes(p, q, g, w); });
#endif
    for (; i < count; ++i) out[i] = Lerp(top[i], bottom[i], f);
}

}  // namespace

void DrawBlit(Target& target, const Texture& texture, const Blit& blit) {
    if (!target.pixels || !texture.pixels || blit.srcW <= 0 || blit.srcH <= 0 || blit.a == 0) return;
    if (blit.srcX < 0 || blit.srcY < 0 || blit.srcX + blit.srcW > texture.width || blit.srcY + blit.srcH > texture.height)
        return;
    if (!(blit.x1 > blit.x0) || !(blit.y1 > blit.y0)) return;
    int px0, px1, py0, py1;
    PixelRange(blit.x0, blit.x1, px0, px1);
    PixelRange(blit.y0, blit.y1, py0, py1);
    const int cx0 = std::max(px0, target.clipX0), cx1 = std::min(px1, target.clipX1);
    const int cy0 = std::max(py0, target.clipY0), cy1 = std::min(py1, target.clipY1);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const int count = cx1 - cx0;

    // Texel coordinate (in texels, from the area's left or top edge) of a
    // pixel centre: at + step * pixel.
    const float stepX = float(blit.srcW) / (blit.x1 - blit.x0), stepY = float(blit.srcH) / (blit.y1 - blit.y0);
    const float atX = (0.5f - blit.x0) * stepX, atY = (0.5f - blit.y0) * stepY;
    const bool whole = stepX == 1 && stepY == 1 && blit.x0 == std::floor(blit.x0) && blit.y0 == std::floor(blit.y0);
    auto texelRow = [&](int ty) { return texture.pixels + size_t(blit.srcY + ty) * size_t(texture.pitch) + size_t(blit.srcX); };
    uint32_t* row = RowBuffer(count);  // one row of texels in destination order
    const uint32_t tint = Pack(blit.r, blit.g, blit.b, blit.a);

    if (whole) {
        // Texel for pixel.
        const int offX = int(blit.x0), offY = int(blit.y0);
        for (int y = cy0; y < cy1; ++y) {
            const int ty = y - offY;
            const uint32_t* line = texelRow(blit.flipY ? blit.srcH - 1 - ty : ty);
            const uint32_t* src = line + (cx0 - offX);
            if (blit.flipX) {
                const uint32_t* last = line + (blit.srcW - 1 - (cx0 - offX));  // the first pixel's texel, mirrored
                for (int i = 0; i < count; ++i) row[size_t(i)] = *(last - i);
                src = row;
            }
            PutSpan(target.pixels + size_t(y) * size_t(target.pitch) + cx0, src, count, tint, blit.blend);
        }
        return;
    }
    // Stretched: between the four texels around each pixel centre, across
    // first, then down. A texel row filtered across serves every pixel row
    // it lies under (two or three of them when enlarged, one or two when
    // shrunk): kept for the next row.
    static_assert(std::is_trivially_destructible_v<Taps>);  // see Scratch
    thread_local Taps across, down;
    across.Fill(cx0, count, atX, stepX, blit.srcW, blit.flipX);
    down.Fill(cy0, cy1 - cy0, atY, stepY, blit.srcH, blit.flipY);
    thread_local Scratch<uint32_t> filtered[2];
    uint32_t* filteredRows[2] = {filtered[0].Get(size_t(count)), filtered[1].Get(size_t(count))};
    int filteredRow[2] = {-1, -1};
    auto acrossRow = [&](int ty, int keep) -> const uint32_t* {  // keep: a row not to replace
        for (int k = 0; k < 2; ++k)
            if (filteredRow[k] == ty) return filteredRows[k];
        const int k = filteredRow[0] == keep ? 1 : 0;
        FilterAcross(texelRow(ty), across, filteredRows[k], count);
        filteredRow[k] = ty;
        return filteredRows[k];
    };
    for (int y = cy0; y < cy1; ++y) {
        const size_t j = size_t(y - cy0);
        const uint32_t* top = acrossRow(down.lo[j], down.hi[j]);
        const uint32_t* bottom = acrossRow(down.hi[j], down.lo[j]);
        FilterDown(top, bottom, down.weight[j], row, count);
        PutSpan(target.pixels + size_t(y) * size_t(target.pitch) + cx0, row, count, tint, blit.blend);
    }
}

void DrawTurned(Target& target, const Texture& texture, const Blit& blit, float degrees, float pivotX, float pivotY) {
    if (!target.pixels || !texture.pixels || blit.srcW <= 0 || blit.srcH <= 0 || blit.a == 0) return;
    if (blit.srcX < 0 || blit.srcY < 0 || blit.srcX + blit.srcW > texture.width || blit.srcY + blit.srcH > texture.height)
        return;
    const float w = blit.x1 - blit.x0, h = blit.y1 - blit.y0;
    if (!(w > 0) || !(h > 0)) return;
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float ox = blit.x0 + pivotX, oy = blit.y0 + pivotY;  // the pivot on the target
    // The turned corners' bounds.
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (const float lx : {0.0f, w})
        for (const float ly : {0.0f, h}) {
            const float dx = lx - pivotX, dy = ly - pivotY;
            const float x = ox + c * dx - s * dy, y = oy + s * dx + c * dy;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    const int cx0 = std::max(target.clipX0, int(std::floor(minX))), cx1 = std::min(target.clipX1, int(std::ceil(maxX)) + 1);
    const int cy0 = std::max(target.clipY0, int(std::floor(minY))), cy1 = std::min(target.clipY1, int(std::ceil(maxY)) + 1);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    // A pixel centre turned back into the area, in texels: u = u0 + ux x + uy y.
    const float su = float(blit.srcW) / w, sv = float(blit.srcH) / h;
    const float ux = c * su, uy = s * su, vx = -s * sv, vy = c * sv;
    const float u0 = (pivotX - (c * ox + s * oy)) * su, v0 = (pivotY - (-s * ox + c * oy)) * sv;
    const uint32_t tint = Pack(blit.r, blit.g, blit.b, blit.a);
    auto texel = [&](int tx, int ty) -> uint32_t {  // transparent outside the area
        if (tx < 0 || ty < 0 || tx >= blit.srcW || ty >= blit.srcH) return 0;
        if (blit.flipX) tx = blit.srcW - 1 - tx;
        if (blit.flipY) ty = blit.srcH - 1 - ty;
        return texture.pixels[size_t(blit.srcY + ty) * size_t(texture.pitch) + size_t(blit.srcX + tx)];
    };
    // The columns [lo, hi) of a row where base + step * (x + 0.5) lies in [from, to).
    auto within = [](float base, float step, float from, float to, int& lo, int& hi) {
        if (step == 0) {
            if (!(base >= from && base < to)) hi = lo;
            return;
        }
        float a = (from - base) / step - 0.5f, b = (to - base) / step - 0.5f;
        if (step < 0) std::swap(a, b);
        lo = std::max(lo, int(std::floor(std::clamp(a, -kFar, kFar))));
        hi = std::min(hi, int(std::ceil(std::clamp(b, -kFar, kFar))) + 1);
    };
    uint32_t* row = RowBuffer(cx1 - cx0);
    const bool flipped = blit.flipX || blit.flipY;
    for (int y = cy0; y < cy1; ++y) {
        const float yc = float(y) + 0.5f;
        // Texel space, less the half texel to the centres the filter weighs.
        const float uRow = u0 + uy * yc - 0.5f, vRow = v0 + vy * yc - 0.5f;
        int first = cx0, last = cx1;  // a pixel or so more than the pixels that take anything
        within(uRow, ux, -1.0f, float(blit.srcW), first, last);
        within(vRow, vx, -1.0f, float(blit.srcH), first, last);
        if (first >= last) continue;
        int x = first;
        // One pixel: filtered from the texels around it, transparent ones outside the area.
        auto pixel = [&](int at) {
            const float xc = float(at) + 0.5f;
            const float u = uRow + ux * xc, v = vRow + vx * xc;
            uint32_t& out = row[size_t(at - first)];
            if (u < -1 || v < -1 || u >= float(blit.srcW) || v >= float(blit.srcH)) {
                out = 0;
                return;
            }
            const int tx = FloorInt(u), ty = FloorInt(v);
            const float fu = float(tx), fv = float(ty);
            const uint32_t fx = uint32_t((u - fu) * 256.0f), fy = uint32_t((v - fv) * 256.0f);
            if (!flipped && tx >= 0 && ty >= 0 && tx + 1 < blit.srcW && ty + 1 < blit.srcH) {
                // All four inside the area: read them straight.
                const uint32_t* r0 = texture.pixels + size_t(blit.srcY + ty) * size_t(texture.pitch) + size_t(blit.srcX + tx);
                const uint32_t* r1 = r0 + texture.pitch;
                out = Bilinear(r0[0], r0[1], r1[0], r1[1], fx, fy);
            } else {
                out = Bilinear(texel(tx, ty), texel(tx + 1, ty), texel(tx, ty + 1), texel(tx + 1, ty + 1), fx, fy);
            }
        };
#ifdef __SSE2__
        // Four pixels' texel positions at a time (the same sums as one by
        // one), then two pixels' filtering per register where all four
        // texels of both lie inside the area.
        const __m128 uRows = _mm_set1_ps(uRow), vRows = _mm_set1_ps(vRow), uxs = _mm_set1_ps(ux), vxs = _mm_set1_ps(vx);
        const __m128 half = _mm_set1_ps(0.5f), scale = _mm_set1_ps(256.0f);
        const __m128i lastX = _mm_set1_epi32(blit.srcW - 1), lastY = _mm_set1_epi32(blit.srcH - 1);
        const __m128i minusOne = _mm_set1_epi32(-1);
        auto floorInt = [](__m128 t) {
            const __m128i i = _mm_cvttps_epi32(t);
            return _mm_add_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(i), t)));  // less one where it rounded up
        };
        alignas(16) int txs[4], tys[4], fxs[4], fys[4];
        for (; !flipped && x + 4 <= last; x += 4) {
            const __m128 xc = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3))), half);
            const __m128 u = _mm_add_ps(uRows, _mm_mul_ps(uxs, xc)), v = _mm_add_ps(vRows, _mm_mul_ps(vxs, xc));
            const __m128i tx = floorInt(u), ty = floorInt(v);
            // 0 <= tx and tx + 1 < srcW, likewise ty: all four texels inside (u, v in range follow).
            const __m128i inside = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(tx, minusOne), _mm_cmpgt_epi32(lastX, tx)),
                                                 _mm_and_si128(_mm_cmpgt_epi32(ty, minusOne), _mm_cmpgt_epi32(lastY, ty)));
            if (_mm_movemask_epi8(inside) != 0xffff) {  // an edge: one by one
                for (int k = 0; k < 4; ++k) pixel(x + k);
                continue;
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(txs), tx);
            _mm_store_si128(reinterpret_cast<__m128i*>(tys), ty);
            _mm_store_si128(reinterpret_cast<__m128i*>(fxs), _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(u, _mm_cvtepi32_ps(tx)), scale)));
            _mm_store_si128(reinterpret_cast<__m128i*>(fys), _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(v, _mm_cvtepi32_ps(ty)), scale)));
            for (int k = 0; k < 4; k += 2) {
                const uint32_t* a = texture.pixels + size_t(blit.srcY + tys[k]) * size_t(texture.pitch) + size_t(blit.srcX + txs[k]);
                const uint32_t* b = texture.pixels + size_t(blit.srcY + tys[k + 1]) * size_t(texture.pitch) + size_t(blit.srcX + txs[k + 1]);
                Bilinear2(a, b, texture.pitch, uint32_t(fxs[k]), uint32_t(fxs[k + 1]), uint32_t(fys[k]), uint32_t(fys[k + 1]),
                          &row[size_t(x + k - first)]);
            }
        }
#endif
        for (; x < last; ++x) pixel(x);
        PutSpan(target.pixels + size_t(y) * size_t(target.pitch) + first, row, last - first, tint, true);
    }
}

void BlendRect(Target& target, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    x0 = std::max(x0, target.clipX0), y0 = std::max(y0, target.clipY0);
    x1 = std::min(x1, target.clipX1), y1 = std::min(y1, target.clipY1);
    if (!target.pixels || x0 >= x1 || y0 >= y1 || a == 0) return;
    // One colour needs no per-pixel alpha: twice as fast as PutSpan over a row of it.
    // The source alpha lane reads 255: the result's alpha is a + da (1 - a).
    const uint32_t srcRB = uint32_t(r) << 16 | b, srcAG = 255u << 16 | g;
#ifdef __SSE2__
    // Four pixels at a time, each channel a 16-bit lane: the same sums.
    const __m128i keep = _mm_set1_epi16(short(255 - a));
    const __m128i source = _mm_setr_epi16(short(b * a + 128), short(g * a + 128), short(r * a + 128),
                                          short(255 * a + 128), short(b * a + 128), short(g * a + 128),
                                          short(r * a + 128), short(255 * a + 128));
    const __m128i zero = _mm_setzero_si128();
    auto mix = [&](__m128i d) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, keep), source);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
#endif
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = target.pixels + size_t(y) * size_t(target.pitch);
        int x = x0;
#ifdef __SSE2__
        for (; x + 4 <= x1; x += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < x1; ++x) {
            const uint32_t d = row[x];
            row[x] = MixLanes(srcAG, d >> 8 & 0x00ff00ffu, a) << 8 | MixLanes(srcRB, d & 0x00ff00ffu, a);
        }
    }
}

void DrawTriangles(Target& target, const Texture* texture, const Vertex* vertices, int vertexCount,
                   const int* indices, int count) {
    if (!target.pixels || target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
    if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) texture = nullptr;
    for (int i = 0; i + 2 < count; i += 3) {
        const int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= vertexCount) continue;
        Triangle t{{vertices[i0], vertices[i1], vertices[i2]}, 0};
        t.area = (t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) - (t.p[1].y - t.p[0].y) * (t.p[2].x - t.p[0].x);
        if (!(std::fabs(t.area) > 0)) continue;  // no area, or not a number
        if (t.area < 0) {
            std::swap(t.p[1], t.p[2]);
            t.area = -t.area;
        }
        Fill(target, texture, t);
    }
}

}  // namespace lg::raster
