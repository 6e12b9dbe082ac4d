#pragma once

/// The records that only pass through the facade. Their own headers bring in the heavy JSON header.
namespace Lumo {

struct HobbApiResponse;
struct OrvikJsonObject;
struct ShareAppSuccessResult;
struct TrellContent;
struct TrellReqItemsData;
struct VideoRankRsp;

}  // namespace Lumo
