// The coherent sum is the whole cost of a prediction: every point source
// against every listener point in seven bands, three frequencies each. This
// kernel computes exactly the terms of the plain loop in SplPrediction.cpp,
// arranged for vector units: blocks of listener points with their sums kept
// in cache, branch-free exponential and sine/cosine, and, when the bands are
// exact octaves (as shipped), each band's phase taken from the band below by
// doubling the angle instead of a fresh sine and cosine. One source serves
// every instruction set: it is compiled once per target and the widest the
// processor offers is chosen at run time.
#ifndef QLX_SPL_SUM_COMMON
#define QLX_SPL_SUM_COMMON
#include "spl/SplPrediction.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdint>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace qlx::spl::sum {

constexpr int kBlock = 16; // listener points per block
constexpr double kShifter = 6755399441055744.0; // 1.5 * 2^52: rounds to an integer in the low bits

// The widest instruction set the kernel may use (tests and benchmarks).
inline SumKernel g_widest = SumKernel::Widest;

struct Prepared {
    int S = 0, C = 0, Cpad = 0;
    std::vector<double> lx, lz;      // padded listener points
    const int *box = nullptr;        // box of each source
    double beta[kBands] = {};        // air absorption, nepers of amplitude per metre
    double k[3][kBands] = {};        // centre, upper, lower wavenumbers
    // How far each band's exponent r * beta can reach in this venue: low
    // bands lose almost nothing to the air over any distance, so a short
    // series gives their exponential exactly; higher ones take the series at
    // r * beta / 2^m and square it m times (a few ulp lost per squaring);
    // only exponents beyond that take the full reduced exponential.
    static constexpr int kWide = 9;
    int halvings[kBands] = {};       // m in 0..8, or kWide
    // Per box and band, the series of a box's gain times its air loss as a
    // polynomial in r itself: the k-th coefficient is g^(1/2^m) (beta/2^m)^k
    // / k!, so one set of powers of r serves all seven bands and the gain
    // comes out of the m squarings. Under kWide only the gain g, first.
    static constexpr int kTerms = 8;
    static constexpr double kSeriesReach = 0.03; // |x| the series to x^7 / 7! gives to rounding
    std::vector<double> coef;        // boxes x 7 x kTerms
    bool octaves = false;
};

// The three sums of a block's point l in band b and their mean magnitude.
inline void writeMagnitudes(const Prepared &p, int j0, const double (&acc)[kBands][6][kBlock], double *amplitude)
{
    for (int b = 0; b < kBands; ++b)
        for (int l = 0; l < kBlock && j0 + l < p.C; ++l) {
            double m = 0.0;
            for (int v = 0; v < 3; ++v) {
                const double c = acc[b][2 * v][l], s = acc[b][2 * v + 1][l];
                m += std::sqrt(c * c + s * s);
            }
            amplitude[size_t(b) * p.C + j0 + l] = m / 3.0;
        }
}

} // namespace qlx::spl::sum
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "spl/SplSum.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace qlx::spl::sum::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR && HWY_ARCH_X86_64
// The vector library's fallback is one lane wide, yet every x86-64 processor
// has two-lane SSE2: the build's baseline gets these few operations on it
// instead, so no processor runs the sum one lane at a time.
struct D {};
using V = __m128d;
HWY_INLINE int Lanes(D) { return 2; }
HWY_INLINE V Set(D, double x) { return _mm_set1_pd(x); }
HWY_INLINE V LoadU(D, const double *p) { return _mm_loadu_pd(p); }
HWY_INLINE V Load(D, const double *p) { return _mm_load_pd(p); }
HWY_INLINE void Store(V v, D, double *p) { _mm_store_pd(p, v); }
HWY_INLINE V Add(V a, V b) { return _mm_add_pd(a, b); }
HWY_INLINE V Sub(V a, V b) { return _mm_sub_pd(a, b); }
HWY_INLINE V Mul(V a, V b) { return _mm_mul_pd(a, b); }
HWY_INLINE V Div(V a, V b) { return _mm_div_pd(a, b); }
HWY_INLINE V Sqrt(V a) { return _mm_sqrt_pd(a); }
HWY_INLINE V Min(V a, V b) { return _mm_min_pd(a, b); }
HWY_INLINE V Max(V a, V b) { return _mm_max_pd(a, b); }
HWY_INLINE V MulAdd(V m, V x, V a) { return _mm_add_pd(_mm_mul_pd(m, x), a); }
HWY_INLINE V NegMulAdd(V m, V x, V a) { return _mm_sub_pd(a, _mm_mul_pd(m, x)); }

