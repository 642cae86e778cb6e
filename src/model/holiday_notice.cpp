// The notice reader. The text is taken line by line, full-width forms folded to ASCII; a line
// that opens with a Chinese numeral and "、" and names its holiday before a colon is an item, and
// so, in the notice of a year's arrangement, is a festival's numbered name and colon wherever it
// stands (after a reprint's junk, after another item on the same line); everything else (title,
// greeting, closing paragraph, signature, a page's footers) is page text.
// An item is cut into clauses at commas and full stops outside brackets, and each clause that
// opens with a date is one of four forms: a rest range or day ("…放假[调休][N天]"), an extra
// rest day ("…补休"), make-up working days ("…、…上班"); "共N天" counts the range before it.
// Clauses that open with anything else ("不调休", "与周末连休", an encouragement) say nothing
// about dates and are passed over.
#include "model/holiday_notice.h"

#include <algorithm>
#include <array>

#include "base/ascii_text.h"
#include "base/unicode_text.h"
#include "model/calendar.h"
#include "model/texts.h"

namespace {

using Text = std::u32string;
using TextView = std::u32string_view;

// Every notice of a year's arrangement names these, two of them at times in one item.
constexpr std::array<TextView, 7> festivals = {U"元旦", U"春节", U"清明节", U"劳动节", U"端午节", U"中秋节", U"国庆节"};

// Full-width letters, digits and punctuation as their ASCII twins, and every kind of blank as a
// space, so that one form of each is looked for.
char32_t folded(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    if (c == 0x3000 || c == 0xA0 || c == '\t') return ' ';
    return c;
}

struct Line {
    int number = 0;
    Text text;
};

// A zero-width space or a byte-order mark inside the text is what a browser's copy leaves there,
// no part of the notice.
bool isZeroWidth(char32_t c) { return c == 0x200B || c == 0xFEFF; }

// C0 and C1 control characters; a line's ends are taken out before, and a tab is folded to a space.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x80 && c <= 0x9F); }

std::vector<Line> foldedLines(std::string_view bytes) {
    std::vector<Line> lines;
    Text text = codePointsOfUtf8(bytes);
    std::erase_if(text, isZeroWidth);
    std::size_t start = 0;
    int number = 1;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        Text line = text.substr(start, i - start);
        std::ranges::transform(line, line.begin(), folded);
        lines.push_back({number++, std::move(line)});
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

Text withoutSpaces(TextView text) {
    Text result;
    for (const char32_t c : text) {
        if (c != ' ') result += c;
    }
    return result;
}

// Reads a clause from left to right.
class Cursor {
public:
    explicit Cursor(TextView text) : rest_(text) {}
    bool atEnd() const { return rest_.empty(); }
    bool take(TextView word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    // One to four ASCII digits.
    std::optional<int> number() {
        constexpr std::size_t mostDigits = 4;
        const std::size_t length = leadingDigits(rest_);
        if (length > mostDigits) return std::nullopt;
        const auto value = smallDigitsValue(rest_.substr(0, length));
        if (value) rest_.remove_prefix(length);
        return value;
    }
    // What the brackets at the cursor hold; nothing when none open here or they never close.
    std::optional<TextView> bracketed() {
        if (!rest_.starts_with(U'(')) return std::nullopt;
        const std::size_t close = rest_.find(U')');
        if (close == TextView::npos) return std::nullopt;
        const TextView inside = rest_.substr(1, close - 1);
        rest_.remove_prefix(close + 1);
        return inside;
    }

private:
    TextView rest_;
};

// A date as the text writes it: the year and the month may be left to the context.
struct WrittenDate {
    std::optional<int> year;
    std::optional<int> month;
    int day = 0;
    Text bracket; // what the brackets after it hold, "周五" or "农历除夕、周二"
};

std::optional<WrittenDate> writtenDate(Cursor& cursor, bool monthNeeded) {
    WrittenDate date;
    const auto first = cursor.number();
    if (!first) return std::nullopt;
    if (cursor.take(U"年")) {
        date.year = first;
        date.month = cursor.number();
        if (!date.month || !cursor.take(U"月")) return std::nullopt;
    } else if (cursor.take(U"月")) {
        date.month = first;
    } else if (!monthNeeded && cursor.take(U"日")) {
        date.day = *first;
        if (const auto bracket = cursor.bracketed()) date.bracket = *bracket;
        return date;
    } else {
        return std::nullopt;
    }
    const auto day = cursor.number();
    if (!day || !cursor.take(U"日")) return std::nullopt;
    date.day = *day;
    if (const auto bracket = cursor.bracketed()) date.bracket = *bracket;
    return date;
}

enum class ClauseKind { rest, extraRest, work, count };

struct Clause {
    ClauseKind kind = ClauseKind::rest;
    std::vector<WrittenDate> dates; // rest: the first day and, for a range, the last
    std::optional<int> count;       // "N天" after "放假", or the N of "共N天"
    Text text;
};

// "[共]N天" at the cursor.
std::optional<int> dayCount(Cursor& cursor) {
    cursor.take(U"共");
    const auto count = cursor.number();
    if (!count || !cursor.take(U"天")) return std::nullopt;
    return count;
}

enum class ClauseRead { clause, passedOver, unreadable };

ClauseRead readClause(const Text& text, Clause& clause) {
    clause.text = text;
    Cursor cursor(text);
    if (text.starts_with(U"共")) {
        clause.kind = ClauseKind::count;
        clause.count = dayCount(cursor);
        return clause.count && cursor.atEnd() ? ClauseRead::clause : ClauseRead::unreadable;
    }
    if (text.empty() || !isAsciiDigit(text.front())) return ClauseRead::passedOver;
    const auto first = writtenDate(cursor, true);
    if (!first) return ClauseRead::unreadable;
    clause.dates.push_back(*first);
    const auto restForm = [&](ClauseKind kind) {
        clause.kind = kind;
        cursor.take(U"调休");
        if (!cursor.atEnd()) {
            clause.count = dayCount(cursor);
            if (!clause.count) return ClauseRead::unreadable;
        }
        return cursor.atEnd() ? ClauseRead::clause : ClauseRead::unreadable;
    };
    if (cursor.take(U"至")) {
        const auto last = writtenDate(cursor, false);
        if (!last || !cursor.take(U"放假")) return ClauseRead::unreadable;
        clause.dates.push_back(*last);
        return restForm(ClauseKind::rest);
    }
    if (cursor.take(U"放假")) return restForm(ClauseKind::rest);
    if (cursor.take(U"补休")) {
        clause.kind = ClauseKind::extraRest;
        return cursor.atEnd() ? ClauseRead::clause : ClauseRead::unreadable;
    }
    clause.kind = ClauseKind::work;
    while (cursor.take(U"、")) {
        const auto next = writtenDate(cursor, true);
        if (!next) return ClauseRead::unreadable;
        clause.dates.push_back(*next);
    }
    return cursor.take(U"上班") && cursor.atEnd() ? ClauseRead::clause : ClauseRead::unreadable;
}

struct Item {
    int line = 0;
    Text name;
    int number = 0; // what its numeral writes; 0 when it writes no number
    std::vector<Clause> clauses;
};

constexpr TextView chineseDigits = U"一二三四五六七八九";

bool isChineseNumeral(char32_t c) { return c == U'十' || chineseDigits.find(c) != TextView::npos; }

int digitValue(char32_t c) {
    const std::size_t at = chineseDigits.find(c);
    return at == TextView::npos ? 0 : static_cast<int>(at) + 1;
}

// "一" to "九十九" as 1 to 99; 0 for any other run of numerals.
int numeralValue(TextView numeral) {
    const std::size_t ten = numeral.find(U'十');
    if (ten == TextView::npos) return numeral.size() == 1 ? digitValue(numeral.front()) : 0;
    if (ten > 1 || numeral.size() > ten + 2) return 0;
    const int tens = ten == 0 ? 1 : digitValue(numeral.front());
    const int units = numeral.size() == ten + 2 ? digitValue(numeral.back()) : 0;
    if (tens == 0 || (numeral.size() == ten + 2 && units == 0)) return 0;
    return tens * 10 + units;
}

// The numeral of an item's number; past 99, which no notice numbers, its digits.
std::string numeralText(int value) {
    constexpr int largest = 99;
    if (value > largest) return paddedDigits(value);
    const auto digit = [](int d) { return utf8OfCodePoints(chineseDigits.substr(static_cast<std::size_t>(d - 1), 1)); };
    if (value < 10) return digit(value);
    std::string text = value >= 20 ? digit(value / 10) : "";
    text += "十";
    if (value % 10 != 0) text += digit(value % 10);
    return text;
}

// Where an item opens on a line ("三、清明节："), or where one stands whose colon was lost.
struct Head {
    std::size_t start = 0; // its numeral's first character
    std::size_t body = 0;  // past its colon
    int number = 0;
    Text name;
    Text written; // its numeral, "、" and name, as a message quotes it
    bool colonLost = false;
};

std::size_t pastSpaces(TextView line, std::size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    return at;
}

// The numeral run that starts at `at` and the "、" after it: where the run ends, if it is one.
std::optional<std::size_t> numeralEnd(TextView line, std::size_t at) {
    std::size_t end = at;
    while (end < line.size() && isChineseNumeral(line[end])) ++end;
    if (end == at || end >= line.size() || line[end] != U'、') return std::nullopt;
    return end;
}

// The item a line opens with: a numeral, "、" and a name, any name, before a colon.
std::optional<Head> openingHead(TextView line) {
    const std::size_t start = pastSpaces(line, 0);
    const auto numeral = numeralEnd(line, start);
    if (!numeral) return std::nullopt;
    const std::size_t colon = line.find(U':', *numeral + 1);
    if (colon == TextView::npos) return std::nullopt;
    const TextView name = trimmed(line.substr(*numeral + 1, colon - *numeral - 1));
    constexpr std::size_t longestName = 20;
    if (name.empty() || name.size() > longestName) return std::nullopt;
    const int number = numeralValue(line.substr(start, *numeral - start));
    return Head{start, colon + 1, number, Text(name), {}, false};
}

// Where the festivals named from `at` end ("中秋节、国庆节"); nothing when no festival is named there.
std::optional<std::size_t> festivalNamesEnd(TextView line, std::size_t at) {
    std::optional<std::size_t> end;
    for (at = pastSpaces(line, at);; at = pastSpaces(line, at + 1)) {
        const TextView rest = line.substr(at);
        const auto named =
            std::ranges::find_if(festivals, [&](TextView festival) { return rest.starts_with(festival); });
        if (named == festivals.end()) return end;
        at += named->size();
        end = at;
        if (at >= line.size() || line[at] != U'、') return end;
    }
}

// The items that a festival's numbered name opens from `from` on, outside brackets (a lunar date's
// "初八、" is no number), those whose colon was lost among them.
std::vector<Head> festivalHeads(TextView line, std::size_t from) {
    std::vector<Head> heads;
    int depth = 0;
    for (std::size_t at = from; at < line.size(); ++at) {
        if (line[at] == '(') ++depth;
        if (line[at] == ')' && depth > 0) --depth;
        if (depth > 0 || (at > from && isChineseNumeral(line[at - 1]))) continue;
        const auto numeral = numeralEnd(line, at);
        const auto namesEnd = numeral ? festivalNamesEnd(line, *numeral + 1) : std::nullopt;
        if (!namesEnd) continue;
        const std::size_t colon = pastSpaces(line, *namesEnd);
        const bool colonLost = colon >= line.size() || line[colon] != U':';
        heads.push_back({at, colon + 1, numeralValue(line.substr(at, *numeral - at)),
                         Text(trimmed(line.substr(*numeral + 1, *namesEnd - *numeral - 1))),
                         withoutSpaces(line.substr(at, *namesEnd - at)), colonLost});
        at = (colonLost ? *namesEnd : colon + 1) - 1;
    }
    return heads;
}

// The items that open on a line, in order. A lost colon counts only where the next item should
// stand, numbered after the one before; anywhere else the numbered name is words of a sentence.
std::vector<Head> headsOf(TextView line, bool arrangement, int lastNumber) {
    std::vector<Head> heads;
    if (arrangement) heads = festivalHeads(line, 0);
    // A line that opens with a name before a colon opens an item, whatever the name ("八、…纪念日："),
    // unless a festival's opens it there, or that name runs over another festival's item, whose
    // colon it took for its own.
    auto opening = openingHead(line);
    const auto inItsName = [&](const Head& head) { return head.start > opening->start && head.start < opening->body; };
    if (opening && std::ranges::none_of(heads, inItsName) &&
        (heads.empty() || heads.front().start != opening->start || heads.front().colonLost)) {
        std::erase_if(heads, [&](const Head& head) { return head.start < opening->body; });
        heads.insert(heads.begin(), std::move(*opening));
    }
    std::erase_if(heads, [&](const Head& head) {
        if (head.colonLost) return head.number != lastNumber + 1;
        lastNumber = head.number;
        return false;
    });
    return heads;
}

// The clauses of an item's text: cut at commas, full stops and semicolons outside brackets.
std::vector<Text> clauseTexts(TextView body) {
    std::vector<Text> clauses(1);
    int depth = 0;
    for (const char32_t c : body) {
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (depth == 0 && (c == ',' || c == U'。' || c == ';')) {
            clauses.emplace_back();
        } else if (c != ' ') {
            clauses.back() += c;
        }
    }
    return clauses;
}

// What is wrong on the line, in the words of the table of texts.
std::string onLine(int line, const std::string& problem) {
    return filledUtf8(TextKey::noticeOnLine, {paddedDigits(line), problem});
}

std::string clauseNote(int line, const Text& clause) {
    return onLine(line, filledUtf8(TextKey::noticeClauseUnreadable, {utf8OfCodePoints(clause)}));
}

struct ItemsRead {
    std::vector<Item> items;
    std::string problem;
};

// An item and its text as far as it has been read.
struct OpenItem {
    Item item;
    Text body;
};

// The item's clauses, read once its text is whole; the first that cannot be read is told.
std::string closed(OpenItem& open, std::vector<Item>& items) {
    for (const Text& text : clauseTexts(open.body)) {
        Clause clause;
        const ClauseRead result = readClause(text, clause);
        if (result == ClauseRead::unreadable) return clauseNote(open.item.line, text);
        if (result == ClauseRead::clause) open.item.clauses.push_back(std::move(clause));
    }
    items.push_back(std::move(open.item));
    return {};
}

ItemsRead readItems(const std::vector<Line>& lines, bool arrangement) {
    ItemsRead read;
    std::optional<OpenItem> open;
    int lastNumber = 0;
    const auto close = [&] {
        if (open) read.problem = closed(*open, read.items);
        open.reset();
        return read.problem.empty();
    };
    for (const Line& line : lines) {
        const TextView text = line.text;
        const std::vector<Head> heads = headsOf(text, arrangement, lastNumber);
        // A line broken in the copy goes on in the next, up to the full stop that ends an item; a
        // blank line or an item's opening ends it. The body and every piece added to it are
        // trimmed once, never again as it grows.
        const TextView before = trimmed(text.substr(0, heads.empty() ? text.size() : heads.front().start));
        const bool goesOn = open && !before.empty() && !open->body.ends_with(U'。');
        if (goesOn) open->body += before;
        if ((!goesOn || !heads.empty()) && !close()) return read;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            const Head& head = heads[i];
            if (head.colonLost) {
                read.problem =
                    onLine(line.number, filledUtf8(TextKey::noticeItemUnreadable, {utf8OfCodePoints(head.written)}));
                return read;
            }
            const std::size_t end = i + 1 < heads.size() ? heads[i + 1].start : text.size();
            open = OpenItem{{line.number, head.name, head.number, {}},
                            Text(trimmed(text.substr(head.body, end - head.body)))};
            lastNumber = head.number;
            if (i + 1 < heads.size() && !close()) return read;
        }
    }
    close();
    return read;
}

// The first line that holds a control character, which no notice holds; a NUL would otherwise
// hide the item it stands before.
std::optional<int> lineWithControl(const std::vector<Line>& lines) {
    const auto found =
        std::ranges::find_if(lines, [](const Line& line) { return std::ranges::any_of(line.text, isControl); });
    if (found == lines.end()) return std::nullopt;
    return found->number;
}

// The year a phrase of the notice names: "关于YYYY年部分节假日安排" in the title, or
// "现将YYYY年元旦…" in the sentence that opens the items when a page left the title out. Looked
// for in the text without its line breaks and blanks, since a page may break its title in two.
std::optional<int> namedYear(TextView text, TextView before, TextView after) {
    for (std::size_t at = text.find(before); at != TextView::npos; at = text.find(before, at + 1)) {
        Cursor cursor(text.substr(at + before.size()));
        const auto year = cursor.number();
        if (year && cursor.take(after)) return year;
    }
    return std::nullopt;
}

std::optional<int> titleYear(TextView text) {
    if (auto year = namedYear(text, U"关于", U"年部分节假日安排")) return year;
    return namedYear(text, U"现将", U"年");
}

// Whether the whole of a year's arrangement must be there: its notice names every festival. A
// notice with a title of its own ("关于延长2020年春节假期的通知", a later change to an arrangement)
// names only what it changes; a text with no title at all is taken for the arrangement.
bool isArrangement(TextView text) {
    if (namedYear(text, U"关于", U"年部分节假日安排")) return true;
    constexpr std::size_t longestTitle = 40;
    for (std::size_t at = text.find(U"关于"); at != TextView::npos; at = text.find(U"关于", at + 1)) {
        if (text.substr(at, longestTitle).find(U"的通知") != TextView::npos) return false;
    }
    return true;
}

std::string documentNumber(TextView text) {
    constexpr TextView opening = U"〔[(【﹝";
    constexpr TextView closing = U"〕])】﹞";
    for (std::size_t at = text.find(U"国办发明电"); at != TextView::npos; at = text.find(U"国办发明电", at + 1)) {
        TextView rest = text.substr(at + 5);
        if (rest.empty() || opening.find(rest.front()) == TextView::npos) continue;
        Cursor cursor(rest.substr(1));
        const auto year = cursor.number();
        if (!year) continue;
        // The closing bracket is one character; the cursor takes it by looking at each.
        bool closed = false;
        for (const char32_t c : closing) closed = closed || cursor.take(TextView(&c, 1));
        const auto number = closed ? cursor.number() : std::nullopt;
        if (number && cursor.take(U"号"))
            return "国办发明电〔" + paddedDigits(*year) + "〕" + paddedDigits(*number) + "号";
    }
    return {};
}

Text joined(const std::vector<Line>& lines) {
    Text text;
    for (const Line& line : lines) text += withoutSpaces(line.text);
    return text;
}

// The year the dates that write one point to. A notice writes the year only of a date outside its
// own year, so a December written with its year is the December before the notice's year.
std::optional<int> yearOfWrittenDates(const std::vector<Item>& items) {
    std::optional<int> latest;
    for (const Item& item : items) {
        for (const Clause& clause : item.clauses) {
            for (const WrittenDate& date : clause.dates) {
                if (!date.year) continue;
                const int year = *date.year + (date.month == 12 ? 1 : 0);
                if (!latest || year > *latest) latest = year;
            }
        }
    }
    return latest;
}

std::string dateText(CivilDate date, bool withYear) {
    const std::string month = paddedDigits(date.month);
    const std::string day = paddedDigits(date.day);
    if (!withYear) return filledUtf8(TextKey::monthDay, {month, day});
    return filledUtf8(TextKey::fullDate, {paddedDigits(date.year), month, day});
}

std::string weekdayText(int isoWeekday) { return filledUtf8(weekdayName(isoWeekday)); }

// The weekday a bracket names with "周X" or "星期X", 1 to 7; nothing when it names none.
std::optional<int> bracketWeekday(TextView bracket) {
    constexpr TextView days = U"一二三四五六日天";
    for (const TextView prefix : {TextView(U"星期"), TextView(U"周")}) {
        const std::size_t at = bracket.find(prefix);
        if (at == TextView::npos || at + prefix.size() >= bracket.size()) continue;
        const std::size_t day = days.find(bracket[at + prefix.size()]);
        if (day != TextView::npos) return static_cast<int>(std::min<std::size_t>(day, 6)) + 1;
    }
    return std::nullopt;
}

// Days of the notice's year and the December before, the only ones a notice speaks of.
class NoticeDays {
public:
    explicit NoticeDays(int year)
        : year_(year), first_(dayNumber({year - 1, 12, 1})),
          states_(static_cast<std::size_t>(dayNumber({year + 1, 1, 1}) - first_)) {}
    enum class State : unsigned char { none, rest, work };
    bool covers(std::int64_t day) const {
        return day >= first_ && day - first_ < static_cast<std::int64_t>(states_.size());
    }
    // What the day was before; it is marked only when it was nothing yet.
    State mark(std::int64_t day, bool working) {
        auto& state = states_[static_cast<std::size_t>(day - first_)];
        const State before = state;
        if (before == State::none) state = working ? State::work : State::rest;
        return before;
    }
    int year() const { return year_; }

private:
    int year_;
    std::int64_t first_;
    std::vector<State> states_;
};

struct DayRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// Turns the written dates of the items into days, checking each; the first problem found ends it.
class Checker {
public:
    explicit Checker(int year) : days_(year) {}

    std::string check(const std::vector<Item>& items, HolidayNotice& notice) {
        for (const Item& item : items) {
            NoticeHoliday holiday{utf8OfCodePoints(item.name), {}, {}};
            std::optional<DayRange> lastRange;
            for (const Clause& clause : item.clauses) {
                if (auto problem = checkClause(item.line, clause, holiday, lastRange); !problem.empty()) return problem;
            }
            if (holiday.restDays.empty())
                return onLine(item.line, filledUtf8(TextKey::noticeNoRestDay, {holiday.name}));
            std::ranges::sort(holiday.restDays);
            std::ranges::sort(holiday.workDays);
            notice.holidays.push_back(std::move(holiday));
        }
        return {};
    }

private:
    // A written date as a day: its own year, the notice's, or the year its range began in.
    CivilDate resolved(const WrittenDate& date, const CivilDate* rangeStart) const {
        CivilDate civil{date.year.value_or(days_.year()), date.month.value_or(0), date.day};
        if (rangeStart && !date.year) {
            civil.year = rangeStart->year;
            if (!date.month) {
                civil.month = rangeStart->month;
            } else if (std::pair{civil.month, civil.day} < std::pair{rangeStart->month, rangeStart->day}) {
                ++civil.year;
            }
        }
        return civil;
    }

    std::string dayProblem(int line, const WrittenDate& written, CivilDate date) const {
        if (!isRealDate(date)) return onLine(line, filledUtf8(TextKey::noticeDateUnreal, {dateText(date, true)}));
        if (!days_.covers(dayNumber(date))) {
            return onLine(line,
                          filledUtf8(TextKey::noticeDateOutside, {dateText(date, true), paddedDigits(days_.year())}));
        }
        const auto weekday = bracketWeekday(written.bracket);
        const int actual = isoWeekday(dayNumber(date));
        if (weekday && *weekday != actual) {
            return onLine(line,
                          filledUtf8(TextKey::noticeWeekdayWrong,
                                     {dateText(date, true), weekdayText(actual), weekdayText(*weekday)}));
        }
        return {};
    }

    // A day is given once. A notice pasted twice, or an item that repeats its days, is refused: it
    // would otherwise list a day once for each time it is given, and in calendar.txt too, which a
    // paste of many long ranges would take past the size it is read back at.
    std::string markDay(int line, CivilDate date, bool working, NoticeHoliday& holiday) {
        const NoticeDays::State before = days_.mark(dayNumber(date), working);
        if (before == NoticeDays::State::none) {
            (working ? holiday.workDays : holiday.restDays).push_back(dateKey(date));
            return {};
        }
        const bool givenTwice = (before == NoticeDays::State::work) == working;
        return onLine(
            line,
            filledUtf8(givenTwice ? TextKey::noticeDayTwice : TextKey::noticeDayRestAndWork, {dateText(date, true)}));
    }

    std::string countProblem(int line, std::int64_t first, std::int64_t last, int count) const {
        const std::int64_t length = last - first + 1;
        if (length == count) return {};
        return onLine(line,
                      filledUtf8(TextKey::noticeCountWrong,
                                 {dateText(civilDate(first), false), dateText(civilDate(last), false),
                                  paddedDigits(static_cast<int>(length)), paddedDigits(count)}));
    }

    std::string checkClause(int line, const Clause& clause, NoticeHoliday& holiday,
                            std::optional<DayRange>& lastRange) {
        if (clause.kind == ClauseKind::count) {
            if (!lastRange) return clauseNote(line, clause.text);
            return countProblem(line, lastRange->first, lastRange->last, *clause.count);
        }
        std::vector<CivilDate> dates;
        for (const WrittenDate& written : clause.dates) {
            const bool rangeEnd = clause.kind == ClauseKind::rest && !dates.empty();
            const CivilDate date = resolved(written, rangeEnd ? &dates.front() : nullptr);
            if (auto problem = dayProblem(line, written, date); !problem.empty()) return problem;
            dates.push_back(date);
        }
        if (clause.kind == ClauseKind::work) {
            for (const CivilDate date : dates) {
                if (auto problem = markDay(line, date, true, holiday); !problem.empty()) return problem;
            }
            return {};
        }
        const std::int64_t first = dayNumber(dates.front());
        const std::int64_t last = dayNumber(dates.back());
        if (last < first)
            return onLine(line,
                          filledUtf8(TextKey::noticeRangeBackwards,
                                     {dateText(dates.back(), true), dateText(dates.front(), true)}));
        for (std::int64_t day = first; day <= last; ++day) {
            if (auto problem = markDay(line, civilDate(day), false, holiday); !problem.empty()) return problem;
        }
        if (clause.kind == ClauseKind::rest) {
            lastRange = DayRange{first, last};
            if (clause.count) return countProblem(line, first, last, *clause.count);
        }
        return {};
    }

    NoticeDays days_;
};

// A notice of the arrangement numbers its items from "一、" without a gap.
std::string numberingProblem(const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (items[i].number != expected)
            return onLine(items[i].line, filledUtf8(TextKey::noticeNumberMissing, {numeralText(expected)}));
    }
    return {};
}

// An item names one festival or several ("中秋节、国庆节").
bool namesFestival(TextView name, TextView festival) {
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(name.find(U'、', start), name.size());
        if (trimmed(name.substr(start, end - start)) == festival) return true;
        if (end == name.size()) return false;
        start = end + 1;
    }
}

