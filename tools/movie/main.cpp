// kvmovie: writes a small movie of generated pictures and sound, for tests and for the sample's
// intro. MPEG-4 pictures and AAC sound in an MP4 file whose index comes first, so that a file cut
// short still tells what it held.
//
//   kvmovie OUTPUT [--size 160x90] [--fps 30] [--seconds 1] [--tone 440] [--silent] [--intro]
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "movie/pictures.h"

namespace kv::movie {
namespace {

constexpr int kSoundRate = 48'000;
constexpr int kQuality = 3;  // the encoder's quantiser: small, so that the pictures stay clear

// The defaults apply to options not given. Width and height are filled from the text of --size,
// not by the option parser itself.
struct Options {
  std::string output;
  int width = 160;
  int height = 90;
  int fps = 30;
  double seconds = 1;
  double tone = 440;
  bool silent = false;
  bool intro = false;
};

// FFmpeg reports failure as a negative code, while zero and above mean success. The exception
// joins the step and FFmpeg's text, as in "opening the file: Permission denied".
void Check(int code, const char* doing) {
  if (code >= 0) return;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(code, text.data(), text.size());
  throw std::runtime_error(std::string(doing) + ": " + text.data());
}

// The counterpart of Check for calls that report failure by a null pointer; it passes the pointer
// on, so it can wrap the call.
template <class T>
T* Made(T* made, const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot make ") + what);
  return made;
}

// Owns the FFmpeg objects for one output file. The constructor opens the encoders and writes the
// header, Write makes the whole movie and is to be called once, and the destructor releases
// everything.
class Writer {
 public:
  explicit Writer(const Options& options) : options_(options) {
    Check(avformat_alloc_output_context2(&format_, nullptr, "mp4", options.output.c_str()),
          "choosing the container");
    // Both streams must exist before the header is written, as the header describes them. A silent
    // movie leaves audio_ null, which Write uses as the sign to skip sound.
    OpenPictures();
    if (!options.silent) OpenSound();
    Check(avio_open(&format_->pb, options.output.c_str(), AVIO_FLAG_WRITE), "opening the file");
    AVDictionary* muxing = nullptr;
    // Has the muxer move the index to the front once the file is complete.
    av_dict_set(&muxing, "movflags", "+faststart", 0);
    // The result is checked after the dictionary is freed, so that a failure does not leak it.
    const int written = avformat_write_header(format_, &muxing);
    av_dict_free(&muxing);
    Check(written, "writing the header");
  }

