#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Lumo {

struct H5AudioActionData {
    enum class Type { Play = 1, Stop, Pause, Seek, SetVolume, SetLoop };

    Type ActionType = Type::Play;
    /// The position, the volume, or 1 to loop.
    float Param = 0;
};

/// One downloaded sound. What is asked of it before its clip is there waits, and is then done in order.
class H5AudioInstance : public Engine::Component {
public:
    H5AudioInstance(std::string url, bool isLong) : _url(std::move(url)), _isLong(isLong) {}

    const std::string& Url() const { return _url; }
    const Engine::AudioSource& Source() const { return *_source; }
    bool IsReady() const { return _source->Clip() != nullptr; }
    /// It plays, or will as soon as it is ready.
    bool IsMeantToPlay() const;

    /// Takes its clip from the file in the next frame. Throws when the address names a format that is not supported.
    void Load(const std::filesystem::path& file);
    void Do(H5AudioActionData action);

private:
    void OnAttach() override;
    Engine::Routine Bind(std::filesystem::path file);

    std::string _url;
    bool _isLong;
    Engine::Ref<Engine::AudioSource> _source;
    std::vector<H5AudioActionData> _pending;
    bool _paused = false;
};

}  // namespace Lumo
