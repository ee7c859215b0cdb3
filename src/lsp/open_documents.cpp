/*
 * Keeps the open documents by path, and a revision count for every path that has been opened,
 * changed or closed, so a check taken earlier can be compared with the current count.
 */
#include "lsp/open_documents.h"

namespace tracciato {

void OpenDocuments::open(const std::string& path, OpenDocument document) {
  open_[path] = std::move(document);
  changed(path);
}

OpenDocument* OpenDocuments::find(const std::string& path) {
  const auto found = open_.find(path);
  return found == open_.end() ? nullptr : &found->second;
}

const OpenDocument* OpenDocuments::find(const std::string& path) const {
  const auto found = open_.find(path);
  return found == open_.end() ? nullptr : &found->second;
}

void OpenDocuments::changed(const std::string& path) {
  ++revisions_[path];
}

void OpenDocuments::close(const std::string& path) {
  // Closing a path that is not open leaves its count as it was. Counts are never erased, so a
  // reopened path counts on from its old number.
  if (open_.erase(path) > 0) changed(path);
}

std::uint64_t OpenDocuments::revision(const std::string& path) const {
  const auto found = revisions_.find(path);
  // A path never told of reads 0.
  return found == revisions_.end() ? 0 : found->second;
}

}  // namespace tracciato
