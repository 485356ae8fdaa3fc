/*
 * Turns a signed bundle into checked promotion content, then shows that content on two
 * picture-and-button pairs. Reading fills the picture sizes first and the title lists after, so
 * that each title's picture can be looked up. Showing moves a counter on, picks the title it names
 * and wires the button to the host. The counters and the heading belong to the host and are
 * changed through references, so each turn ends by asking the host to save them.
 */
#include "online/PromotionModule.h"

#include <nlohmann/json.hpp>

#include "level_runtime/Art.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/modules/DataBundle.h"

namespace qm {

namespace {

// Also keeps both sides small enough for the cast to int in pngSize.
constexpr int kMaxPictureSide = 4096;
constexpr std::size_t kMaxTitles = 64;
constexpr std::size_t kMaxTextBytes = 200;

// The module's face: its size before a slot scales it, and its two buttons.
constexpr double kWidth = 300;
constexpr double kHeight = 189;

// Returns false so that a check can report and give up in one statement; a null `why` just drops
// the text.
bool failed(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// A missing key counts as success and leaves `out` as it was, so a caller that needs the text must
// test for empty itself. The limit is in bytes, not characters.
bool readText(const nlohmann::json& j, const char* key, std::string& out, std::string* why) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string() || j[key].get_ref<const std::string&>().size() > kMaxTextBytes)
        return failed(why, std::string("\"") + key + "\" is not a short text");
    out = j[key].get<std::string>();
    return true;
}

// Needs c.pictures filled beforehand. On failure the titles read so far stay in `out`, so the
// caller must discard the whole content.
bool readTitles(const nlohmann::json& j, const char* key, const PromotionContent& c, std::vector<PromotionTitle>& out,
                std::string* why) {
    if (!j.contains(key)) return true;
    const nlohmann::json& list = j[key];
    if (!list.is_array() || list.size() > kMaxTitles)
        return failed(why, std::string("\"") + key + "\" is not a list of titles");
    for (const nlohmann::json& t : list) {
        if (!t.is_object()) return failed(why, std::string("a title of \"") + key + "\" is not an object");
        PromotionTitle title;
        if (!readText(t, "name", title.name, why) || !readText(t, "link", title.link, why) ||
            !readText(t, "picture", title.picture, why))
            return false;
        // Name and link are required although readText lets them be absent: a missing name is
        // caught here, and a missing link stays empty and fails the link check next.
        if (title.name.empty()) return failed(why, std::string("a title of \"") + key + "\" has no name");
        if (!promotionLinkAllowed(title.link))
            return failed(why, "the link of " + title.name + " is not an https address");
        if (!title.picture.empty() && !c.pictures.contains(title.picture))
            return failed(why, "the picture " + title.picture + " is not in the module");
        out.push_back(std::move(title));
    }
    return true;
}

// Reads four bytes from `at` without a range check; pngSize tests the length first.
std::uint32_t bigEndian(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The counter of a list of n titles moved on to the next title, 1-based; a counter from an
// older module with a longer list starts again at the first.
void moveOn(std::int32_t& counter, std::size_t n) {
    if (n == 0) return;
    // With three titles a counter runs 0, 1, 2, 3, 1; a stored 5 or a negative value goes to 1. An
    // empty list leaves the counter alone, and at() then gives null.
    counter = counter >= 1 && static_cast<std::size_t>(counter) < n ? counter + 1 : 1;
}

// The pointer leads into the list itself, so it holds only while that list is unchanged.
const PromotionTitle* at(const std::vector<PromotionTitle>& list, std::int32_t counter) {
    if (counter < 1 || static_cast<std::size_t>(counter) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(counter) - 1];
}

std::shared_ptr<DisplayObject> part(const std::string& name, double x, double y, double w, double h) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    o->setX(x);
    o->setY(y);
    o->setBox(w, h);
    return o;
}

}  // namespace

