// The movie module: decoding on libavformat and libavcodec, pictures converted by libswscale and
// sound by libswresample. It is built as a shared library of its own and loaded at the first movie.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/video/movie_decoder.h"

namespace kv {
namespace {

constexpr int kMostSide = 8192;  // as for every texture

std::string Describe(int code) {
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(code, text.data(), text.size());
  return text.data();
}

// The libav functions that take a pointer's address set it to null. In these deleters that is only
// the parameter, as unique_ptr looks after its own copy.
struct FormatCloser {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

// One decoder of a stream, with its end in view.
struct Track {
  // Negative while the track is not in use; the test for a track rests on this alone.
  int stream = -1;
  CodecPtr codec;
  bool flushed = false;  // the decoder has been told that no more packets come
  bool drained = false;  // and has given all that it held

  explicit operator bool() const { return stream >= 0; }
};

// Gives an opened decoder, or null with the cause in problem.
CodecPtr OpenCodec(const AVStream& stream, std::string& problem) {
  const AVCodec* kind = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!kind) {
    problem = std::string("there is no decoder for ") + avcodec_get_name(stream.codecpar->codec_id);
    return nullptr;
  }
  CodecPtr codec(avcodec_alloc_context3(kind));
  // Each later step runs only while code is not negative, so that every failure from here on
  // leaves by the one report below.
  int code = codec ? avcodec_parameters_to_context(codec.get(), stream.codecpar) : AVERROR(ENOMEM);
  // One thread: the player already decodes off the main thread, and so every run is the same.
  if (code >= 0) codec->thread_count = 1;
  if (code >= 0) code = avcodec_open2(codec.get(), kind, nullptr);
  if (code < 0) {
    problem = "its " + std::string(kind->name) + " stream cannot be decoded: " + Describe(code);
    return nullptr;
  }
  return codec;
}

// Pulls a file through its decoders, one piece for each call of Next. Feed moves packets from the
// file into the two tracks, and Receive takes decoded frames out of them: pictures go through the
// scaler, sound through the resampler. The one frame and the one packet are reused throughout, so
// each is unreferenced once it has been used. Open must have succeeded before anything else is
// called.
class LibavDecoder final : public MovieDecoder {
 public:
  // The order matters: sound is set up before DescribeFormat, which reads audio_ to tell whether
  // there is any.
  bool Open(const std::string& path, std::string& problem) {
    AVDictionary* options = nullptr;
    // Local files only, also for whatever the file itself names.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    // With the prefix, a path that has a colon in it, such as "a:b.mp4", is not taken for the name
    // of a protocol.
    const std::string address = "file:" + path;
    int code = avformat_open_input(&opened, address.c_str(), nullptr, &options);
    // Opening leaves the options that it did not use in the dictionary, which is therefore freed
    // on success and failure alike.
    av_dict_free(&options);
    if (code < 0) return Fail(problem, Describe(code));
    // Taken over only now, as a failed opening has already freed the context.
    format_.reset(opened);
    code = avformat_find_stream_info(format_.get(), nullptr);
    if (code < 0) return Fail(problem, Describe(code));

    video_.stream = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video_.stream < 0) return Fail(problem, "it holds no pictures");
    const AVStream& pictures = *format_->streams[video_.stream];
    video_.codec = OpenCodec(pictures, problem);
    if (!video_.codec) return false;
    // This covers the size that the stream declares; MakePicture checks every frame again, as the
    // size may change on the way.
    if (!IsUsableSize(video_.codec->width, video_.codec->height))
      return Fail(problem, SizeProblem(video_.codec->width, video_.codec->height));

    // Naming the picture stream makes libavformat prefer sound that belongs to the same programme.
    const int sound =
        av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, video_.stream, nullptr, 0);
    // A failure here is no failure of Open: the movie then plays without sound, and TakeProblem
    // tells why.
    if (sound >= 0) OpenSound(sound);

