#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Percent-encoding for anything user-typed that ends up in an address. Nothing
// the player or a server hands us goes into a URL unescaped: a search term with
// "&" or "#" would otherwise change which query the server sees.
namespace url {

// Escapes every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~) as %XX;
// a space becomes %20. Safe for a query value and for one path segment.
std::string Escape(std::string_view value);

// Undoes Escape (and the '+' for space of form bodies when plusAsSpace is set).
// A malformed escape ("%G1", a trailing "%") is kept as it stands.
std::string Unescape(std::string_view value, bool plusAsSpace = false);

// Escaping of an application/x-www-form-urlencoded body: like Escape, but
// '*' stays and a space becomes '+'.
std::string FormEscape(std::string_view value);

using QueryFields = std::vector<std::pair<std::string, std::string>>;

// "a=1&b=x%20y": names and values escaped, in the order given.
std::string BuildQuery(const QueryFields& fields);

// The URL with the fields added as its query: "?..." or "&..." when it already
// has one; a "#fragment" stays at the end. No fields leave the URL as it is.
std::string AppendQuery(std::string_view url, const QueryFields& fields);

}  // namespace url
}  // namespace engine
