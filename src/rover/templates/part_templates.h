#pragma once

#include <optional>

#include "engine/base/json_reader.h"

namespace Engine {
class Object;
}

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}

/// The templates of the catalogue's parts, each built on first use and kept for the run. A part without a document, or
/// without that section in it, has none; a faulty document throws a `DocumentError`.
namespace Quarn::PartTemplates {

std::optional<Engine::JsonReader> Document(const Data::DataItem::RoverPartDataItem& part);
/// It has a `RoverPhysicsElement`.
const Engine::Object* Race(const Data::DataItem::RoverPartDataItem& part);
const Engine::Object* Ghost(const Data::DataItem::RoverPartDataItem& part);
/// Where the race part's origin lies in the garage part's frame.
Engine::Vec2 CenterOfElement(const Data::DataItem::RoverPartDataItem& part);

}  // namespace Quarn::PartTemplates
