// The pieces of one movie, decoded ahead of the player by workers, one job at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/video/movie_decoder.h"

namespace kv {

class MovieFeed {
 public:
  // What one job decoded.
  struct Delivery {
    std::optional<MovieFormat> format;  // with the first delivery
    std::vector<MoviePiece> pieces;     // an end before each start over
    std::string problem;                // a cause to tell, once for the movie
    bool failed = false;                // the file cannot be read at all; the problem tells why
    bool atEnd = false;                 // and not looping: nothing more will come
  };
  using Receiver = std::function<void(Delivery)>;

  explicit MovieFeed(std::string path);
  MovieFeed(const MovieFeed&) = delete;
  MovieFeed& operator=(const MovieFeed&) = delete;

  // Decodes on until `pictures` more pictures are ready or the end is reached, where a looping
  // movie starts over. The receiver runs on the main thread in a later frame, unless the feed
  // has been let go of by then.
  void Request(int pictures, bool loops, Receiver receiver);
  bool IsBusy() const { return busy_; }
  bool IsAtEnd() const { return atEnd_; }

  // Only the job that runs touches it.
  struct Decoding;

 private:
  std::shared_ptr<Decoding> decoding_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool busy_ = false;
  bool atEnd_ = false;
};

}  // namespace kv
