/*
 * Ties each key of the save record to a field of RootFields and carries values both ways under
 * that row's rules. The rows are built once, on first use, and hold no field address, only a
 * function that finds the field in whichever RootFields is passed in. find looks a row up by key
 * through a hash index, findField by address through a scan. recordValue then turns the field into
 * a record value, and take checks a stored value before it writes the field. take does not look at
 * the row's restore mode, so honouring it is up to the caller.
 */
#include "core/save/SaveKeyTable.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/state/RootFields.h"

namespace qm {
namespace {

// Declared without a body because it is only named inside decltype, where it yields the type T of
// the field a member pointer refers to.
template <class C, class T>
T memberTypeOf(T C::*);

// Derives the kind from the field's declared type at compile time, so for these rows the kind
// always agrees with the pointer type that recordValue and take unpack.
template <class T>
constexpr FieldKind scalarKind() {
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return FieldKind::Uint;
    else if constexpr (std::is_same_v<T, double>)
        return FieldKind::Number;
    else {
        // Stands in the last branch, so it fires only for a type that none of the others matched.
        // A Value field fails here too: it has to go through container, because its type does not
        // tell a list from a map.
        static_assert(std::is_same_v<T, std::string>, "a saved field is a Boolean, int, uint, number, text or Value");
        return FieldKind::Text;
    }
}

// The member pointer is a template argument, so each field gets a function of its own that fits
// the plain function pointer in locate. The two numbers serve the families and are ignored here.
template <auto M>
FieldPtr at(RootFields& f, int, int) {
    return FieldPtr(&(f.*M));
}

// A field whose key is its own name, or another key where the game saves it under one.
template <auto M>
SavedKey scalar(std::string key) {
    SavedKey row;
    row.key = std::move(key);
    row.kind = scalarKind<decltype(memberTypeOf(M))>();
    row.locate = &at<M>;
    return row;
}

// The kind is given by hand, since lists and maps are both held in a Value. The assertion keeps
// other field types out.
template <auto M>
SavedKey container(std::string key, FieldKind kind) {
    static_assert(std::is_same_v<decltype(memberTypeOf(M)), Value>);
    SavedKey row;
    row.key = std::move(key);
    row.kind = kind;
    row.locate = &at<M>;
    return row;
}

// This and the next helpers take a row by value, change one rule and return it, so they can be
// nested in any order: counting(within(row, 0, 50)) keeps both the range and the counter check.
SavedKey writtenOnly(SavedKey row) {
    row.restore = SavedKey::Restore::Never;
    return row;
}
SavedKey takenAlways(SavedKey row) {
    row.restore = SavedKey::Restore::Always;
    return row;
}
SavedKey asCopy(SavedKey row) {
    row.storedAsCopy = true;
    return row;
}
// Both ends belong to the range: with 1 and 50, the values 1 and 50 pass while 0 and 51 are
// refused. take reads the range for Int rows only.
SavedKey within(SavedKey row, std::int32_t min, std::int32_t max) {
    row.min = min;
    row.max = max;
    return row;
}
// On a scalar row the limit applies to the number itself, on a List row to each indexed numeric
// entry. It adds to a range from within and does not replace it.
SavedKey counting(SavedKey row) {
    row.counter = true;
    return row;
}
// The test is consulted for Text rows only, and it is a plain function pointer, so it can't carry
// state of its own.
SavedKey accepting(SavedKey row, bool (*accepted)(std::string_view)) {
    row.textAccepted = accepted;
    return row;
}

// The key is the field's name, written once.
#define QM_KEY(name) scalar<&RootFields::name>(#name)
// The one name becomes both the member pointer and, through #name, the key in the file. Renaming
// such a field therefore renames its key, and the value in existing records would no longer be
// found.
#define QM_LIST(name) container<&RootFields::name>(#name, FieldKind::List)
#define QM_MAP(name) container<&RootFields::name>(#name, FieldKind::Map)

// A language clip goes to the frame labelled with the language name, and levels read the
// text table column of the index: a value outside the 26 would name no frame and no column.
bool isLanguageName(std::string_view text) {
    for (std::string_view name : kLanguageNames)
        if (name == text) return true;
    return false;
}
// Accepts 1 to 26 without sign, space or leading zero. "26" gives 2 * 10 + 6 = 26 and passes, "27"
// fails the last test, "07" and "0" fail on their first character. The length is tested first, so
// n stays at 99 or below.
bool isLanguageIndexText(std::string_view text) {
    if (text.empty()) return true;  // no language chosen yet: index 1
    if (text.size() > 2 || text[0] < '1' || text[0] > '9') return false;
    int n = text[0] - '0';
    if (text.size() == 2) {
        if (text[1] < '0' || text[1] > '9') return false;
        n = n * 10 + (text[1] - '0');
    }
    return n <= 26;
}

// This and the next functions locate what a single member pointer can't reach: a field inside
// another, or one element of a family.
FieldPtr completedAt(RootFields& f, int, int) {
    return &f.sharedobj.data;
}
// The number in the key is the index, unchanged. buildRows counts from 1, so no row refers to
// element 0.
FieldPtr levelVersionAt(RootFields& f, int n, int) {
    return &f.L[n];
}
FieldPtr levelStarAt(RootFields& f, int n, int k) {
    return &f.LevelStar[n][k];
}
FieldPtr levelFinishAt(RootFields& f, int n, int) {
    return &f.levelfinish[n];
}
FieldPtr hcountAt(RootFields& f, int k, int) {
    return &f.hcount[k];
}
FieldPtr loaderCountAt(RootFields& f, int k, int) {
    return &f.loader_count[static_cast<std::size_t>(k)];
}
// k is the odd number from the key, not the milestone: the third milestone's flag has the key
// Hp5success and lives in Hpsuccess[5].
FieldPtr starTrackClaimAt(RootFields& f, int k, int) {
    return &f.Hpsuccess[k];
}

// Here the kind is given by hand and has to match the pointer type that locate returns. A mismatch
// still compiles, but std::get then throws in recordValue and take.
SavedKey member(std::string key, FieldKind kind, FieldPtr (*locate)(RootFields&, int, int), int a, int b = 0) {
    SavedKey row;
    row.key = std::move(key);
    row.kind = kind;
    row.locate = locate;
    row.a = a;
    row.b = b;
    return row;
}

// A field without a row here is unknown to find and findField, which return nullptr for it. A row
// without any helper around it accepts every value of its kind, apart from numbers that are not
// finite in a Number field.
std::vector<SavedKey> buildRows() {
    std::vector<SavedKey> rows = {
        // ---- application core
        within(QM_KEY(ssst), 1, 50),
        accepting(QM_KEY(Language), &isLanguageName),
        accepting(QM_KEY(Langstr), &isLanguageIndexText),
        within(QM_KEY(strlanguageno), 1, 26),
        QM_KEY(effctsound),
        QM_KEY(bgsoundon),
        QM_KEY(voicesound),
        QM_KEY(LangPanelSaw),
        counting(QM_KEY(SessionNumber)),
        counting(QM_KEY(SignInSessionNumber)),
        QM_MAP(Object1to10),
        QM_MAP(Object11to20),
        QM_MAP(Object21to30),
        QM_MAP(Object31to40),
        QM_MAP(Object41to50),
        QM_KEY(ArrayChecked1),
        QM_KEY(promoApplied),
        QM_KEY(Hardmode),
        QM_KEY(Mediummode),
        QM_KEY(swftotal),

        // ---- menus and level catalogue
        member("completed", FieldKind::Map, &completedAt, 0),
        counting(within(QM_KEY(LearderValue), 0, 50)),
        QM_LIST(LevelOpenedArr),
        QM_LIST(RarrWaitingRemove),
        QM_LIST(PlayingLevel),
        QM_KEY(isRandomLevel),
        within(QM_KEY(lastEntryNo), 1, 50),
        QM_KEY(levelComplete),
        counting(QM_KEY(levelSkipCount)),
        counting(asCopy(QM_LIST(StarArray1))),
        counting(QM_KEY(totalstarcount)),
        counting(asCopy(QM_LIST(PROGRESS_COUNT))),
        counting(QM_LIST(SpentCount)),
        counting(QM_LIST(SpentCountskip)),
        QM_KEY(fpromo1),
        QM_KEY(fpromo2),
        QM_LIST(download_completedArr),
        QM_KEY(completed_levels_delete),
        QM_KEY(level_download_conform),
        QM_KEY(level_delete_conform),
        QM_LIST(DeleteCheckArray),
        QM_KEY(initial_level_loaded),
        QM_KEY(adsshow),
        QM_KEY(fpromonews1),
        QM_KEY(fpromonews2),
        QM_KEY(instapopshow),
        QM_KEY(server),
        QM_KEY(upcoming1),
        QM_KEY(upcoming2),
        QM_KEY(cate2),
        QM_KEY(cate3),
        QM_KEY(IsUpdateClicked),
        // the first-completion refund not claimed yet
        within(QM_KEY(LevelRewardHintPending), 0, 1000000),
        within(QM_KEY(LevelRewardSkipPending), 0, 1000000),

        // ---- economy and rewards
        counting(QM_KEY(NewTotalHintCount)),
        counting(QM_KEY(NewTotalSkipCount)),
        counting(QM_KEY(TotalGemCount)),
        counting(QM_KEY(NewTotalKeyCount)),
        counting(QM_KEY(TotalHintCount)),
        counting(scalar<&RootFields::totalCoins>("tcoin")),
        counting(QM_KEY(panelvis)),
        takenAlways(QM_KEY(dontshow_hintvar1)),
        QM_KEY(dontshow_hintvar2),
        takenAlways(QM_KEY(dontshow_skipvar)),
        takenAlways(QM_KEY(dontshow_videovar)),
        QM_KEY(dontshow_puzzlevideovar),
        QM_LIST(SSKarrShownHint),
        QM_LIST(SarrShownHint),
        QM_LIST(ZnewSarrShownHint),
        QM_LIST(arrWalkthroughEnabled),
        QM_LIST(arrWalkthroughEnabled_Hard),
        QM_LIST(arrWalkthroughEnabled_Medium),
        QM_LIST(arrpuzzvideoEnabled_Hard),
        QM_LIST(arrpuzzvideoEnabled_Medium),
        QM_LIST(ZSarrShownHint_Hard),
        QM_LIST(ZSarrShownHint_Medium),
        QM_LIST(SSKarrShownHint_Hard),
        QM_LIST(SSKarrShownHint_Medium),
        QM_KEY(glitter_on),
        QM_KEY(freeGlow),
        QM_LIST(arrGliterEnabled),
        QM_LIST(arrGlitercoindeducted),
        QM_KEY(initialGliter_show),
        QM_KEY(gift_Timer_checked),
        QM_KEY(gift_opened_server_Time),
        QM_KEY(rewarddays),
        QM_KEY(rewardmonth),
        QM_KEY(rewardyear),
        QM_KEY(Dayvalue4),
        QM_KEY(isDailyRewardShow),
        QM_KEY(hintcollect),
        QM_KEY(skipcollect),
        QM_KEY(keycollect),
        counting(QM_KEY(spincountfree)),
        counting(QM_KEY(freespinwatchadcount)),
        counting(QM_KEY(videoadcount)),
        QM_KEY(ratemeshowyes),
        QM_KEY(playertype),
        QM_KEY(ExpertPlayer),
        QM_KEY(BiginnerPlayer),
        QM_KEY(ULrateusstar),
        QM_KEY(ULrateusstar11),
        QM_KEY(adsFreed),

        // ---- online services and promotion
        QM_KEY(UniqueDatabaseVar),
        QM_KEY(callOnlyOnce),
        QM_KEY(isShareRefferal),
        QM_KEY(isNotificationDenied),
        QM_KEY(consent_showed),
        QM_KEY(CloudCheck1),
        QM_KEY(promocategory),
        QM_KEY(Recomanded_promo_count),
        QM_KEY(Trending_promo_count),
        QM_KEY(Latest_promo_count),
        QM_KEY(ExitPromotion_version),
        QM_KEY(RewardPromotion_version),
        QM_KEY(FullPromotion),
        QM_KEY(CurChangeFull),
        QM_KEY(LastClickPromFull),
        QM_KEY(PromNumFullSD),
        QM_KEY(dont_showN),
        QM_KEY(remindLater),
        QM_KEY(get_now),
        QM_KEY(SessionCheckFull),
        QM_KEY(remind_me),
        QM_KEY(promoshowed),
        QM_KEY(lastVer),
        QM_KEY(ChangeIdNewCheck),

        // ---- written by their owners, never read back at a start
        writtenOnly(QM_KEY(TLevelSelectNO)),
        writtenOnly(QM_KEY(lpanx)),
        writtenOnly(QM_KEY(chaptergloww)),
        writtenOnly(QM_KEY(ct2)),
        writtenOnly(QM_KEY(ct3)),
        writtenOnly(QM_KEY(Plpanx)),
        writtenOnly(QM_KEY(LastEntryLevel)),
        writtenOnly(QM_KEY(str3)),
        writtenOnly(QM_KEY(chapterNum)),
        writtenOnly(QM_KEY(catlevlId1)),
        writtenOnly(QM_KEY(catlevlId2)),
        writtenOnly(QM_KEY(catlevlId3)),
        writtenOnly(QM_KEY(Rewardnewrelease_promo_count)),
        writtenOnly(QM_KEY(newrelease_promo_count)),
    };
    for (int n = 1; n <= 50; ++n) rows.push_back(member("L" + std::to_string(n), FieldKind::Int, &levelVersionAt, n));
    // Adds 50 * 3 = 150 rows. For n = 12 and k = 3 the key is Level12star3 and the field
    // LevelStar[12][3].
    for (int n = 1; n <= 50; ++n)
        for (int k = 1; k <= 3; ++k)
            rows.push_back(member("Level" + std::to_string(n) + "star" + std::to_string(k), FieldKind::Boolean,
                                  &levelStarAt, n, k));
    for (int n = 1; n <= 50; ++n)
        rows.push_back(member("levelfinish" + std::to_string(n), FieldKind::Boolean, &levelFinishAt, n));
    for (int k = 1; k <= 7; ++k) rows.push_back(member("hcount" + std::to_string(k), FieldKind::Boolean, &hcountAt, k));
    // The stored files of each download group, recounted whenever the group rows are drawn.
    for (int k = 1; k <= 5; ++k)
        rows.push_back(counting(member("loader_count" + std::to_string(k), FieldKind::Int, &loaderCountAt, k)));
    // The star track's claims: milestone k's flag is Hp<2k-1>success.
    for (int k = 1; k <= 13; k += 2)
        rows.push_back(member("Hp" + std::to_string(k) + "success", FieldKind::Boolean, &starTrackClaimAt, k));
    return rows;
}

#undef QM_KEY
#undef QM_LIST
#undef QM_MAP

// The order of the two members matters: they are initialised as declared, and index reads the
// finished rows. The map's keys are views into the key strings of those rows, so the rows must not
// be changed, moved about or added to afterwards, and a copy of the table would still point into
// the first one.
struct Table {
    std::vector<SavedKey> rows = buildRows();
    std::unordered_map<std::string_view, std::size_t> byKey = index(rows);

