// Small helpers for tests that touch the disk: whole files written and read as text, and a stand-in for a
// full disk.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <streambuf>
#include <string>
#include <string_view>

namespace rigbook::testing {

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A file of tests/data (an expected print-out, a project file, a picture), byte for byte.
inline std::string TestDataText(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(RIGBOOK_TEST_DATA) / name;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return ReadText(path);
}

// A stream buffer that passes so many characters on to another and then fails, as a full disk does.
class FullAfter : public std::streambuf {
public:
    FullAfter(std::streambuf* target, std::streamsize room) : target_(target), room_(room) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || room_ <= 0) return traits_type::eof();
        --room_;
        return target_->sputc(traits_type::to_char_type(c));
    }

private:
    std::streambuf* target_;
    std::streamsize room_;
};

// While it lives, the operating system refuses to let any file grow past the given size, as a full disk
// would (this holds for the superuser too, unlike a read-only directory).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_handler_;
};

}  // namespace rigbook::testing
