// The project file's layout, walked once by the writer and once by the reader so that the two always agree.
#include "storage/project_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "model/rounding.h"
#include "model/typed_answer.h"

namespace rigbook {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kLineFeed = '\n';
constexpr char kReturn = '\r';
constexpr char kEndOfFileMark = '\x1a';

constexpr std::string_view kEndsTooEarly = "FILE ENDS TOO EARLY";
constexpr std::string_view kCountsOutOfRange = "COUNTS OUT OF RANGE";
constexpr std::string_view kBadNumber = "BAD NUMBER IN RECORD ";
constexpr std::string_view kNumberOutOfRange = "NUMBER OUT OF RANGE IN RECORD ";
constexpr std::string_view kBadText = "BAD TEXT IN RECORD ";
constexpr std::string_view kTextNotClosed = "TEXT NOT CLOSED IN RECORD ";
constexpr std::string_view kTextTooLong = "TEXT TOO LONG IN RECORD ";
constexpr std::string_view kControlCharacter = "CONTROL CHARACTER IN RECORD ";
constexpr std::string_view kTakesAtMost = " TAKES AT MOST ";
constexpr std::string_view kCharacters = " CHARACTERS";

// The texts of the file by the field they fill, for the reason a text too long is refused.
constexpr std::string_view kPositionName = "POSITION NAME";
constexpr std::string_view kDimmerName = "DIMMER NAME";
constexpr std::string_view kInstrumentName = "INSTRUMENT NAME";
constexpr std::string_view kFocusName = "FOCUS NAME";
constexpr std::string_view kCommentText = "COMMENT";

// The most digits of a number read without the general grammar: all that a 16-bit number needs.
constexpr size_t kPlainDigits = 5;
constexpr std::string_view kUnit = "UNIT ";
constexpr std::string_view kCircuit = "CIRCUIT ";
constexpr std::string_view kHas = " HAS ";

bool CountsFit(const Project& project) {
    return project.circuit_count >= 0 && project.circuit_count <= Project::kCircuits &&
           project.dimmer_count >= 0 && project.dimmer_count <= Project::kDimmers &&
           project.unit_count >= 0 && project.unit_count <= Project::kUnits;
}

// The layout of the file, record by record. `items` is the writer (on a const project) or the reader; the
// counts are checked before any loop runs on them, so no loop goes past its table. Each text comes with the
// longest its entry screen takes: a longer one read from a file would run over the screen's other fields.
template <typename P, typename Items>
void VisitProjectFile(P& project, Items& items) {
    items.Number(project.circuit_count);
    items.Number(project.dimmer_count);
    items.Number(project.unit_count);
    items.EndRecord();
    if (items.ok() && !CountsFit(project)) items.Refuse(std::string(kCountsOutOfRange));
    if (!items.ok()) return;
    for (int p = 1; p <= Project::kPositions; ++p) {
        auto& position = project.positions[p];
        items.Text(position.name, Position::kNameLength, kPositionName);
        items.Number(position.length);
        items.Number(position.height);
        items.Number(position.to_centerline);
        items.Number(position.to_plaster);
        items.EndRecord();
    }
    for (int c = 1; c <= project.circuit_count; ++c) {
        auto& circuit = project.circuits[c];
        items.Number(circuit.position);
        items.Number(circuit.location);
        items.Number(circuit.offset);
        items.EndRecord();
    }
    for (int d = 1; d <= project.dimmer_count; ++d) {
        auto& dimmer = project.dimmers[d];
        items.Text(dimmer.name, Dimmer::kNameLength, kDimmerName);
        items.Number(dimmer.capacity);
        items.EndRecord();
    }
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
        auto& type = project.instrument_types[t];
        items.Text(type.name, InstrumentType::kNameLength, kInstrumentName);
        items.Number(type.wattage);
        items.Number(type.stock);
        items.Number(type.frame_size);
        items.EndRecord();
    }
    for (int f = 1; f <= Project::kFocusAreas; ++f) {
        auto& area = project.focus_areas[f];
        items.Text(area.name, FocusArea::kNameLength, kFocusName);
        items.Number(area.height);
        items.Number(area.off_center);
        items.Number(area.up_down);
        items.EndRecord();
    }
    for (int c = 1; c <= Project::kComments; ++c) {
        items.Text(project.comments[c], Project::kCommentLength, kCommentText);
        items.EndRecord();
    }
    for (int u = 1; u <= project.unit_count; ++u) {
        for (int field = 0; field < kUnitFieldCount; ++field) {
            items.Number(project.units[u].Field(static_cast<UnitField>(field)));
            items.EndRecord();
        }
    }
}

