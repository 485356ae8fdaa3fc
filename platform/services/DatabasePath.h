#pragma once
// A path into the realtime database, such as "referrals/<id>/Coin". Every segment is a key
// the database accepts: not empty, at most 768 bytes of UTF-8, none of ". # $ [ ]" and no
// control characters; at most 32 levels deep. A key that comes from outside text (a referral
// id from an install link) goes in through child(), which takes exactly one segment, so it
// can never reach another node than the one it names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

bool isValidDatabaseKey(std::string_view key);

class DatabasePath {
public:
    static constexpr std::size_t kMaxDepth = 32;

    // "a/b/c"; one leading or trailing "/" is allowed; nothing for an invalid or empty path.
    static std::optional<DatabasePath> parse(std::string_view text);

    // The path one key below this one; nothing when the key is not valid (a "/" included).
    std::optional<DatabasePath> child(std::string_view key) const;

    const std::vector<std::string>& segments() const { return segments_; }
    std::string toString() const;
    bool operator==(const DatabasePath&) const = default;

private:
    DatabasePath() = default;
    std::vector<std::string> segments_;
};

}  // namespace qm