std::string festivalsProblem(const std::vector<Item>& items) {
    std::string missing;
    for (const TextView festival : festivals) {
        if (std::ranges::any_of(items, [&](const Item& item) { return namesFestival(item.name, festival); })) continue;
        if (!missing.empty()) missing += filledUtf8(TextKey::listJoiner);
        missing += utf8OfCodePoints(festival);
    }
    return missing.empty() ? missing : filledUtf8(TextKey::noticeFestivalsMissing, {missing});
}

constexpr int firstYear = 1971;
constexpr int lastYear = 9999;

} // namespace

NoticeReading readHolidayNotice(std::string_view text, std::optional<int> year) {
    NoticeReading reading;
    if (text.size() > largestNoticeText) {
        reading.problem = filledUtf8(TextKey::noticeTooLong);
        return reading;
    }
    const std::vector<Line> lines = foldedLines(text);
    if (const auto line = lineWithControl(lines)) {
        reading.problem = onLine(*line, filledUtf8(TextKey::noticeControlCharacter));
        return reading;
    }
    const Text whole = joined(lines);
    const bool arrangement = isArrangement(whole);
    ItemsRead read = readItems(lines, arrangement);
    if (!read.problem.empty()) {
        reading.problem = std::move(read.problem);
        return reading;
    }
    if (read.items.empty()) {
        reading.problem = filledUtf8(TextKey::noticeNoItems);
        return reading;
    }
    auto noticeYear = titleYear(whole);
    if (!noticeYear) noticeYear = yearOfWrittenDates(read.items);
    if (!noticeYear) noticeYear = year;
    if (!noticeYear) {
        reading.problem = filledUtf8(TextKey::noticeYearUnknown);
        reading.yearUnknown = true;
        return reading;
    }
    if (*noticeYear < firstYear || *noticeYear > lastYear) {
        reading.problem = filledUtf8(TextKey::noticeYearOutside, {paddedDigits(*noticeYear)});
        return reading;
    }
    HolidayNotice notice{*noticeYear, documentNumber(whole), {}};
    std::string problem = Checker(*noticeYear).check(read.items, notice);
    // Checked last, so that what is wrong within an item is told first, by its line.
    if (problem.empty() && arrangement) problem = numberingProblem(read.items);
    if (problem.empty() && arrangement) problem = festivalsProblem(read.items);
    if (!problem.empty()) {
        reading.problem = std::move(problem);
        return reading;
    }
    reading.notice = std::move(notice);
    return reading;
}

