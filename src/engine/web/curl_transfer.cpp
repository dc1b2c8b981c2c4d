/*
 * Sets up one libcurl easy handle, keeps the response headers that it reports, and turns its
 * outcome into error texts. The constructor checks the address and sets the common options;
 * further headers and a body or form are added before the transfer runs. While it runs, libcurl
 * calls OnHeader, and TakeHeaderLine decides when the final response is in, on which HasResponse
 * and TransportFailure rely. Driving the transfer is left to the owner, who reaches the handle
 * through Get.
 */
#include "engine/web/curl_transfer.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

constexpr long kMaxRedirects = 20;
constexpr long kReceiveBufferSize = 256L * 1024;
constexpr int kPartialContent = 206;

void InitialiseCurl() {
  [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// For blanks alone, the first search finds nothing and min cuts the whole text away; npos + 1 then
// wraps to 0, which gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// A line break would start another header, and a NUL would cut the C string short. The sv suffix
// keeps the NUL in the set that is searched for. The result points into the argument.
const char* OneLine(const std::string& text) {
  if (text.find_first_of("\r\n\0"sv) != std::string::npos) {
    throw Error(ErrorKind::Argument, "a header may hold no line break and no NUL");
  }
  return text.c_str();
}

}  // namespace

void RequireHttpUrl(std::string_view url) {
  // Without "://" the whole text becomes the scheme, so a bare "http" passes the comparison of
  // names and is caught by the equal sizes.
  const std::string scheme = ToLower(url.substr(0, url.find("://")));
  const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> parsed(curl_url());
  if ((scheme != "http" && scheme != "https") || scheme.size() == url.size() ||
      url.find('\0') != std::string_view::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    // Without the address itself, whose query may hold a token.
    throw Error(ErrorKind::Argument, "the address is not a well-formed http or https one");
  }
}

CurlMulti MakeCurlMulti() {
  InitialiseCurl();
  return CurlMulti(curl_multi_init());
}

CurlTransfer::CurlTransfer(const std::string& url) {
  InitialiseCurl();
  RequireHttpUrl(url);
  easy_.reset(curl_easy_init());
  if (!easy_) throw Error(ErrorKind::Network, "cannot start a transfer");

  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // libcurl keeps this pointer and the one to this object, so the object must stay where it is
  // while the handle lives; hence no copying.
  Set(CURLOPT_ERRORBUFFER, failure_);
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  // A proxy's answer to CONNECT would otherwise reach TakeHeaderLine and count as the server's.
  Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // ending a transfer does not wait for its name look-up
  if (!HttpSettings::trustedCertificates.empty()) {
    Set(CURLOPT_CAINFO, HttpSettings::trustedCertificates.c_str());
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  // For larger bodies libcurl would send this header and wait a while for the server's consent
  // before the body.
  OmitHeader("Expect");
}

void CurlTransfer::SetHeader(const HttpHeader& header) {
  // "Name;" is how libcurl is told to send a header without a value.
  AddHeaderLine(header.name + (Trimmed(header.value).empty() ? ";" : ": " + header.value));
}

// A name with a bare colon tells libcurl to leave out its own header of that name.
void CurlTransfer::OmitHeader(const std::string& name) { AddHeaderLine(name + ':'); }

void CurlTransfer::AddHeaderLine(const std::string& line) {
  OneLine(line);
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  Set(CURLOPT_HTTPHEADER, headers_.get());
}

void CurlTransfer::SetBody(std::string_view body) {
  // The size goes first, as libcurl copies that many bytes when it gets the body, so the view
  // needs no closing NUL. An empty view may hold a null pointer, which would not set an empty
  // body.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  Set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
}

// Fields a = "1 2" and b = "x&y" become a=1%202&b=x%26y. A single file among the fields sends the
// whole form as multipart instead.
void CurlTransfer::SetForm(const WebForm& form) {
  if (std::ranges::any_of(form.Fields(), &WebForm::Field::isFile)) return SetMultipart(form);
  std::string body;
  for (const WebForm::Field& field : form.Fields()) {
    if (!body.empty()) body += '&';
    body += Escaped(field.name) + '=' + Escaped(field.content);
  }
  SetBody(body);
}

void CurlTransfer::SetMultipart(const WebForm& form) {
  multipart_.reset(curl_mime_init(Get()));
  for (const WebForm::Field& field : form.Fields()) {
    curl_mimepart* part = curl_mime_addpart(multipart_.get());
    curl_mime_name(part, OneLine(field.name));
    curl_mime_data(part, field.content.data(), field.content.size());
    if (!field.isFile) continue;
    curl_mime_filename(part, OneLine(field.fileName));
    curl_mime_type(part, OneLine(field.contentType));
  }
  Set(CURLOPT_MIMEPOST, multipart_.get());
}

std::string CurlTransfer::Escaped(std::string_view text) const {
  // libcurl takes a length of 0 as a request to measure the text itself, which needs a closing NUL
  // that a view may lack.
  if (text.empty()) return {};
  const std::unique_ptr<char, FreeWith<curl_free>> escaped(
      curl_easy_escape(Get(), text.data(), static_cast<int>(text.size())));
  if (!escaped) throw Error(ErrorKind::Argument, "a form field is too long");
  return escaped.get();
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer) {
  static_cast<CurlTransfer*>(transfer)->TakeHeaderLine(Trimmed({data, size}));
  return size;
}

void CurlTransfer::TakeHeaderLine(std::string_view line) {
  if (responded_) return;  // a trailer
  if (line.starts_with("HTTP/")) {
    responseHeaders_.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    responseHeaders_[ToLower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
  } else if (line.empty()) {
    const int family = Status() / 100;
    // A 1xx answer, or a 3xx with a location, is followed by another response, whose status line
    // clears these headers. With a 302 and then a 200, responded_ is set at the second blank line;
    // a 304 without a location is final at once.
    responded_ = family != 1 && (family != 3 || !responseHeaders_.contains("location"));
  }
}

std::optional<std::string> CurlTransfer::Header(const std::string& name) const {
  const auto found = responseHeaders_.find(ToLower(name));
  return found == responseHeaders_.end() ? std::nullopt : std::optional(found->second);
}

int CurlTransfer::Status() const {
  long status = 0;
  curl_easy_getinfo(Get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

std::int64_t CurlTransfer::Count(CURLINFO info) const {
  curl_off_t count = 0;
  curl_easy_getinfo(Get(), info, &count);
  return count;
}

std::int64_t CurlTransfer::ContentLength() const {
  return Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

std::int64_t CurlTransfer::BytesMoved() const {
  long headers = 0;
  curl_easy_getinfo(Get(), CURLINFO_HEADER_SIZE, &headers);
  return headers + Count(CURLINFO_SIZE_DOWNLOAD_T) + Count(CURLINFO_SIZE_UPLOAD_T);
}

std::string CurlTransfer::TransportFailure(CURLcode result) const {
  // libcurl takes a connection that closes amid the headers for an empty body.
  if (result == CURLE_OK) return responded_ ? "" : "the server's answer is incomplete";
  // libcurl does not fill the buffer for all errors; its general text for the code then stands in.
  return failure_[0] != '\0' ? failure_ : curl_easy_strerror(result);
}

// A part of the body that nobody asked for must not pass for all of it.
std::string CurlTransfer::StatusFailure(bool askedForRange) const {
  const int status = Status();
  const bool isSuccess = status / 100 == 2 && (status != kPartialContent || askedForRange);
  return isSuccess ? std::string() : fmt::format("the server answered with status {}", status);
}

}  // namespace kv
