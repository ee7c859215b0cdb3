#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tracciato {

// The editors name files by `file://` URIs; the program names them by path
// text in UTF-8 with forward slashes. The two are turned into each other
// here alone, for either system's paths, so that both are tested anywhere.

enum class PathSyntax {
  posix,    // /home/ada/route_linea.txt
  windows,  // c:/routes/route_linea.txt, or //server/share/route_linea.txt
};

// The syntax of the paths of the system the program runs on.
PathSyntax native_path_syntax();

// The path a `file://` URI names, its escapes decoded (%20 is a blank, %3A a
// colon); a Windows drive letter in lower case, as the editors mostly send
// it, so that one file has one name. Nothing for another scheme, a host a
// POSIX path cannot name, or an escaped NUL.
std::optional<std::string> path_of_file_uri(std::string_view uri,
                                            PathSyntax syntax = native_path_syntax());

// The `file://` URI of a path: every byte but the unreserved characters and
// the slashes escaped, a backslash taken for a slash on Windows
// (c:\routes\a b.txt is file:///c%3A/routes/a%20b.txt).
std::string file_uri_of_path(std::string_view path, PathSyntax syntax = native_path_syntax());

}  // namespace tracciato
