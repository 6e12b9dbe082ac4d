/*
 * Names shared with the page's script, which receives a method name and a JSON text through
 * JS_CallMethod. They are gathered here so that the sending and answering code use the same
 * spellings. Changing a value means changing the page with it.
 */
#pragma once

/// The messages to the hosting page, and the keys of their arguments and answers.
namespace Lumo::H5AudioStrings {

// From here to CLEAR_CACHE_AUDIO the values are method names, in capitals.
inline constexpr const char* INIT = "INIT";
inline constexpr const char* PRE_DOWNLOAD_AUDIO_FILES = "PRE_DOWNLOAD_AUDIO_FILES";
inline constexpr const char* PREPARE_AUDIO_INSTANCE = "PREPARE_AUDIO_INSTANCE";
inline constexpr const char* SET_VOLUME = "SET_VOLUME";
inline constexpr const char* SET_LOOP = "SET_LOOP";
inline constexpr const char* PLAY = "PLAY";
inline constexpr const char* STOP = "STOP";
inline constexpr const char* PAUSE = "PAUSE";
inline constexpr const char* SEEK = "SEEK";
inline constexpr const char* DESTROY = "DESTROY";
inline constexpr const char* PLAY_BGM = "PLAY_BGM";
inline constexpr const char* STOP_BGM = "STOP_BGM";
inline constexpr const char* GET_CACHE_SIZE = "GET_CACHE_SIZE";
inline constexpr const char* CLEAR_CACHE_AUDIO = "CLEAR_CACHE_AUDIO";

// From here on the values are JSON keys, in lower case.
inline constexpr const char* URLS = "urls";
// Ties an answer to its waiting CallBackHandler, whose ids are 64-bit numbers.
inline constexpr const char* CALL_BACK_ID = "call_back_id";
inline constexpr const char* SUCCESS = "success";
inline constexpr const char* ERROR = "error";
inline constexpr const char* OPTIONS = "options";
inline constexpr const char* URL = "url";
inline constexpr const char* POSITION = "position";
inline constexpr const char* LOOP = "loop";
inline constexpr const char* VOLUME = "volume";
inline constexpr const char* IGNORES = "ignores";
inline constexpr const char* SIZE = "size";

}  // namespace Lumo::H5AudioStrings