// p * 2^n, n in the low bits of t.
HWY_INLINE V pow2Scale(D, V p, V t)
{
    const __m128i e = _mm_slli_epi64(_mm_add_epi64(_mm_castpd_si128(t), _mm_set1_epi64x(1023)), 52);
    return _mm_mul_pd(p, _mm_castsi128_pd(e));
}

// Sine and cosine of the reduced angle moved to the quadrant in t's low bits.
HWY_INLINE void quadrant(D, V t, V s, V c, V &sOut, V &cOut)
{
    const __m128i q = _mm_castpd_si128(t);
    const __m128i one = _mm_set1_epi64x(1), two = _mm_set1_epi64x(2);
    const V swap = _mm_castsi128_pd(_mm_sub_epi64(_mm_setzero_si128(), _mm_and_si128(q, one)));
    const V sv = _mm_or_pd(_mm_and_pd(swap, c), _mm_andnot_pd(swap, s));
    const V cv = _mm_or_pd(_mm_and_pd(swap, s), _mm_andnot_pd(swap, c));
    sOut = _mm_xor_pd(sv, _mm_castsi128_pd(_mm_slli_epi64(_mm_and_si128(q, two), 62)));
    cOut = _mm_xor_pd(cv, _mm_castsi128_pd(_mm_slli_epi64(_mm_and_si128(_mm_add_epi64(q, one), two), 62)));
}
#else
// At most a block's points to a vector, so a block is whole vectors on every
// target, also where vectors are wider than a block.
using D = hn::CappedTag<double, kBlock>;
using V = decltype(hn::Zero(D()));
using hn::Add, hn::Div, hn::Load, hn::LoadU, hn::Max, hn::Min, hn::Mul, hn::MulAdd, hn::NegMulAdd, hn::Set,
    hn::Sqrt, hn::Store, hn::Sub;
HWY_INLINE int Lanes(D d) { return int(hn::Lanes(d)); }

// p * 2^n, n in the low bits of t.
HWY_INLINE V pow2Scale(D d, V p, V t)
{
    const hn::RebindToUnsigned<D> du;
    const auto e = hn::ShiftLeft<52>(hn::Add(hn::BitCast(du, t), hn::Set(du, uint64_t{1023})));
    return hn::Mul(p, hn::BitCast(d, e));
}

// Sine and cosine of the reduced angle moved to the quadrant in t's low bits:
// odd quadrants swap them, the sign bits follow.
HWY_INLINE void quadrant(D d, V t, V s, V c, V &sOut, V &cOut)
{
    const hn::RebindToUnsigned<D> du;
    const auto q = hn::BitCast(du, t);
    const auto one = hn::Set(du, uint64_t{1}), two = hn::Set(du, uint64_t{2});
    const auto swap = hn::RebindMask(d, hn::Eq(hn::And(q, one), one));
    const V sv = hn::IfThenElse(swap, c, s);
    const V cv = hn::IfThenElse(swap, s, c);
    sOut = hn::Xor(sv, hn::BitCast(d, hn::ShiftLeft<62>(hn::And(q, two))));
    cOut = hn::Xor(cv, hn::BitCast(d, hn::ShiftLeft<62>(hn::And(hn::Add(q, one), two))));
}
#endif