    DescribeFormat(pictures);
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!frame_ || !packet_) return Fail(problem, "out of memory");
    return true;
  }

  const MovieFormat& Format() const override { return movieFormat_; }

  // Both decoders are asked before more is read, since one packet may give several frames or none.
  // The loop ends with a piece, or once each track in use is drained. From then on every call
  // gives End, until Rewind.
  MoviePiece Next() override {
    for (;;) {
      if (MoviePiece piece; Receive(video_, piece) || Receive(audio_, piece)) return piece;
      if (IsOver()) {
        NoteMissingPictures();
        return {};
      }
      Feed();
    }
  }

  std::string TakeProblem() override { return std::exchange(problem_, {}); }

  bool Rewind(std::string& problem) override {
    // Stream -1 means that the times are in AV_TIME_BASE units, as start_time is. With the start
    // as both target and upper limit, the seek may land before it but not after.
    const int code = avformat_seek_file(format_.get(), -1, INT64_MIN, StartTime(), StartTime(), 0);
    if (code < 0) return Fail(problem, "it cannot go back to its start: " + Describe(code));
    for (Track* track : {&video_, &audio_}) {
      if (!*track) continue;
      // A decoder that was told of the end takes no more packets until its buffers are flushed.
      avcodec_flush_buffers(track->codec.get());
      track->flushed = track->drained = false;
    }
    if (resampler_) swr_init(resampler_.get());  // drops the samples that it held back
    atEnd_ = false;
    toldMissing_ = false;
    nextIndex_ = 0;
    // Left at the old value, it would hold every picture of the next run at the time of the last
    // one, as MakePicture lets no time go back.
    lastPictureTime_ = -1;
    soundTime_.reset();
    return true;
  }

 private:
  static bool IsUsableSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMostSide && height <= kMostSide;
  }
  static std::string SizeProblem(int width, int height) {
    return "its pictures are " + std::to_string(width) + " x " + std::to_string(height) +
           ", and a side may only be from 1 to " + std::to_string(kMostSide);
  }

  static bool Fail(std::string& problem, std::string cause) {
    problem = std::move(cause);
    return false;
  }

  // The track is filled in last, once decoder and resampler both work. So wherever audio_ is in
  // use, resampler_ is there too.
  void OpenSound(int stream) {
    std::string ignored;
    CodecPtr codec = OpenCodec(*format_->streams[stream], ignored);
    if (!codec) {
      problem_ = "its sound is left out, as " + ignored;
      return;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* resampler = nullptr;
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, MoviePiece::kSoundRate,
                            &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(resampler) < 0) {
      swr_free(&resampler);
      problem_ = "its sound is left out, as it cannot be converted";
      return;
    }
    resampler_.reset(resampler);
    audio_.stream = stream;
    audio_.codec = std::move(codec);
  }

  // A length of 10 seconds at 30000/1001 pictures a second gives 299.7, and so a frameCount of
  // 300. Without a length, the stream's own count is used, which is 0 when unknown.
  void DescribeFormat(const AVStream& pictures) {
    AVRational rate = av_guess_frame_rate(format_.get(), const_cast<AVStream*>(&pictures), nullptr);
    // Some files give no usable rate. MakePicture divides by it, so it must be above zero.
    if (rate.num <= 0 || rate.den <= 0) rate = {25, 1};
    movieFormat_.width = video_.codec->width;
    movieFormat_.height = video_.codec->height;
    movieFormat_.frameRate = av_q2d(rate);
    // The stream's duration counts in its own time base, the container's in AV_TIME_BASE units.
    if (pictures.duration > 0 && pictures.duration != AV_NOPTS_VALUE) {
      movieFormat_.length = static_cast<double>(pictures.duration) * av_q2d(pictures.time_base);
    } else if (format_->duration > 0) {
      movieFormat_.length = static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    // The length counts, rather than the pictures stored: a file may store some that it skips.
    movieFormat_.frameCount =
        movieFormat_.length > 0
            ? static_cast<std::int64_t>(std::llround(movieFormat_.length * movieFormat_.frameRate))
            : std::max<std::int64_t>(pictures.nb_frames, 0);
    movieFormat_.hasSound = static_cast<bool>(audio_);
  }

  std::int64_t StartTime() const {
    return format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
  }

  // Moves a stream's timestamp onto a clock that starts at 0 with the file. With a start_time of
  // 1400000, which is 1.4 seconds, stamp 216000 in a time base of 1/90000 is 2.4 - 1.4 = 1 second.
  double SecondsOf(std::int64_t timestamp, int stream) const {
    const double start = static_cast<double>(StartTime()) / AV_TIME_BASE;
    return static_cast<double>(timestamp) * av_q2d(format_->streams[stream]->time_base) - start;
  }

  bool IsOver() const { return video_.drained && (!audio_ || audio_.drained); }

  // Reads one packet into its decoder; at the end of the file, tells the decoders so.
  void Feed() {
    if (atEnd_) {
      for (Track* track : {&video_, &audio_}) {
        if (*track && !track->flushed) {
          // A null packet starts the draining: the decoder then hands out the frames that it still
          // holds, through Receive. The flag sees to it that this is sent once in a run.
          avcodec_send_packet(track->codec.get(), nullptr);
          track->flushed = true;
        }
      }
      return;
    }
    const int code = av_read_frame(format_.get(), packet_.get());
    if (code < 0) {
      if (code != AVERROR_EOF) Note("it is cut short: " + Describe(code));
      // A read error ends the file just as its real end does, so what was read before it still
      // comes out.
      atEnd_ = true;
      return;
    }
    // Packets of other streams, such as subtitles, are dropped. An unused audio_ has stream -1,
    // which matches no packet.
    Track* track = packet_->stream_index == video_.stream   ? &video_
                   : packet_->stream_index == audio_.stream ? &audio_
                                                            : nullptr;
    if (track) {
      const int sent = avcodec_send_packet(track->codec.get(), packet_.get());
      if (sent < 0 && sent != AVERROR(EAGAIN))
        Note("a damaged stretch was skipped: " + Describe(sent));
    }
    av_packet_unref(packet_.get());
  }

  // False means that there is no piece at this moment, not that the track is over; that is told by
  // drained.
  bool Receive(Track& track, MoviePiece& piece) {
    if (!track || track.drained) return false;
    const int code = avcodec_receive_frame(track.codec.get(), frame_.get());
    if (code == AVERROR(EAGAIN)) return false;
    if (code < 0) {
      if (code != AVERROR_EOF) Note("a damaged stretch was skipped: " + Describe(code));
      // A decoder that failed is flushed again, and then has nothing more.
      track.drained = code == AVERROR_EOF || track.flushed;
      // A drained track returns at the top from now on, so the resampler's rest is asked for just
      // once in a run.
      return track.drained && &track == &audio_ && Flush(piece);
    }
    const bool made = &track == &video_ ? MakePicture(piece) : MakeSound(piece);
    av_frame_unref(frame_.get());
    return made;
  }

  // Frames stamped before the start are put at 0, and those without a stamp at the fallback.
  double TimeOf(const AVFrame& frame, int stream, double fallback) const {
    const std::int64_t stamp = frame.best_effort_timestamp;
    return stamp == AV_NOPTS_VALUE ? fallback : std::max(SecondsOf(stamp, stream), 0.0);
  }

  bool MakePicture(MoviePiece& piece) {
    const AVFrame& frame = *frame_;
    if (!IsUsableSize(frame.width, frame.height)) {
      Note("a picture was left out, as " + SizeProblem(frame.width, frame.height));
      return false;
    }
    // sws_getCachedContext gives back the old context when nothing has changed, and otherwise
    // frees it and makes another. The pointer must be released first, or reset would free it a
    // second time.
    scaler_.reset(sws_getCachedContext(
        scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) {
      Note("a picture was left out, as its pixel format cannot be converted");
      return false;
    }
    // A picture without a stamp comes one picture's length after the last: at 25 a second, 2.00 is
    // followed by 2.04.
    const double fallback =
        lastPictureTime_ < 0 ? 0 : lastPictureTime_ + 1 / movieFormat_.frameRate;
    piece.kind = MoviePiece::Kind::Picture;
    // Times never go back within a run, even when the stamps do.
    piece.time = std::max(TimeOf(frame, video_.stream, fallback), lastPictureTime_);
    piece.index = nextIndex_++;
    piece.width = frame.width;
    piece.height = frame.height;
    if (!ConvertPicture(frame)) {
      Note("a picture was left out, as there is no memory for it");
      return false;
    }
    // Copied from the last row up, as textures count their rows.
    const auto rowBytes = static_cast<std::size_t>(frame.width) * 4;
    piece.rgba.resize(rowBytes * frame.height);
    for (int row = 0; row < frame.height; ++row) {
      // The source steps by linesize, which may be more than rowBytes because of padding, while
      // the copy is packed. Of three rows, row 0 goes to place 2 and row 2 to place 0.
      std::copy_n(rgba_->data[0] + static_cast<std::ptrdiff_t>(row) * rgba_->linesize[0], rowBytes,
                  piece.rgba.data() + rowBytes * (frame.height - 1 - row));
    }
    lastPictureTime_ = piece.time;
    return true;
  }

  // The scaler's vector code stores whole aligned blocks, on ARM with a fault where a row is
  // not aligned. So it writes into a frame of libav's own, whose rows are.
  bool ConvertPicture(const AVFrame& frame) {
    // The buffer is kept from picture to picture and made anew only when the size changes.
    if (!rgba_ || rgba_->width != frame.width || rgba_->height != frame.height) {
      rgba_.reset(av_frame_alloc());
      if (!rgba_) return false;
      rgba_->format = AV_PIX_FMT_RGBA;
      rgba_->width = frame.width;
      rgba_->height = frame.height;
      if (av_frame_get_buffer(rgba_.get(), 0) < 0) {
        // A frame with its size set but no buffer would pass the test above at the next picture,
        // and the scaler would write to nowhere.
        rgba_.reset();
        return false;
      }
    }
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, rgba_->data,
              rgba_->linesize);
    return true;
  }

  bool MakeSound(MoviePiece& piece) {
    const AVFrame& frame = *frame_;
    const double time = TimeOf(frame, audio_.stream, soundTime_.value_or(0));
    // Only the first stamp of a run counts. After that Convert moves the time on by the samples
    // made, so the stretches join without gaps or overlaps.
    if (!soundTime_) soundTime_ = time;
    return Convert(frame.extended_data, frame.nb_samples, piece);
  }

  // The samples that the converter still holds, at the end of the sound.
  bool Flush(MoviePiece& piece) { return Convert(nullptr, 0, piece); }

  // Resamples count input samples into the piece; null and 0 fetch what the resampler held back.
  // False when nothing comes out, which may also happen with input, as the resampler can keep it
  // for the next call.
  bool Convert(uint8_t** input, int count, MoviePiece& piece) {
    // This is an upper bound, so the vector is cut to the real number after the conversion.
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room <= 0) return false;
    piece.samples.resize(static_cast<std::size_t>(room) * MoviePiece::kSoundChannels);
    auto* output = reinterpret_cast<uint8_t*>(piece.samples.data());
    const int made =
        swr_convert(resampler_.get(), &output, room, const_cast<const uint8_t**>(input), count);
    if (made <= 0) return false;
    piece.samples.resize(static_cast<std::size_t>(made) * MoviePiece::kSoundChannels);
    piece.kind = MoviePiece::Kind::Sound;
    piece.time = soundTime_.value_or(0);
    // 960 samples a channel at 48000 a second move the time on by 0.02 seconds.
    soundTime_ = piece.time + static_cast<double>(made) / MoviePiece::kSoundRate;
    return true;
  }

  // What the file's index promised and the file did not hold: it was cut short, or damaged.
  void NoteMissingPictures() {
    // Told once in a run, though Next may come here repeatedly. An unknown count is 0, and then
    // nothing is missing.
    if (std::exchange(toldMissing_, true) || nextIndex_ >= movieFormat_.frameCount) return;
    Note("only " + std::to_string(nextIndex_) + " of its " +
         std::to_string(movieFormat_.frameCount) + " pictures could be read");
  }

  // The first problem counts; the ones after it mostly follow from it.
  void Note(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }

  FormatPtr format_;
  Track video_;
  Track audio_;
  ScalerPtr scaler_;
  ResamplerPtr resampler_;
  // Shared by both tracks, and filled only between receiving a frame and the unref in Receive.
  FramePtr frame_;
  FramePtr rgba_;  // the last picture, converted
  PacketPtr packet_;
  MovieFormat movieFormat_;
  bool atEnd_ = false;
  bool toldMissing_ = false;
  std::int64_t nextIndex_ = 0;
  // Negative until the run has its first picture.
  double lastPictureTime_ = -1;
  std::optional<double> soundTime_;  // where the next stretch of sound begins
  std::string problem_;
};

std::unique_ptr<MovieDecoder> OpenMovie(const std::string& path, std::string& problem) {
  auto decoder = std::make_unique<LibavDecoder>();
  if (!decoder->Open(path, problem)) return nullptr;
  return decoder;
}

}  // namespace
}  // namespace kv

// C linkage keeps the name as it is written, so that dlsym finds it under kMovieModuleEntry; the
// attribute exports it even where symbols are hidden by default.
extern "C" __attribute__((visibility("default"))) const kv::MovieModule* kvMovieModule() {
  // The player reports what goes wrong, with the file's path; the libraries would only repeat it.
  av_log_set_level(AV_LOG_QUIET);
  // Static, since the caller keeps the pointer after the return.
  static const kv::MovieModule module{.open = kv::OpenMovie};
  return &module;
}
