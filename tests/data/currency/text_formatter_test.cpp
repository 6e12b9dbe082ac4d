/*
 * Checks the strings that show amounts and time spans, comparing each with its exact text, tags
 * for the icon's sprite, size and colour included.
 */
#include "data/currency/text_formatter.h"

#include "core/texts/text_presets.h"
#include "support/engine_test.h"

namespace Quarn::TextFormatter {
namespace {

using namespace std::chrono_literals;
using TextFormatterTest = Testing::EngineTest;

TEST_F(TextFormatterTest, AmountsAreGroupedAndStandBesideTheirIcons) {
    // FormatNumber keeps the minus while FormatCurrency drops it. A size of 100 writes no size
    // tag, and a closing false leaves out the grouping.
    const std::pair<std::string, const char*> cases[] = {
        {FormatNumber(-1234567), "-1 234 567"},
        {FormatCurrency(-1500, CurrencyTypes::COINS), "<sprite=0 color=#FFFFFFFF>1 500"},
        {FormatCurrency(1500, CurrencyTypes::KEYCARDS, CurrencyIconPosition::Right, 80, Engine::Color::Clear(), false),
         "1500<size=80%><sprite=5 color=#FFFFFFFF></size>"},
        {FormatCurrency(3, CurrencyTypes::STARS), "<sprite=-1 color=#FFFFFFFF>3"},
        // A colour that is none but for rounding still leaves the icon white.
        {FormatCurrency(7, CurrencyTypes::COINS, CurrencyIconPosition::Left, 100, {1e-6f, 0, 0, 0}),
         "<sprite=0 color=#FFFFFFFF>7"},
        {FormatPartsFormat(2, 1000, CurrencyIconPosition::Left, 100, {1, 0, 0, 1}), "<sprite=2 color=#FF0000FF>2-1000"},
        {FormatPartCards(4, RarityType::Rare), "<sprite=8 color=#FFFFFFFF>4"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(TextFormatterTest, ASpanShowsItsLargestUnitAndTheNext) {
    Presets::TextPresets::LoadLanguage("English");
    // 86459 s are a day and 59 s: the hours show as 0 because they come next, and the seconds are
    // dropped. Nothing or less gives an empty text.
    for (const auto& [span, text] :
         {std::pair(86459s, "1d 0h"), {3725s, "1h 2m"}, {61s, "1m 1s"}, {59s, "59s"}, {0s, ""}, {-90s, ""}}) {
        EXPECT_EQ(FormatDate(span), text);
    }
}

}  // namespace
}  // namespace Quarn::TextFormatter
