// Running xmllint and rsvg-convert on a written SVG, and reading its coordinates back.
#include "plot/svg_check.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/shell_output.h"

namespace rigbook::testing {

namespace {

namespace fs = std::filesystem;

// One scratch directory for the pictures of a test run: a name no one can guess beforehand, removed when
// the run ends.
class ScratchFolder {
public:
    // mkdtemp replaces the six X characters inside the buffer it is given, so the pattern has to
    // be a string of our own that can be written to, and after the call it holds the real name. If
    // the directory cannot be made, path_ stays empty.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "rigbook-svg-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    // An empty path_ means no directory was made, so there is nothing to remove. The error_code
    // form of remove_all keeps a failed removal from throwing out of a destructor.
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    // A copy would delete the directory at the end of its own life while the other object still
    // used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

fs::path ScratchDirectory() {
    // Built at the first call and shared by all later ones, so files of different checks lie side
    // by side and a repeated name overwrites the earlier file. Its destructor runs when the
    // program exits.
    static ScratchFolder folder;
    return folder.path();
}

// Runs a command line built only from our own scratch paths; gives its exit status and what it printed.
int Run(const std::string& command, std::string& output) {
    // Sends stderr into the captured text, since that is where a refusing program explains itself.
    // The text is appended, so a caller that reuses its string must clear it between commands.
    ShellOutput run = RunShellCommand(command + " 2>&1");
    output += run.out;
    return run.status;
}

bool IsPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> signature{};
    in.read(signature.data(), signature.size());
    // A missing file or one shorter than eight bytes leaves the stream failed, so it counts as no
    // PNG before the bytes are compared.
    return in && std::string(signature.data(), signature.size()) == "\x89PNG\r\n\x1a\n";
}

// The numbers of an attribute value: separated by blanks or commas, with the one-letter commands of a path.
std::vector<double> NumbersIn(std::string text, bool& all_finite) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // Skips a command letter standing alone: "M 0 0 L 1 1" gives 0, 0, 1, 1. A letter joined
        // to its number, as in "M0", is not skipped and fails the parse below.
        if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) continue;
        char* end = nullptr;
        double value = std::strtod(word.c_str(), &end);
        // strtod also accepts "nan" and "inf" as whole words, hence the separate test for a finite
        // value. A bad word clears the flag and is left out, while the flag is never set back to
        // true here, so one flag can serve many attributes.
        if (end != word.c_str() + word.size() || !std::isfinite(value)) {
            all_finite = false;
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

}  // namespace

std::string SvgCheckFailure(const std::string& svg, const std::string& name) {
    fs::path directory = ScratchDirectory();
    fs::path svg_path = directory / (name + ".svg");
    fs::path png_path = directory / (name + ".png");
    // A picture left by an earlier check of the same name would otherwise pass IsPng even when
    // this run wrote none.
    fs::remove(png_path);
    {
        // The inner block closes the stream, so the whole text is on disk before xmllint opens the
        // file.
        std::ofstream out(svg_path, std::ios::binary);
        out << svg;
        if (!out) return "cannot write " + svg_path.string();
    }
    std::string failure;
    std::string output;
    if (Run("xmllint --noout '" + svg_path.string() + "'", output) != 0) {
        failure += "xmllint refused " + svg_path.string() + ": " + output;
    }
    output.clear();
    // Runs even after xmllint has refused, so one failure text can carry both complaints. The exit
    // status alone is not enough: a PNG must really have been written.
    if (Run("rsvg-convert -o '" + png_path.string() + "' '" + svg_path.string() + "'", output) != 0 ||
        !IsPng(png_path)) {
        failure += "rsvg-convert refused " + svg_path.string() + ": " + output;
    }
    return failure;
}

std::string PdfCheckFailure(const std::string& pdf, const std::string& name, double width, double height) {
    fs::path pdf_path = ScratchDirectory() / (name + ".pdf");
    {
        std::ofstream out(pdf_path, std::ios::binary);
        out << pdf;
        if (!out) return "cannot write " + pdf_path.string();
    }
    std::string info;
    if (Run("pdfinfo '" + pdf_path.string() + "'", info) != 0)
        return "pdfinfo refused " + pdf_path.string() + ": " + info;
    std::string failure;
    std::smatch match;
    // The digits are matched greedily, so twelve pages give "12" and not "1".
    if (!std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) || match[1] != "1")
        failure += "not one page; ";
    // The order matters: stod reads the groups only when the search has matched. The tolerance of
    // 0.01 point allows for the rounding of the printed size.
    if (!std::regex_search(info, match, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")) ||
        std::fabs(std::stod(match[1]) - width) > 0.01 || std::fabs(std::stod(match[2]) - height) > 0.01) {
        failure += "not " + std::to_string(width) + " x " + std::to_string(height) + " points: " + info;
    }
    std::string fonts;
    if (Run("pdffonts '" + pdf_path.string() + "'", fonts) != 0)
        return failure + "pdffonts refused: " + fonts;
    // pdffonts lists each font with its "emb" column; a font that is not embedded says "no" there.
    std::istringstream lines(fonts);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skips the two heading lines of the table, so that only fonts are counted.
        if (line.empty() || line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
        ++listed;
        // A line fails when it lacks the three yes/no columns, or when the first of them, after
        // the font type and the encoding, says "no".
        if (!std::regex_search(line, std::regex(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s)")) ||
            std::regex_search(
                line, std::regex(R"(\s(Type 3|TrueType|CID TrueType|Type 1C?|CID Type 0C?)\s+\S+\s+no\s)")))
            failure += "a font is not embedded: " + line + "; ";
    }
    // With an empty table the loop finds nothing to complain about, so a PDF without fonts has to
    // be caught here.
    if (listed == 0) failure += "no font in the PDF; ";
    return failure;
}

SvgNumbers NumbersOf(const std::string& svg) {
    SvgNumbers numbers;
    // The blank required before the name keeps stroke-width from being read as width, and id from
    // being read as d.
    static const std::regex kAttribute(R"re(\s(x|x1|x2|cx|y|y1|y2|cy|r|width|height|points|d)="([^"]*)")re");
    // The svg element's own width and height carry the sheet's unit; the drawing starts after it.
    size_t drawing = svg.find('>', svg.find("<svg"));
    auto begin =
        drawing == std::string::npos ? svg.begin() : svg.begin() + static_cast<std::ptrdiff_t>(drawing);
    for (auto match = std::sregex_iterator(begin, svg.end(), kAttribute); match != std::sregex_iterator();
         ++match) {
        std::string name = (*match)[1];
        std::vector<double> values = NumbersIn((*match)[2], numbers.all_finite);
        if (name == "points" || name == "d") {
            // Values are taken in pairs, x then y: "0,0 1,2" gives xs 0, 1 and ys 0, 2. A last
            // value without a partner is dropped.
            for (size_t i = 0; i + 1 < values.size(); i += 2) {
                numbers.xs.push_back(values[i]);
                numbers.ys.push_back(values[i + 1]);
            }
        } else if (name == "r" || name == "width" || name == "height") {
            numbers.sizes.insert(numbers.sizes.end(), values.begin(), values.end());
        } else {
            // Only x, x1, x2 and cx contain the letter x; the names left over are y, y1, y2 and
            // cy.
            std::vector<double>& axis = name.find('x') != std::string::npos ? numbers.xs : numbers.ys;
            axis.insert(axis.end(), values.begin(), values.end());
        }
    }
    return numbers;
}

}  // namespace rigbook::testing
