// How the outcomes of scrolls and clicks are paced for a screen reader that
// queues every line and cuts none short.

#include "ui/main/accessibility/speech_pacer.h"

#include <QtTest>
#include <vector>

namespace tavrilo::testing {

namespace {

using Time = SpeechPacer::Time;
using namespace std::chrono_literals;

// The longest outcome a game is likely to show: a two-digit caption and a
// six-digit score.
const SpeechPacer::Outcome kLongest{QStringLiteral("+25"), QStringLiteral("123456")};
constexpr Time kBaseScrollPeriod = 4000ms;  // eight ticks of 500 ms
constexpr Time kFastestScrollPeriod = 400ms;

SpeechPacer::Outcome Numbered(int n) { return {QString::number(n), QString::number(1000 + n)}; }

}  // namespace

class SpeechPacerTest : public QObject {
  Q_OBJECT

 private slots:
  // At the usual pace every outcome is said at once, whole.
  void atTheBasePaceEveryOutcomeIsSaidWhole() {
    SpeechPacer pacer;
    for (int n = 0; n < 10; ++n) {
      const std::optional<QString> line = pacer.Arrive(kLongest, kBaseScrollPeriod * n);
      QCOMPARE(line, QStringLiteral("+25, score 123456"));
      QVERIFY(!pacer.dueAt());
    }
  }

  // Outcomes that come while a line is being said wait; the newest replaces
  // the one waiting, and it is said short once the line has been said.
  void outcomesOvertakenAreNeverSaid() {
    SpeechPacer pacer;
    QCOMPARE(pacer.Arrive(Numbered(1), 0ms), QStringLiteral("1, score 1001"));
    QCOMPARE(pacer.Arrive(Numbered(2), 100ms), std::nullopt);
    QCOMPARE(pacer.Arrive(Numbered(3), 200ms), std::nullopt);
    const Time due = SpeechPacer::SpeakingTime(QStringLiteral("1, score 1001"));
    QCOMPARE(pacer.dueAt(), due);
    QCOMPARE(pacer.Release(due - 1ms), std::nullopt);
    QCOMPARE(pacer.Release(due), QStringLiteral("3"));
    QCOMPARE(pacer.dueAt(), std::nullopt);
    QCOMPARE(pacer.Release(due + 1000ms), std::nullopt);
  }

  // Once speech has caught up, an outcome sooner after the last than its
  // whole line takes to say is said short.
  void aFastPaceSaysTheCaptionAlone() {
    SpeechPacer pacer;
    QCOMPARE(pacer.Arrive({QStringLiteral("Z"), QStringLiteral("0")}, 0ms), QStringLiteral("Z, score 0"));
    const Time idle = SpeechPacer::SpeakingTime(QStringLiteral("Z, score 0"));
    QVERIFY(idle < SpeechPacer::SpeakingTime(QStringLiteral("2, score 1002")));
    QCOMPARE(pacer.Arrive(Numbered(2), idle), QStringLiteral("2"));
    QCOMPARE(pacer.Arrive(Numbered(3), idle + 10s), QStringLiteral("3, score 1003"));
  }

  // Scrolls at the fastest pace for a minute: each line is given only once
  // the one before has been said, it always tells the newest outcome, and no
  // outcome waits longer than the longest line takes, so what is heard is
  // never more than one line behind the board.
  void speechNeverFallsBehindAtTheFastestPace() {
    SpeechPacer pacer;
    Time speakingUntil{0};
    Time longestLine{0};
    std::optional<Time> oldestUntold;
    Time longestWait{0};
    int newest = -1;
    int lines = 0;
    auto heard = [&](const std::optional<QString>& line, Time now) {
      if (!line) return;
      QVERIFY2(now >= speakingUntil, "a line given while one was being said");
      QCOMPARE(line->section(QLatin1Char(','), 0, 0), QString::number(newest));
      speakingUntil = now + SpeechPacer::SpeakingTime(*line);
      longestLine = std::max(longestLine, SpeechPacer::SpeakingTime(*line));
      longestWait = std::max(longestWait, now - *oldestUntold);
      oldestUntold.reset();
      ++lines;
    };
    for (Time now{0}; now < 60s; now += 10ms) {
      if (now % kFastestScrollPeriod == 0ms) {
        newest = static_cast<int>(now / kFastestScrollPeriod);
        if (!oldestUntold) oldestUntold = now;
        heard(pacer.Arrive(Numbered(newest), now), now);
      }
      if (std::optional<Time> due = pacer.dueAt(); due && *due <= now) heard(pacer.Release(now), now);
    }
    QVERIFY(lines > 10);
    QVERIFY(lines < 60s / kFastestScrollPeriod / 2);
    QVERIFY2(longestWait <= longestLine, qPrintable(QStringLiteral("an outcome waited %1 ms for a %2 ms line")
                                                        .arg(longestWait.count())
                                                        .arg(longestLine.count())));
  }

  // The longest line of the usual pace fits in its scroll period, and a
  // digit, which is said as a word, weighs more than a sign or a letter.
  void speakingTimesFollowWhatIsSaid() {
    QVERIFY(SpeechPacer::SpeakingTime(QStringLiteral("+25, score 123456")) < kBaseScrollPeriod);
    QVERIFY(SpeechPacer::SpeakingTime(QStringLiteral("-1")) > SpeechPacer::SpeakingTime(QStringLiteral("T")));
    QVERIFY(SpeechPacer::SpeakingTime(QStringLiteral("12")) >
            SpeechPacer::SpeakingTime(QStringLiteral("-1")));
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::SpeechPacerTest)
#include "speech_pacer_test.moc"
