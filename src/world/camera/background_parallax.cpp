#include "world/camera/background_parallax.h"

#include <algorithm>
#include <cmath>

#include "core/presets/layer_presets.h"
#include "core/presets/sorting_presets.h"
#include "engine/draw/camera.h"
#include "engine/draw/camera_blender.h"
#include "engine/draw/display.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/layer_mask.h"
#include "world/layout/ground_fill.h"
#include "world/layout/terrain_piece.h"

using namespace Engine;

namespace Quarn::CameraManagment::Parallax {
namespace {

constexpr int kTilesInLayer = 5;
/// Before the cameras that see its picture.
constexpr int kCameraOrder = -10;
/// The picture stops this share of the screen below the top of the ground that hides the rest of it, so that no seam
/// can show.
constexpr float kTrimMargin = 0.01f;
constexpr float kMostTrimmed = 0.95f;
/// Degrees of the camera's turn that still count as none.
constexpr float kUpright = 1e-3f;

float CoefficientOf(const std::vector<float>& coefficients, std::size_t layer) {
    return layer < coefficients.size() ? coefficients[layer] : 0;
}

}  // namespace

BackgroundParallax& BackgroundParallax::Create(Camera& mainCamera) {
    Object& rig = mainCamera.Owner();
    mainCamera.SetLayerMask(~MaskOf({kLayer, Presets::LayerPresets::FluidMask}));

    auto& camera = rig.AddChild("ParallaxCamera").Add<Camera>();
    camera.SetLayerMask(MaskOf({kLayer}));
    camera.SetOrder(kCameraOrder);
    // Without its texture it would draw onto the screen.
    camera.SetEnabled(false);

    auto& picture = rig.AddChild("ParallaxPicture").Add<SpriteRenderer>(Sprite(), Presets::SortingPresets::kBackground);
    picture.SetMaterial(Material(Lighting::Unlit, Blend::Opaque));

    const auto assemble = [&](Object& object) {
        auto& parallax = object.Add<BackgroundParallax>();
        parallax._mainCamera = mainCamera;
        parallax._parallaxCamera = camera;
        parallax._picture = picture;
    };
    return *Object::Build("BackgroundParallax", &rig, assemble).Get<BackgroundParallax>();
}

void BackgroundParallax::Init(Object& bgTransform, const std::vector<Track::BackgroundParallaxTiles>& tilesInLayers,
                              const std::vector<Ref<Object>>& layersTransform, float boundsSize) {
    _bgTransform = bgTransform;
    _bounds = boundsSize;
    _layers.clear();
    for (std::size_t index = 0; index < layersTransform.size(); ++index) {
        Layer& layer = _layers.emplace_back(Layer{layersTransform[index], layersTransform[index]->LocalPosition().y});
        const auto& authored = tilesInLayers.at(index).Tiles;
        for (int place = 0; place < kTilesInLayer; ++place) {
            const Object& original = *authored.at(static_cast<std::size_t>(place) % authored.size());
            Object& tile = Instantiate(original, original.Parent());
            const int fromMiddle = place - kTilesInLayer / 2;
            const auto offset = static_cast<float>(fromMiddle) * 2 * _bounds;
            tile.SetPosition(original.Position() + Vec3(offset, 0, 0));
            tile.SetActive(true);
            layer.tiles.emplace_back(tile);
        }
    }
    FitPictureToScreen();
    Reset();
    _isActive = true;
}

void BackgroundParallax::SetupProperties(std::vector<float> layersSpeedCoeff, std::vector<float> layersAltitudeCoeff) {
    _layersSpeedCoeff = std::move(layersSpeedCoeff);
    _layersAltitudeCoeff = std::move(layersAltitudeCoeff);
}

void BackgroundParallax::Reset() {
    _prevXPosition = Owner().Position().x;
}

void BackgroundParallax::Clear() {
    _isActive = false;
    for (Object* background : Owner().Children()) background->Destroy();
    _bgTransform = nullptr;
    _layers.clear();
}

void BackgroundParallax::Show(bool isShow) {
    _isActive = isShow;
    Owner().SetActive(isShow);
}

void BackgroundParallax::OnCreate() {
    // The camera is placed after the late updates, and a background that lagged a frame behind it would judder.
    Keep(_mainCamera->Owner().Get<CameraBlender>()->Moved.Subscribe([this] { FollowCamera(); }));
    Keep(Display::Resized().Subscribe([this] {
        if (_parallaxCamera->Target()) FitPictureToScreen();
    }));
}

void BackgroundParallax::FollowCamera() {
    const float size = _mainCamera->Size();
    _parallaxCamera->SetSize(size);
    _parallaxCamera->SetAspect(_mainCamera->Aspect());
    TrimPicture();
    if (!_isActive || !_bgTransform) return;

    _bgTransform->SetLocalScale(Vec2(size / Track::BackgroundContainer::kBackdropSize));
    const Vec3 position = Owner().Position();
    const float moved = position.x - std::exchange(_prevXPosition, position.x);
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        Layer& layer = _layers[index];
        Scroll(layer, CoefficientOf(_layersSpeedCoeff, index) * moved);
        const float y = layer.defaultY - CoefficientOf(_layersAltitudeCoeff, index) * position.y;
        layer.transform->SetLocalPosition(Vec2(layer.transform->LocalPosition().x, y));
    }
}

