// The main of the tests that read outside test data in place (../shared/testdata beside the clone). A
// user's clone may have no such folder: the tests then skip, with a line naming it. Under CI (CI=true) the
// folder must be there, and a missing one fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The exit status CTest counts as a skipped test.
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no data.
  if (!GTEST_FLAG_GET(list_tests) && !std::filesystem::is_directory(TESTDATA_DIR)) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::strcmp(ci, "true") == 0) {
      std::printf("the outside test data folder %s is missing\n", TESTDATA_DIR);
      return 1;
    }
    std::printf("skipped: the outside test data folder %s is missing\n", TESTDATA_DIR);
    return kSkipped;
  }
  return RUN_ALL_TESTS();
}