    static std::unordered_map<std::string_view, std::size_t> index(const std::vector<SavedKey>& rows) {
        std::unordered_map<std::string_view, std::size_t> map;
        // emplace keeps the first entry for a key and ignores later ones, so keys have to be
        // unique: find would never return a second row of the same key.
        for (std::size_t i = 0; i < rows.size(); ++i) map.emplace(rows[i].key, i);
        return map;
    }
};

// Built at the first call, which the language makes safe between threads, and kept until the
// program ends. That is why callers may hold on to the row pointers and spans they get.
const Table& table() {
    static const Table t;
    return t;
}

// Drops the pointer's type, so that addresses of fields of different types can be compared with
// one another.
const void* addressOf(const FieldPtr& p) {
    return std::visit([](auto* q) -> const void* { return q; }, p);
}

// One level deep: the entries themselves are shared as values are (scalars copied, nested
// lists and maps by reference). The lists stored as copies hold scalars only.
Value copyOfList(const Value& list) {
    Value copy = Value::array();
    // Used without a null check, so the value must be an array. Both callers test isArray before
    // they come here.
    const ValueArray* from = list.asArray();
    ValueArray* to = copy.asArray();
    to->dense = from->dense;
    to->associative = from->associative;
    return copy;
}

// A list of counts by level: its numbers are counts as a counter's are; its other entries
// (the empty text at index 0) are not counts and pass.
bool countsOnly(const Value& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value entry = list.at(i);
        // The range is written as a negated test so that NaN is refused as well: both comparisons
        // are false for it, and the negation makes the whole condition true.
        if (entry.isNumeric() && !(entry.asNumber() >= 0 && entry.asNumber() <= kMaxCount)) return false;
    }
    return true;
}

}  // namespace

