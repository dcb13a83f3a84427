// A PDF drawn with cairo into memory: the sheets, the monospaced font that every text is set in (DejaVu
// Sans Mono, found through fontconfig and embedded), the document's metadata and its outline.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace rigbook {

// The monospaced font's advance as a fraction of its size (DejaVu Sans Mono: 1233 of 2048 units).
inline constexpr double kMonospacedAdvance = 1233.0 / 2048.0;

// What the document says of itself.
struct PdfMetadata {
    std::string title;  // the project title
    std::string date;   // the print-outs' date, MM-DD-YYYY
};

// "rigbook" and its version, as the document's creator.
std::string CreatorName();

// The date MM-DD-YYYY as a PDF date for cairo, midnight of that day ("2026-12-22T00:00:00"); empty for a
// text that is no such date.
std::string PdfDateOf(std::string_view date);

class PdfCanvas {
public:
    // An empty document whose first sheet will be this size, in points.
    PdfCanvas(double width, double height, const PdfMetadata& metadata);
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    // Starts the next sheet at this size; the sheets are counted from 1.
    void StartSheet(double width, double height);
    // Ends the sheet being drawn.
    void EndSheet();
    int sheet() const { return sheets_; }

    // An outline entry (a bookmark) at the top level, pointing at a sheet.
    void AddOutline(std::string_view title, int sheet);

    // Text in the monospaced font at this size, its baseline starting at x, y (points from the top left).
    // Bytes that are not plain ASCII are read as Latin-1, one character each, so that columns stay put.
    void Text(std::string_view text, double x, double y, double size);
    // A filled black rectangle.
    void Rectangle(double x, double y, double width, double height);

    // The finished document, or empty with the reason in error() when cairo or the font failed.
    std::string Finish();
    const std::string& error() const { return error_; }

private:
    bool Failed();

    std::string bytes_;
    std::string error_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    cairo_font_face_t* font_ = nullptr;
    int sheets_ = 0;
    bool sheet_open_ = false;
};

}  // namespace rigbook
