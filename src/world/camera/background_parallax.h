#pragma once

#include <deque>
#include <vector>

#include "core/singletons/mb_singleton.h"
#include "world/camera/background_container.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::CameraManagment::Parallax {

/// Scrolls the planet's background, which is instantiated as a child of this object. The object rides on the main
/// camera. A camera of its own draws the background at half the screen's resolution, and that picture stands behind the
/// track, without the part that the ground hides.
class BackgroundParallax : public CoreToolkit::MBSingleton<BackgroundParallax> {
public:
    /// The object layer that only the background's camera sees.
    static constexpr int kLayer = 8;

    /// Puts the parallax, its camera and its picture under the main camera.
    static BackgroundParallax& Create(Engine::Camera& mainCamera);

    /// Tiles stand twice `boundsSize` apart.
    void Init(Engine::Object& bgTransform, const std::vector<Track::BackgroundParallaxTiles>& tilesInLayers,
              const std::vector<Engine::Ref<Engine::Object>>& layersTransform, float boundsSize);
    /// One of each for every layer, from the farthest. A layer without them stays on the screen.
    void SetupProperties(std::vector<float> layersSpeedCoeff, std::vector<float> layersAltitudeCoeff);
    /// Scrolling counts from where the camera is now, so that a jump of the camera moves nothing.
    void Reset();
    /// Destroys the background.
    void Clear();
    bool IsActive() const { return _isActive; }
    void Show(bool isShow);

private:
    struct Layer {
        Engine::Ref<Engine::Object> transform;
        float defaultY = 0;
        /// From left to right.
        std::deque<Engine::Ref<Engine::Object>> tiles;
    };

    void OnCreate() override;

    void FollowCamera();
    void FitPictureToScreen();
    /// Leaves out the lower part of the picture, and of what its camera draws, where the ground's strata will cover all
    /// of it: on a software rasteriser the picture alone costs as much as a pass over the whole screen.
    void TrimPicture();
    void Scroll(Layer& layer, float distance) const;

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Camera> _parallaxCamera;
    Engine::Ref<Engine::SpriteRenderer> _picture;
    Engine::Ref<Engine::Object> _bgTransform;
    std::vector<Layer> _layers;
    std::vector<float> _layersSpeedCoeff;
    std::vector<float> _layersAltitudeCoeff;
    float _bounds = 0;
    float _prevXPosition = 0;
    /// Of the screen's height, from the bottom.
    float _hiddenShare = 0;
    bool _isActive = false;
};

}  // namespace Quarn::CameraManagment::Parallax
