#include <windows.h>

#include "platform/page_mapping.h"

namespace tracciato {

void* map_pages(std::size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void unmap_pages(void* pages, std::size_t /*bytes*/) {
  (void)VirtualFree(pages, 0, MEM_RELEASE);  // releases the whole reservation
}

// Large pages on Windows need a privilege an ordinary user lacks, and
// cannot be asked for after the pages are mapped: ordinary ones serve.
void advise_huge_pages(void* /*start*/, std::size_t /*bytes*/) {}

}  // namespace tracciato
