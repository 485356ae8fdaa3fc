#pragma once
// The four groups of the group download pop-up, one row each: the downloadable levels of each
// half of each chapter. Levels 1 to offcount and 26 come with the application and belong to
// no group.
namespace qm {

inline constexpr int kDownloadGroups = 4;

struct DownloadGroup {
    int first = 0;
    int last = -1;
    int size() const { return last - first + 1; }
    bool holds(int level) const { return level >= first && level <= last; }
};

// Group g (1 to 4); an empty range for any other number.
inline DownloadGroup downloadGroup(int g, int offcount) {
    switch (g) {
        case 1:
            return {offcount + 1, 10};
        case 2:
            return {11, 25};
        case 3:
            return {27, 35};
        case 4:
            return {36, 50};
        default:
            return {};
    }
}

inline bool isDownloadGroup(int g) {
    return g >= 1 && g <= kDownloadGroups;
}

}  // namespace qm
