#include "speech_pacer.h"

#include <algorithm>

#include "screen_reader_words.h"

namespace tavrilo {

namespace {

// Fitted to espeak-ng at 170 words a minute, speech-dispatcher's usual
// voice, where each digit is a word or more: "T" takes 0.6 s, "-1" 1.0 s,
// "+25" 1.4 s, "P, score 1100" 2.4 s, "-10, score 2490" 3.2 s, "+25, score
// 10250" 3.7 s; the fit is within 0.3 s of each.
constexpr SpeechPacer::Time kLineStart{600};
constexpr SpeechPacer::Time kPerDigit{300};
constexpr SpeechPacer::Time kPerOtherCharacter{100};

}  // namespace

SpeechPacer::Time SpeechPacer::SpeakingTime(const QString& line) {
  const auto digits = std::count_if(line.begin(), line.end(), [](QChar c) { return c.isDigit(); });
  return kLineStart + kPerDigit * digits + kPerOtherCharacter * (line.size() - digits);
}

std::optional<QString> SpeechPacer::Arrive(const Outcome& outcome, Time now) {
  const std::optional<Time> previous = lastArrival_;
  lastArrival_ = now;
  if (now < speakingUntil_) {
    waiting_ = outcome;
    return std::nullopt;
  }
  const QString whole = screen_reader_words::Outcome(outcome.cursorCaption, outcome.score);
  const bool paceAllowsWhole = !previous || now - *previous >= SpeakingTime(whole);
  return Said(paceAllowsWhole ? whole : screen_reader_words::ShortOutcome(outcome.cursorCaption), now);
}

std::optional<SpeechPacer::Time> SpeechPacer::dueAt() const {
  if (!waiting_) return std::nullopt;
  return speakingUntil_;
}

// What waited came while speech was busy: the pace is too fast for the
// whole line.
std::optional<QString> SpeechPacer::Release(Time now) {
  if (!waiting_ || now < speakingUntil_) return std::nullopt;
  const QString line = screen_reader_words::ShortOutcome(waiting_->cursorCaption);
  waiting_.reset();
  return Said(line, now);
}

QString SpeechPacer::Said(const QString& line, Time now) {
  speakingUntil_ = now + SpeakingTime(line);
  return line;
}

}  // namespace tavrilo