std::span<const SavedKey> SaveKeyTable::rows() {
    return table().rows;
}

const SavedKey* SaveKeyTable::find(std::string_view key) {
    const Table& t = table();
    auto it = t.byKey.find(key);
    return it == t.byKey.end() ? nullptr : &t.rows[it->second];
}

// Works out each row's address in the given fields and compares, so the pointer has to come from
// this same RootFields; one into another instance finds nothing. The cost grows with the number of
// rows, unlike find.
const SavedKey* SaveKeyTable::findField(RootFields& fields, const void* field) {
    for (const SavedKey& row : table().rows)
        if (addressOf(row.field(fields)) == field) return &row;
    return nullptr;
}

Value SaveKeyTable::recordValue(RootFields& fields, const SavedKey& row) {
    const FieldPtr p = row.field(fields);
    switch (row.kind) {
        case FieldKind::Boolean:
            return Value(*std::get<bool*>(p));
        case FieldKind::Int:
            return Value(*std::get<std::int32_t*>(p));
        case FieldKind::Uint: {
            const std::uint32_t u = *std::get<std::uint32_t*>(p);
            // 2147483647 still fits and becomes an int, 2147483648 becomes a double. Cast to an
            // int it would come out negative.
            return u <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
                       ? Value(static_cast<std::int32_t>(u))
                       : Value(static_cast<double>(u));
        }
        case FieldKind::Number: {
            const double d = *std::get<double*>(p);
            // Negative zero counts as not whole, because an int would lose its sign. So 3.0
            // becomes the int 3, while 2.5 and -0.0 stay doubles.
            const bool whole = std::isfinite(d) && std::trunc(d) == d && !(d == 0 && std::signbit(d));
            // The range is tested before the cast, since converting a double that does not fit an
            // int is undefined. 1e10 is whole but stays a double.
            if (whole && d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max())
                return Value(static_cast<std::int32_t>(d));
            return Value(d);
        }
        case FieldKind::Text:
            return Value(*std::get<std::string*>(p));
        case FieldKind::List:
        case FieldKind::Map: {
            const Value& v = *std::get<Value*>(p);
            // A list that is not copied is shared, so later changes to the field's list show in
            // the record at once. A copied one stays as it was when stored. A field that holds no
            // array is passed on as it is, even in a storedAsCopy row.
            return row.storedAsCopy && v.isArray() ? copyOfList(v) : v;
        }
    }
    return {};
}

