/*
 * Pins how the SDK's answer records are read from and written to JSON. A round trip must return
 * the very same text, which fixes member names, their order and the number format at once. The
 * other tests fix what reading forgives and when a body is parsed at all.
 */
#include <gtest/gtest.h>

#include "sdk/records/answers.h"

namespace {

using namespace Lumo;
using OrvikJson::FromJson;
using OrvikJson::ToJson;

template <class T>
void ExpectRoundTrip(const std::string& json) {
    EXPECT_EQ(ToJson(FromJson<T>(json)), json);
}

TEST(SdkRecordsTest, KeepTheirMemberNames) {
    // "succesResult" is the name in the JSON; correcting its spelling in the record would break
    // this.
    ExpectRoundTrip<HttpPostRsp>(R"({"success":true,"succesResult":{"data":"d","header":{"A":"b"},"statusCode":200},)"
                                 R"("errResult":{"errMsg":"m","errno":7}})");
    ExpectRoundTrip<InitSdkRsp>(R"({"ret":"ok","error":"","result":{"ret":"","error":"e","result":null}})");
    ExpectRoundTrip<HobbArchiveModel<HobbArchiveReqAllKeyData>>(
        R"({"ret":"ok","data":{"keys":[{"key":"k","version":2}],"count":1}})");
    ExpectRoundTrip<ReportEventData>(R"({"items":[{"key":"a","value":1.5},{"key":"b","value":"x"}]})");
}

TEST(SdkRecordsTest, ForgiveWhatIsAbsentButNotWhatIsOfTheWrongKind) {
    EXPECT_TRUE(FromJson<VideoRankRsp>(R"({"data":null,"extra":1})").GetRankData().empty());
    // "OK" in capitals does not count as success.
    EXPECT_FALSE(FromJson<OrvikRsp>(R"({"ret":"OK"})").IsOK());
    // A number is accepted where the record holds text.
    EXPECT_EQ(FromJson<ShareAppSuccessResult>(R"({"Data":{"videoId":12}})").GetVideoId(), "12");
    EXPECT_EQ(FromJson<ShareAppSuccessResult>("{}").GetVideoId(), "");
    EXPECT_ANY_THROW(FromJson<VideoRankRsp>(R"({"data":3})"));
    // The brackets balance, so the depth is what must be refused, with an exception instead of an
    // exhausted stack.
    EXPECT_ANY_THROW(OrvikJsonObject::FromJson("{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
}

TEST(SdkRecordsTest, OnlyTheBodyOfASuccessIsRead) {
    using Hobb::Model::User;
    EXPECT_EQ((HobbApiResponse{{R"({"user_id":5})", {}, 200}}).ToResponse<User>().Body->user_id, 5);
    // Parsing this body would throw; the status of 500 leaves it unread and Body empty.
    EXPECT_FALSE((HobbApiResponse{{"<html>", {}, 500}}).ToResponse<User>().Body);
}

}  // namespace