bool promotionLinkAllowed(std::string_view link) {
    constexpr std::string_view kScheme = "https://";
    if (link.size() <= kScheme.size() || link.substr(0, kScheme.size()) != kScheme) return false;
    if (link[kScheme.size()] == '/') return false;  // no host
    // The cast keeps bytes from 0x80 up from turning negative where char is signed; they pass,
    // while spaces and control characters don't.
    for (char c : link)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

std::optional<PromotionPicture> pngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height. Nothing after that is looked at, so a result says
    // nothing about the image data.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return std::nullopt;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
    const std::uint32_t w = bigEndian(bytes, 16);
    const std::uint32_t h = bigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return std::nullopt;
    return PromotionPicture{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PromotionContent> readPromotionModule(std::span<const std::uint8_t> bytes, PromotionKind kind,
                                                    std::string_view publicKeyHex, std::string* why) {
    DataBundle bundle;
    if (ModuleFailure f = readDataBundle(bytes, static_cast<std::uint32_t>(kind), publicKeyHex, bundle)) {
        failed(why, f.detail);
        return std::nullopt;
    }
    PromotionContent c;
    c.kind = kind;
    // Done before the manifest is read, as readTitles and the icon check look names up in this
    // map. One bad picture refuses the whole module, even if no title uses it.
    for (const DataBundlePicture& p : bundle.pictures) {
        std::optional<PromotionPicture> size = pngSize(p.bytes);
        if (!size) {
            failed(why, "the picture " + p.name + " is not a PNG");
            return std::nullopt;
        }
        c.pictures[p.name] = *size;
    }
    // With exceptions off, broken JSON gives a discarded value, which is not an object, so the
    // test below catches both cases.
    const nlohmann::json j = nlohmann::json::parse(bundle.manifest, nullptr, false);
    if (!j.is_object()) {
        failed(why, "the manifest is not a JSON object");
        return std::nullopt;
    }
    // The chain stops at the first failure, so `why` keeps the text of that one.
    const bool whole = readText(j, "newGameName", c.newGameName, why) && readText(j, "text", c.text, why) &&
                       readText(j, "icon", c.icon, why) && readTitles(j, "newRelease", c, c.newRelease, why) &&
                       readTitles(j, "recommended", c, c.recommended, why) &&
                       readTitles(j, "trending", c, c.trending, why) && readTitles(j, "latest", c, c.latest, why);
    if (!whole) return std::nullopt;
    if (!c.icon.empty() && !c.pictures.contains(c.icon)) {
        failed(why, "the icon " + c.icon + " is not in the module");
        return std::nullopt;
    }
    return c;
}

// The parts start hidden and stay so until getAccessToPromotion has titles for them. Their names
// matter: showTitle finds them by these strings.
PromotionModule::PromotionModule(PromotionContent content) : content_(std::move(content)) {
    root_ = part("promotion", 0, 0, kWidth, kHeight);
    root_->setClassName("PromotionModule");
    root_->addChild(part("title_picture", 10, 10, 130, 110));
    root_->addChild(part("title_btn", 10, 125, 130, 60));
    root_->addChild(part("newrelease_picture", 160, 10, 130, 110));
    root_->addChild(part("newrelease_btn", 160, 125, 130, 60));
    for (const char* name : {"title_picture", "title_btn", "newrelease_picture", "newrelease_btn"})
        art::visible(art::at(root_, name), false);
}

// Any number other than 2 or 3 gives the recommended list.
const std::vector<PromotionTitle>& PromotionModule::titles(int heading) const {
    switch (heading) {
        case 2:
            return content_.trending;
        case 3:
            return content_.latest;
        default:
            return content_.recommended;
    }
}

// A null title hides the button and its picture. A title without a picture still gets its button.
void PromotionModule::showTitle(const char* button, const PromotionTitle* title,
                                std::function<void(const std::string&)> press) {
    const std::string base = std::string(button) == "title_btn" ? "title" : "newrelease";
    auto b = art::at(root_, button);
    auto picture = art::at(root_, base + "_picture");
    art::visible(b, title != nullptr);
    art::visible(picture, title && !title->picture.empty());
    if (!title || !b) return;
    b->setButtonMode(true);
    b->setCaptions(std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{(base == "title" ? "See " : "Get ") + title->name}));
    // The title on a button changes with every showing, so its press is wired afresh (wiring
    // again under the same key alone would keep the first title's).
    b->removeEventListener(EventType::PointerDown, "promotionTitle");
    // The link is copied into the handler, so a press doesn't depend on the title pointer. The
    // `press` given by getAccessToPromotion refers to the host, which must outlive this wiring.
    art::onPress(b, "promotionTitle", [press = std::move(press), link = title->link] { press(link); });
    if (picture && !title->picture.empty()) {
        // at() throws for an unknown name; readTitles has already refused such titles, and content
        // built in another way must keep the same rule.
        const PromotionPicture& size = content_.pictures.at(title->picture);
        // The box takes the picture's own size first, then width and height are set to the fixed
        // 130 by 110, whatever the picture's proportions.
        picture->setBox(size.width, size.height);
        picture->setWidth(130);
        picture->setHeight(110);
        picture->setCaptions(
            std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Picture of " + title->name}));
    }
}

void PromotionModule::getAccessToPromotion(PromotionHost& host) {
    // A reward module uses only the new releases, with a counter and a save of its own, and leaves
    // the heading untouched.
    if (content_.kind == PromotionKind::Reward) {
        std::int32_t& counter = host.Rewardnewrelease_promo_count();
        moveOn(counter, content_.newRelease.size());
        showTitle("newrelease_btn", at(content_.newRelease, counter),
                  [&host](const std::string& link) { host.RewardGplay_btn_clicked_Newrelease(link); });
        showTitle("title_btn", nullptr, {});
        host.Rewardpromo_variable_save();
        return;
    }
    std::int32_t& release = host.newrelease_promo_count();
    moveOn(release, content_.newRelease.size());
    showTitle("newrelease_btn", at(content_.newRelease, release),
              [&host](const std::string& link) { host.Gplay_btn_clicked_Newrelease(link); });

    // The heading on show, or the next one with titles when its list is empty.
    std::int32_t& heading = host.promocategory();
    // A stored heading outside 1 to 3 is reset first, since the steps below count on that range.
    if (heading < 1 || heading > 3) heading = 1;
    // Steps 1, 2, 3, 1. If all lists are empty, three steps lead back to the start, the list stays
    // empty and the button is hidden.
    for (int tries = 0; tries < 3 && titles(heading).empty(); ++tries) heading = heading % 3 + 1;
    const std::vector<PromotionTitle>& list = titles(heading);
    std::int32_t& counter = heading == 2   ? host.Trending_promo_count()
                            : heading == 3 ? host.Latest_promo_count()
                                           : host.Recomanded_promo_count();
    moveOn(counter, list.size());
    // A copy, because `heading` is a reference that moves on below, before any press can come; the
    // press must go to the list actually shown.
    const int shown = heading;
    showTitle("title_btn", at(list, counter), [&host, shown](const std::string& link) {
        if (shown == 2)
            host.Gplay_btn_clicked_Trending(link);
        else if (shown == 3)
            host.Gplay_btn_clicked_Latest(link);
        else
            host.Gplay_btn_clicked_Recomanded(link);
    });
    // The next slot shows the next kind of list.
    for (int tries = 0; tries < 3; ++tries) {
        // From 2 with an empty latest list this passes 3 and stops at 1. If only trending has
        // titles, it comes round to 2 again.
        heading = heading % 3 + 1;
        if (!titles(heading).empty()) break;
    }
    // Saved last, so that the moved counters and the next heading are stored together.
    host.promo_variable_save();
}

}  // namespace qm
