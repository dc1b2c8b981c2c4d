/*
 * Decodes a movie in jobs on a worker and hands each job's pieces to a receiver. Request starts a
 * job, Decode fills its Delivery, and the completion updates the flags before it calls the
 * receiver. The decoder lives on in Decoding from job to job, so each job carries on where the
 * last one stopped.
 */
#include "engine/video/movie_feed.h"

#include <utility>

#include "engine/base/workers.h"
#include "engine/video/movie_library.h"

namespace kv {

struct MovieFeed::Decoding {
  std::string path;
  std::unique_ptr<MovieDecoder> decoder;
  bool atEnd = false;
};

namespace {

// Decodes into the delivery, on a worker.
void Decode(MovieFeed::Decoding& decoding, int pictures, bool loops, MovieFeed::Delivery& out);

}  // namespace

MovieFeed::MovieFeed(std::string path) : decoding_(std::make_shared<Decoding>()) {
  decoding_->path = std::move(path);
}

// Needs IsBusy to be false: Decoding has no lock, and the jobs share it.
void MovieFeed::Request(int pictures, bool loops, Receiver receiver) {
  busy_ = true;
  auto delivery = std::make_shared<Delivery>();
  // The job holds Decoding itself, so it can finish after the feed is gone. The completion uses
  // this, and therefore tests alive first.
  std::weak_ptr<bool> alive = alive_;
  Workers::Run([decoding = decoding_, delivery, pictures,
                loops] { Decode(*decoding, pictures, loops, *delivery); },
               [this, alive, delivery, receiver = std::move(receiver)] {
                 if (alive.expired()) return;
                 busy_ = false;
                 atEnd_ = delivery->atEnd;
                 receiver(std::move(*delivery));
               });
}

namespace {

constexpr int kMostEmptyLoops = 1;  // a looping movie without a picture ends all the same

void Decode(MovieFeed::Decoding& decoding, int pictures, bool loops, MovieFeed::Delivery& out) {
  if (!decoding.decoder) {
    decoding.decoder = MovieLibrary::Open(decoding.path, out.problem);
    if (!decoding.decoder) {
      out.failed = true;
      return;
    }
    out.format = decoding.decoder->Format();
  }
  MovieDecoder& decoder = *decoding.decoder;
  int made = 0;
  int emptyLoops = 0;
  // True at first, as an earlier job may have had the pictures of this run.
  bool pictureInLoop = true;
  while (made < pictures) {
    if (decoding.atEnd) {
      std::string problem;
      // Two whole runs without a picture bring emptyLoops to 2, which is above the limit and ends
      // the loop.
      if (!loops || emptyLoops > kMostEmptyLoops || !decoder.Rewind(problem)) {
        if (out.problem.empty()) out.problem = std::move(problem);
        break;
      }
      decoding.atEnd = false;
      pictureInLoop = false;
    }
    MoviePiece piece = decoder.Next();
    if (piece.kind == MoviePiece::Kind::End) {
      decoding.atEnd = true;
      emptyLoops += pictureInLoop ? 0 : 1;
    } else if (piece.kind == MoviePiece::Kind::Picture) {
      ++made;
      pictureInLoop = true;
    }
    out.pieces.push_back(std::move(piece));
  }
  if (std::string problem = decoder.TakeProblem(); out.problem.empty()) out.problem = problem;
  out.atEnd = decoding.atEnd && !loops;
}

}  // namespace
}  // namespace kv
