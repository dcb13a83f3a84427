// A small well-formedness check of XML documents, enough for the plot's SVG: the characters, the prolog
// (declaration, comments, processing instructions, a document type without an internal subset), one root
// element with its attributes, content, references, comments and CDATA sections. Entities are only the five
// of XML itself and character references, as a document without a DTD allows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "fuzz/output_checks.h"

namespace rigbook::fuzz {

namespace {

constexpr std::array<std::string_view, 5> kPredefinedEntities = {"amp", "lt", "gt", "quot", "apos"};

// The next UTF-8 character at `at`, moving past it; nothing for bytes that are not well-formed UTF-8
// (overlong forms and surrogates included).
std::optional<uint32_t> NextCharacter(std::string_view text, size_t& at) {
    // `at` must be below the text's size, as nothing here tests for an empty rest. On failure `at`
    // stays where it was.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    uint32_t value = 0;
    uint32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xe0) == 0xc0) {
        // `least` is the smallest value that needs this many bytes. It is how overlong forms are
        // caught: 0xc0 0x80 has the right shape but gives 0, below 0x80.
        length = 2, value = lead & 0x1f, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, value = lead & 0x0f, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: 0xe2 0x82 0xac starts as 2, becomes 0x82 and ends as
        // 0x20ac.
        value = value << 6 | (next & 0x3f);
    }
    if (value < least || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return std::nullopt;
    at += length;
    return value;
}

// The characters an XML document may hold at all.
bool IsXmlCharacter(uint32_t c) {
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

// Goes over the whole text before any markup is read. The scanner can then walk byte by byte,
// since in well-formed UTF-8 a byte such as "<" or "&" is never part of a longer character.
std::string CharactersProblem(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        // NextCharacter moves `at` past the character, so its first byte is kept for the message.
        const size_t start = at;
        std::optional<uint32_t> c = NextCharacter(text, at);
        if (!c) return "byte " + std::to_string(start) + " is not UTF-8";
        if (!IsXmlCharacter(*c))
            return "character " + std::to_string(*c) + " at byte " + std::to_string(start);
    }
    return "";
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names in ASCII as XML takes them, with every other character allowed as a name character.
bool IsNameStart(char c) {
    // Bytes from 0x80 up are parts of longer characters; taking them all lets the scanner read
    // names without decoding them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameCharacter(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// One pass over the text with a single position, at_. Each reading method starts at the construct
// it reads and leaves at_ just behind it, returning "" on success or a problem that ends the scan.
// An object reads one document, because at_ is never set back. The names it keeps are views into
// the text, which must outlive it.
class XmlScanner {
public:
    explicit XmlScanner(std::string_view text) : text_(text) {}

    std::string Document() {
        // The declaration is taken only at the very start and only with a blank after "<?xml".
        // "<?xml-stylesheet ...?>" is left for Misc as an ordinary instruction, while "<?xml?>"
        // also goes there and is refused for its name.
        if (Looking("<?xml") && at_ + 5 < text_.size() && IsSpace(text_[at_ + 5]) && !Pass("?>", 2))
            return Fail("an unclosed XML declaration");
        if (std::string problem = Misc(true); !problem.empty()) return problem;
        if (!Looking("<")) return Fail("no root element");
        if (std::string problem = Element(); !problem.empty()) return problem;
        if (std::string problem = Misc(false); !problem.empty()) return problem;
        if (at_ < text_.size()) return Fail("text after the root element");
        return "";
    }

private:
    bool Looking(std::string_view what) const { return text_.substr(at_).starts_with(what); }

    // Moves past the next `end`, searching from `skip` characters on; false when there is none.
    bool Pass(std::string_view end, size_t skip) {
        const size_t found = text_.find(end, at_ + skip);
        if (found == std::string_view::npos) return false;
        at_ = found + end.size();
        return true;
    }

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }

    // The result is never empty, which is what lets callers take an empty string as success. The
    // position is where the scan stands: the opening of an unclosed comment, but just behind an
    // end tag that does not match.
    std::string Fail(std::string_view what) const {
        return std::string(what) + " at byte " + std::to_string(at_);
    }

    std::optional<std::string_view> Name() {
        if (at_ >= text_.size() || !IsNameStart(text_[at_])) return std::nullopt;
        const size_t start = at_;
        while (at_ < text_.size() && IsNameCharacter(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    // A comment (no "--" inside) or a processing instruction.
    std::string CommentOrInstruction() {
        if (Looking("<!--")) {
            // The search starts behind "<!--", so the dashes of the opening cannot also close the
            // comment, as in "<!-->". The first "--" found must be the closing one, so "<!-- a
            // --->" is refused as well.
            const size_t end = text_.find("--", at_ + 4);
            if (end == std::string_view::npos) return Fail("an unclosed comment");
            if (text_.substr(end, 3) != "-->") return Fail("\"--\" inside a comment");
            at_ = end + 3;
            return "";
        }
        at_ += 2;
        std::optional<std::string_view> target = Name();
        if (!target) return Fail("a processing instruction without a name");
        // Setting bit 0x20 turns a capital into its small letter, so "XML" and "Xml" are refused
        // like "xml". The size is tested first, so longer names that begin with these letters
        // pass.
        if (target->size() == 3 && std::equal(target->begin(), target->end(), "xml",
                                              [](char a, char b) { return (a | 0x20) == b; })) {
            return Fail("an XML declaration that is not at the start");
        }
        if (!Pass("?>", 0)) return Fail("an unclosed processing instruction");
        return "";
    }

    // What may stand before and after the root element: blanks, comments, processing instructions, and
    // before it one document type.
    std::string Misc(bool before_root) {
        bool doctype_seen = false;
        for (;;) {
            SkipSpace();
            if (Looking("<!--") || Looking("<?")) {
                if (std::string problem = CommentOrInstruction(); !problem.empty()) return problem;
            } else if (before_root && !doctype_seen && Looking("<!DOCTYPE")) {
                // A "[" before the first ">" means an internal subset, which could declare
                // entities that Reference does not know, so it is refused.
                const size_t end = text_.find_first_of("[>", at_);
                if (end == std::string_view::npos || text_[end] == '[')
                    return Fail("a document type this check does not read");
                at_ = end + 1;
                doctype_seen = true;
            } else {
                // Anything else is left to the caller. A second document type ends up in StartTag
                // as a tag without a name, and one behind the root element is reported by Document
                // as text after it.
                return "";
            }
        }
    }

    // "&amp;", "&#38;" or "&#x26;", at the "&".
    std::string Reference() {
        const size_t end = text_.find(';', at_);
        if (end == std::string_view::npos) return Fail("a bare &");
        std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
        if (name.starts_with('#')) {
            const bool hex = name.size() > 1 && name[1] == 'x';
            std::string_view digits = name.substr(hex ? 2 : 1);
            // Eight digits are the most that surely fit: ffffffff just fills 32 bits, so the sum
            // below cannot wrap round to an allowed character.
            if (digits.empty() || digits.size() > 8) return Fail("a bad character reference");
            uint32_t value = 0;
            for (char c : digits) {
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                if (digit < 0) return Fail("a bad character reference");
                // For "&#x26;" this gives 2, then 2 * 16 + 6 = 38, the "&". An "X" in capitals
                // does not count as hex and fails as a digit.
                value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
            }
            // A reference is no way round the character rules: "&#0;" is refused just as a zero
            // byte in the text is.
            if (!IsXmlCharacter(value)) return Fail("a reference to a character XML cannot hold");
        } else if (std::find(kPredefinedEntities.begin(), kPredefinedEntities.end(), name) ==
                   kPredefinedEntities.end()) {
            return Fail("an entity that is not declared");
        }
        at_ = end + 1;
        return "";
    }

    // An attribute value in double or single quotes, at the quote.
    std::string AttributeValue() {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
            return Fail("an unquoted attribute");
        const char quote = text_[at_++];
        for (;;) {
            if (at_ >= text_.size()) return Fail("an unclosed attribute value");
            const char c = text_[at_];
            // Only the quote that opened the value closes it; the other kind is plain text inside.
            if (c == quote) {
                ++at_;
                return "";
            }
            if (c == '<') return Fail("a < in an attribute value");
            if (c == '&') {
                if (std::string problem = Reference(); !problem.empty()) return problem;
            } else {
                ++at_;
            }
        }
    }

    // A start tag at its "<": its name on the stack of open elements, unless it closes itself.
    std::string StartTag() {
        ++at_;
        std::optional<std::string_view> name = Name();
        if (!name) return Fail("a tag without a name");
        // Holds the names in this tag alone, so the same attribute may stand in other elements.
        std::set<std::string_view> attributes;
        for (;;) {
            const size_t before_space = at_;
            SkipSpace();
            if (Looking("/>")) {
                at_ += 2;
                // A self-closed element is not put on open_, so it needs no end tag. For a root
                // such as "<svg/>" the stack stays empty and Element ends at once.
                return "";
            }
            if (Looking(">")) {
                ++at_;
                open_.push_back(*name);
                return "";
            }
            // No blank was skipped and the tag does not end here, as in a="1"b="2". A text that
            // ends right behind the tag's name is also reported here.
            if (at_ == before_space) return Fail("an attribute not parted from what stands before it");
            std::optional<std::string_view> attribute = Name();
            if (!attribute) return Fail("a bad attribute name");
            if (!attributes.insert(*attribute).second) return Fail("an attribute given twice");
            SkipSpace();
            if (!Looking("=")) return Fail("an attribute without a value");
            ++at_;
            SkipSpace();
            if (std::string problem = AttributeValue(); !problem.empty()) return problem;
        }
    }

    std::string EndTag() {
        at_ += 2;
        std::optional<std::string_view> name = Name();
        if (!name) return Fail("an end tag without a name");
        SkipSpace();
        if (!Looking(">")) return Fail("an unclosed end tag");
        ++at_;
        // Only the innermost open element may be closed, so "<a><b></a>" fails at "</a>". The
        // empty test must come first, as back() needs an element.
        if (open_.empty() || open_.back() != *name) return Fail("an end tag that closes no open element");
        open_.pop_back();
        return "";
    }

    // The root element and everything in it, to its end tag.
    std::string Element() {
        if (std::string problem = StartTag(); !problem.empty()) return problem;
        // The loop runs until the root's own end tag empties the stack. Nesting is held in open_
        // and not in recursive calls, so deeply nested elements do not use up the call stack.
        while (!open_.empty()) {
            if (at_ >= text_.size()) return Fail("unclosed elements at the end");
            std::string problem;
            // The order of the tests matters: the longer openings must come before the plain "<",
            // or StartTag would take them and fail for want of a name.
            if (Looking("</")) {
                problem = EndTag();
            } else if (Looking("<![CDATA[")) {
                // The 9 skips the opening "<![CDATA[". Everything up to the first "]]>" is passed
                // over, so "<" and "&" in it are plain text.
                if (!Pass("]]>", 9)) problem = Fail("an unclosed CDATA section");
            } else if (Looking("<!--") || Looking("<?")) {
                problem = CommentOrInstruction();
            } else if (Looking("<")) {
                problem = StartTag();
            } else if (Looking("&")) {
                problem = Reference();
            } else if (Looking("]]>")) {
                problem = Fail("\"]]>\" in text");
            } else {
                ++at_;
            }
            if (!problem.empty()) return problem;
        }
        return "";
    }

    std::string_view text_;
    size_t at_ = 0;
    // The names of the elements begun and not yet ended, the innermost last.
    std::vector<std::string_view> open_;
};

}  // namespace

// Gives the first problem found, or an empty string for a document that passes. The characters
// must be checked first, because the scanner relies on well-formed UTF-8.
std::string XmlProblem(std::string_view document) {
    if (std::string problem = CharactersProblem(document); !problem.empty()) return problem;
    return XmlScanner(document).Document();
}

}  // namespace rigbook::fuzz
