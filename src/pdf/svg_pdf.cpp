// Rendering an SVG onto a cairo PDF surface.
#include "pdf/svg_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace rigbook {

namespace {

// Parses an SVG, renders it onto an in-memory PDF surface and hands back either the bytes or a
// message. Each stage is checked before the next, and a failure returns at once with the pdf field
// still empty. The library objects are held by smart pointers, so every return releases them, in
// reverse order of declaration. The bytes count as a document only after the surface has been
// finished.
constexpr std::string_view kUnreadable = "the picture cannot be read: ";
constexpr std::string_view kNotDrawn = "the picture cannot be drawn: ";
constexpr std::string_view kNoPage = "the page cannot be made: ";

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Accepts null, so a call that fails without setting an error still yields a message.
std::string MessageOf(GError* error) {
    return error != nullptr && error->message != nullptr ? error->message : "unknown error";
}

}  // namespace

SvgPdf PdfOfSvg(std::string_view svg, double width, double height) {
    SvgPdf result;
    GError* raw_error = nullptr;
    std::unique_ptr<RsvgHandle, HandleRelease> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &raw_error));
    // Takes ownership of whatever the parser reported; on success the pointer is null and nothing
    // is freed.
    std::unique_ptr<GError, ErrorRelease> error(raw_error);
    if (!handle) {
        result.error = std::string(kUnreadable) + MessageOf(error.get());
        return result;
    }
    // Declared before the surface so that it outlives it: destroying an unfinished surface on an
    // early return may still write here through AppendToString.
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        result.error = std::string(kNoPage) + cairo_status_to_string(cairo_surface_status(surface.get()));
        return result;
    }
    {
        // The inner block ends the context's life before the surface is finished below.
        std::unique_ptr<cairo_t, ContextRelease> cr(cairo_create(surface.get()));
        RsvgRectangle page = {0, 0, width, height};
        // GLib expects the error pointer to be null when a call that may set it begins.
        raw_error = nullptr;
        gboolean drawn = rsvg_handle_render_document(handle.get(), cr.get(), &page, &raw_error);
        error.reset(raw_error);
        if (!drawn) {
            result.error = std::string(kNotDrawn) + MessageOf(error.get());
            return result;
        }
        cairo_show_page(cr.get());
    }
    // Finishing writes out the rest of the PDF, so the status is checked again afterwards and the
    // bytes are moved only then.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        result.error = std::string(kNoPage) + cairo_status_to_string(cairo_surface_status(surface.get()));
        return result;
    }
    result.pdf = std::move(bytes);
    return result;
}

}  // namespace rigbook
