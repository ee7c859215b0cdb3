/*
 * Checks the reasons unfit_input and unfit_output give for paths that cannot serve. A result of
 * std::nullopt means the path can be used, and each reason is compared as exact text.
 */
#include "platform/usable_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/path_text.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::TempFolder;
using testing::write_bytes;

TEST(UsablePath, NamesWhyAPathCannotServe) {
  TempFolder folder;
  write_bytes(folder / "text.txt", "[generale]\n");
  write_bytes(folder / "empty.txt", "");
  std::filesystem::create_directory(folder / "dir");
  std::vector<std::pair<const char*, std::optional<std::string>>> inputs = {
      {"text.txt", std::nullopt},
      {"missing.txt", "no such file"},
      {"empty.txt", "is empty"},
      {"dir", "is a folder, not a file"},
  };
#ifndef _WIN32  // links need a privilege on Windows, and it has no /dev/null
  // The link's relative target resolves beside the link. A link to a missing file reads as "no
  // such file", just like a missing path.
  std::filesystem::create_symlink("text.txt", folder / "link.txt");
  std::filesystem::create_symlink("gone.txt", folder / "dangling.txt");
  inputs.push_back({"link.txt", std::nullopt});
  inputs.push_back({"dangling.txt", "no such file"});
  EXPECT_EQ(unfit_input("/dev/null"), "is not a regular file");
#endif
  for (const auto& [name, why] : inputs) EXPECT_EQ(unfit_input(folder / name), why) << name;

  // An output may not exist yet or may already exist as a file; only a folder in its place or a
  // missing parent folder is refused.
  const std::pair<std::string, std::optional<std::string>> outputs[] = {
      {"r.json", std::nullopt},
      {"text.txt", std::nullopt},
      {"dir", "is a folder, not a file"},
      {"no/r.json", "its folder " + utf8_of(folder / "no") + " does not exist"},
  };
  for (const auto& [name, why] : outputs) EXPECT_EQ(unfit_output(folder / name), why) << name;
  // A bare name with no folder part is checked against the current folder.
  EXPECT_EQ(unfit_output("r.json"), std::nullopt);  // the current folder
}

}  // namespace
}  // namespace tracciato
