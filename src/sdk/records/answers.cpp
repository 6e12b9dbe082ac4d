/*
 * Passes a ranked video on to the shared facade, and digs the video id out of a share result.
 */
#include "sdk/records/answers.h"

#include "sdk/lumo_sdk.h"

namespace Lumo {

void VideoRankItem::NavigateToVideoView(const Action& success, const Action& fail, const Action& complete) const {
    LumoSdk::Instance().NavigateToVideoView(videoId, success, fail, complete);
}

std::string ShareAppSuccessResult::GetVideoId() const {
    const Engine::Json* id = Data.Find("videoId");
    if (!id || id->is_null()) return {};
    // A numeric id such as 42 becomes "42".
    return id->is_string() ? id->get<std::string>() : OrvikJson::ToJson(*id);
}

}  // namespace Lumo
