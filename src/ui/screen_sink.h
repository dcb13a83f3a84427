// A print stream aimed at the screen: the all-errors test shows its findings there with the same layout
// rules as on paper.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "text/print_stream.h"

namespace rigbook {

// The screen at the cursor: a line end is the screen's own, which scrolls rows 1 to 24 on row 24.
class ScreenSink : public PrintSink {
public:
    explicit ScreenSink(Screen& screen) : screen_(screen) {}
    void Put(char c) override { screen_.Print(std::string_view(&c, 1)); }
    void EndLine() override { screen_.LineEnd(); }
    void PutRun(std::string_view text) override { screen_.Print(text); }
    void PutBlanks(int count) override { screen_.Print(std::string(static_cast<size_t>(count), ' ')); }

private:
    Screen& screen_;
};

}  // namespace rigbook
