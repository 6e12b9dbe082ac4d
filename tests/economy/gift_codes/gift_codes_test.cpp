/*
 * Plays the gift-code pop-up through its on-screen keys, the real keyboard and its buttons,
 * against a local HTTP server that holds the list of codes. A test first sets what the server
 * answers, then types and submits, waits for the fetch to end, and after that judges the toast,
 * the stored balances, the cards and the open windows. The requests the server has noted show
 * whether a submit asked for the list at all.
 */
#include "core/settings.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "economy/economy_window_test.h"
#include "economy/gift_codes/custom_gift_center.h"
#include "sdk/toast/toast_gui.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

// The request puts a query after this path, so the tests check how its target starts, not the
// whole of it.
constexpr char kListPath[] = "/Games/brassmoor/giftList.json";
constexpr char kBeam[] = "part_terra_frame_beam";

/// One code in capitals, whose items include a currency nobody has, a part nobody knows and a count below zero.
constexpr char kList[] = R"({"Data":[{"Code":"BRASS27","GiftItem":[
    {"ItemType":"res","ItemName":"coin","Count":500},
    {"ItemType":"part","ItemName":"part_terra_frame_beam","Count":3},
    {"ItemType":"res","ItemName":"gold","Count":5},
    {"ItemType":"part","ItemName":"part_nowhere","Count":1},
    {"ItemType":"res","ItemName":"crystal","Count":-40}]}],"IntKeys":{},"StringKeys":{}})";

class GiftCodesTest : public EconomyWindowTest {
protected:
    // Members are built before this body runs, so the server has its address here although it is
    // declared last in the class.
    GiftCodesTest() {
        const std::string url = server.Url();
        Settings::Override("content.host", url);
    }

    // Opens the pop-up only when it is closed; with it open, the keys add to whatever is typed
    // already. The code may hold only characters that have a key on the screen, which is why the
    // tests pass it in small letters.
    void Submit(const std::string& code) {
        if (!IsOpen(UiWindows::PopUpExchange)) Open(UiWindows::PopUpExchange);
        for (const char key : code) Tap("PopUpExchange/Key_" + std::string(1, key));
        Tap("PopUpExchange/Submit");
    }
    // Runs the game until loading ends, whether the list came or not. Results read before this may
    // still be those of the moment before the answer.
    bool Fetched() {
        return AwaitUntil([] { return !CustomGiftCenter::Instance().IsLoadingConfig(); });
    }
    // Reads the text only while a toast is playing, so an empty answer means that none is up now.
    static std::string Toast() {
        auto& toast = Lumo::ToastGUI::Instance();
        return toast.IsPlaying() ? toast.TxtContent() : "";
    }
    static int Cards() { return Data::CoreData::BasicUserProgress().CardCount(kBeam); }

    HttpServer server;
};

TEST_F(GiftCodesTest, ACodeIsRedeemedOnceInAnyCaseAndRefusedTheSecondTime) {
    server.Serve(kListPath, {kList});
    // With 50 crystals in hand, the list's count of -40 would show as 10 if it were applied; with
    // none in hand, a loss might go unseen.
    Give(CurrencyTypes::CRYSTALS, 50);
    Submit("brass27");
    ASSERT_TRUE(Fetched());
    Settle();

    EXPECT_EQ(Stored(CurrencyTypes::COINS), 500);
    EXPECT_EQ(Live(CurrencyTypes::COINS), 500);
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), 50) << "a count below zero takes nothing";
    EXPECT_EQ(Cards(), 3);
    EXPECT_FALSE(IsOpen(UiWindows::PopUpExchange));
    EXPECT_TRUE(IsOpen(UiWindows::RewardWindow));
    EXPECT_EQ(Toast(), "") << "the reward window says it";
    ASSERT_EQ(server.Requests().size(), 1u);
    // The value after "?t=" is left open; what counts is that the query is there.
    EXPECT_TRUE(server.Requests()[0].target.starts_with(std::string(kListPath) + "?t="));
    Tap("RewardWindow/Close");
    Settle();

    // The restart keeps the saves, so the refusal below proves that the used code was stored and
    // not just remembered for the run.
    RestartGame();
    Settings::Override("content.host", server.Url());
    Submit("brass27");
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(Toast(), "Could not redeem: this code has been used already.");
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 500);
    EXPECT_EQ(Cards(), 3);
    // A refusal leaves the pop-up open, where a success closes it in favour of the reward window.
    EXPECT_TRUE(IsOpen(UiWindows::PopUpExchange));
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
}

