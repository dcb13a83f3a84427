// QR codes through libqrencode.
#include "pdf/qr_code.h"

#include <qrencode.h>

#include <string>

namespace rigbook {

std::optional<QrCode> EncodeQr(std::string_view text) {
    const std::string terminated(text);
    QRcode* encoded = QRcode_encodeString8bit(terminated.c_str(), 0, QR_ECLEVEL_M);
    if (encoded == nullptr) return std::nullopt;
    QrCode code;
    code.size = encoded->width;
    code.dark.resize(static_cast<size_t>(code.size) * static_cast<size_t>(code.size));
    // The lowest bit of each byte is the module's colour; the others are libqrencode's own bookkeeping.
    for (size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = (encoded->data[i] & 1) != 0;
    QRcode_free(encoded);
    return code;
}

}  // namespace rigbook
