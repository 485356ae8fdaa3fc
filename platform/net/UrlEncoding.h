#pragma once
// Percent-encoding for the places the game builds URLs and bodies itself: the tracking forms
// it posts (application/x-www-form-urlencoded), the support mail it hands to the mail
// composer (a mailto: URL) and the links it shares.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// Ordered name/value pairs; a name may appear more than once.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~) and those listed in keep
// becomes %XX with upper-case hex digits. Works on bytes, so UTF-8 text is encoded byte
// by byte, as browsers do.
std::string percentEncode(std::string_view text, std::string_view keep = {});

// A link with one more query parameter, its value percent-encoded: joined with "?" when the
// link has no query yet, with "&" when it has one, and with nothing when the link already ends
// where the parameter goes ("...?", "...&", or the parameter's own "name=" after one of them).
// A fragment ("#...") stays at the end.
std::string withQueryParameter(std::string_view link, std::string_view name, std::string_view value);

// The body of a form post: name=value pairs joined by '&'. A space becomes '+', the bytes
// A-Z a-z 0-9 * - . _ stay as they are, every other byte becomes %XX.
std::string formUrlEncode(const FormFields& fields);

}  // namespace qm