TEST_F(GiftCodesTest, AListThatCannotBeHadIsANetworkErrorAndIsAskedForAgain) {
    struct Case {
        const char* name;
        HttpServer::Reply reply;
    };
    // The answers fail in different ways: a code that is a number, a count of 1e40 that no integer
    // type holds, a body that is not JSON, no body, and status 503. The player is told the same
    // for each.
    const Case cases[] = {
        {"malformed", {R"({"Data":[{"Code":7}]})"}},
        {"a count beyond any whole number",
         {R"({"Data":[{"Code":"BRASS27","GiftItem":[{"ItemType":"res","ItemName":"coin","Count":1e40}]}]})"}},
        {"not a document", {"<html>"}},
        {"empty", {""}},
        {"refused", {"", 503}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve(kListPath, c.reply);
        // Requests pile up over the rounds, so the count is taken before each submit: 0 grows to 1
        // in the first round, 4 to 5 in the last. A failure that was remembered would leave it
        // unchanged.
        const std::size_t asked = server.Requests().size();
        Submit("brass27");
        ASSERT_TRUE(Fetched());
        EXPECT_EQ(Toast(), "Could not redeem the code. Check the network connection.");
        EXPECT_EQ(server.Requests().size(), asked + 1);
        EXPECT_EQ(Stored(CurrencyTypes::COINS), 0);
        // Closed so that the next round opens the pop-up afresh instead of typing into the one in
        // use.
        Tap("PopUpExchange/Close");
        Settle();
    }
    // Once it can be had, the same code goes through.
    server.Serve(kListPath, {kList});
    Submit("brass27");
    ASSERT_TRUE(Fetched());
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 500);
}

TEST_F(GiftCodesTest, WithoutAHostItIsANetworkErrorAndNothingIsAsked) {
    Settings::Override("content.host", std::string());
    Submit("brass27");
    // Read without waiting for a fetch, since there must be no request to wait for.
    EXPECT_EQ(Toast(), "Could not redeem the code. Check the network connection.");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GiftCodesTest, AWrongCodeShowsNothingAndStaysTypedAndTheKeysEditIt) {
    server.Serve(kListPath, {kList});
    Submit("brass28");
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(TextOf("PopUpExchange/Code"), "brass28");
    Tap("PopUpExchange/Backspace");
    Tap("PopUpExchange/Key_7");
    EXPECT_EQ(TextOf("PopUpExchange/Code"), "brass27");
    // No fetch is awaited this time: the list came with the first submit.
    Tap("PopUpExchange/Submit");
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 500);
}

// A button that can do nothing yet is dimmed and takes no tap; a key typed, on the screen or on the keyboard, wakes
// it, and taking the last key back dims it again.
TEST_F(GiftCodesTest, BackspaceAndSubmitRefuseWhileNothingIsTyped) {
    Open(UiWindows::PopUpExchange);
    const auto usable = [this](const char* name) {
        return Find<Kit::PushButton>(std::string("PopUpExchange/") + name).IsInteractable();
    };
    // Both ways type exactly one key, so a single Backspace empties the code and the second round
    // starts as the first did.
    const std::function<void()> typings[] = {[this] { Tap("PopUpExchange/Key_q"); }, [this] { Type("Q"); }};
    for (const auto& typeOne : typings) {
        EXPECT_FALSE(usable("Backspace"));
        EXPECT_FALSE(usable("Submit"));
        typeOne();
        EXPECT_TRUE(usable("Backspace"));
        EXPECT_TRUE(usable("Submit"));
        Tap("PopUpExchange/Backspace");
        EXPECT_EQ(TextOf("PopUpExchange/Code"), "");
    }
    EXPECT_FALSE(usable("Backspace"));
    // A tap on the dimmed button, which must not reach the server.
    Tap("PopUpExchange/Submit");
    Settle();
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GiftCodesTest, TheRealKeyboardTypesTheSameKeysAndEnterSubmits) {
    server.Serve(kListPath, {kList});
    Open(UiWindows::PopUpExchange);
    // Of these eight characters the dash and the space are dropped and the capital becomes small,
    // which leaves six.
    Type("Bras-s 2");
    EXPECT_EQ(TextOf("PopUpExchange/Code"), "brass2") << "only what the keys on the screen bear";
    TapKey(Engine::Key::Backspace);
    Type("27");
    EXPECT_EQ(TextOf("PopUpExchange/Code"), "brass27");
    TapKey(Engine::Key::Enter);
    ASSERT_TRUE(Fetched());
    Settle();
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 500);
    EXPECT_TRUE(IsOpen(UiWindows::RewardWindow));
}

TEST_F(GiftCodesTest, ClosingDuringTheFetchDecidesNothingButKeepsTheList) {
    // The answer is held until Release, so the pop-up is sure to be closed while the fetch is
    // still under way.
    server.Serve(kListPath, {.body = kList, .held = true});
    Submit("brass27");
    Tap("PopUpExchange/Close");
    Settle();
    server.Release();
    ASSERT_TRUE(Fetched());
    // Loading has ended, but a late toast or grant could still follow; these frames give it time
    // to show before its absence is checked.
    RunFor(0.2);
    EXPECT_TRUE(CustomGiftCenter::Instance().GiftList().has_value());
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 0);
}

TEST_F(GiftCodesTest, LooksRight) {
    // A code is typed first, so the window is judged with its buttons awake, not dimmed.
    ExpectLooksRight("PopUpExchange", [this] {
        Open(UiWindows::PopUpExchange);
        for (const char key : std::string("brass27")) Tap("PopUpExchange/Key_" + std::string(1, key));
    });
}

}  // namespace
}  // namespace Testing
