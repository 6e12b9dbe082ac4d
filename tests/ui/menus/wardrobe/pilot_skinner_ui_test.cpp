/*
 * Checks how the pilot's figure is dressed: which outfit it follows, how a limb's detail image is
 * made, scaled and reused, and what happens when a limb is absent. Most figures come from the
 * fixture's helper, which builds a complete one in a box on the overlay canvas. The last test puts
 * one together by hand with only a torso. Pieces come from the skins catalogue, go in through
 * ApplySkin and are read back as sprite names and image pointers.
 */
#include "ui/menus/wardrobe/pilot_skinner_ui.h"

#include "data/catalogue/skins_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "ui/kit/elements.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

class PilotSkinnerUITest : public WindowTest {
protected:
    // With true the figure keeps the pieces handed to ApplySkin; with false it follows the outfit
    // in the progress. A frame runs before the figure is returned.
    PilotSkinnerUI& Figure(bool customSkinUpdate) {
        Engine::UiRect& box = Kit::AddBox(Manager().OverlayCanvas(), "Preview", Kit::At::Centre(300, 600));
        PilotSkinnerUI& figure = PilotSkinnerUI::Create(box, customSkinUpdate);
        RunFrames();
        return figure;
    }
    static const Data::DataItem::RoverPilotSkinDataItem& Skin(const std::string& id) {
        return Data::SkinsManager::Instance().GetGameItemByID(id);
    }
    static std::string Head(const PilotSkinnerUI& figure) {
        return figure.Limb(SkinPartElement::Head)->GetSprite().Name();
    }
};

TEST_F(PilotSkinnerUITest, AGivenPieceStaysWhileTheWornOneFollowsTheOutfit) {
    PilotSkinnerUI& given = Figure(true);
    PilotSkinnerUI& worn = Figure(false);
    given.ApplySkin(Skin("pilot_skin_nomad_helm"));

    // A copy of the worn outfit, so only the helmet differs when it is handed back and the other
    // slots keep their pieces.
    auto outfit = Progress().PilotSkin().Value();
    outfit[SkinPartClothes::Helm] = "pilot_skin_diver_helm";
    Progress().ChangePilotSkin(outfit);

    EXPECT_EQ(Head(given), "pilot/nomad/head");
    EXPECT_EQ(Head(worn), "pilot/diver/head");
}

TEST_F(PilotSkinnerUITest, ADetailIsScaledAsItsLimbAndReusedWhenAppliedAgain) {
    PilotSkinnerUI& figure = Figure(true);
    figure.ApplySkin(Skin("pilot_skin_rookie_helm"));
    // The address is kept to show that later calls reuse this very image.
    Engine::Image* first = figure.Detail(SkinPartElement::Head);
    ASSERT_NE(first, nullptr);

    figure.ApplySkin(Skin("pilot_skin_rookie_helm"));
    EXPECT_EQ(figure.Detail(SkinPartElement::Head), first);
    // Putting the same helmet on again must not leave a spare image behind in the pool.
    EXPECT_EQ(figure.PooledDetailCount(), 0u);
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_EQ(first->Owner().Parent(), figure.GetPartTransform(SkinPartElement::Head));

    // The limb's picture and its detail come out at the same scale.
    const Engine::Image& head = *figure.Limb(SkinPartElement::Head);
    // Scale here is the height on screen divided by the sprite's own height: a sprite 100 high
    // drawn 50 high gives 0.5. Comparing the two ratios works even though the two sprites differ
    // in size.
    const float limbScale = head.Owner().Get<Engine::UiRect>()->Height() / head.GetSprite().Size().y;
    const float detailScale = first->Owner().Get<Engine::UiRect>()->Height() / first->GetSprite().Size().y;
    EXPECT_NEAR(detailScale, limbScale, 1e-3);

    // Another helmet takes the same image for its own detail.
    figure.ApplySkin(Skin("pilot_skin_nomad_helm"));
    EXPECT_EQ(figure.Detail(SkinPartElement::Head), first);
    EXPECT_EQ(first->GetSprite().Name(), Skin("pilot_skin_nomad_helm").GetSkinPartDetailItem().front().Model);
}

TEST_F(PilotSkinnerUITest, AnAbsentLimbIgnoresItsPieces) {
    Engine::UiRect& box = Kit::AddBox(Manager().OverlayCanvas(), "Torso only", Kit::At::Centre(300, 600));
    Engine::Image& torso = box.Owner().AddChild("Torso").Add<Engine::Image>();
    Engine::Image& detail = box.Owner().AddChild("Detail").Add<Engine::Image>();
    PilotSkinnerUI::Limbs limbs;
    // The slots are indexed by the number of the body part. Only the torso is filled, so the head
    // counts as absent.
    limbs[static_cast<std::size_t>(SkinPartElement::Torso)] = torso;
    auto& figure = box.Owner().Add<PilotSkinnerUI>(limbs, detail, true, true);

    // The helmet comes first: it has to be ignored without stopping the chest after it from being
    // applied.
    figure.ApplySkin(Skin("pilot_skin_rookie_helm"));
    figure.ApplySkin(Skin("pilot_skin_rookie_chest"));
    EXPECT_EQ(figure.GetPartTransform(SkinPartElement::Head), nullptr);
    EXPECT_EQ(figure.GetPartTransform(SkinPartElement::None), nullptr);
    EXPECT_EQ(figure.Detail(SkinPartElement::Head), nullptr);
    EXPECT_EQ(torso.GetSprite().Name(), "pilot/rookie/torso");
    EXPECT_NE(figure.Detail(SkinPartElement::Torso), nullptr);
}

}  // namespace
}  // namespace Testing
