#pragma once

#include <cstddef>

namespace tracciato {

// Memory straight from the system, in whole pages that start out zero.

// `bytes` of fresh pages, or nullptr when the system has none to give.
void* map_pages(std::size_t bytes);
// Gives back what map_pages gave, of the size it was asked.
void unmap_pages(void* pages, std::size_t bytes);
// Asks for huge pages under `bytes` from `start`: only advice, ordinary
// pages serve where the system has none.
void advise_huge_pages(void* start, std::size_t bytes);

}  // namespace tracciato
