// The helper's end of the game's pipe, on pipes of the test's own: the split
// lines of line_splitter_test.cpp become commands, reports and the game's going.

#include "ui/web/helper/game_channel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <string>

#include "tests/support/deadline.h"

namespace tavrilo {
namespace {

using namespace std::chrono_literals;

constexpr auto kSignalled = 5s;

// The channel's notifier needs the application's event loop; the wait runs it.
bool WaitWithEvents(const std::string& what, const std::function<bool()>& done) {
  return testing::WaitUntil(what, kSignalled, [&] {
    QCoreApplication::processEvents();
    return done();
  });
}

bool WriteAll(int fd, const QByteArray& bytes) {
  return write(fd, bytes.data(), size_t(bytes.size())) == ssize_t(bytes.size());
}

TEST(GameChannel, PassesOnlyTheOpenCommandAndNoticesTheGameGoing) {
  int argc = 1;
  char name[] = "game_channel_test";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  int commands[2];
  int reports[2];
  ASSERT_EQ(pipe(commands), 0);
  ASSERT_EQ(pipe(reports), 0);
  GameChannel channel(GamePipe{commands[0], reports[1]});
  int opened = 0;
  int gone = 0;
  QObject::connect(&channel, &GameChannel::openRequested, [&] { ++opened; });
  QObject::connect(&channel, &GameChannel::gameGone, [&] { ++gone; });

  const QByteArray input = "open\nshow\nopen extra\n" + QByteArray(300, 'x') + "open\nop";
  ASSERT_TRUE(WriteAll(commands[1], input));
  EXPECT_TRUE(WaitWithEvents("the first open", [&] { return opened >= 1; }));
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(WriteAll(commands[1], "en\n"));
  EXPECT_TRUE(WaitWithEvents("the second open", [&] { return opened >= 2; }));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(gone, 0);

  channel.Report("shown");
  char reported[16] = {};
  ASSERT_EQ(read(reports[0], reported, sizeof reported - 1), ssize_t(6));
  EXPECT_EQ(QByteArray(reported), QByteArray("shown\n"));

  close(commands[1]);
  EXPECT_TRUE(WaitWithEvents("the game's going", [&] { return gone >= 1; }));
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(opened, 2);
  close(reports[0]);
}

}  // namespace
}  // namespace tavrilo