// e^x for |x| <= 700, within a few ulp.
HWY_INLINE V expV(D d, V x)
{
    const V sh = Set(d, kShifter);
    x = Min(Max(x, Set(d, -700.0)), Set(d, 700.0));
    const V t = MulAdd(x, Set(d, 1.4426950408889634), sh);
    const V n = Sub(t, sh);
    V y = NegMulAdd(n, Set(d, 6.93147180369123816490e-01), x);
    y = NegMulAdd(n, Set(d, 1.90821492927058770002e-10), y);
    // The Taylor terms to y^12 / 12!, summed in a shallow tree (Estrin) so
    // the seven bands' exponentials overlap instead of waiting on each other.
    const V y2 = Mul(y, y);
    const V y4 = Mul(y2, y2);
    const V y8 = Mul(y4, y4);
    const V p01 = MulAdd(y, Set(d, 1.0), Set(d, 1.0));
    const V p23 = MulAdd(y, Set(d, 1.0 / 6.0), Set(d, 0.5));
    const V p45 = MulAdd(y, Set(d, 1.0 / 120.0), Set(d, 1.0 / 24.0));
    const V p67 = MulAdd(y, Set(d, 1.0 / 5040.0), Set(d, 1.0 / 720.0));
    const V p89 = MulAdd(y, Set(d, 1.0 / 362880.0), Set(d, 1.0 / 40320.0));
    const V p1011 = MulAdd(y, Set(d, 1.0 / 39916800.0), Set(d, 1.0 / 3628800.0));
    const V p0123 = MulAdd(y2, p23, p01);
    const V p4567 = MulAdd(y2, p67, p45);
    const V p891011 = MulAdd(y2, p1011, p89);
    const V p0to7 = MulAdd(y4, p4567, p0123);
    const V p8to12 = MulAdd(y4, Set(d, 1.0 / 479001600.0), p891011);
    const V p = MulAdd(y8, p8to12, p0to7);
    return pow2Scale(d, p, t);
}

// sin and cos of 0 <= x < 2^20 * pi / 2.
HWY_INLINE void sinCosV(D d, V x, V &sOut, V &cOut)
{
    const V sh = Set(d, kShifter);
    const V t = MulAdd(x, Set(d, 6.36619772367581382433e-01), sh);
    const V n = Sub(t, sh);
#if HWY_NATIVE_FMA
    // A fused product of n and pi/2 loses nothing: two parts of pi/2 do.
    V y = NegMulAdd(n, Set(d, 1.57079632679489655800e+00), x);
    y = NegMulAdd(n, Set(d, 6.12323399573676603587e-17), y);
#else
    V y = NegMulAdd(n, Set(d, 1.57079632673412561417e+00), x);
    y = NegMulAdd(n, Set(d, 6.07710050630396597660e-11), y);
    y = NegMulAdd(n, Set(d, 2.02226624879595063154e-21), y);
#endif
    const V z = Mul(y, y);
    V sp = Set(d, 1.58969099521155010221e-10);
    sp = MulAdd(sp, z, Set(d, -2.50507602534068634195e-08));
    sp = MulAdd(sp, z, Set(d, 2.75573137070700676789e-06));
    sp = MulAdd(sp, z, Set(d, -1.98412698298579493134e-04));
    sp = MulAdd(sp, z, Set(d, 8.33333333332248946124e-03));
    sp = MulAdd(sp, z, Set(d, -1.66666666666666324348e-01));
    const V s = MulAdd(Mul(y, z), sp, y);
    V cp = Set(d, -1.13596475577881948265e-11);
    cp = MulAdd(cp, z, Set(d, 2.08757232129817482790e-09));
    cp = MulAdd(cp, z, Set(d, -2.75573143513906633035e-07));
    cp = MulAdd(cp, z, Set(d, 2.48015872894767294178e-05));
    cp = MulAdd(cp, z, Set(d, -1.38888888888741095749e-03));
    cp = MulAdd(cp, z, Set(d, 4.16666666666666019037e-02));
    const V c = MulAdd(Mul(z, z), cp, NegMulAdd(Set(d, 0.5), z, Set(d, 1.0)));
    quadrant(d, t, s, c, sOut, cOut);
}

