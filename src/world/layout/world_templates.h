#pragma once

#include <string>

namespace Quarn::Track {

/// The key under which `Content::LoadTemplate` gives the track of content/tracks/<name>.json.
std::string TrackKey(const std::string& name);
/// The same for the background of content/planets/<name>.json.
std::string BackgroundKey(const std::string& name);

/// Teaches the content service both kinds of key.
void RegisterWorldTemplates();

}  // namespace Quarn::Track
