// Reading a PDF back as a viewer or a phone would: its words with their boxes (pdftotext -bbox), its
// bookmarks (pdftohtml -xml), its document information (pdfinfo) and the QR codes of a rendered sheet
// (pdftoppm, then zbarimg). The tools come with poppler-utils and zbar-tools; a test without them skips.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/shell_output.h"

namespace rigbook::testing {

inline bool HaveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Skips the test when one of the tools is missing (CI installs them, so there they always run).
#define SKIP_WITHOUT_TOOLS(...)                                                               \
    for (const char* tool : {__VA_ARGS__}) {                                                  \
        if (!::rigbook::testing::HaveTool(tool)) GTEST_SKIP() << tool << " is not installed"; \
    }

// What a shell command writes to its standard output (its errors go nowhere).
inline std::string ToolOutput(const std::string& command) {
    return RunShellCommand(command + " 2>/dev/null").out;
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

inline std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                            {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

struct ReadWord {
    std::string text;
    double x_min = 0;
    double x_max = 0;
    double y_min = 0;
    double y_max = 0;
};

struct ReadPage {
    double width = 0;
    double height = 0;
    std::vector<ReadWord> words;
};

inline std::vector<ReadPage> ReadBackWords(const std::filesystem::path& pdf) {
    const std::string html = ToolOutput("pdftotext -bbox " + Quoted(pdf) + " -");
    static const std::regex kItem(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<ReadPage> pages;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kItem); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back(
                {Unescaped(m[7]), std::stod(m[3]), std::stod(m[5]), std::stod(m[4]), std::stod(m[6])});
        }
    }
    return pages;
}

struct Bookmark {
    int page = 0;
    std::string title;
    bool operator==(const Bookmark&) const = default;
};

inline void PrintTo(const Bookmark& bookmark, std::ostream* out) {
    *out << bookmark.page << " " << bookmark.title;
}

inline std::vector<Bookmark> ReadBookmarks(const std::filesystem::path& pdf) {
    const std::string xml = ToolOutput("pdftohtml -xml -i -q -stdout " + Quoted(pdf));
    static const std::regex kItem(R"re(<item page="([0-9]+)">([^<]*)</item>)re");
    std::vector<Bookmark> bookmarks;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kItem); it != std::sregex_iterator(); ++it) {
        bookmarks.push_back({std::stoi((*it)[1]), Unescaped((*it)[2])});
    }
    return bookmarks;
}

// pdfinfo's fields by name, dates as ISO 8601.
inline std::map<std::string, std::string> ReadInfo(const std::filesystem::path& pdf) {
    const std::string info = ToolOutput("pdfinfo -isodates " + Quoted(pdf));
    static const std::regex kField(R"(([A-Za-z ]+):\s+(.*))");
    std::map<std::string, std::string> fields;
    for (auto it = std::sregex_iterator(info.begin(), info.end(), kField); it != std::sregex_iterator();
         ++it) {
        fields[(*it)[1]] = (*it)[2];
    }
    return fields;
}

// The texts of the QR codes on one sheet, rendered at 300 dpi, in the order zbarimg finds them.
inline std::vector<std::string> ReadQrCodes(const std::filesystem::path& pdf, int sheet) {
    const std::filesystem::path image = pdf.parent_path() / ("sheet-" + std::to_string(sheet));
    const std::string page = std::to_string(sheet);
    ToolOutput("pdftoppm -r 300 -gray -png -singlefile -f " + page + " -l " + page + " " + Quoted(pdf) + " " +
               Quoted(image));
    const std::string found =
        ToolOutput("zbarimg --quiet --raw -Sdisable -Sqrcode.enable " + Quoted(image.string() + ".png"));
    std::vector<std::string> codes;
    size_t start = 0;
    for (size_t end = found.find('\n'); end != std::string::npos; end = found.find('\n', start)) {
        codes.push_back(found.substr(start, end - start));
        start = end + 1;
    }
    return codes;
}

}  // namespace rigbook::testing
