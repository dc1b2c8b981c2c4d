// An HTTP request that never blocks a frame, and is answered once with the whole response.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/web/http.h"
#include "engine/web/web_form.h"

namespace kv {

class CurlTransfer;
struct WebExchange;

// It is done in a later frame, also when it fails at once. Dropping it ends the transfer. Requests
// share their connections.
class WebRequest : public AsyncOperation {
  KV_TYPE(AsyncOperation)

 public:
  static std::shared_ptr<WebRequest> Get(const std::string& url);
  // Unless a header says otherwise, the body is sent as "application/x-www-form-urlencoded".
  static std::shared_ptr<WebRequest> Post(const std::string& url, ByteSpan body,
                                          const std::vector<HttpHeader>& headers = {});
  static std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form);

  ~WebRequest() override;

  std::int64_t BytesReceived() const;
  float Progress() const override;  // 0 until it is done when the server announces no length

  // These three are set once it is done. The error is empty for a success, and otherwise tells of
  // the transport's failure or of the error status.
  const std::string& ErrorText() const;
  int Status() const;
  ByteSpan Body() const;  // after an error status the server's; after a transport failure empty

 private:
  WebRequest();
  static std::shared_ptr<WebRequest> Send(const std::string& url,
                                          const std::function<void(CurlTransfer&)>& prepare);

  std::shared_ptr<WebExchange> exchange_;
};

}  // namespace kv
