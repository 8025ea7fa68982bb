#include "ui/common/web_channel/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrilo {
namespace {

constexpr qsizetype kMaxLength = 8;

std::vector<std::string> FeedAll(const std::vector<std::string>& chunks) {
  LineSplitter splitter(kMaxLength);
  std::vector<std::string> lines;
  for (const std::string& chunk : chunks)
    for (const QByteArray& line : splitter.Feed(QByteArrayView(chunk.data(), qsizetype(chunk.size()))))
      lines.push_back(line.toStdString());
  return lines;
}

struct SplitCase {
  const char* name;
  std::vector<std::string> chunks;
  std::vector<std::string> lines;
};

// Cases go by their names, in test names and in what GoogleTest prints.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class LineSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitterTest, YieldsTheCompleteLinesThatFit) {
  EXPECT_EQ(FeedAll(GetParam().chunks), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitterTest,
    ::testing::Values(SplitCase{"OneLine", {"open\n"}, {"open"}}, SplitCase{"NoLineEndYet", {"open"}, {}},
                      SplitCase{"SplitAcrossChunks", {"op", "en", "\nsho", "wn\n"}, {"open", "shown"}},
                      SplitCase{"SeveralInOneChunk", {"a\nb\n\nc\n"}, {"a", "b", "", "c"}},
                      SplitCase{"CarriageReturnDropped", {"open\r\n"}, {"open"}},
                      SplitCase{"ExactlyTheLimit", {"12345678\n"}, {"12345678"}},
                      SplitCase{"OverTheLimitDroppedWhole", {"123456789open\nopen\n"}, {"open"}},
                      SplitCase{"OverTheLimitAcrossChunks", {"12345", "6789", "open", "\nopen\n"}, {"open"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrilo
