#pragma once

namespace Quarn::Data::DataItem {
class RoverModelElement;
class RoverPartDataItem;
}  // namespace Quarn::Data::DataItem

namespace Quarn::PartTemplates {

/// What the garage copies onto its grid, built on first use from the section "garage" of the part's document. Null for
/// a part that has none.
const Data::DataItem::RoverModelElement* Garage(const Data::DataItem::RoverPartDataItem& part);

}  // namespace Quarn::PartTemplates