class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out_(out) {}

    void Text(std::string_view text, int /*longest*/, std::string_view /*field*/) {
        Separate();
        out_ += kQuote;
        // The file has no way to hold a double quote or a line end inside a text; the text prompts never
        // let one in, and leaving one out keeps the file readable should one ever get there.
        for (char c : text) {
            if (c != kQuote && c != kReturn && c != kLineFeed) out_ += c;
        }
        out_ += kQuote;
    }
    void Number(int16_t value) {
        Separate();
        std::array<char, 8> digits{};
        auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        out_.append(digits.data(), result.ptr);
    }
    void EndRecord() {
        out_ += kLineEnd;
        first_item_ = true;
    }
    void Refuse(const std::string&) { ok_ = false; }
    bool ok() const { return ok_; }

private:
    void Separate() {
        if (!first_item_) out_ += kComma;
        first_item_ = false;
    }

    std::string& out_;
    bool first_item_ = true;
    bool ok_ = true;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number (sign, digits, an optional fraction and exponent) and nothing else, or nothing.
std::optional<double> NumberOf(std::string_view item) {
    item = TrimBlanks(item);
    bool negative = !item.empty() && item.front() == '-';
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) item.remove_prefix(1);
    size_t i = 0;
    size_t digits = 0;
    bool whole = true;
    bool tiny = false;  // a negative exponent: a value too small to hold is 0, not out of range
    while (i < item.size() && IsDigit(item[i])) ++i, ++digits;
    if (i < item.size() && item[i] == '.') {
        whole = false;
        for (++i; i < item.size() && IsDigit(item[i]); ++i) ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < item.size() && (item[i] == 'E' || item[i] == 'e')) {
        whole = false;
        ++i;
        if (i < item.size() && (item[i] == '-' || item[i] == '+')) tiny = item[i++] == '-';
        size_t exponent_start = i;
        while (i < item.size() && IsDigit(item[i])) ++i;
        if (i == exponent_start) return std::nullopt;
    }
    if (i != item.size()) return std::nullopt;
    double value = 0;
    std::errc error{};
    if (whole) {
        // Plain whole numbers, the only kind rigbook writes, are read directly.
        unsigned long long digits_value = 0;
        error = std::from_chars(item.data(), item.data() + item.size(), digits_value).ec;
        value = static_cast<double>(digits_value);
    } else {
        error = std::from_chars(item.data(), item.data() + item.size(), value).ec;
    }
    if (error == std::errc::result_out_of_range)
        value = tiny ? 0 : std::numeric_limits<double>::infinity();
    else if (error != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

// Takes items one after the other, a comma or a line end (CR LF or LF) ending each, so that it does not
// matter where the line breaks fall. Stops at the first bad item and keeps the reason.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    void Text(std::string& field, int longest, std::string_view field_name) {
        if (!ok()) return;
        if (!junk_after_item_.empty()) return Refuse(junk_after_item_);
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
        if (at_ >= text_.size()) return Refuse(std::string(kEndsTooEarly));
        if (text_[at_] != kQuote) return Refuse(InRecord(kBadText));
        // One look at each character: for the quote, the line end that would cut the text short, and any
        // other control character.
        size_t close = at_ + 1;
        bool control_character = false;
        for (; close < text_.size(); ++close) {
            const char c = text_[close];
            if (c == kQuote || c == kReturn || c == kLineFeed) break;
            control_character = control_character || IsControlCharacter(c);
        }
        // A text cut off by the end of the file is a file cut short.
        if (close == text_.size()) return Refuse(std::string(kEndsTooEarly));
        if (text_[close] != kQuote) return Refuse(InRecord(kTextNotClosed));
        const std::string_view text = text_.substr(at_ + 1, close - at_ - 1);
        if (text.size() > static_cast<size_t>(longest)) {
            detail_ = std::string(field_name) + std::string(kTakesAtMost) + std::to_string(longest) +
                      std::string(kCharacters);
            return Refuse(InRecord(kTextTooLong));
        }
        if (control_character) return Refuse(InRecord(kControlCharacter));
        field.assign(text);
        at_ = close + 1;
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
        // Something glued to a text is wrong only when another item has to follow it: after the last
        // item of the file anything is ignored.
        if (!TakeSeparator()) junk_after_item_ = InRecord(kBadText);
    }

    void Number(int16_t& field) {
        if (!ok()) return;
        if (!junk_after_item_.empty()) return Refuse(junk_after_item_);
        if (at_ >= text_.size()) return Refuse(std::string(kEndsTooEarly));
        if (TakePlainWholeNumber(field)) return;
        size_t end = at_;
        while (end < text_.size() && text_[end] != kComma && text_[end] != kLineFeed) ++end;
        std::string_view item = text_.substr(at_, end - at_);
        // The CR of a CR LF line end, also when the file was cut off between the two.
        if ((end == text_.size() || text_[end] == kLineFeed) && !item.empty() && item.back() == kReturn) {
            item.remove_suffix(1);
        }
        at_ = end < text_.size() ? end + 1 : end;
        std::optional<double> value = NumberOf(item);
        if (!value && end == text_.size()) return Refuse(std::string(kEndsTooEarly));  // cut off mid-number
        if (!value) return Refuse(InRecord(kBadNumber));
        double whole = RoundHalfEven(*value);
        if (!FitsInt16(whole)) return Refuse(InRecord(kNumberOutOfRange));
        field = static_cast<int16_t>(whole);
    }

    void EndRecord() { ++record_; }
    void Refuse(std::string reason) {
        if (ok()) refusal_ = std::move(reason);
    }
    bool ok() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }
    const std::string& detail() const { return detail_; }

