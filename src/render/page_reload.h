#pragma once

#include <filesystem>
#include <string>

namespace tracciato {

// A page that `render --watch` keeps up to date, and the script beside it
// that tells the page the stamp of the latest drawing.
struct ReloadingPage {
  std::string page;
  std::string stamp_script;
};

// `page` with a script that reloads it when the script named `stamp_file`
// (beside the page, by its file name) names another stamp than the
// page's own, a digest of the page as drawn: a change to the descriptions
// that draws the same page reloads nothing.
ReloadingPage reloading(std::string page, const std::string& stamp_file);

// The stamp script's place: beside the page, "S_1.html" → "S_1.watch.js".
std::filesystem::path stamp_file_of(const std::filesystem::path& page);

}  // namespace tracciato
