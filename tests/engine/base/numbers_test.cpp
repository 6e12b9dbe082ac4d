/*
 * Checks curves, rounding and seeded random numbers, including values outside a curve's keys or an
 * int's range.
 */
#include <set>

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(Curve, IsHermiteBetweenKeysAndClampedOutside) {
    // The keys come latest first, yet must be evaluated in order of time. At 1, halfway, the
    // tangent adds 0.125 * 2 * 20 = 5.
    const Curve curve{{2, 10}, {0, 0, 0, 20}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);  // 5 from the values, 5 from the tangent
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 10);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {4, 2}, {5, 0}}).Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(Rounding, SendsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(CeilToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

using RandomTest = Testing::EngineTest;

TEST_F(RandomTest, RepeatsWithItsSeedWhateverTheEffectsDraw) {
    const auto draw = [] {
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random().Range(-1, 2);
        return numbers;
    };
    const std::vector<int> first = draw();
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    RestartEngine();
    // A draw from the cosmetic source must not shift the sequence that the restart began again.
    CosmeticRandom().Value();
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace Engine