private:
    // The number as rigbook writes it, an optional minus and one to five digits ending the item, read
    // straight to its value; true when it was one (refused when out of range). Anything else, blanks, a
    // plus sign, a fraction or an exponent included, is left to the general grammar.
    bool TakePlainWholeNumber(int16_t& field) {
        size_t i = at_;
        const bool negative = text_[i] == '-';
        if (negative) ++i;
        const size_t first_digit = i;
        int value = 0;
        while (i < text_.size() && i - first_digit < kPlainDigits && IsDigit(text_[i])) {
            value = value * 10 + (text_[i] - '0');
            ++i;
        }
        if (i == first_digit) return false;
        // What ends the item: a comma, a line end (LF, CR LF, or a CR cut off by the end) or the end.
        size_t next = i;
        if (i < text_.size()) {
            const char c = text_[i];
            if (c == kComma || c == kLineFeed) {
                next = i + 1;
            } else if (c == kReturn && (i + 1 == text_.size() || text_[i + 1] == kLineFeed)) {
                next = std::min(i + 2, text_.size());
            } else {
                return false;
            }
        }
        if (negative) value = -value;
        at_ = next;
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
            Refuse(InRecord(kNumberOutOfRange));
            return true;
        }
        field = static_cast<int16_t>(value);
        return true;
    }

    // After a text: a comma, a line end or the end of the file (the CR of a line end cut off included).
    bool TakeSeparator() {
        if (at_ >= text_.size() || (at_ + 1 == text_.size() && text_[at_] == kReturn)) {
            at_ = text_.size();
            return true;
        }
        if (text_[at_] == kComma || text_[at_] == kLineFeed) {
            ++at_;
            return true;
        }
        if (text_.substr(at_, kLineEnd.size()) == kLineEnd) {
            at_ += kLineEnd.size();
            return true;
        }
        return false;
    }
    std::string InRecord(std::string_view reason) const {
        return std::string(reason) + std::to_string(record_);
    }

    std::string_view text_;
    size_t at_ = 0;
    int record_ = 1;
    std::string junk_after_item_;  // the refusal, should another item be read
    std::string refusal_;
    std::string detail_;  // the field and its limit, for a text too long
};

