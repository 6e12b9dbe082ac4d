/*
 * Defines records that map to JSON through a static `Fields`, which pairs a JSON name with a
 * member. Text becomes a record through `OrvikJson::FromJson`, as in
 * `SessionCallBackResult::Parser`, and `Execute` then hands it to the waiting callback.
 * `HobbApiResponse` instead wraps a raw HTTP answer and parses its body on request. The strings in
 * `Fields` are the exchanged format, so renaming a member leaves the format alone, but changing a
 * string does not.
 */
#pragma once

#include <memory>

#include "sdk/archive/archive_results.h"
#include "sdk/callbacks.h"
#include "sdk/net/http_results.h"
#include "sdk/records/orvik_json.h"

/// What channel SDKs exchange with their native or page side, and with the publisher's servers. The odd spellings are
/// those of the documents.
namespace Lumo {

/// Carries an answer back to the request that has the same session number.
template <class T>
struct SessionCallBackResult {
    // Call this before `Execute`, which otherwise passes on a default `Rsp`. A later text replaces
    // the earlier answer.
    void Parser(std::string_view json) { Rsp = OrvikJson::FromJson<T>(json); }
    void Execute() const { Call(OnExecute, Rsp); }

    std::int64_t Session = 0;
    T Rsp{};
    ActionOf<T> OnExecute;
};

struct OrvikRsp {
    static void Fields(auto& self, auto visit) {
        visit("ret", self.ret);
        visit("error", self.error);
    }
    // The match is exact and case-sensitive, so an empty `ret` counts as not OK.
    bool IsOK() const { return ret == "ok"; }

    std::string ret;
    std::string error;
};

template <class T>
struct OrvikRspOf : OrvikRsp {
    // Visits the base first; this `Fields` hides the one in `OrvikRsp`, so without that call `ret`
    // and `error` would be lost.
    static void Fields(auto& self, auto visit) {
        OrvikRsp::Fields(self, visit);
        visit("result", self.result);
    }

    // A pointer, because `T` may still be incomplete: `InitSdkRsp` names itself as `T` and could
    // not hold itself by value. It can be null, so test it before use.
    std::shared_ptr<T> result;
};

struct InitSdkRsp : OrvikRspOf<InitSdkRsp> {};

struct HttpRspSuccess {
    static void Fields(auto& self, auto visit) {
        visit("data", self.data);
        visit("header", self.header);
        visit("statusCode", self.statusCode);
    }

    std::string data;
    HttpHeaders header;
    std::int64_t statusCode = 0;
};

struct HttpRspError {
    static void Fields(auto& self, auto visit) {
        visit("errMsg", self.errMsg);
        // The member differs from the JSON name because `errno` is a macro in the C library.
        visit("errno", self.errNo);
    }

    std::string errMsg;
    std::int64_t errNo = 0;
};

struct HttpGetRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        visit("successResult", self.successResult);
        visit("errResult", self.errResult);
    }

    bool success = false;
    HttpRspSuccess successResult;
    HttpRspError errResult;
};

struct HttpPostRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        // Spelt "succes" here, unlike in `HttpGetRsp`; a corrected spelling would be a different
        // key.
        visit("succesResult", self.succesResult);
        visit("errResult", self.errResult);
    }

    bool success = false;
    HttpRspSuccess succesResult;
    HttpRspError errResult;
};

struct TrellContent {
    static void Fields(auto& self, auto visit) {
        visit("name", self.name);
        visit("icon", self.icon);
        visit("content_id", self.content_id);
    }

    std::string name;
    std::string icon;
    std::int64_t content_id = 0;
};

struct TrellReqItemsData {
    static void Fields(auto& self, auto visit) { visit("contents", self.contents); }

    std::vector<TrellContent> contents;
};

struct TrellReqItemsRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        visit("result", self.result);
        visit("err", self.err);
    }

    bool success = false;
    TrellReqItemsData result;
    std::string err;
};

struct TrellClickItemRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        visit("err", self.err);
    }

    bool success = false;
    std::string err;
};

struct HobbArchiveKeyData {
    static void Fields(auto& self, auto visit) {
        visit("key", self.key);
        visit("version", self.version);
        visit("content", self.content);
    }
    // Version and content change together, so neither goes on with the other's old value; `key`
    // stays.
    void Set(std::int64_t newVersion, std::string newContent) {
        version = newVersion;
        content = std::move(newContent);
    }
    HobbArchiveKeyData Clone() const { return *this; }

    std::string key;
    std::int64_t version = 0;
    std::string content;
};

struct GetCloudArchiveDataRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        visit("err", self.err);
        visit("data", self.data);
    }

    bool success = false;
    std::string err;
    HobbArchiveKeyData data;
};

struct GetCloudArchiveKeysRsp {
    static void Fields(auto& self, auto visit) {
        visit("success", self.success);
        visit("err", self.err);
        visit("keys", self.keys);
    }

    bool success = false;
    std::string err;
    std::vector<ArchiveKeyInfo> keys;
};

template <class T>
struct HobbArchiveModel {
    static void Fields(auto& self, auto visit) {
        visit("ret", self.ret);
        visit("data", self.data);
    }

    std::string ret;
    T data{};
};

struct HobbArchiveReq64KData {
    static void Fields(auto& self, auto visit) {
        visit("version", self.version);
        visit("key", self.key);
        visit("content", self.content);
    }

    std::int64_t version = 0;
    std::string key;
    std::string content;
};

struct HobbArchiveReqAllKeyData {
    static void Fields(auto& self, auto visit) {
        visit("keys", self.keys);
        visit("count", self.count);
    }

    std::vector<ArchiveKeyInfo> keys;
    // A separate field that nothing here keeps equal to `keys.size()`.
    int count = 0;
};

struct VideoRankItem {
    static void Fields(auto& self, auto visit) {
        visit("videoId", self.videoId);
        visit("diggCount", self.diggCount);
        visit("coverUrl", self.coverUrl);
        visit("source", self.source);
        visit("userName", self.userName);
        visit("rank", self.rank);
        visit("videoTag", self.videoTag);
    }
    void NavigateToVideoView(const Action& success, const Action& fail, const Action& complete) const;

    std::string videoId;
    // Text, not a number: compared as strings, "9" sorts after "10", so convert before ordering by
    // it.
    std::string diggCount;
    std::string coverUrl;
    std::string source;
    std::string userName;
    int rank = 0;
    std::string videoTag;
};

struct VideoRankRsp {
    static void Fields(auto& self, auto visit) {
        visit("code", self.code);
        visit("codeMsg", self.codeMsg);
        visit("data", self.data);
    }
    const std::vector<VideoRankItem>& GetRankData() const { return data; }

    int code = 0;
    std::string codeMsg;
    std::vector<VideoRankItem> data;
};

struct ShareAppSuccessResult {
    static void Fields(auto& self, auto visit) { visit("Data", self.Data); }
    /// Empty when there is none.
    std::string GetVideoId() const;

    // Loose JSON, so that an id that is a number, null or absent can still be dealt with in
    // `GetVideoId`.
    OrvikJsonObject Data;
};

struct ReportEventDataItem {
    static void Fields(auto& self, auto visit) {
        visit("key", self.key);
        visit("value", self.value);
    }

    std::string key;
    Engine::Json value;
};

struct ReportEventData {
    static void Fields(auto& self, auto visit) { visit("items", self.items); }
    // Appends without looking for the same field: adding "level" twice leaves two items, in call
    // order.
    void AddItem(std::string field, Engine::Json value) { items.push_back({std::move(field), std::move(value)}); }

    std::vector<ReportEventDataItem> items;
};

// Declared ahead because `HobbApiResponse::ToResponse` names it, while its definition needs
// `HobbApiResponse` complete as its base.
template <class T>
struct HobbApiResponseOf;

/// An answer of the publisher platform's user service.
struct HobbApiResponse {
    const std::string& BodyString() const { return HttpResponse.Data; }
    std::int64_t StateCode() const { return HttpResponse.StateCode; }
    // Only 200 passes; 201 or 204 counts as failure.
    bool IsSuccess() const { return StateCode() == 200; }
    // Parses anew at each call and does not look at the status, so check `IsSuccess` first; parse
    // errors are not caught here.
    template <class T>
    T ReadBodyAs() const {
        return OrvikJson::FromJson<T>(BodyString());
    }
    template <class T>
    HobbApiResponseOf<T> ToResponse() const {
        return HobbApiResponseOf<T>(*this);
    }

    HttpPostSuccessResult HttpResponse;
};

template <class T>
struct HobbApiResponseOf : HobbApiResponse {
    explicit HobbApiResponseOf(const HobbApiResponse& response) : HobbApiResponse(response) {
        // The base is copied first, so the status is known here. For a 404 the body is not parsed
        // and `Body` stays empty, while `BodyString` still gives the raw text.
        if (IsSuccess()) Body = ReadBodyAs<T>();
    }

    /// Only of a success.
    std::optional<T> Body;
};

}  // namespace Lumo

namespace Hobb::Model {

struct User {
    static void Fields(auto& self, auto visit) {
        visit("last_login_time", self.last_login_time);
        visit("user_id", self.user_id);
        visit("name", self.name);
        visit("token", self.token);
    }

    std::int64_t last_login_time = 0;
    std::int64_t user_id = 0;
    std::string name;
    std::string token;
};

struct Account {
    // No members to read or write, but `Fields` gives it the same shape as the other records.
    static void Fields(auto&, auto) {}
};

}  // namespace Hobb::Model
