/*
 * Maps private anonymous read-write memory with mmap, which starts zero-filled, turns MAP_FAILED
 * into nullptr, and ignores failures of munmap and madvise.
 */
#include <sys/mman.h>

#include "platform/page_mapping.h"

namespace tracciato {

void* map_pages(std::size_t bytes) {
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

void unmap_pages(void* pages, std::size_t bytes) {
  (void)::munmap(pages, bytes);
}

void advise_huge_pages(void* start, std::size_t bytes) {
  (void)::madvise(start, bytes, MADV_HUGEPAGE);
}

}  // namespace tracciato
