/*
 * Small queue steps that each end in NotifyComplete; the mission change reports it only from its
 * callback, the other two before ExecInternal returns.
 */
#include "flow/modes/menu_commands.h"

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "rover/garage/rover_constructor.h"
#include "world/audio/orvik_audio.h"

using namespace Quarn;

void SetCompanyMissionCommand::ExecInternal() {
    // The callback uses this command, which must still exist when the mission change reports back.
    Data::CoreData::BasicUserProgress().ChangeCompanyMission(_targetMissionID, [this] { NotifyComplete(); });
}

void ChangeBackgroundAudioCommand::ExecInternal() {
    OrvikAudio::Instance().SetBackgroundState(_toConstructor ? Audio::BackgroundType::Constructor
                                                             : Audio::BackgroundType::Menu);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::CloudsFly);
    NotifyComplete();
}

void LeaveGarageWithSaveCommand::ExecInternal() {
    if (const Engine::Ref<RoverConstructor> garage = RoverConstructor::Find()) garage->ExitWithSave();
    // Reported without a garage too, so the queue moves on.
    NotifyComplete();
}
