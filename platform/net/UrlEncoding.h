#pragma once
// Percent-encoding for the two places the game builds URLs and bodies itself: the
// tracking forms it posts (application/x-www-form-urlencoded) and the support mail it
// hands to the mail composer (a mailto: URL).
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

// The body of a form post: name=value pairs joined by '&'. A space becomes '+', the bytes
// A-Z a-z 0-9 * - . _ stay as they are, every other byte becomes %XX.
std::string formUrlEncode(const FormFields& fields);

}  // namespace qm
