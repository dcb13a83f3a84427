// The CSV reader.
#include "export/csv_reader.h"

namespace rigbook {

namespace {

// The scanner walks the text once with one index, at_, which ReadRow, ReadField and ReadQuoted
// share and move forward; line_ counts lines beside it for the messages. Each row is built field
// by field and joins read_ only once its line is complete. The first problem ends the reading:
// Fail notes it and moves at_ to the end, so rows read before it stay in the result and callers
// must look at the problem first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';
constexpr char kReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kQuoteNotClosed = "QUOTE NOT CLOSED";
constexpr std::string_view kAfterClosingQuote = "TEXT AFTER A CLOSING QUOTE";

class CsvScanner {
public:
    CsvScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    CsvRead Read() {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
        while (at_ < text_.size() && read_.problem.empty()) ReadRow();
        return std::move(read_);
    }

private:
    // A CR counts only with an LF right after it; a lone CR is ordinary text of the field.
    bool AtLineEnd() const {
        return at_ < text_.size() &&
               (text_[at_] == kLineFeed ||
                (text_[at_] == kReturn && at_ + 1 < text_.size() && text_[at_ + 1] == kLineFeed));
    }
    void TakeLineEnd() {
        at_ += text_[at_] == kReturn ? 2 : 1;
        ++line_;
    }

    void ReadRow() {
        CsvRow row;
        row.line = line_;
        for (;;) {
            std::string field;
            if (!ReadField(field)) return;
            row.fields.push_back(std::move(field));
            if (at_ >= text_.size()) break;
            if (text_[at_] == delimiter_) {
                ++at_;  // a delimiter at the very end leaves one more, empty field
                continue;
            }
            // ReadField stops only at the end, a delimiter or a line end, and the first two are
            // dealt with above.
            TakeLineEnd();
            break;
        }
        // A line with nothing on it is no row: spreadsheets leave them at the end.
        if (row.fields.size() == 1 && row.fields.front().empty()) return;
        read_.rows.push_back(std::move(row));
    }

    // One field, up to the delimiter, the line end or the end of the text (none of them taken).
    bool ReadField(std::string& field) {
        // Only a quote at the very start opens a quoted field; in 5"6 it is plain text.
        if (at_ < text_.size() && text_[at_] == kQuote) return ReadQuoted(field);
        while (at_ < text_.size() && text_[at_] != delimiter_ && !AtLineEnd()) field += text_[at_++];
        return true;
    }

    bool ReadQuoted(std::string& field) {
        // Line ends inside the quotes move line_ on, so a quote never closed is reported where it
        // opened.
        const int start_line = line_;
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) return Fail(start_line, kQuoteNotClosed);
            char c = text_[at_++];
            if (c == kQuote) {
                if (at_ < text_.size() && text_[at_] == kQuote) {
                    field += kQuote;
                    ++at_;
                    continue;
                }
                break;
            }
            // Counting the LF alone makes a CR LF inside quotes one line.
            if (c == kLineFeed) ++line_;
            field += c;
        }
        if (at_ < text_.size() && text_[at_] != delimiter_ && !AtLineEnd()) {
            return Fail(line_, kAfterClosingQuote);
        }
        return true;
    }

    bool Fail(int line, std::string_view problem) {
        read_.problem = problem;
        read_.problem_line = line;
        at_ = text_.size();
        return false;
    }

    std::string_view text_;
    char delimiter_;
    size_t at_ = 0;
    int line_ = 1;
    CsvRead read_;
};

}  // namespace

CsvRead ReadCsv(std::string_view text, char delimiter) {
    return CsvScanner(text, delimiter).Read();
}

}  // namespace rigbook