template <bool Octaves>
HWY_INLINE void sumBlocks(const Prepared &p, const double *HWY_RESTRICT sx, const double *HWY_RESTRICT sy,
                          double *HWY_RESTRICT amplitude)
{
    const D d{};
    const int N = Lanes(d);
    HWY_ALIGN double acc[kBands][6][kBlock];
    // One source against a block, in three passes over the block: each
    // vector's chain of dependent steps (square root, sine and cosine, air
    // loss squarings, octave doublings) is long, and a pass holds several
    // vectors' independent chains at once where one vector's whole work
    // would leave the processor waiting on its own chain.
    HWY_ALIGN double dist[4][kBlock];        // r, r^2, r^4, 1 / r (octaves: 1 / 2r)
    // Octaves: twice the lowest band's cos and sin of the three frequencies,
    // and half the amplitudes, so that one operation takes each to the next
    // octave; the products are the same.
    HWY_ALIGN double seed[6][kBlock];
    HWY_ALIGN double amp[kBands][kBlock];    // each band's gain, air loss and spreading
    const V rMin = Set(d, kMinDistance);
    const V oneV = Set(d, 1.0);
    const V halfV = Set(d, 0.5);
    const V minusTwoV = Set(d, -2.0);
    for (int j0 = 0; j0 < p.Cpad; j0 += kBlock) {
        std::fill(&acc[0][0][0], &acc[0][0][0] + kBands * 6 * kBlock, 0.0);
        for (int s = 0; s < p.S; ++s) {
            const V px = Set(d, sx[s]), py = Set(d, sy[s]);
            for (int q = 0; q < kBlock; q += N) {
                const V dx = Sub(LoadU(d, p.lx.data() + j0 + q), px);
                const V dz = Sub(LoadU(d, p.lz.data() + j0 + q), py);
                const V r = Max(Sqrt(MulAdd(dz, dz, Mul(dx, dx))), rMin);
                const V r2 = Mul(r, r);
                Store(r, d, dist[0] + q);
                Store(r2, d, dist[1] + q);
                Store(Mul(r2, r2), d, dist[2] + q);
                Store(Div(Octaves ? halfV : oneV, r), d, dist[3] + q);
            }
            if constexpr (Octaves)
                for (int v = 0; v < 3; ++v)
                    for (int q = 0; q < kBlock; q += N) {
                        V sn, cs;
                        sinCosV(d, Mul(Set(d, p.k[v][0]), Load(d, dist[0] + q)), sn, cs);
                        Store(Add(cs, cs), d, seed[2 * v] + q);
                        Store(Add(sn, sn), d, seed[2 * v + 1] + q);
                    }
            const double *c = p.coef.data() + size_t(p.box[s]) * kBands * Prepared::kTerms;
            for (int b = 0; b < kBands; ++b) {
                const double *cb = c + b * Prepared::kTerms;
                const int m = p.halvings[b];
                // The squarings of the block's vectors side by side.
                V e[kBlock / 2];
                for (int i = 0; i * N < kBlock; ++i) {
                    const V r = Load(d, dist[0] + i * N);
                    if (m == Prepared::kWide) {
                        e[i] = Mul(Set(d, cb[0]), expV(d, Mul(r, Set(d, p.beta[b]))));
                        continue;
                    }
                    const V r2 = Load(d, dist[1] + i * N), r4 = Load(d, dist[2] + i * N);
                    const V p01 = MulAdd(Set(d, cb[1]), r, Set(d, cb[0]));
                    const V p23 = MulAdd(Set(d, cb[3]), r, Set(d, cb[2]));
                    const V p45 = MulAdd(Set(d, cb[5]), r, Set(d, cb[4]));
                    const V p67 = MulAdd(Set(d, cb[7]), r, Set(d, cb[6]));
                    e[i] = MulAdd(r4, MulAdd(r2, p67, p45), MulAdd(r2, p23, p01));
                }
                for (int k = 0; k < m && m != Prepared::kWide; ++k)
                    for (int i = 0; i * N < kBlock; ++i)
                        e[i] = Mul(e[i], e[i]);
                for (int i = 0; i * N < kBlock; ++i)
                    Store(Mul(e[i], Load(d, dist[3] + i * N)), d, amp[b] + i * N);
            }
            for (int q = 0; q < kBlock; q += N) {
                V cs[3], sn[3];
                if constexpr (Octaves)
                    for (int v = 0; v < 3; ++v) {
                        cs[v] = Load(d, seed[2 * v] + q);
                        sn[v] = Load(d, seed[2 * v + 1] + q);
                    }
                for (int b = 0; b < kBands; ++b) {
                    const V a = Load(d, amp[b] + q);
                    for (int v = 0; v < 3; ++v) {
                        if constexpr (!Octaves)
                            sinCosV(d, Mul(Set(d, p.k[v][b]), Load(d, dist[0] + q)), sn[v], cs[v]);
                        double *re = &acc[b][2 * v][q];
                        double *im = &acc[b][2 * v + 1][q];
                        Store(MulAdd(a, cs[v], Load(d, re)), d, re);
                        Store(MulAdd(a, sn[v], Load(d, im)), d, im);
                        if (Octaves && b + 1 < kBands) {
                            // The next octave's phase is twice this one:
                            // 2 cos 2x = (2 cos x)^2 - 2, 2 sin 2x = 2 cos x 2 sin x.
                            sn[v] = Mul(cs[v], sn[v]);
                            cs[v] = MulAdd(cs[v], cs[v], minusTwoV);
                        }
                    }
                }
            }
        }
        writeMagnitudes(p, j0, acc, amplitude);
    }
}

