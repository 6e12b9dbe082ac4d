/*
 * Checks how a container's children are matched to a collection, once on request or continuously
 * while a list or map changes. Views are reused, hidden when there are too many and copied from an
 * existing child when there are too few. The fixture turns the children into a short string, so a
 * test can compare the whole row at once, and it counts open connections to show that they are
 * released.
 */
#include "support/engine_test.h"
#include "ui/lists/live_collection_instantiator.h"

namespace Quarn {
namespace {

using namespace Engine;
using namespace testing;
using CollectionInstantiator::ReactiveModifyState;

struct Label : Component {
    std::string shown;
};

class ListBuilderTest : public Testing::EngineTest {
protected:
    static void Show(Label& view, char model) { view.shown = model; }

    /// The children in order, with a dash for a hidden one.
    std::string Row() const {
        std::string row;
        // A visible child must carry a Label, since it is read without a check.
        for (Object* child : container.Children()) row += child->IsActive() ? child->Get<Label>()->shown : "-";
        return row;
    }

    Object& container = Object::Create("Shelf");
    Label& first = container.AddChild("Item").Add<Label>();
    // Raised on connecting and lowered when the subscription ends. It is declared before the live
    // collection, so it outlives the subscriptions held there.
    int connections = 0;
    ReactiveModifyState seen{};
    LiveCollectionInstantiator<Label, char> live;
    const LiveCollectionInstantiator<Label, char>::Connector connect = [this](Label& view, char model) {
        Show(view, model);
        seen = live.ModifyState();
        ++connections;
        return Subscription([this] { --connections; });
    };
};

TEST_F(ListBuilderTest, ReusesAndHidesViewsAndLeavesIgnoredChildrenAlone) {
    Object& heading = container.AddChild("Heading");
    heading.Add<Label>().shown = "#";
    heading.SetSiblingIndex(0);
    // Going from three models to one hides two views, none hides three, and four reuses those
    // three and adds one. The heading is on the ignore list and stays first throughout.
    for (const auto& [models, row] : {std::pair("abc", "#abc"), {"d", "#d--"}, {"", "#---"}, {"efgh", "#efgh"}}) {
        EXPECT_THAT(CollectionInstantiator::Update<Label>(container, std::string(models), Show, {&heading}),
                    SizeIs(std::string(models).size()));
        EXPECT_EQ(Row(), row);
    }
    EXPECT_THAT(container.Child(3).Name(), EndsWith("1"));
}

TEST_F(ListBuilderTest, RefusesWhatItCannotFill) {
    EXPECT_THAT(
        [] { CollectionInstantiator::Update<Label>(Object::Create("Bare"), std::string("a")); },
        ThrowsMessage<std::invalid_argument>(StrEq("Container Bare is empty. Need at least one child element.")));
    // A fixed list of views cannot grow, so two models for one view are refused, while one model
    // fits.
    const std::vector<Engine::Ref<Label>> fixed{first};
    EXPECT_THROW(CollectionInstantiator::Update(fixed, std::string("ab"), Show), std::invalid_argument);
    CollectionInstantiator::Update(fixed, std::string("a"), Show);
    EXPECT_EQ(Row(), "a");
}

TEST_F(ListBuilderTest, AppendsBehindWhatIsThere) {
    first.shown = "#";
    CollectionInstantiator::Append(container, first, std::string("ab"), Show);
    EXPECT_EQ(Row(), "#ab");
    // Unlike Append, this hides the three children already there before adding its own. Its
    // callback takes the model first and the view second.
    CollectionInstantiator::GenerateFromSelector<Label>(
        container, std::string("c"), [&](char) -> Label& { return first; },
        [](char model, Label& view) { Show(view, model); });
    EXPECT_EQ(Row(), "---c");
}

TEST_F(ListBuilderTest, FollowsAListAndKeepsItsLastView) {
    ObservableList<char> list;
    live.UpdateAndSubscribeReactive(container, list, connect);
    // With an empty list the last view is hidden and kept, as there would be nothing left to copy
    // from.
    EXPECT_EQ(Row(), "-");
    for (const char model : {'a', 'b', 'c'}) list.Add(model);
    EXPECT_EQ(seen, ReactiveModifyState::Add);

    // The row goes from abc to bca by the move, to xca by the replacement and to xa by the
    // removal, which leaves two connections.
    list.Move(0, 2);
    list.Replace(0, 'x');
    EXPECT_EQ(seen, ReactiveModifyState::Replace);
    EXPECT_EQ(Row(), "xca");
    list.RemoveAt(1);
    EXPECT_EQ(Row(), "xa");
    EXPECT_EQ(connections, 2);

    list.Clear();
    EXPECT_EQ(Row(), "-");
    list.Add('z');
    EXPECT_EQ(Row(), "z");
    EXPECT_EQ(container.Child(0).Name(), "0");

    // Disposing stops following the list and ends the connections, but the view keeps showing z. A
    // second call throws.
    live.Dispose();
    list.Add('y');
    EXPECT_EQ(Row(), "z");
    EXPECT_EQ(connections, 0);
    EXPECT_THROW(live.Dispose(), std::logic_error);
}

TEST_F(ListBuilderTest, FollowsAMapByKey) {
    // The pattern is hidden and stays in the row as the leading dash.
    first.Owner().SetActive(false);
    ObservableMap<std::string, char> map;
    for (const char model : {'a', 'b', 'c'}) map.Set({model}, model);
    live.AppendAndSubscribeReactive(container, first, map, connect);
    map.Remove("a");
    // A known key keeps its place and changes its view, while a new key goes to the end.
    map.Set("c", 'x');
    map.Set("d", 'd');
    EXPECT_EQ(Row(), "-bxd");

    map.Clear();
    map.Set("c", 'c');
    map.Set("c", 'y');
    EXPECT_EQ(Row(), "-y");
    live.Clear();
    EXPECT_EQ(Row(), "-");
    EXPECT_EQ(connections, 0);
}

}  // namespace
}  // namespace Quarn
