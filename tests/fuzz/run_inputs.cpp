// The main of a fuzz target in a build without libFuzzer: runs the target once on each file named (every
// file of a folder named), as libFuzzer runs its corpus, so that the seeds and the inputs of past findings
// are played in every build. Like libFuzzer, it also fails an input after which the process has held too
// much memory at once.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// No seed and no input of a past finding needs more: the largest pictures the loader accepts are left to
// the fuzz runs.
constexpr long kMemoryLimitMegabytes = 1024;

long PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = std::filesystem::absolute(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      inputs.push_back(arg);
    } else {
      std::fprintf(stderr, "%s: no such input: %s\n", argv[0], argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  // Read before the target enters its scratch folder: the names may be relative.
  std::vector<std::string> contents;
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  LLVMFuzzerInitialize(&argc, &argv);
  for (size_t i = 0; i < inputs.size(); ++i) {
    std::printf("%s\n", inputs[i].c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(contents[i].data()), contents[i].size());
    if (PeakMemoryMegabytes() > kMemoryLimitMegabytes) {
      std::printf("%s: the target held %ld MB at once, more than %ld MB\n", inputs[i].c_str(),
                  PeakMemoryMegabytes(), kMemoryLimitMegabytes);
      return 1;
    }
  }
  std::printf("%zu inputs ran\n", inputs.size());
  return 0;
}