  ~Writer() {
    sws_freeContext(scaler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    // Freeing the format context does not close the file, so that comes first. The streams belong
    // to the context and go with it.
    if (format_ && format_->pb) avio_closep(&format_->pb);
    avformat_free_context(format_);
  }

  // Lengths are rounded to whole pictures and samples: 1 second at 30 pictures a second is 30
  // pictures and 48000 samples for each channel.
  void Write() {
    const int pictures = static_cast<int>(std::lround(options_.seconds * options_.fps));
    const auto soundFrames = static_cast<std::int64_t>(std::lround(options_.seconds * kSoundRate));
    std::int64_t soundDone = 0;
    for (int index = 0; index < pictures; ++index) {
      const double at = static_cast<double>(index) / options_.fps;
      WritePicture(index, at);
      // The sound up to the next picture, so that the two stay interleaved. Every stretch but the
      // last is as long as the encoder's frame, which pads a shorter one with silence.
      const auto until =
          static_cast<std::int64_t>(std::lround((index + 1.0) / options_.fps * kSoundRate));
      // At 30 pictures a second a picture lasts 1600 samples. With AAC frames of 1024, the first
      // picture is followed by two frames, up to 2048, and the second by two more, up to 4096,
      // past its limit of 3200.
      while (audio_ && soundDone < std::min(until, soundFrames))
        soundDone += WriteSound(soundDone, soundFrames - soundDone);
    }
    // Sound may outlast the pictures: 1.4 seconds at one picture a second round to one picture,
    // and the rest of the sound is written here.
    while (audio_ && soundDone < soundFrames)
      soundDone += WriteSound(soundDone, soundFrames - soundDone);
    // Encoders hold packets back, so both are emptied before the trailer completes the index.
    Drain(video_, videoStream_);
    if (audio_) Drain(audio_, audioStream_);
    Check(av_write_trailer(format_), "finishing the file");
  }

 private:
  void OpenPictures() {
    const AVCodec* codec = Made(avcodec_find_encoder(AV_CODEC_ID_MPEG4), "an MPEG-4 encoder");
    video_ = Made(avcodec_alloc_context3(codec), "the picture encoder");
    video_->width = options_.width;
    video_->height = options_.height;
    // One tick is one picture, so a picture's index serves as its timestamp.
    video_->time_base = {1, options_.fps};
    video_->framerate = {options_.fps, 1};
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    video_->gop_size = 12;
    video_->max_b_frames = 0;
    video_->thread_count = 1;
    // Asks for a fixed quantiser instead of a bit rate; the quality is given in FFmpeg's lambda
    // units, hence the factor.
    video_->flags |= AV_CODEC_FLAG_QSCALE;
    video_->global_quality = FF_QP2LAMBDA * kQuality;
    // MP4 keeps codec headers in its index rather than in the packets. The flag has to be set
    // before the encoder is opened.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(video_, codec, nullptr), "opening the picture encoder");
    videoStream_ = Made(avformat_new_stream(format_, nullptr), "the picture stream");
    videoStream_->time_base = video_->time_base;
    // Copied after opening, since the encoder makes its header data then.
    Check(avcodec_parameters_from_context(videoStream_->codecpar, video_),
          "describing the pictures");

    // The frame and the packet serve the sound as well, so this method must run even if pictures
    // and sound are ever split.
    frame_ = Made(av_frame_alloc(), "a frame");
    packet_ = Made(av_packet_alloc(), "a packet");
    scaler_ = Made(
        sws_getContext(options_.width, options_.height, AV_PIX_FMT_RGBA, options_.width,
                       options_.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr),
        "the colour converter");
  }

  void OpenSound() {
    const AVCodec* codec = Made(avcodec_find_encoder(AV_CODEC_ID_AAC), "an AAC encoder");
    audio_ = Made(avcodec_alloc_context3(codec), "the sound encoder");
    audio_->sample_rate = kSoundRate;
    // Planar floats: each channel has its own plane, which WriteSound fills separately.
    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio_->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    audio_->bit_rate = 128'000;
    audio_->time_base = {1, kSoundRate};
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(audio_, codec, nullptr), "opening the sound encoder");
    audioStream_ = Made(avformat_new_stream(format_, nullptr), "the sound stream");
    audioStream_->time_base = audio_->time_base;
    Check(avcodec_parameters_from_context(audioStream_->codecpar, audio_), "describing the sound");
  }

  void WritePicture(int index, double at) {
    Canvas canvas(options_.width, options_.height);
    if (options_.intro) {
      // The share of the movie gone by, from 0 to just under 1: the last of 30 pictures in one
      // second is at 29/30.
      DrawIntro(canvas, at / options_.seconds);
    } else {
      DrawNumbered(canvas, index);
    }
    // The encoder may still hold the previous buffer, so the frame lets go of it and gets a new
    // one. This also clears the fields that the sound has set; format and size must be set again
    // before the buffer is made.
    av_frame_unref(frame_);
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = options_.width;
    frame_->height = options_.height;
    Check(av_frame_get_buffer(frame_, 0), "making room for a picture");
    const std::uint8_t* rows[1] = {canvas.pixels.data()};
    const int strides[1] = {canvas.width * 4};
    sws_scale(scaler_, rows, strides, 0, canvas.height, frame_->data, frame_->linesize);
    frame_->pts = index;
    // With a fixed quantiser the encoder takes the quality from the frame, and the unref above has
    // reset it.
    frame_->quality = video_->global_quality;
    Send(video_, videoStream_, frame_);
  }

