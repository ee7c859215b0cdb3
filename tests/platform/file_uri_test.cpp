/*
 * Checks the two-way mapping between file URIs and paths under a POSIX or a Windows path syntax.
 * path_of_file_uri gives an optional path, empty when the URI names no local file, and
 * file_uri_of_path percent-escapes a path into a URI.
 */
#include "platform/file_uri.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

struct UriCase {
  const char* uri;
  PathSyntax syntax;
  const char* path;  // nullptr: names no file
};

TEST(FileUri, NamesThePathOfEachSystem) {
  // The scheme matches in any case, "localhost" counts as no host, and a fragment is dropped. A %
  // not followed by two hex digits is kept as it stands. Another host, an escaped zero byte,
  // another scheme or an empty path gives no POSIX path. Under Windows a drive letter, escaped or
  // not, comes back lower case, and a host becomes a path starting "//".
  const UriCase cases[] = {
      {"file:///home/ada/S_linea.txt", PathSyntax::posix, "/home/ada/S_linea.txt"},
      {"file:///home/ada/Prad%C3%A8%20due/S_1-.txt", PathSyntax::posix,
       "/home/ada/Prad\xC3\xA8 due/S_1-.txt"},
      {"FILE://localhost/tmp/a%2Cb.txt", PathSyntax::posix, "/tmp/a,b.txt"},
      {"file:///tmp/x.txt#fragment", PathSyntax::posix, "/tmp/x.txt"},
      {"file:///tmp/100%", PathSyntax::posix, "/tmp/100%"},  // no escape: kept
      {"file:///tmp/%zz", PathSyntax::posix, "/tmp/%zz"},
      {"file://server/share/a.txt", PathSyntax::posix, nullptr},
      {"file:///tmp/a%00b", PathSyntax::posix, nullptr},
      {"untitled:Untitled-1", PathSyntax::posix, nullptr},
      {"file:", PathSyntax::posix, nullptr},
      {"file:///c%3A/routes/S_linea.txt", PathSyntax::windows, "c:/routes/S_linea.txt"},
      {"file:///C:/routes/S_linea.txt", PathSyntax::windows, "c:/routes/S_linea.txt"},
      {"file://server/share/S_1-.txt", PathSyntax::windows, "//server/share/S_1-.txt"},
      {"file:///d%3a", PathSyntax::windows, "d:"},
  };
  for (const UriCase& c : cases) {
    const auto path = path_of_file_uri(c.uri, c.syntax);
    // The message streamed after EXPECT_FALSE is built only when the check fails, so *path is read
    // only when a path came back.
    if (c.path == nullptr) {
      EXPECT_FALSE(path) << c.uri << " gave " << *path;
    } else {
      EXPECT_EQ(path.value_or("(none)"), c.path) << c.uri;
    }
  }
}

TEST(FileUri, EscapesAllButTheUnreservedCharactersAndTheSlashes) {
  EXPECT_EQ(file_uri_of_path("/home/ada/Prad\xC3\xA8 due/S_1-.txt~", PathSyntax::posix),
            "file:///home/ada/Prad%C3%A8%20due/S_1-.txt~");
  EXPECT_EQ(file_uri_of_path("/a#b?c%d:e", PathSyntax::posix), "file:///a%23b%3Fc%25d%3Ae");
  // Backslashes become slashes and the drive letter is lowered with its colon escaped; a path
  // starting "//" puts its first part in the host.
  EXPECT_EQ(file_uri_of_path("C:\\routes\\a b.txt", PathSyntax::windows),
            "file:///c%3A/routes/a%20b.txt");
  EXPECT_EQ(file_uri_of_path("//server/share/S_1-.txt", PathSyntax::windows),
            "file://server/share/S_1-.txt");
}

// Paths holding spaces, a literal %, a colon and non-ASCII bytes must survive the round trip
// unchanged under both syntaxes.
TEST(FileUri, APathComesBackFromItsUri) {
  for (const char* path : {"/", "/tmp/a b/%41/\xC3\xA8/x_linea.txt", "/a:b"}) {
    EXPECT_EQ(path_of_file_uri(file_uri_of_path(path, PathSyntax::posix), PathSyntax::posix), path);
  }
  for (const char* path : {"c:/x y/\xC3\xA8.txt", "//host/share/a%b"}) {
    EXPECT_EQ(path_of_file_uri(file_uri_of_path(path, PathSyntax::windows), PathSyntax::windows),
              path);
  }
}

}  // namespace
}  // namespace tracciato