void sumOctaves(const Prepared &p, const double *sx, const double *sy, double *amplitude)
{
    sumBlocks<true>(p, sx, sy, amplitude);
}

void sumAnyBands(const Prepared &p, const double *sx, const double *sy, double *amplitude)
{
    sumBlocks<false>(p, sx, sy, amplitude);
}

} // namespace qlx::spl::sum::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlx::spl {

namespace sum {

using Kernel = void (*)(const Prepared &, const double *, const double *, double *);
struct Kernels {
    Kernel octaves;
    Kernel anyBands;
};

// The widest target the processor runs. Chosen here rather than by the
// vector library's own dispatch: that lives in its shared library, whose
// loading costs every start of the program a few milliseconds.
Kernels widest()
{
    __builtin_cpu_init();
    const auto has = [](std::initializer_list<bool> features) {
        return std::all_of(features.begin(), features.end(), [](bool f) { return f; });
    };
    const bool sse4 = has({__builtin_cpu_supports("ssse3") != 0, __builtin_cpu_supports("sse4.1") != 0,
                           __builtin_cpu_supports("sse4.2") != 0, __builtin_cpu_supports("pclmul") != 0,
                           __builtin_cpu_supports("aes") != 0});
    const bool avx2 = sse4 && has({__builtin_cpu_supports("avx") != 0, __builtin_cpu_supports("avx2") != 0,
                                   __builtin_cpu_supports("bmi") != 0, __builtin_cpu_supports("bmi2") != 0,
                                   __builtin_cpu_supports("fma") != 0, __builtin_cpu_supports("f16c") != 0});
    const bool avx3 = avx2 && has({__builtin_cpu_supports("avx512f") != 0, __builtin_cpu_supports("avx512vl") != 0,
                                   __builtin_cpu_supports("avx512dq") != 0, __builtin_cpu_supports("avx512bw") != 0});
    (void)avx3;
#if HWY_TARGETS & HWY_AVX3
    if (avx3 && g_widest >= SumKernel::Avx512)
        return {N_AVX3::sumOctaves, N_AVX3::sumAnyBands};
#endif
#if HWY_TARGETS & HWY_AVX2
    if (avx2 && g_widest >= SumKernel::Avx2)
        return {N_AVX2::sumOctaves, N_AVX2::sumAnyBands};
#endif
#if HWY_TARGETS & HWY_SSE4
    if (sse4 && g_widest >= SumKernel::Sse4)
        return {N_SSE4::sumOctaves, N_SSE4::sumAnyBands};
#endif
    return {HWY_STATIC_DISPATCH(sumOctaves), HWY_STATIC_DISPATCH(sumAnyBands)};
}

void run(const Prepared &p, const double *sx, const double *sy, double *amplitude)
{
    static Kernels chosen = widest();
    static SumKernel chosenFor = g_widest;
    if (chosenFor != g_widest) {
        chosen = widest();
        chosenFor = g_widest;
    }
    (p.octaves ? chosen.octaves : chosen.anyBands)(p, sx, sy, amplitude);
}
} // namespace sum

