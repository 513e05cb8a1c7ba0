// Math built-ins: absolute value, trigonometry in degrees, exponential and logarithm,
// truncation and rounding to 32-bit integers, minimum and maximum, square root, and the
// random generator.
//
// Every handler evaluates its arguments as numbers, in order, before it computes anything.
// Infinities and not-a-number are results like any other; only acos, asin and sqrt refuse
// arguments.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/clock.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

// The C run-time library's linear congruential generator: programs that print their random
// numbers keep getting the sequence they always got.
constexpr uint32_t kRandomMultiplier = 214013;
constexpr uint32_t kRandomIncrement = 2531011;
constexpr double kRandomMax = 32767;

template <size_t N> using Numbers = std::array<double, N>;

// Evaluates the N arguments; the handler's arity guarantees their count.
template <size_t N> bool Args(SX_RunState& run, std::span<const NodePtr> args, Numbers<N>* out) {
    return EvalNumberArgs(run, args.first(N), out->data());
}

// The one-argument functions that cannot fail: [f] maps the argument to the result.
template <typename F>
[[nodiscard]] bool OneNumber(SX_RunState& run, std::span<const NodePtr> args, SX_Value& out, F f) {
    Numbers<1> x;
    if (!Args(run, args, &x)) return false;
    return ReturnNumber(out, f(x[0]));
}

// acos and asin: the range test also refuses not-a-number.
template <typename F>
[[nodiscard]] bool InverseTrig(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args,
                               SX_Value& out, F f) {
    Numbers<1> x;
    if (!Args(run, args, &x)) return false;
    if (!(x[0] >= -1 && x[0] <= 1)) return RaiseBuiltInError(run, RunErr::ArcOutOfRange, {self.name});
    return ReturnNumber(out, f(x[0]) * kRadiansToDegrees);
}

} // namespace

bool BI_abs(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return x > 0 ? x : -x; });
}

bool BI_acos(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    return InverseTrig(run, self, args, out, [](double x) { return std::acos(x); });
}

bool BI_asin(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    return InverseTrig(run, self, args, out, [](double x) { return std::asin(x); });
}

// The angle of the point (1, x).
bool BI_atan(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::atan2(x, 1.0) * kRadiansToDegrees; });
}

bool BI_cos(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::cos(x * kDegreesToRadians); });
}

bool BI_sin(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::sin(x * kDegreesToRadians); });
}

bool BI_tan(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::tan(x * kDegreesToRadians); });
}

bool BI_exp(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::exp(x); });
}

bool BI_log(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return std::log(x); });
}

bool BI_int(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return double(TruncateToInt32(x)); });
}

bool BI_round(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return OneNumber(run, args, out, [](double x) { return double(RoundHalfAway(x)); });
}

bool BI_atan2(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    Numbers<2> v;
    if (!Args(run, args, &v)) return false;
    return ReturnNumber(out, std::atan2(v[0], v[1]) * kRadiansToDegrees);
}

bool BI_max(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    Numbers<2> v;
    if (!Args(run, args, &v)) return false;
    return ReturnNumber(out, v[1] >= v[0] ? v[1] : v[0]);
}

bool BI_min(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    Numbers<2> v;
    if (!Args(run, args, &v)) return false;
    return ReturnNumber(out, v[1] <= v[0] ? v[1] : v[0]);
}

bool BI_sqrt(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    Numbers<1> x;
    if (!Args(run, args, &x)) return false;
    if (x[0] < 0) return RaiseBuiltInError(run, RunErr::SqrtNegative);
    return ReturnNumber(out, std::sqrt(x[0]));
}

namespace {

// One draw: an integer from 0 to 32767.
int Draw(uint32_t& state) {
    state = state * kRandomMultiplier + kRandomIncrement;
    return int((state >> 16) & 0x7fff);
}

} // namespace

bool BI_random(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    Numbers<1> n;
    if (!Args(run, args, &n)) return false;
    double draw = Draw(run.env.randomState);
    return ReturnNumber(out, draw * n[0] * (1 / kRandomMax));
}

bool BI_randomize(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The clock's low 32 bits, as a millisecond tick count would give them.
    run.env.randomState = uint32_t(uint64_t(run.clock.NowMs()));
    return ReturnNumber(out, 0);
}
