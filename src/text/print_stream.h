// The layout rules of printed lines, written once: text items that do not fit, lines that fill up, column and
// zone moves, the number form, line ends and the closing form feed. A stream writes into a sink: the text of
// one printer job, or the screen (where the all-errors test shows its findings).
#pragma once

#include <string>
#include <string_view>

namespace rigbook {

// Where a stream's characters and line ends go. The stream hands over whole runs of text and of blanks, each
// within one line.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void Put(char c) = 0;
    virtual void EndLine() = 0;
    virtual void PutRun(std::string_view text) {
        for (char c : text) Put(c);
    }
    virtual void PutBlanks(int count) {
        for (int i = 0; i < count; ++i) Put(' ');
    }
};

// The text of a printer job: lines end with CR LF.
class JobTextSink : public PrintSink {
public:
    static constexpr std::string_view kLineEnd = "\r\n";

    void Put(char c) override { text_ += c; }
    void EndLine() override { text_ += kLineEnd; }
    void PutRun(std::string_view text) override { text_ += text; }
    void PutBlanks(int count) override { text_.append(static_cast<size_t>(count), ' '); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class PrintStream {
public:
    static constexpr int kNarrowWidth = 80;
    static constexpr int kWideWidth = 130;
    static constexpr int kZoneWidth = 14;
    static constexpr char kFormFeed = '\f';

    // A stream at the start of a line, 80 columns wide.
    explicit PrintStream(PrintSink& sink) : sink_(sink) {}

    // A text item: when it does not fit in the rest of the line it starts a new line; a line that reaches
    // the width ends by itself.
    PrintStream& Text(std::string_view text);
    // A number item in the number form (" 12 ", "-2.5 ", " .5 "), laid out like a text.
    PrintStream& Number(double value);
    // A whole number in the same form, written without floating point.
    PrintStream& Number(int value);
    // Blanks up to column n (from 1); a line already past it is ended first, and from its new line the move
    // goes on to column n there.
    PrintStream& Column(int n);
    // Blanks up to the next 14-column zone; when that zone would leave 14 columns or fewer, a line end.
    PrintStream& NextZone();
    // Ends the line.
    PrintStream& LineEnd();
    // The form feed that ends a print-out (and a full page), with its line end.
    PrintStream& FormFeed();

    // The characters already on the current line.
    int column() const { return column_; }
    int width() const { return width_; }
    void set_width(int width) { width_ = width; }

private:
    // Sends count characters (text, or blanks when text is empty) in runs that each stay within the line,
    // ending the line whenever one reaches the width.
    void PutRuns(std::string_view text, int count);

    PrintSink& sink_;
    int column_ = 0;
    int width_ = kNarrowWidth;
};

}  // namespace rigbook