// A field that other screens use as a record number, with the highest number its table holds.
struct RecordNumberField {
    UnitField field;
    std::string_view name;
    int highest;
};
constexpr std::array<RecordNumberField, 8> kUnitRecordNumbers = {{
    {UnitField::kPosition, "POSITION", Project::kPositions},
    {UnitField::kInstrumentType, "INSTRUMENT TYPE", Project::kInstrumentTypes},
    {UnitField::kHangingMethod, "HANGING METHOD", static_cast<int>(kHangingMethodNames.size()) - 1},
    {UnitField::kCircuit, "CIRCUIT", Project::kCircuits},
    {UnitField::kDimmer, "DIMMER", Project::kDimmers},
    {UnitField::kTwofer, "TWOFER PARTNER", Project::kUnits},
    {UnitField::kFocusArea, "FOCUS AREA", Project::kFocusAreas},
    {UnitField::kComment, "COMMENT", Project::kComments},
}};
constexpr std::string_view kPositionField = "POSITION";

std::string Holds(std::string_view record, int number, std::string_view field, int value) {
    return std::string(record) + std::to_string(number) + std::string(kHas) + std::string(field) + " " +
           std::to_string(value);
}

// The first circuit or unit that holds a record number outside its table, or nothing.
std::string RecordNumberRefusal(const Project& project) {
    for (int c = 1; c <= project.circuit_count; ++c) {
        int position = project.circuits[c].position;
        if (position < 0 || position > Project::kPositions)
            return Holds(kCircuit, c, kPositionField, position);
    }
    for (int u = 1; u <= project.unit_count; ++u) {
        for (const RecordNumberField& check : kUnitRecordNumbers) {
            int value = project.units[u].Field(check.field);
            if (value < 0 || value > check.highest) return Holds(kUnit, u, check.name, value);
        }
    }
    return "";
}

// What a file means must not depend on what memory held before it was read: the circuits, dimmers and
// units above its counts are those of a fresh program, so that no unit's circuit or twofer partner above
// the counts points at an earlier show's record.
void ClearAboveCounts(Project& project) {
    std::fill(project.circuits.begin() + project.circuit_count + 1, project.circuits.end(), Circuit{});
    std::fill(project.dimmers.begin() + project.dimmer_count + 1, project.dimmers.end(), Dimmer{});
    std::fill(project.units.begin() + project.unit_count + 1, project.units.end(), Unit{});
}

}  // namespace

int ProjectFileRecords(const Project& project) {
    return kFixedProjectRecords + project.circuit_count + project.dimmer_count +
           kUnitFieldCount * project.unit_count;
}

std::string ProjectFileText(const Project& project) {
    std::string text;
    // About eight characters a record; one allocation for the largest project.
    text.reserve(static_cast<size_t>(ProjectFileRecords(project)) * 8 + 4096);
    RecordWriter writer(text);
    VisitProjectFile(project, writer);
    return text;
}

bool WriteProjectFile(const Project& project, std::ostream& out) {
    if (!CountsFit(project)) return false;
    std::string text = ProjectFileText(project);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out.good();
}

ProjectFileRead ReadProjectFileText(std::string_view text, const Project& current) {
    // Files written on DOS may carry a Ctrl-Z end-of-file mark, even straight after the last number.
    text = text.substr(0, text.find(kEndOfFileMark));
    ProjectFileRead read;
    read.project = current;
    ItemReader reader(text);
    VisitProjectFile(*read.project, reader);
    if (reader.ok()) {
        std::string refusal = RecordNumberRefusal(*read.project);
        if (!refusal.empty()) reader.Refuse(std::move(refusal));
    }
    if (!reader.ok()) {
        read.project.reset();
        read.refusal = reader.refusal();
        read.detail = reader.detail();
        return read;
    }
    ClearAboveCounts(*read.project);
    return read;
}

ProjectFileRead ReadProjectFile(std::istream& in, const Project& current) {
    // The stream's buffer is copied in blocks, not character by character.
    std::ostringstream text;
    text << in.rdbuf();
    return ReadProjectFileText(text.str(), current);
}

}  // namespace rigbook
