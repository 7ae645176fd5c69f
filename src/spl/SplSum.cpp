// The coherent sum is the whole cost of a prediction: every point source
// against every listener point in seven bands, three frequencies each. This
// kernel computes exactly the terms of the plain loop below it, arranged for
// the vectoriser: blocks of listener points with their sums kept in cache,
// branch-free exponential and sine/cosine, and, when the bands are exact
// octaves (as shipped), each band's phase taken from the band below by
// doubling the angle instead of a fresh sine and cosine.
#include "spl/SplPrediction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QLX_SPL_AVX2 1
#endif

namespace qlx::spl {

namespace {

constexpr int kBlock = 16; // listener points per block
constexpr double kShifter = 6755399441055744.0; // 1.5 * 2^52: rounds to an integer in the low bits

// e^x for |x| <= 700, within a few ulp.
inline double fastExp(double x)
{
    x = x < -700.0 ? -700.0 : (x > 700.0 ? 700.0 : x);
    const double t = x * 1.4426950408889634 + kShifter;
    const double n = t - kShifter;
    const double y = (x - n * 6.93147180369123816490e-01) - n * 1.90821492927058770002e-10;
    double p = 1.0 / 479001600.0;
    p = p * y + 1.0 / 39916800.0;
    p = p * y + 1.0 / 3628800.0;
    p = p * y + 1.0 / 362880.0;
    p = p * y + 1.0 / 40320.0;
    p = p * y + 1.0 / 5040.0;
    p = p * y + 1.0 / 720.0;
    p = p * y + 1.0 / 120.0;
    p = p * y + 1.0 / 24.0;
    p = p * y + 1.0 / 6.0;
    p = p * y + 0.5;
    p = p * y + 1.0;
    p = p * y + 1.0;
    const uint64_t scale = (std::bit_cast<uint64_t>(t) + 1023u) << 52;
    return p * std::bit_cast<double>(scale);
}

// sin and cos of 0 <= x < 2^20 * pi / 2.
inline void fastSinCos(double x, double &sOut, double &cOut)
{
    const double t = x * 6.36619772367581382433e-01 + kShifter;
    const double n = t - kShifter;
    const double y = ((x - n * 1.57079632673412561417e+00) - n * 6.07710050630396597660e-11)
        - n * 2.02226624879595063154e-21;
    const double z = y * y;
    const double sp = -1.66666666666666324348e-01
        + z * (8.33333333332248946124e-03
               + z * (-1.98412698298579493134e-04
                      + z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))));
    const double s = y + y * z * sp;
    const double cp = 4.16666666666666019037e-02
        + z * (-1.38888888888741095749e-03
               + z * (2.48015872894767294178e-05
                      + z * (-2.75573143513906633035e-07 + z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
    const double c = 1.0 - 0.5 * z + z * z * cp;
    const uint64_t q = std::bit_cast<uint64_t>(t);
    const bool swap = (q & 1u) != 0;
    const double sv = swap ? c : s;
    const double cv = swap ? s : c;
    const uint64_t signS = (q & 2u) << 62;
    const uint64_t signC = ((q + 1u) & 2u) << 62;
    sOut = std::bit_cast<double>(std::bit_cast<uint64_t>(sv) ^ signS);
    cOut = std::bit_cast<double>(std::bit_cast<uint64_t>(cv) ^ signC);
}

struct Prepared {
    int S = 0, C = 0, Cpad = 0;
    std::vector<double> lx, lz;      // padded listener points
    std::vector<double> gain;        // S x 7 linear gains (10^(level/20))
    double beta[kBands] = {};        // air absorption, nepers of amplitude per metre
    double k[3][kBands] = {};        // centre, upper, lower wavenumbers
    bool octaves = false;
};

template <bool Octaves>
void sumBlocks(const Prepared &p, const double *sx, const double *sy, std::vector<double> &amplitude)
{
    alignas(64) double acc[kBands][6][kBlock];
    for (int j0 = 0; j0 < p.Cpad; j0 += kBlock) {
        std::fill(&acc[0][0][0], &acc[0][0][0] + kBands * 6 * kBlock, 0.0);
        const double *lx = p.lx.data() + j0;
        const double *lz = p.lz.data() + j0;
        for (int s = 0; s < p.S; ++s) {
            const double px = sx[s], py = sy[s];
            const double *g = p.gain.data() + size_t(s) * kBands;
#pragma omp simd
            for (int l = 0; l < kBlock; ++l) {
                const double dx = lx[l] - px, dz = lz[l] - py;
                double r = std::sqrt(dz * dz + dx * dx);
                r = r < kMinDistance ? kMinDistance : r;
                const double inv = 1.0 / r;
                double cs[3], sn[3];
                if constexpr (Octaves) {
#pragma GCC unroll 3
                    for (int v = 0; v < 3; ++v)
                        fastSinCos(p.k[v][0] * r, sn[v], cs[v]);
                }
#pragma GCC unroll 7
                for (int b = 0; b < kBands; ++b) {
                    const double a = g[b] * fastExp(r * p.beta[b]) * inv;
#pragma GCC unroll 3
                    for (int v = 0; v < 3; ++v) {
                        if constexpr (!Octaves)
                            fastSinCos(p.k[v][b] * r, sn[v], cs[v]);
                        acc[b][2 * v][l] += a * cs[v];
                        acc[b][2 * v + 1][l] += a * sn[v];
                        if constexpr (Octaves) {
                            const double c2 = (cs[v] - sn[v]) * (cs[v] + sn[v]);
                            sn[v] = 2.0 * sn[v] * cs[v];
                            cs[v] = c2;
                        }
                    }
                }
            }
        }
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
}


#ifdef QLX_SPL_AVX2
// The same kernel four listener points at a time on processors with AVX2
// and FMA (chosen at run time, so the build needs no special flags).
#define QLX_AVX2 __attribute__((target("avx2,fma")))

QLX_AVX2 inline __m256d expV(__m256d x)
{
    const __m256d sh = _mm256_set1_pd(kShifter);
    x = _mm256_min_pd(_mm256_max_pd(x, _mm256_set1_pd(-700.0)), _mm256_set1_pd(700.0));
    const __m256d t = _mm256_fmadd_pd(x, _mm256_set1_pd(1.4426950408889634), sh);
    const __m256d n = _mm256_sub_pd(t, sh);
    __m256d y = _mm256_fnmadd_pd(n, _mm256_set1_pd(6.93147180369123816490e-01), x);
    y = _mm256_fnmadd_pd(n, _mm256_set1_pd(1.90821492927058770002e-10), y);
    static constexpr double c[] = {1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0,
                                   1.0 / 40320.0, 1.0 / 5040.0, 1.0 / 720.0, 1.0 / 120.0, 1.0 / 24.0,
                                   1.0 / 6.0, 0.5, 1.0, 1.0};
    __m256d p = _mm256_set1_pd(c[0]);
    for (int i = 1; i < 13; ++i)
        p = _mm256_fmadd_pd(p, y, _mm256_set1_pd(c[i]));
    const __m256i e = _mm256_slli_epi64(_mm256_add_epi64(_mm256_castpd_si256(t), _mm256_set1_epi64x(1023)), 52);
    return _mm256_mul_pd(p, _mm256_castsi256_pd(e));
}

QLX_AVX2 inline void sinCosV(__m256d x, __m256d &sOut, __m256d &cOut)
{
    const __m256d sh = _mm256_set1_pd(kShifter);
    const __m256d t = _mm256_fmadd_pd(x, _mm256_set1_pd(6.36619772367581382433e-01), sh);
    const __m256d n = _mm256_sub_pd(t, sh);
    __m256d y = _mm256_fnmadd_pd(n, _mm256_set1_pd(1.57079632673412561417e+00), x);
    y = _mm256_fnmadd_pd(n, _mm256_set1_pd(6.07710050630396597660e-11), y);
    y = _mm256_fnmadd_pd(n, _mm256_set1_pd(2.02226624879595063154e-21), y);
    const __m256d z = _mm256_mul_pd(y, y);
    __m256d sp = _mm256_set1_pd(1.58969099521155010221e-10);
    sp = _mm256_fmadd_pd(sp, z, _mm256_set1_pd(-2.50507602534068634195e-08));
    sp = _mm256_fmadd_pd(sp, z, _mm256_set1_pd(2.75573137070700676789e-06));
    sp = _mm256_fmadd_pd(sp, z, _mm256_set1_pd(-1.98412698298579493134e-04));
    sp = _mm256_fmadd_pd(sp, z, _mm256_set1_pd(8.33333333332248946124e-03));
    sp = _mm256_fmadd_pd(sp, z, _mm256_set1_pd(-1.66666666666666324348e-01));
    const __m256d s = _mm256_fmadd_pd(_mm256_mul_pd(y, z), sp, y);
    __m256d cp = _mm256_set1_pd(-1.13596475577881948265e-11);
    cp = _mm256_fmadd_pd(cp, z, _mm256_set1_pd(2.08757232129817482790e-09));
    cp = _mm256_fmadd_pd(cp, z, _mm256_set1_pd(-2.75573143513906633035e-07));
    cp = _mm256_fmadd_pd(cp, z, _mm256_set1_pd(2.48015872894767294178e-05));
    cp = _mm256_fmadd_pd(cp, z, _mm256_set1_pd(-1.38888888888741095749e-03));
    cp = _mm256_fmadd_pd(cp, z, _mm256_set1_pd(4.16666666666666019037e-02));
    const __m256d c = _mm256_fmadd_pd(_mm256_mul_pd(z, z), cp, _mm256_fnmadd_pd(_mm256_set1_pd(0.5), z, _mm256_set1_pd(1.0)));
    const __m256i q = _mm256_castpd_si256(t);
    const __m256i one = _mm256_set1_epi64x(1), two = _mm256_set1_epi64x(2);
    const __m256d swap = _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(q, one), one));
    const __m256d sv = _mm256_blendv_pd(s, c, swap);
    const __m256d cv = _mm256_blendv_pd(c, s, swap);
    const __m256i signS = _mm256_slli_epi64(_mm256_and_si256(q, two), 62);
    const __m256i signC = _mm256_slli_epi64(_mm256_and_si256(_mm256_add_epi64(q, one), two), 62);
    sOut = _mm256_xor_pd(sv, _mm256_castsi256_pd(signS));
    cOut = _mm256_xor_pd(cv, _mm256_castsi256_pd(signC));
}

template <bool Octaves>
QLX_AVX2 void sumBlocksAvx2(const Prepared &p, const double *sx, const double *sy, std::vector<double> &amplitude)
{
    constexpr int V = kBlock / 4;
    alignas(64) __m256d acc[kBands][6][V];
    const __m256d rMin = _mm256_set1_pd(kMinDistance);
    const __m256d oneV = _mm256_set1_pd(1.0);
    const __m256d twoV = _mm256_set1_pd(2.0);
    for (int j0 = 0; j0 < p.Cpad; j0 += kBlock) {
        for (auto &band : acc)
            for (auto &sum : band)
                for (auto &lane : sum)
                    lane = _mm256_setzero_pd();
        for (int s = 0; s < p.S; ++s) {
            const __m256d px = _mm256_set1_pd(sx[s]), py = _mm256_set1_pd(sy[s]);
            const double *g = p.gain.data() + size_t(s) * kBands;
            for (int q = 0; q < V; ++q) {
                const __m256d dx = _mm256_sub_pd(_mm256_loadu_pd(p.lx.data() + j0 + 4 * q), px);
                const __m256d dz = _mm256_sub_pd(_mm256_loadu_pd(p.lz.data() + j0 + 4 * q), py);
                const __m256d r = _mm256_max_pd(_mm256_sqrt_pd(_mm256_fmadd_pd(dz, dz, _mm256_mul_pd(dx, dx))), rMin);
                const __m256d inv = _mm256_div_pd(oneV, r);
                __m256d cs[3], sn[3];
                if constexpr (Octaves)
                    for (int v = 0; v < 3; ++v)
                        sinCosV(_mm256_mul_pd(_mm256_set1_pd(p.k[v][0]), r), sn[v], cs[v]);
                for (int b = 0; b < kBands; ++b) {
                    const __m256d a = _mm256_mul_pd(
                        _mm256_mul_pd(_mm256_set1_pd(g[b]), expV(_mm256_mul_pd(r, _mm256_set1_pd(p.beta[b])))), inv);
                    for (int v = 0; v < 3; ++v) {
                        if constexpr (!Octaves)
                            sinCosV(_mm256_mul_pd(_mm256_set1_pd(p.k[v][b]), r), sn[v], cs[v]);
                        acc[b][2 * v][q] = _mm256_fmadd_pd(a, cs[v], acc[b][2 * v][q]);
                        acc[b][2 * v + 1][q] = _mm256_fmadd_pd(a, sn[v], acc[b][2 * v + 1][q]);
                        if constexpr (Octaves) {
                            const __m256d c2 = _mm256_mul_pd(_mm256_sub_pd(cs[v], sn[v]), _mm256_add_pd(cs[v], sn[v]));
                            sn[v] = _mm256_mul_pd(twoV, _mm256_mul_pd(sn[v], cs[v]));
                            cs[v] = c2;
                        }
                    }
                }
            }
        }
        for (int b = 0; b < kBands; ++b)
            for (int l = 0; l < kBlock && j0 + l < p.C; ++l) {
                double m = 0.0;
                for (int v = 0; v < 3; ++v) {
                    const double c = reinterpret_cast<const double *>(&acc[b][2 * v][l / 4])[l % 4];
                    const double sv = reinterpret_cast<const double *>(&acc[b][2 * v + 1][l / 4])[l % 4];
                    m += std::sqrt(c * c + sv * sv);
                }
                amplitude[size_t(b) * p.C + j0 + l] = m / 3.0;
            }
    }
}

bool g_portableOnly = false;

bool haveAvx2()
{
    static const bool yes = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return yes && !g_portableOnly;
}
#endif

} // namespace

void usePortableSumKernel(bool portable)
{
#ifdef QLX_SPL_AVX2
    g_portableOnly = portable;
#else
    (void)portable;
#endif
}

std::array<std::vector<double>, kBands> coherentBandSPL(const SumInput &in)
{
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
    p.gain.resize(size_t(p.S) * kBands);
    for (int s = 0; s < p.S; ++s)
        for (int b = 0; b < kBands; ++b)
            p.gain[size_t(s) * kBands + b] = std::pow(10.0, in.boxLevel[in.sourceBox[s]][b] / 20.0);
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

    std::vector<double> amplitude(size_t(kBands) * p.C, 0.0);
#ifdef QLX_SPL_AVX2
    if (haveAvx2()) {
        if (p.octaves)
            sumBlocksAvx2<true>(p, in.sourceX.data(), in.sourceY.data(), amplitude);
        else
            sumBlocksAvx2<false>(p, in.sourceX.data(), in.sourceY.data(), amplitude);
    } else
#endif
    if (p.octaves)
        sumBlocks<true>(p, in.sourceX.data(), in.sourceY.data(), amplitude);
    else
        sumBlocks<false>(p, in.sourceX.data(), in.sourceY.data(), amplitude);
    for (int b = 0; b < kBands; ++b)
        for (int j = 0; j < p.C; ++j) {
            const double a = amplitude[size_t(b) * p.C + j];
            out[b][j] = a != 0.0 ? 20.0 * (std::log(a) / ln10) : -100.0;
        }
    return out;
}

} // namespace qlx::spl