// Each branch finishes its tests before it assigns, so there is no half-taken value. The result
// does not tell a wrong kind from a value out of range.
bool SaveKeyTable::take(RootFields& fields, const SavedKey& row, const Value& stored) {
    const FieldPtr p = row.field(fields);
    // A counter is checked as stored: 1e308 would wrap to 0 in an int field, -5 to 4294967291
    // in a uint one.
    if (row.counter && stored.isNumeric() && !(stored.asNumber() >= 0 && stored.asNumber() <= kMaxCount)) return false;
    switch (row.kind) {
        case FieldKind::Boolean:
            if (!stored.isBool()) return false;
            *std::get<bool*>(p) = stored.asBool();
            return true;
        case FieldKind::Int: {
            if (!stored.isNumeric()) return false;
            // The range applies to the number after the cut: for ssst, 50.9 becomes 50 and is
            // taken, while 51 is refused.
            const std::int32_t v = stored.asInt();
            if (v < row.min || v > row.max) return false;
            *std::get<std::int32_t*>(p) = v;
            return true;
        }
        case FieldKind::Uint:
            // The row's min and max are not consulted here, so the counter check above is the only
            // limit on a uint field.
            if (!stored.isNumeric()) return false;
            *std::get<std::uint32_t*>(p) = stored.asUint();
            return true;
        case FieldKind::Number:
            // A number that is not finite is no balance and no time: it would turn every test
            // against it false for good.
            if (!stored.isNumeric() || !std::isfinite(stored.asNumber())) return false;
            *std::get<double*>(p) = stored.asNumber();
            return true;
        case FieldKind::Text:
            if (!stored.isText()) return false;
            // The test sees the text before the field is touched, so a refused language leaves the
            // current one in place.
            if (row.textAccepted && !row.textAccepted(stored.textView())) return false;
            *std::get<std::string*>(p) = stored.asText();
            return true;
        case FieldKind::List:
            if (!stored.isArray()) return false;
            // One bad count refuses the whole list, and the field keeps the list it had. Dropping
            // just that entry would shift the levels that the other positions stand for.
            if (row.counter && !countsOnly(stored)) return false;
            *std::get<Value*>(p) = row.storedAsCopy ? copyOfList(stored) : stored;
            return true;
        case FieldKind::Map:
            // The field and the stored value share the map from here on, so an entry added through
            // one is seen through the other.
            if (!stored.isObject()) return false;
            *std::get<Value*>(p) = stored;
            return true;
    }
    // Reached only if kind holds none of the listed values.
    return false;
}

}  // namespace qm
