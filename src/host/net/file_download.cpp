#include "host/net/file_download.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/web/http_stream.h"

namespace kv {
namespace {

constexpr std::size_t kBlock = 8192;
constexpr int kPartialContent = 206;

// The length of the file when it was last written at just that time, else none.
std::optional<std::int64_t> LengthIfModifiedAt(const std::string& path, const std::string& date) {
  if (date.empty()) return std::nullopt;
  const auto time = ParseHttpDate(date);
  if (!time) throw Error(ErrorKind::Format, "the server's \"Last-Modified\" is no date");
  struct stat file = {};
  if (!FileExists(path) || stat(path.c_str(), &file) != 0) return std::nullopt;
  if (file.st_mtim.tv_sec != *time || file.st_mtim.tv_nsec != 0) return std::nullopt;
  return file.st_size;
}

[[noreturn]] void FailToWrite(const std::string& path) {
  throw Error(ErrorKind::Io, "{}: cannot write: {}", path, std::generic_category().message(errno));
}

}  // namespace

FileDownload::FileDownload(std::string url, std::string saveFile)
    : url(std::move(url)),
      saveFile(std::move(saveFile)),
      worker_([this](const std::stop_token& stop) { Work(stop); }) {}

FileDownload::State FileDownload::Poll() {
  const std::lock_guard lock(mutex_);
  State seen = state_;
  state_.update = false;
  return seen;
}

void FileDownload::Work(const std::stop_token& stop) {
  std::optional<std::string> failure;
  try {
    Fetch(stop);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  const std::lock_guard lock(mutex_);
  state_.failure = std::move(failure);
  state_.returned = true;
}

void FileDownload::Fetch(const std::stop_token& stop) {
  if (saveFile.find('\0') != std::string::npos) throw Error(ErrorKind::Io, "the path holds a NUL");
  std::optional<HttpStream> response;
  const auto request = [&] {
    response.emplace(url, HttpStream::Options{.stop = stop}).AwaitResponse();
    const std::lock_guard lock(mutex_);
    state_.contentLength = response->ContentLength();
  };
  request();
  const std::string lastModified = response->Header("Last-Modified").value_or("");
  const auto present = LengthIfModifiedAt(saveFile, lastModified);
  MakeFolderOf(saveFile);

  // Without an announced length nothing tells a whole file from a part of one.
  if (present && state_.contentLength >= 0) {
    if (state_.contentLength <= *present) return;
    if (*present > 0) {
      response.reset();
      if (Resume(*present, lastModified, stop)) return;
      request();
    }
  }
  Copy(*response, 0);
}

// False, with the file untouched, unless the server sends just the rest of the same body.
bool FileDownload::Resume(std::int64_t from, const std::string& lastModified,
                          const std::stop_token& stop) {
  HttpStream rest(url, {.rangeStart = from, .stop = stop});
  try {
    rest.AwaitResponse();
  } catch (const Error&) {
    return false;
  }
  const std::int64_t whole = state_.contentLength;
  if (rest.Status() != kPartialContent ||
      rest.Header("Content-Range") != fmt::format("bytes {}-{}/{}", from, whole - 1, whole) ||
      rest.Header("Last-Modified").value_or(lastModified) != lastModified) {
    return false;
  }
  Copy(rest, from);
  return true;
}

void FileDownload::Copy(HttpStream& response, std::int64_t from) {
  std::filebuf file;
  file.pubsetbuf(nullptr, 0);  // so that the length reported is the length on disk
  if (!file.open(saveFile, std::ios::out | (from > 0 ? std::ios::app : std::ios::trunc))) {
    FailToWrite(saveFile);
  }

  std::int64_t length = from;
  std::array<std::uint8_t, kBlock> block{};
  while (const auto count = static_cast<std::streamsize>(response.Read(block))) {
    if (file.sputn(reinterpret_cast<const char*>(block.data()), count) != count) {
      FailToWrite(saveFile);
    }
    length += count;
    const std::lock_guard lock(mutex_);
    state_.currentLength = length;
    state_.update = true;
  }
  if (!file.close()) FailToWrite(saveFile);
  if (state_.contentLength >= 0 && length != state_.contentLength) {
    throw Error(ErrorKind::Network, "got {} bytes of {}", length, state_.contentLength);
  }
}

}  // namespace kv