std::vector<NoticeDay> noticeDays(const HolidayNotice& notice) {
    std::vector<NoticeDay> days;
    for (const NoticeHoliday& holiday : notice.holidays) {
        for (const int day : holiday.restDays) days.push_back({{day, false}, holiday.name});
        for (const int day : holiday.workDays) days.push_back({{day, true}, holiday.name});
    }
    std::ranges::sort(days, {}, [](const NoticeDay& day) { return day.day.date; });
    return days;
}

namespace {

std::string summaryDate(int key, int noticeYear) {
    const CivilDate date = civilDateOfKey(key);
    return filledUtf8(TextKey::summaryDay,
                      {dateText(date, date.year != noticeYear), weekdayText(isoWeekday(dayNumber(date)))});
}

// Ascending days, each on its own ("1月31日（周日）、2月14日（周日）") or, as the notice writes days
// off, in runs ("1月1日（周五）至1月3日（周日）、1月5日（周二）").
std::string daysText(const std::vector<int>& days, int noticeYear, bool inRuns) {
    std::string text;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t end = i;
        while (inRuns && end + 1 < days.size() &&
               dayNumber(civilDateOfKey(days[end + 1])) == dayNumber(civilDateOfKey(days[end])) + 1) {
            ++end;
        }
        if (!text.empty()) text += filledUtf8(TextKey::listJoiner);
        const std::string first = summaryDate(days[i], noticeYear);
        text += end > i ? filledUtf8(TextKey::dayRun, {first, summaryDate(days[end], noticeYear)}) : first;
        i = end + 1;
    }
    return text;
}

} // namespace

std::vector<std::string> noticeSummary(const HolidayNotice& notice) {
    std::vector<std::string> lines;
    const std::string year = paddedDigits(notice.year);
    lines.push_back(notice.documentNumber.empty()
                        ? filledUtf8(TextKey::summaryYear, {year})
                        : filledUtf8(TextKey::summaryYearOfDocument, {year, notice.documentNumber}));
    for (const NoticeHoliday& holiday : notice.holidays) {
        std::string line = filledUtf8(TextKey::summaryHoliday,
                                      {holiday.name, daysText(holiday.restDays, notice.year, true),
                                       paddedDigits(static_cast<int>(holiday.restDays.size()))});
        if (!holiday.workDays.empty())
            line = filledUtf8(TextKey::summaryWorkDays, {line, daysText(holiday.workDays, notice.year, false)});
        lines.push_back(std::move(line));
    }
    return lines;
}
