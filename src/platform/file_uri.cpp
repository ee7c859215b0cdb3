#include "platform/file_uri.h"

#include <algorithm>
#include <array>

namespace tracciato {
namespace {

constexpr std::string_view scheme = "file://";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

char lower_case(char c) {
  // ASCII only, so the bytes of UTF-8 sequences pass unchanged.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool starts_with_scheme(std::string_view uri) {
  if (uri.size() < scheme.size()) return false;
  return std::equal(scheme.begin(), scheme.end(), uri.begin(),
                    [](char a, char b) { return a == lower_case(b); });
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The URI's escapes decoded; a percent sign that starts no escape stays as
// it is. Nothing when an escape spells a NUL, which no path holds.
std::optional<std::string> decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two bytes after the percent sign. For "%4" at the end, i + 2 is not below
    // the size, so the percent sign is copied as text. For "%4G" the low digit fails, and all
    // three bytes are copied as they are.
    const int high = text[i] == '%' && i + 2 < text.size() ? hex_value(text[i + 1]) : -1;
    const int low = high >= 0 ? hex_value(text[i + 2]) : -1;
    if (low < 0) {
      out += text[i];
      continue;
    }
    // For example, %3A gives 3*16+10 = 58, a colon, and i then skips the two digits.
    const int byte = high * 16 + low;
    if (byte == 0) return std::nullopt;
    out += static_cast<char>(byte);
    i += 2;
  }
  return out;
}

bool is_drive_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "/c:/x" as a Windows path: "c:/x", its drive letter in lower case.
std::string windows_drive_path(const std::string& path) {
  // Only a slash, a letter and a colon at the start mark a drive: "/c:/x" becomes "c:/x", while
  // "/c" or "/srv/x" come back whole.
  if (path.size() < 3 || path[0] != '/' || !is_drive_letter(path[1]) || path[2] != ':') {
    return path;
  }
  return lower_case(path[1]) + path.substr(2);
}

bool is_unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string escaped(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    // The slash is kept so that segments stay segments. Every other byte, each byte of a
    // multi-byte UTF-8 character included, becomes %XX in upper-case hex, so a blank becomes %20.
    if (is_unreserved(c) || c == '/') {
      out += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += hex_digits[byte >> 4];
    out += hex_digits[byte & 15];
  }
  return out;
}

}  // namespace

PathSyntax native_path_syntax() {
#ifdef _WIN32
  return PathSyntax::windows;
#else
  return PathSyntax::posix;
#endif
}

std::optional<std::string> path_of_file_uri(std::string_view uri, PathSyntax syntax) {
  if (!starts_with_scheme(uri)) return std::nullopt;
  std::string_view rest = uri.substr(scheme.size());
  rest = rest.substr(0, rest.find_first_of("?#"));  // a query or a fragment names no file
  const std::size_t path_start = std::min(rest.find('/'), rest.size());
  const std::string_view host = rest.substr(0, path_start);
  auto path = decoded(rest.substr(path_start));
  if (!path) return std::nullopt;
  if (path->empty()) *path = "/";
  const bool local = host.empty() || host == "localhost";
  if (syntax == PathSyntax::posix) {
    // A POSIX path cannot name another machine, so such a URI gives nothing.
    if (!local) return std::nullopt;
    return path;
  }
  if (!local) {
    const auto server = decoded(host);
    if (!server) return std::nullopt;
    return "//" + *server + *path;
  }
  return windows_drive_path(*path);
}

std::string file_uri_of_path(std::string_view path, PathSyntax syntax) {
  std::string text(path);
  if (syntax == PathSyntax::posix) return std::string(scheme) + escaped(text);
  // Backslashes become slashes first, so the share and drive checks below see only one form.
  std::replace(text.begin(), text.end(), '\\', '/');
  if (text.starts_with("//")) {
    // A share: its server is the URI's host.
    const std::size_t server_end = std::min(text.find('/', 2), text.size());
    return std::string(scheme) + escaped(text.substr(2, server_end - 2)) +
           escaped(text.substr(server_end));
  }
  if (text.size() >= 2 && is_drive_letter(text[0]) && text[1] == ':') {
    text = "/" + (lower_case(text[0]) + text.substr(1));
  }
  return std::string(scheme) + escaped(text);
}

}  // namespace tracciato
