#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tracciato {

// A description open in the editor: its text as the editor holds it, in
// the code page, which takes the place of the file on disk until closed.
struct OpenDocument {
  std::string uri;  // as the editor names it, so that its diagnostics find it
  std::string text;
  std::int64_t version = 0;
};

// The open descriptions by path, and a revision of every path the editor
// has told of, so that a check made of older texts is known as stale.
class OpenDocuments {
 public:
  void open(const std::string& path, OpenDocument document);
  // Nothing when the path is not open.
  OpenDocument* find(const std::string& path);
  const OpenDocument* find(const std::string& path) const;
  // Counts a change made to the document's text in place.
  void changed(const std::string& path);
  void close(const std::string& path);

  const std::map<std::string, OpenDocument>& all() const { return open_; }
  // Goes up at every open, change and close of the path.
  std::uint64_t revision(const std::string& path) const;

 private:
  std::map<std::string, OpenDocument> open_;
  std::map<std::string, std::uint64_t> revisions_;
};

}  // namespace tracciato
