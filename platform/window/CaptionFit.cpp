#include "platform/window/CaptionFit.h"

#include <algorithm>

#include "platform/display/Utf8.h"

namespace qm {

Rect intersection(const Rect& a, const Rect& b) {
    const double l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

bool overlaps(const Rect& a, const Rect& b) {
    return !intersection(a, b).isEmpty();
}

Rect freeArea(const Rect& box, const std::vector<Rect>& obstacles) {
    // Each obstacle cuts every free rectangle it meets into the (up to four) strips around it;
    // the largest strip left at the end is the answer. Captions meet a handful of obstacles.
    std::vector<Rect> free{box};
    for (const Rect& o : obstacles) {
        std::vector<Rect> next;
        for (const Rect& f : free) {
            if (!overlaps(f, o)) {
                next.push_back(f);
                continue;
            }
            const Rect strips[4] = {{f.x, f.y, f.width, o.top() - f.top()},
                                    {f.x, o.bottom(), f.width, f.bottom() - o.bottom()},
                                    {f.x, f.y, o.left() - f.left(), f.height},
                                    {o.right(), f.y, f.right() - o.right(), f.height}};
            for (const Rect& s : strips)
                if (!s.isEmpty()) next.push_back(s);
        }
        // Keep the list short: a strip inside another adds nothing.
        std::sort(next.begin(), next.end(),
                  [](const Rect& a, const Rect& b) { return a.width * a.height > b.width * b.height; });
        free.clear();
        for (const Rect& r : next) {
            const bool inside = std::any_of(free.begin(), free.end(), [&](const Rect& k) {
                return r.left() >= k.left() && r.top() >= k.top() && r.right() <= k.right() && r.bottom() <= k.bottom();
            });
            if (!inside) free.push_back(r);
            if (free.size() >= 24) break;
        }
    }
    // Wide before tall: a caption is a line of type.
    Rect best{};
    auto score = [](const Rect& r) { return std::min(r.height, 40.0) * r.width; };
    for (const Rect& r : free)
        if (score(r) > score(best)) best = r;
    return best;
}

namespace {

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// Characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = utf8CharLength(s, i);
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::string> wrap(const std::string& text, double width, int pixels, bool breakWords,
                              const std::function<double(const std::string&, int)>& textWidth) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& w : words(text)) {
        const std::string joined = line.empty() ? w : line + " " + w;
        if (textWidth(joined, pixels) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        if (textWidth(w, pixels) <= width || !breakWords) {
            line = w;
            continue;
        }
        // A word wider than the box (or a text without spaces) breaks between characters.
        for (const std::string& c : characters(w)) {
            if (!line.empty() && textWidth(line + c, pixels) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

FittedText fitText(const std::string& text, double width, double height, int pixels, int minPixels,
                   const std::function<double(const std::string&, int)>& textWidth,
                   const std::function<double(int)>& lineHeight) {
    FittedText out;
    minPixels = std::min(minPixels, pixels);
    // Words break between their letters only at the least size, or where the writing has no
    // spaces between its words (Chinese, Japanese, Thai): "Inventory" shrinks before it breaks.
    const std::vector<std::string> letters = characters(text);
    const bool spaced = std::none_of(letters.begin(), letters.end(), [](const std::string& c) {
        // Thai (U+0E00..), and the CJK scripts from U+2E80 on, write words without spaces.
        const auto b0 = static_cast<unsigned char>(c[0]);
        return (c.size() == 3 && b0 == 0xE0 && static_cast<unsigned char>(c[1]) >= 0xB8 &&
                static_cast<unsigned char>(c[1]) <= 0xB9) ||
               (c.size() == 3 && b0 >= 0xE2 && !(b0 == 0xE2 && static_cast<unsigned char>(c[1]) < 0xBA)) ||
               c.size() == 4;
    });
    for (int px = pixels;; px = std::max(minPixels, static_cast<int>(px * 0.85))) {
        out.pixels = px;
        out.lines = wrap(text, width, px, !spaced || px == minPixels, textWidth);
        const double needed = static_cast<double>(out.lines.size()) * lineHeight(px);
        const bool wide = std::all_of(out.lines.begin(), out.lines.end(),
                                      [&](const std::string& l) { return textWidth(l, px) <= width; });
        if (needed <= height + 0.5 && wide) {
            std::size_t count = 0;
            for (const std::string& l : out.lines) count += words(l).size();
            out.broken = spaced && count > words(text).size();
            return out;
        }
        if (px == minPixels) break;
    }
    // A caption that ends with its value (a reel's digit, a count) keeps it and as many of
    // the words naming the thing as fit: "Ring 2… 5".
    const std::vector<std::string> all = words(text);
    const std::string& value = all.empty() ? text : all.back();
    if (all.size() >= 2 && std::any_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        for (std::size_t n = all.size() - 1; n >= 1; --n) {
            std::string s;
            for (std::size_t k = 0; k < n; ++k) s += (k ? " " : "") + all[k];
            s += "\u2026 " + value;
            std::vector<std::string> lines = wrap(s, width, minPixels, false, textWidth);
            const bool wide = std::all_of(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return textWidth(l, minPixels) <= width; });
            if (wide && static_cast<double>(lines.size()) * lineHeight(minPixels) <= height + 0.5) {
                out.pixels = minPixels;
                out.lines = std::move(lines);
                out.shortened = true;
                return out;
            }
        }
    }
    const auto room = static_cast<std::size_t>(std::max(1.0, height / lineHeight(out.pixels) + 0.01));
    if (out.lines.size() > room) {
        out.lines.resize(room);
        out.shortened = true;
    }
    if (out.lines.empty()) return out;
    std::string& last = out.lines.back();
    if (!out.shortened && textWidth(last, out.pixels) <= width) return out;
    std::vector<std::string> chars = characters(last);
    static const std::string kEllipsis = "\u2026";
    while (true) {
        std::string s;
        for (const std::string& c : chars) s += c;
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (textWidth(s + kEllipsis, out.pixels) <= width || chars.size() <= 1) {
            last = s + kEllipsis;
            out.shortened = true;
            return out;
        }
        chars.pop_back();
    }
}

namespace {

bool endsASentence(const std::string& line) {
    std::size_t end = line.find_last_not_of(" )]\"");
    return end != std::string::npos && (line[end] == '.' || line[end] == '!' || line[end] == '?');
}

// A row too wide for its room, parted at the last space that leaves the part before it inside
// (between characters where there is none); the parts keep the row's own spacing.
std::vector<std::string> breakRow(std::string row, double width, int pixels,
                                  const std::function<double(const std::string&, int)>& textWidth) {
    std::vector<std::string> out;
    while (textWidth(row, pixels) > width) {
        const std::vector<std::string> chars = characters(row);
        std::string head;
        std::size_t fits = 0, lastSpace = 0;  // in bytes
        for (const std::string& c : chars) {
            if (!head.empty() && textWidth(head + c, pixels) > width) break;
            head += c;
            if (c == " " && head.find_first_not_of(' ') != std::string::npos) lastSpace = head.size() - 1;
            fits = head.size();
        }
        const std::size_t cut = lastSpace > 0 ? lastSpace : std::max<std::size_t>(fits, 1);
        std::string part = row.substr(0, cut);
        part.erase(part.find_last_not_of(' ') + 1);
        out.push_back(std::move(part));
        const std::size_t next = row.find_first_not_of(' ', cut);
        row = next == std::string::npos ? std::string{} : row.substr(next);
    }
    if (!row.empty()) out.push_back(std::move(row));
    return out;
}

}  // namespace

FittedText fitColumns(const std::vector<std::string>& lines, double width, double height, int pixels, int minPixels,
                      const std::function<double(const std::string&, int)>& textWidth,
                      const std::function<double(int)>& lineHeight) {
    FittedText out;
    minPixels = std::min(minPixels, pixels);
    for (int px = pixels;; --px) {
        out = {};
        out.pixels = px;
        bool rowBroken = false;
        for (std::string line : lines) {
            line.erase(line.find_last_not_of(' ') + 1);
            if (line.empty() || textWidth(line, px) <= width) {
                out.lines.push_back(std::move(line));
                continue;
            }
            const bool prose = endsASentence(line);
            rowBroken = rowBroken || !prose;
            for (std::string& part :
                 prose ? wrap(line, width, px, px == minPixels, textWidth) : breakRow(line, width, px, textWidth))
                out.lines.push_back(std::move(part));
        }
        const bool fits = static_cast<double>(out.lines.size()) * lineHeight(px) <= height + 0.5;
        if (fits && !rowBroken) return out;
        if (px == minPixels) {
            out.broken = rowBroken;
            out.shortened = !fits;
            return out;
        }
    }
}

std::vector<std::string> clauseCuts(const std::string& caption) {
    std::vector<std::string> out{caption};
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = caption.size(); i-- > 1;) {
        const char c = caption[i - 1];
        // "Use a hint (costs hint coins)": what is said in brackets is a tail too.
        if (c == ' ' && caption[i] == '(') {
            std::string head = caption.substr(0, i - 1);
            if (!head.empty() && head != out.back()) out.push_back(head);
            continue;
        }
        if (caption[i] != ' ' || (c != ':' && c != ',' && c != ';')) continue;
        // "4, 3, 2, 5": a comma between numbers parts values, not clauses.
        if (c == ',' && i >= 2 && digit(caption[i - 2]) && i + 1 < caption.size() && digit(caption[i + 1])) continue;
        std::string head = caption.substr(0, i - 1);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        if (!head.empty() && head != out.back()) out.push_back(head);
    }
    return out;
}

FittedText fitCaption(const std::string& caption, double width, double height, int pixels, int minPixels,
                      const std::function<double(const std::string&, int)>& textWidth,
                      const std::function<double(int)>& lineHeight) {
    // A caption that ends with its value ("Turn dial 4 of the cupboard: it shows 1") keeps it:
    // the words before the value give way, not the clause that says it.
    const std::vector<std::string> all = words(caption);
    if (all.size() >= 2 && all.back().find_first_of("0123456789") != std::string::npos)
        return fitText(caption, width, height, pixels, minPixels, textWidth, lineHeight);
    const std::vector<std::string> cuts = clauseCuts(caption);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        FittedText f = fitText(cuts[i], width, height, pixels, minPixels, textWidth, lineHeight);
        if (f.shortened) continue;
        f.cut = i > 0;
        return f;
    }
    FittedText f = fitText(cuts.back(), width, height, pixels, minPixels, textWidth, lineHeight);
    f.cut = cuts.size() > 1;
    return f;
}

}  // namespace qm
