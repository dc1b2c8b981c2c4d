/*
 * Moves a movie through the states Stopped, Preparing, Prepared, Playing and Paused. A MovieFeed
 * delivers decoded pieces to Receive, which sorts them into a picture queue and a sound queue;
 * OnFrame advances the clock, takes out what is due, asks for more and draws. Prepare, Stop and a
 * played-out end raise round_, and the delivery callback and the steps that follow a handler
 * compare it to learn whether the movie has been replaced meanwhile.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets/texture.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

constexpr int kPicturesAhead = 8;
constexpr int kFewestPicturesAhead = 2;
constexpr std::size_t kMostBytesAhead = 32 << 20;
// A picture is due when the clock has come this near to it, which absorbs the rounding of frames.
constexpr double kDueTolerance = 1e-4;
constexpr std::string_view kFileScheme = "file://";

// Fills the byte budget within the two limits. A 1920x1080 picture takes 8,294,400 bytes, so 4
// fit; 1280x720 would allow 9 and is held to 8; 3840x2160 would allow 1 and is raised to 2. The
// max with 1 keeps an empty format from dividing by zero.
int PicturesFor(const MovieFormat& format) {
  const auto bytes = static_cast<std::size_t>(std::max(format.width * format.height * 4, 1));
  return std::clamp(static_cast<int>(kMostBytesAhead / bytes), kFewestPicturesAhead,
                    kPicturesAhead);
}

}  // namespace

// The url is bound to the member and not to SetUrl, so loading one does not set autoPlayDue_;
// OnStart sees to that.
const Type VideoPlayer::kType = Describe<VideoPlayer>("Engine.VideoPlayer")
                                    .Field<&VideoPlayer::url_>("url")
                                    .Field<&VideoPlayer::playOnAwake>("playOnAwake")
                                    .Field<&VideoPlayer::isLooping>("isLooping")
                                    .Field<&VideoPlayer::renderMode>("renderMode")
                                    .Field<&VideoPlayer::targetTexture>("targetTexture")
                                    .Field<&VideoPlayer::targetCameraAlpha>("targetCameraAlpha")
                                    .Field<&VideoPlayer::aspectRatio>("aspectRatio")
                                    .Field<&VideoPlayer::audioOutputMode>("audioOutputMode");

void VideoPlayer::SetUrl(std::string url) {
  if (url != url_) Stop();
  url_ = std::move(url);
  autoPlayDue_ = true;
}

void VideoPlayer::SetControlledAudioTrackCount(int count) {
  if (count < 0 || count > kMostAudioTracks) {
    throw Error(ErrorKind::NotSupported, "a video player carries from 0 to {} audio tracks, not {}",
                kMostAudioTracks, count);
  }
  audioTrackCount_ = count;
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
  if (track >= 0 && track < kMostAudioTracks)
    tracks_[static_cast<std::size_t>(track)].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
  return track >= 0 && track < kMostAudioTracks && tracks_[static_cast<std::size_t>(track)].enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
  if (track >= 0 && track < kMostAudioTracks)
    tracks_[static_cast<std::size_t>(track)].source = source;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
  if (track < 0 || track >= kMostAudioTracks) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].source.Get();
}

Texture* VideoPlayer::GetTexture() const { return pictureDrawn_ ? picture_.Get() : nullptr; }

std::string VideoPlayer::Path() const {
  if (url_.starts_with(kFileScheme)) return url_.substr(kFileScheme.size());
  return url_.find("://") == std::string::npos ? url_ : std::string();
}

void VideoPlayer::Prepare() {
  asked_ = true;
  if (state_ != State::Stopped) return;
  const std::string path = Path();
  if (url_.empty()) return Fail("it has no url to play");
  if (path.empty()) return Fail("only local files can be played");
  ++round_;
  state_ = State::Preparing;
  clock_ = 0;
  lastPictureTime_ = -1;
  feed_ = std::make_unique<MovieFeed>(path);
  RequestPieces();
}

void VideoPlayer::Play() {
  autoPlayDue_ = false;
  asked_ = true;
  switch (state_) {
    case State::Stopped:
      playWhenPrepared_ = true;
      Prepare();
      return;
    case State::Preparing: playWhenPrepared_ = true; return;
    case State::Prepared:
      state_ = State::Playing;
      // Keeps the clock at 0 through the next OnFrame, so that time from before playing began is
      // not counted.
      startedThisFrame_ = true;
      return;
    case State::Paused:
      state_ = State::Playing;
      if (AudioSource* source = SoundTarget()) source->UnPause();
      return;
    case State::Playing: return;
  }
}

void VideoPlayer::Pause() {
  // Before playing has begun, a pause just calls off the pending start; preparing goes on.
  if (state_ == State::Preparing || state_ == State::Prepared) playWhenPrepared_ = false;
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (AudioSource* source = SoundTarget()) source->Pause();
}

void VideoPlayer::Stop() {
  // Read before the state is reset, so that a player that has not begun to play leaves its source
  // alone.
  const bool hadSound = state_ == State::Playing || state_ == State::Paused;
  ++round_;
  state_ = State::Stopped;
  prepared_ = playWhenPrepared_ = startedThisFrame_ = false;
  feed_.reset();
  pictures_.clear();
  sounds_.clear();
  clock_ = 0;
  lastPictureTime_ = -1;
  frame_ = -1;
  if (AudioSource* source = SoundTarget(); source && hadSound) source->Stop();
}

// A url from a scene file plays on awake; one set since is armed by its setter.
void VideoPlayer::OnStart() {
  if (!asked_) autoPlayDue_ = true;
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() { Stop(); }

void VideoPlayer::Fail(const std::string& cause) {
  Log::Error("video: {}: {}", url_.empty() ? std::string("a player") : url_, cause);
  // Stopping comes before the handler, which may thus set another url or play again without being
  // undone.
  Stop();
  errorReceived.Notify(*this, cause);
}

void VideoPlayer::RequestPieces() {
  if (!feed_ || feed_->IsBusy() || feed_->IsAtEnd()) return;
  int queued = 0;
  for (const MoviePiece& piece : pictures_) queued += piece.kind == MoviePiece::Kind::Picture;
  const int wanted = prepared_ ? PicturesFor(format_) : 1;
  // Refills once half of the queue is used: with 4 wanted, 3 queued are enough, and 2 queued ask
  // for 2 more.
  if (prepared_ && queued > wanted / 2) return;
  feed_->Request(std::max(wanted - queued, 1), isLooping,
                 [this, round = round_](MovieFeed::Delivery delivery) {
                   if (round == round_) Receive(std::move(delivery));
                 });
}

void VideoPlayer::Receive(MovieFeed::Delivery delivery) {
  if (delivery.failed) return Fail(delivery.problem);
  if (!delivery.problem.empty() && !std::exchange(warned_, true))
    Log::Warning("video: {}: {}; what can be read plays", url_, delivery.problem);
  if (delivery.format) format_ = *delivery.format;
  for (MoviePiece& piece : delivery.pieces) {
    (piece.kind == MoviePiece::Kind::Sound ? sounds_ : pictures_).push_back(std::move(piece));
  }
  if (state_ != State::Preparing) return RequestPieces();

  const bool hasPicture = std::ranges::any_of(
      pictures_, [](const MoviePiece& piece) { return piece.kind == MoviePiece::Kind::Picture; });
  if (!hasPicture) {
    // With no picture in the queue, whatever it holds is an end marker: the movie has run through
    // without one, even if a looping feed is not at its end.
    if (feed_->IsAtEnd() || !pictures_.empty())
      return Fail("not one of its pictures can be decoded");
    return RequestPieces();
  }
  state_ = State::Prepared;
  prepared_ = true;
  const std::uint64_t round = round_;
  prepareCompleted.Notify(*this);
  // The handler may have stopped the player or changed the url. If it called Play itself, the
  // state is no longer Prepared, and the next line merely clears the pending start.
  if (round != round_) return;
  if (std::exchange(playWhenPrepared_, false) && state_ == State::Prepared) Play();
  RequestPieces();
}

void VideoPlayer::OnFrame() {
  if (autoPlayDue_ && playOnAwake && !url_.empty() && state_ == State::Stopped) Play();
  autoPlayDue_ = false;
  if (state_ == State::Playing) {
    if (!std::exchange(startedThisFrame_, false)) clock_ += kv::Time::RealDeltaTime();
    SendSound();
    ShowDuePictures();
  }
  RequestPieces();
  // Runs in every state, so a target set while paused or stopped still gets the last picture.
  DrawIntoTarget();
}

AudioSource* VideoPlayer::SoundTarget() const {
  if (audioOutputMode != VideoAudioOutputMode::AudioSource || audioTrackCount_ < 1 ||
      !tracks_[0].enabled)
    return nullptr;
  return tracks_[0].source.Get();
}

// Hands sound over as soon as it is decoded, without waiting for the clock. With no source it is
// dropped, so one attached later does not begin with old sound.
void VideoPlayer::SendSound() {
  AudioSource* source = SoundTarget();
  for (const MoviePiece& piece : sounds_) {
    if (source) source->Enqueue(piece.samples, MoviePiece::kSoundChannels, MoviePiece::kSoundRate);
  }
  sounds_.clear();
}

// At 25 pictures a second and a clock of 0.1, the pictures at 0, 0.04 and 0.08 are taken out and
// the last is shown; an end marker behind it falls due at 0.12. After a looping end the search
// runs again, as pictures of the next round may be due already.
void VideoPlayer::ShowDuePictures() {
  const std::uint64_t round = round_;
  while (round == round_) {
    // When frames run slower than the movie, the pictures in between are passed over.
    std::optional<MoviePiece> due;
    while (!pictures_.empty() && pictures_.front().kind == MoviePiece::Kind::Picture &&
           pictures_.front().time <= clock_ + kDueTolerance) {
      due = std::move(pictures_.front());
      pictures_.pop_front();
    }
    if (due) Show(*due);
    if (pictures_.empty() || pictures_.front().kind != MoviePiece::Kind::End) return;
    // The last picture is shown for as long as any other.
    const double end = lastPictureTime_ < 0 ? 0 : lastPictureTime_ + 1 / format_.frameRate;
    if (clock_ + kDueTolerance < end) return;
    pictures_.pop_front();
    if (!ReachEnd(end)) return;
  }
}

bool VideoPlayer::ReachEnd(double end) {
  const std::uint64_t round = round_;
  loopPointReached.Notify(*this);
  if (round != round_ || state_ != State::Playing) return false;
  // Unlike Stop, this does not stop the audio source, and it keeps clock_ and frame_.
  if (!isLooping) {
    // Played out: the last picture stays, and the next play starts afresh.
    feed_.reset();
    pictures_.clear();
    sounds_.clear();
    state_ = State::Stopped;
    prepared_ = false;
    ++round_;
    return false;
  }
  // Carries the overshoot into the next round, so that loops do not drift: a clock of 10.03 at an
  // end of 10 goes on from 0.03. The tolerance lets the clock be just short of the end, hence the
  // floor of 0.
  clock_ = std::max(clock_ - end, 0.0);
  lastPictureTime_ = -1;
  // It was decoded to its end before it was asked to loop.
  if (feed_->IsAtEnd() && pictures_.empty()) feed_ = std::make_unique<MovieFeed>(Path());
  return true;
}

void VideoPlayer::Show(MoviePiece& picture) {
  Image image;
  image.width = picture.width;
  image.height = picture.height;
  image.pixels = std::move(picture.rgba);
  // The texture is made once and then refilled, so a pointer from GetTexture holds from picture to
  // picture.
  if (!picture_) {
    picture_ = MakeCounted<Texture2D>(std::move(image));
    picture_->wrapMode = WrapMode::Clamp;
  } else {
    picture_->SetImage(std::move(image));
  }
  pictureDrawn_ = true;
  drawnInto_ = nullptr;
  frame_ = picture.index;
  lastPictureTime_ = picture.time;
}

// Draws once for a picture and target. A changed aspectRatio or targetCameraAlpha therefore shows
// with the next picture or target.
void VideoPlayer::DrawIntoTarget() {
  if (!pictureDrawn_ || renderMode != VideoRenderMode::RenderTexture || !targetTexture ||
      drawnInto_ == targetTexture)
    return;
  drawing_.Draw(*picture_, *targetTexture, aspectRatio, targetCameraAlpha);
  drawnInto_ = targetTexture;
}

}  // namespace kv
