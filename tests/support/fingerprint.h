#pragma once

#include <cstdint>
#include <string>

namespace tracciato::testing {

// A file's bytes in one number (FNV-1a, 64 bits), to pin a large file.
inline std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace tracciato::testing
