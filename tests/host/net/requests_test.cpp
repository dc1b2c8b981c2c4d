// What the scripts' requests look like to the server.
#include "host/net/http_fixture.h"

namespace kv {
namespace {

using namespace std::string_literals;

// Runs script requests against one server that answers 200 with "ok", and checks either the
// callback that was noted or the request that arrived.
class HttpRequests : public HttpGame {
 protected:
  void SetUp() override {
    HttpGame::SetUp();
    Set("url", server.Url("/path?query"));
    Run("done, failed = note('it', 'done'), failure('it')");
  }

  // Clears the earlier note first, or the wait would end at once with the previous request's
  // outcome. The new form keeps fields of one snippet out of the next.
  std::string Outcome(std::string_view code) {
    Run("heard.it = nil; form = Engine.WebForm()");
    Run(code);
    return HeardThrough("it");
  }
  // Gives the newest request, after checking that the script heard its answer. If none arrived it
  // gives an empty Request, so the caller's checks fail instead of back() being called on an empty
  // list.
  Request Received(std::string_view code) {
    EXPECT_EQ(Outcome(code), "done(ok)");
    const auto requests = server.Requests();
    return requests.empty() ? Request() : requests.back();
  }

  const LoopbackServer server{Answering(200, "ok")};
};

// For DoRequest the body chooses the method: nil or '' goes out as GET and drops the given type,
// while 'x' goes out as POST. A nil type then becomes the url-encoded one, but '' stays an empty
// type.
TEST_F(HttpRequests, MethodTypeAndBodyFollowTheArgumentsOverOneConnection) {
  const std::string urlEncoded = "application/x-www-form-urlencoded";
  const struct {
    std::string code, method, contentType, body;
  } cases[] = {
      {"KvHttpClient.HttpGet(url, done, failed)", "GET", "none", ""},
      {"KvHttpClient.HttpPost(url, BODY, done, failed)", "POST", urlEncoded, LongBody()},
      {"KvHttpClient.HttpPost(url, '', done, failed)", "POST", urlEncoded, ""},
      {"form:AddField('a b', 'é&='); form:AddField('c', ''); KvHttpClient.Post(url, form, done)",
       "POST", urlEncoded, "a%20b=%C3%A9%26%3D&c="},
      {"KvHttpLuaTool.DoRequest(url, done)", "GET", "none", ""},
      {"KvHttpLuaTool.DoRequest(url, done, failed, nil, 'text/xml')", "GET", "none", ""},
      {"KvHttpLuaTool.DoRequest(url, done, failed, '', 'text/xml')", "GET", "none", ""},
      {"KvHttpLuaTool.DoRequest(url, done, failed, 'x', nil)", "POST", urlEncoded, "x"},
      {"KvHttpLuaTool.DoRequest(url, done, failed, 'x', '')", "POST", "", "x"},
      {"KvHttpLuaTool.DoRequest(url, done, nil, KvHttpLuaTool.XFEncode('é'), 'text/xml')", "POST",
       "text/xml", "\xC3\xA9"},
  };
  for (const auto& sent : cases) {
    SCOPED_TRACE(sent.code);
    Request request = Received(sent.code);
    EXPECT_EQ(request.method, sent.method);
    EXPECT_EQ(request.path, "/path?query");
    // Adds "none" only where the header is absent, so an absent type and an empty one stay
    // distinguishable.
    EXPECT_EQ(request.headers.try_emplace("content-type", "none").first->second, sent.contentType);
    EXPECT_EQ(request.body, sent.body);
  }
  // The ten requests above reuse one connection.
  EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(HttpRequests, AFormWithAFileIsMultipart) {
  Request request = Received(R"(
    form:AddField('who', 'me')
    form:AddBinaryData('uploadFile', 'a\0b', 'my "shot".jpg', 'image/jpeg')
    KvHttpClient.Post(url, form, done, failed))");

  const std::string prefix = "multipart/form-data; boundary=";
  ASSERT_THAT(request.headers["content-type"], testing::StartsWith(prefix));
  // The boundary is read back from the header because its value is not known beforehand. Quotes in
  // the file name arrive as %22, and the s suffix keeps the zero byte, so three bytes of content
  // are expected.
  EXPECT_EQ(request.body,
            fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"who\"\r\n\r\nme\r\n"
                        "--{0}\r\nContent-Disposition: form-data; name=\"uploadFile\"; "
                        "filename=\"my %22shot%22.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n{1}\r\n"
                        "--{0}--\r\n",
                        request.headers["content-type"].substr(prefix.size()), "a\0b"s));
}

TEST_F(HttpRequests, NoTextSmugglesAHeader) {
  // Without the s suffix the last text would end at its zero byte and be a harmless "a".
  for (const std::string& text : {"a\r\nEvil: 1"s, "a\nEvil: 1"s, "a\0b"s}) {
    Set("evil", text);
    for (const char* code : {
             "KvHttpLuaTool.DoRequest(url, nil, failed, 'x', evil)",
             "form:AddBinaryData(evil, 'x', 'a', 'b'); KvHttpClient.Post(url, form, done, failed)",
             "form:AddBinaryData('a', 'x', evil, 'b'); KvHttpClient.Post(url, form, done, failed)",
             "form:AddBinaryData('a', 'x', 'b', evil); KvHttpClient.Post(url, form, done, failed)",
             "KvHttpClient.HttpGet(url .. evil, done, failed)",
         }) {
      EXPECT_EQ(Outcome(code), "failed(WHY)") << code;
    }
  }
  // The refusals come before anything is sent: the server never saw a connection.
  EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(HttpRequests, OnlyHttpAddressesAreSpokenTo) {
  const std::string schemeless = server.Url().substr(std::string_view("http://").size());
  // The file exists, so the first failure comes from the scheme and not from a missing file.
  for (const std::string& url : {"file://" + folder.Write("secret", "secret").string(),
                                 "ftp://" + schemeless, schemeless, "http://"s, ""s}) {
    SCOPED_TRACE(url);
    Set("url", url);
    EXPECT_EQ(Outcome("KvHttpClient.HttpGet(url, done, failed)"), "failed(WHY)");
    EXPECT_EQ(Outcome("KvHttpClient.Download(url, dir .. '/f', done, done, failed)"),
              "failed(WHY)");
    // Size queries answer inside the call, so they raise an error where the transfers above use
    // the failure callback.
    EXPECT_THAT(ErrorOf("KvHttpClient.GetDownloadFileSize(url)"), HasSubstr("http or https"));
    EXPECT_THAT(ErrorOf("KvHttpLuaTool.GetDownloadFileSize(url)"), HasSubstr("http or https"));

    // These two report a bad address through the log alone, one error each, and call none of the
    // three callbacks. The note is cleared first because the downloads above left one.
    Run(R"(heard.it = nil
           KvHttpClient.HttpGetEx(url, done, done, failed)
           KvHttpClient.HttpPostEx(url, 'x', done, done, failed))");
    EXPECT_EQ(log.TakeErrors().size(), 2U);
    EXPECT_EQ(Heard("it"), "");
  }
  EXPECT_EQ(server.ConnectionCount(), 0);
}

}  // namespace
}  // namespace kv