  // Encodes one frame of the encoder's size, or what is left; gives how many samples it took.
  std::int64_t WriteSound(std::int64_t from, std::int64_t left) {
    const int count = static_cast<int>(std::min<std::int64_t>(audio_->frame_size, left));
    std::vector<float> samples;
    MakeTone(samples, kSoundRate, static_cast<double>(from) / kSoundRate, count, options_.tone,
             options_.intro, options_.seconds);
    av_frame_unref(frame_);
    frame_->format = AV_SAMPLE_FMT_FLTP;
    frame_->sample_rate = kSoundRate;
    frame_->nb_samples = count;
    Check(av_channel_layout_copy(&frame_->ch_layout, &audio_->ch_layout), "naming the channels");
    Check(av_frame_get_buffer(frame_, 0), "making room for sound");
    for (int channel = 0; channel < 2; ++channel) {
      auto* plane = reinterpret_cast<float*>(frame_->data[channel]);
      // MakeTone interleaves left and right, and the encoder wants them apart: sample 3 of channel
      // 1 is at 3 * 2 + 1 = 7.
      for (int i = 0; i < count; ++i) plane[i] = samples[static_cast<std::size_t>(i) * 2 + channel];
    }
    frame_->pts = from;
    Send(audio_, audioStream_, frame_);
    return count;
  }

  // Gives a frame to the encoder and takes out whatever packets are ready, so that the encoder has
  // room for the next. A null frame tells it that no more will come.
  void Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "encoding");
    for (;;) {
      const int code = avcodec_receive_packet(codec, packet_);
      // EAGAIN means that it wants another frame first, EOF that it has been drained.
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
      Check(code, "encoding");
      // Without a duration the last picture would fall outside the length that the file states.
      if (packet_->duration == 0 && codec == video_) packet_->duration = 1;
      // The muxer may have chosen another time base when the header was written. With ticks of
      // 1/15360, picture 1 at 30 a second moves to 512.
      av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
      packet_->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, ready for the next
      // round.
      Check(av_interleaved_write_frame(format_, packet_), "writing");
    }
  }

  void Drain(AVCodecContext* codec, AVStream* stream) { Send(codec, stream, nullptr); }

  // A reference, so the options must outlive the writer.
  const Options& options_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* video_ = nullptr;
  AVCodecContext* audio_ = nullptr;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
};

}  // namespace
}  // namespace kv::movie

int main(int argc, char** argv) {
  kv::movie::Options options;
  CLI::App app("Writes a small movie of generated pictures and sound.", "kvmovie");
  app.add_option("output", options.output, "the MP4 file to write")->required();
  std::string size = "160x90";
  app.add_option("--size", size, "pictures of WIDTHxHEIGHT pixels, each side even");
  app.add_option("--fps", options.fps, "pictures a second")->check(CLI::Range(1, 120));
  app.add_option("--seconds", options.seconds, "how long it lasts")->check(CLI::Range(0.05, 60.0));
  app.add_option("--tone", options.tone, "the sound's frequency in Hz")
      ->check(CLI::Range(20.0, 20'000.0));
  app.add_flag("--silent", options.silent, "no sound");
  app.add_flag("--intro", options.intro, "the sample's intro rather than numbered pictures");
  CLI11_PARSE(app, argc, argv);
  // Sides must be even because 4:2:0 colour planes have half the width and half the height.
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
      options.width < 16 || options.height < 16 || options.width % 2 || options.height % 2) {
    std::fprintf(stderr, "kvmovie: --size %s: give WIDTHxHEIGHT, even and at least 16\n",
                 size.c_str());
    return 2;
  }
  av_log_set_level(AV_LOG_ERROR);
  try {
    // Made absolute first, since a bare name such as a.mp4 has an empty parent path, and there
    // would be no folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(options.output).parent_path());
    kv::movie::Writer(options).Write();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kvmovie: %s: %s\n", options.output.c_str(), error.what());
    return 1;
  }
  return 0;
}