void BackgroundParallax::TrimPicture() {
    const Texture& texture = _parallaxCamera->Target();
    if (!texture) return;
    float hidden = 0;
    // A turned camera sees the ground aslant, and the picture would have to be cut along a slope.
    if (std::abs(std::remainder(_mainCamera->Owner().Angle(), 360.0f)) < kUpright) {
        const Rect view = _mainCamera->VisibleArea();
        const auto below = Track::GroundFill::HidesBelow(view.min.x, view.max.x);
        // The strata end at the floor, and a view that reaches below it sees past them.
        if (below && view.min.y >= Track::TerrainPiece::kFloor) {
            hidden = std::clamp((*below - view.min.y) / view.Height() - kTrimMargin, 0.0f, kMostTrimmed);
        }
    }
    // In whole rows of the picture, so that a rover that bobs up and down does not change it in every frame.
    const float rows = static_cast<float>(texture.Size().y);
    hidden = std::floor(hidden * rows) / rows;
    const Vec2 size = Vec2(_mainCamera->Aspect(), 1) * (2 * _mainCamera->Size()) * Vec2(1, 1 - hidden);
    if (hidden != _hiddenShare) {
        _hiddenShare = hidden;
        // Its camera leaves those rows alone too: the bilinear filter reads no further than the margin below the cut.
        _parallaxCamera->SetDrawnPart(hidden > 0 ? std::optional(Rect{{0, hidden}, {1, 1}}) : std::nullopt);
        _picture->SetSprite(Sprite({.page = texture,
                                    .uv = {{0, hidden}, {1, 1}},
                                    .size = Vec2(texture.Size()) * Vec2(1, 1 - hidden),
                                    .pivot = {0.5f, (0.5f - hidden) / (1 - hidden)}}));
    }
    _picture->SetSize(size);
}

void BackgroundParallax::FitPictureToScreen() {
    const Pixels size = glm::max(Pixels(Display::Size()) / 2, 1);
    if (_parallaxCamera->Target() && _parallaxCamera->Target().Size() == size) return;
    const Texture texture(size);
    _parallaxCamera->SetTarget(texture);
    _parallaxCamera->SetEnabled(true);
    _picture->SetSprite(Sprite(texture));
    _parallaxCamera->SetDrawnPart(std::nullopt);
    _hiddenShare = 0;
    Material::SetGlobal("_ParallaxBackgroundTexture", texture);
}

void BackgroundParallax::Scroll(Layer& layer, float distance) const {
    auto& tiles = layer.tiles;
    float mean = 0;
    for (const auto& tile : tiles) {
        tile->SetLocalPosition(tile->LocalPosition() - Vec3(distance, 0, 0));
        mean += tile->Position().x / static_cast<float>(tiles.size());
    }
    // A cut from the finish to the garage takes several wraps, and the layer would be missing until they were done.
    const Vec3 spacing(2 * _bounds, 0, 0);
    float ahead = Owner().Position().x - mean;
    for (; ahead < -spacing.x; ahead += spacing.x) {
        tiles.back()->SetLocalPosition(tiles.front()->LocalPosition() - spacing);
        std::ranges::rotate(tiles, tiles.end() - 1);
    }
    for (; ahead >= spacing.x; ahead -= spacing.x) {
        tiles.front()->SetLocalPosition(tiles.back()->LocalPosition() + spacing);
        std::ranges::rotate(tiles, tiles.begin() + 1);
    }
}

}  // namespace Quarn::CameraManagment::Parallax