void useWidestSumKernel(SumKernel widest)
{
    sum::g_widest = widest;
}

void usePortableSumKernel(bool portable)
{
    useWidestSumKernel(portable ? SumKernel::Portable : SumKernel::Widest);
}

std::array<std::vector<double>, kBands> coherentBandSPL(const SumInput &in)
{
    using namespace sum;
    Prepared p;
    p.S = int(in.sourceX.size());
    p.C = int(in.listenerX.size());
    std::array<std::vector<double>, kBands> out;
    for (auto &band : out)
        band.assign(p.C, -100.0);
    if (p.C == 0)
        return out;
    p.Cpad = (p.C + kBlock - 1) / kBlock * kBlock;
    p.lx = in.listenerX;
    p.lz = in.listenerZ;
    p.lx.resize(p.Cpad, in.listenerX.back());
    p.lz.resize(p.Cpad, in.listenerZ.back());
    p.box = in.sourceBox.data();
    const double ln10 = std::log(10.0);
    p.octaves = true;
    for (int b = 0; b < kBands; ++b) {
        p.beta[b] = in.airDbPer100m[b] / 100.0 / 20.0 * ln10;
        p.k[0][b] = in.waveNumber[b];
        p.k[1][b] = in.waveNumber[b] * in.bandEdgeFactor;
        p.k[2][b] = in.waveNumber[b] * (1.0 / in.bandEdgeFactor);
        if (b > 0)
            for (int v = 0; v < 3; ++v)
                p.octaves = p.octaves && p.k[v][b] == 2.0 * p.k[v][b - 1];
    }
    // The fast sine and cosine reduce arguments below about 1.6 million
    // radians; beyond that (never in a venue) the plain loop takes over.
    double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    auto extend = [&](double x, double z) {
        lo[0] = std::min(lo[0], x), hi[0] = std::max(hi[0], x);
        lo[1] = std::min(lo[1], z), hi[1] = std::max(hi[1], z);
    };
    for (int j = 0; j < p.C; ++j)
        extend(in.listenerX[j], in.listenerZ[j]);
    for (int s = 0; s < p.S; ++s)
        extend(in.sourceX[s], in.sourceY[s]);
    const double rMax = std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
    double kMax = 0.0;
    for (int v = 0; v < 3; ++v)
        for (int b = 0; b < kBands; ++b)
            kMax = std::max(kMax, std::fabs(p.k[v][b]));
    if (!(kMax * rMax < 1.0e6))
        return coherentBandSPLReference(in);

    const double rReach = std::max(rMax, kMinDistance);
    for (int b = 0; b < kBands; ++b) {
        const double x = std::fabs(p.beta[b]) * rReach;
        int m = 0;
        while (m < Prepared::kWide && !(std::ldexp(x, -m) <= Prepared::kSeriesReach))
            ++m;
        p.halvings[b] = m;
    }
    const size_t boxes = in.boxLevel.size();
    p.coef.assign(boxes * kBands * Prepared::kTerms, 0.0);
    for (size_t i = 0; i < boxes; ++i)
        for (int b = 0; b < kBands; ++b) {
            double *c = p.coef.data() + (i * kBands + b) * Prepared::kTerms;
            const int m = p.halvings[b];
            if (m == Prepared::kWide) {
                c[0] = std::pow(10.0, in.boxLevel[i][b] / 20.0);
                continue;
            }
            const double scaled = std::ldexp(p.beta[b], -m);
            c[0] = std::pow(10.0, std::ldexp(in.boxLevel[i][b] / 20.0, -m));
            for (int t = 1; t < Prepared::kTerms; ++t)
                c[t] = c[t - 1] * scaled / t;
        }

    std::vector<double> amplitude(size_t(kBands) * p.C, 0.0);
    sum::run(p, in.sourceX.data(), in.sourceY.data(), amplitude.data());
    for (int b = 0; b < kBands; ++b)
        for (int j = 0; j < p.C; ++j) {
            const double a = amplitude[size_t(b) * p.C + j];
            out[b][j] = a != 0.0 ? 20.0 * (std::log(a) / ln10) : -100.0;
        }
    return out;
}

} // namespace qlx::spl
#endif // HWY_ONCE
