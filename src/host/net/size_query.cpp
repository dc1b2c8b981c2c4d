#include "host/net/size_query.h"

#include "engine/base/error.h"
#include "engine/web/http_stream.h"

namespace kv {

AnnouncedSize QuerySize(const std::string& url) {
  HttpStream stream(url, {});
  try {
    stream.AwaitResponse();
    return {.length = stream.ContentLength()};
  } catch (const Error& error) {
    return {.failure = error.what()};
  }
}

}  // namespace kv
