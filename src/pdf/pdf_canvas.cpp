// The cairo PDF surface, its font and its metadata.
#include "pdf/pdf_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps what it parsed of its configuration files for the whole process, partly where the leak
// checker cannot see it; that is fontconfig's own, made once, and no leak of the print-outs.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace rigbook {

namespace {

constexpr std::string_view kCreator = "rigbook ";
constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr std::string_view kNoFont = "the font DejaVu Sans Mono is not installed (Debian: fonts-dejavu-core)";
constexpr std::string_view kCairoFailed = "cairo could not make the PDF: ";
constexpr char kUnprintable = '?';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kFirstLatin1Printable = 0xa0;

// The monospaced font. A fontconfig match always gives some font; only DejaVu Sans Mono itself has the
// advance that the columns are set by, so any other is refused.
cairo_font_face_t* MonospacedFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    if (pattern == nullptr) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return nullptr;
    FcChar8* family = nullptr;
    cairo_font_face_t* face = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == kFontFamily) {
        face = cairo_ft_font_face_create_for_pattern(match);
    }
    FcPatternDestroy(match);
    return face;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The bytes of a printed line as UTF-8, one character for each byte: Latin-1 above ASCII, and a question
// mark for a control character, which a printer would not print either.
std::string Utf8Of(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kFirstPrintable && byte < kDelete) {
            utf8 += c;
        } else if (byte >= kFirstLatin1Printable) {
            utf8 += static_cast<char>(0xc0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3f));
        } else {
            utf8 += kUnprintable;
        }
    }
    return utf8;
}

}  // namespace

std::string CreatorName() {
    return std::string(kCreator) + RIGBOOK_VERSION;
}

std::string PdfDateOf(std::string_view date) {
    // MM-DD-YYYY
    constexpr size_t kLength = 10;
    if (date.size() != kLength || date[2] != '-' || date[5] != '-') return "";
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (date[i] < '0' || date[i] > '9') return "";
    }
    return std::string(date.substr(6, 4)) + "-" + std::string(date.substr(0, 2)) + "-" +
           std::string(date.substr(3, 2)) + "T00:00:00";
}

PdfCanvas::PdfCanvas(double width, double height, const PdfMetadata& metadata) {
    font_ = MonospacedFont();
    if (font_ == nullptr) {
        error_ = kNoFont;
        return;
    }
    surface_ = cairo_pdf_surface_create_for_stream(&Append, &bytes_, width, height);
    const std::string title = Utf8Of(metadata.title);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, CreatorName().c_str());
    // The date of the print-outs, never the moment of writing, so that the same project gives the same file.
    const std::string date = PdfDateOf(metadata.date);
    if (!date.empty()) {
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    }
    cairo_ = cairo_create(surface_);
    cairo_set_font_face(cairo_, font_);
    // Unhinted advances: every character then moves on by exactly the font's advance.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo_, options);
    cairo_font_options_destroy(options);
    cairo_set_source_rgb(cairo_, 0, 0, 0);
}

PdfCanvas::~PdfCanvas() {
    if (cairo_ != nullptr) cairo_destroy(cairo_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    if (font_ != nullptr) cairo_font_face_destroy(font_);
}

bool PdfCanvas::Failed() {
    if (!error_.empty()) return true;
    cairo_status_t status = cairo_ == nullptr ? CAIRO_STATUS_NULL_POINTER : cairo_status(cairo_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    if (status == CAIRO_STATUS_SUCCESS) return false;
    error_ = std::string(kCairoFailed) + cairo_status_to_string(status);
    return true;
}

void PdfCanvas::StartSheet(double width, double height) {
    if (Failed()) return;
    if (sheet_open_) EndSheet();
    cairo_pdf_surface_set_size(surface_, width, height);
    ++sheets_;
    sheet_open_ = true;
}

void PdfCanvas::EndSheet() {
    if (Failed() || !sheet_open_) return;
    cairo_show_page(cairo_);
    sheet_open_ = false;
}

void PdfCanvas::AddOutline(std::string_view title, int sheet) {
    if (Failed()) return;
    const std::string text = Utf8Of(title);
    const std::string link = "page=" + std::to_string(sheet);
    cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, text.c_str(), link.c_str(),
                                  static_cast<cairo_pdf_outline_flags_t>(0));
}

void PdfCanvas::Text(std::string_view text, double x, double y, double size) {
    if (Failed() || text.empty()) return;
    const std::string utf8 = Utf8Of(text);
    cairo_set_font_size(cairo_, size);
    cairo_move_to(cairo_, x, y);
    cairo_show_text(cairo_, utf8.c_str());
}

void PdfCanvas::Rectangle(double x, double y, double width, double height) {
    if (Failed()) return;
    cairo_rectangle(cairo_, x, y, width, height);
    cairo_fill(cairo_);
}

std::string PdfCanvas::Finish() {
    if (sheet_open_) EndSheet();
    if (Failed()) return "";
    cairo_destroy(cairo_);
    cairo_ = nullptr;
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (status != CAIRO_STATUS_SUCCESS) {
        error_ = std::string(kCairoFailed) + cairo_status_to_string(status);
        return "";
    }
    return std::move(bytes_);
}

}  // namespace rigbook
