// A QR code as a square of modules, encoded by libqrencode.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace rigbook {

struct QrCode {
    int size = 0;            // modules along each side
    std::vector<bool> dark;  // row by row, size * size
    bool Dark(int x, int y) const { return dark[static_cast<size_t>(y * size + x)]; }
};

// The text's bytes as a QR code (byte mode, the smallest version that holds them at error correction
// level M, which survives a label that is a little scuffed); nothing when the text is too long for any.
std::optional<QrCode> EncodeQr(std::string_view text);

}  // namespace rigbook
