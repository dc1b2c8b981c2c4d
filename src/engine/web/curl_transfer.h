// One libcurl transfer, set up with the rules of http.h. Private to this folder.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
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

  // An empty value leaves out a header that libcurl would send.
  void SetHeader(const HttpHeader& header);
  void SetBody(std::string_view body);
  void SetForm(const WebForm& form);

  int Status() const;
  std::int64_t ContentLength() const;  // -1 while unknown
  std::int64_t BytesMoved() const;     // in both directions, headers included

  // Empty when all is well.
  std::string TransportFailure(CURLcode result) const;
  std::string StatusFailure(bool askedForRange) const;

 private:
  void SetMultipart(const WebForm& form);
  std::string Escaped(std::string_view text) const;
  std::int64_t Count(CURLINFO info) const;

  char failure_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers_;
  std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> multipart_;
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy_;  // goes first, as it uses the others
};

}  // namespace kv
