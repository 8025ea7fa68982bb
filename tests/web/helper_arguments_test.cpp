#include "ui/web/helper/helper_arguments.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

TEST(HelperArguments, TakesBothAddressesUnchangedAndLeavesOtherArgumentsAlone) {
  const auto addresses =
      AddressesFromArguments({"tavrilo-web", "--disable-gpu", "--site-root=https://example.org",
                              "--guide-page=https://example.com/guide/"});
  ASSERT_TRUE(addresses);
  EXPECT_EQ(addresses->guidePage, "https://example.com/guide/");
  EXPECT_EQ(addresses->siteRoot, "https://example.org");
}

struct RefusedCase {
  const char* name;
  QStringList arguments;
};

// Cases go by their names, in test names and in what GoogleTest prints.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedArguments : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArguments, GiveNoAddresses) { EXPECT_FALSE(AddressesFromArguments(GetParam().arguments)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArguments,
    ::testing::Values(
        RefusedCase{"None", {"tavrilo-web"}},
        RefusedCase{"NoSiteRoot", {"tavrilo-web", "--guide-page=https://example.com/guide/"}},
        RefusedCase{"NoGuidePage", {"tavrilo-web", "--site-root=https://example.org"}},
        RefusedCase{"EmptyGuidePage", {"tavrilo-web", "--guide-page=", "--site-root=https://example.org"}},
        RefusedCase{"NoScheme",
                    {"tavrilo-web", "--guide-page=example.com/guide/", "--site-root=https://example.org"}},
        RefusedCase{"Malformed",
                    {"tavrilo-web", "--guide-page=https://example.com/guide/", "--site-root=http://[::1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrilo
