// One libcurl transfer, set up with the rules of http.h. Private to this folder.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/http.h"
#include "engine/web/web_form.h"

namespace kv {

template <auto kFree>
struct FreeWith {
  void operator()(auto* handle) const { kFree(handle); }
};

using CurlMulti = std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>>;
CurlMulti MakeCurlMulti();

class CurlTransfer {
 public:
  explicit CurlTransfer(const std::string& url);  // throws as RequireHttpUrl does
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Get() const { return easy_.get(); }
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(Get(), option, value);
  }

  void SetHeader(const HttpHeader& header);
  void OmitHeader(const std::string& name);  // one that libcurl would send
  void SetBody(std::string_view body);
  void SetForm(const WebForm& form);

  bool HasResponse() const { return responded_; }  // the final response's headers are all in
  std::optional<std::string> Header(const std::string& name) const;
  int Status() const;
  std::int64_t ContentLength() const;  // -1 while unknown
  std::int64_t BytesMoved() const;     // in both directions, headers included

  // Empty when all is well.
  std::string TransportFailure(CURLcode result) const;
  std::string StatusFailure(bool askedForRange) const;

 private:
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
  void TakeHeaderLine(std::string_view line);
  void AddHeaderLine(const std::string& line);
  void SetMultipart(const WebForm& form);
  std::string Escaped(std::string_view text) const;
  std::int64_t Count(CURLINFO info) const;

  std::map<std::string, std::string> responseHeaders_;  // of the last response, by lower-case name
  bool responded_ = false;
  char failure_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers_;
  std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> multipart_;
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy_;  // goes first, as it uses the others
};

}  // namespace kv
