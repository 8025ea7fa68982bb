#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace tavrilo {

// Paces what the screen reader is told of the game's outcomes so that its
// speech never falls behind the board. A screen reader queues what it is
// given and does not cut a line short, while the board can scroll every
// 0.4 s and a line such as "-15, score 10250" takes over 3 s to say. So:
// - an outcome that comes while the last line is still being spoken waits,
//   and a newer outcome replaces the one waiting: what was overtaken is
//   never said;
// - at a pace too fast for the whole line, only the caption under the
//   cursor is said; the score stays readable on demand.
class SpeechPacer {
 public:
  using Time = std::chrono::milliseconds;  // on a steady clock

  struct Outcome {
    QString cursorCaption;
    QString score;
  };

  // An outcome came at now: the line to say at once, or nothing while the
  // last line is still being spoken (the outcome then waits).
  std::optional<QString> Arrive(const Outcome& outcome, Time now);

  // When the waiting outcome is due, if one waits.
  std::optional<Time> dueAt() const;

  // The waiting outcome's line, once it is due; nothing if none waits.
  std::optional<QString> Release(Time now);

  // How long a line takes to say at the screen reader's usual rate.
  static Time SpeakingTime(const QString& line);

 private:
  QString Said(const QString& line, Time now);

  std::optional<Outcome> waiting_;
  std::optional<Time> lastArrival_;
  Time speakingUntil_{0};
};

}  // namespace tavrilo
