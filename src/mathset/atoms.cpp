// SPDX-License-Identifier: MIT
#include "mathset/atoms.h"

#include "vcl/graphics/canvas.h"

#include <cctype>

namespace mathset {
namespace {

// The math italic letters of Unicode's Mathematical Alphanumeric Symbols.
constexpr char kItalicX[] = "\U0001D465";
constexpr char kItalicE[] = "\U0001D452";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A sign is binary between two operands, unary where none stands before it.
bool OperandBefore(const std::vector<Atom>& atoms)
{
    if (atoms.empty())
        return false;
    const AtomClass last = atoms.back().kind;
    return last == AtomClass::Ord || last == AtomClass::Close;
}

}  // namespace

std::vector<Atom> ReadTerm(std::string_view text)
{
    std::vector<Atom> atoms;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            std::size_t end = i;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
            atoms.push_back({ AtomClass::Ord, std::string(text.substr(i, end - i)), {} });
            i = end;
        } else if (IsLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && IsLetter(text[end]))
                ++end;
            const std::string_view word = text.substr(i, end - i);
            if (word == "x")
                atoms.push_back({ AtomClass::Ord, kItalicX, {} });
            else if (word == "e")
                atoms.push_back({ AtomClass::Ord, kItalicE, {} });
            else
                atoms.push_back({ AtomClass::Op, std::string(word), {} });
            i = end;
        } else if (c == '^') {
            // Digits; after an "e" the argument, "x", "−x", "7x" or "−7x".
            const bool exponential = !atoms.empty() && atoms.back().text == kItalicE;
            std::size_t end = i + 1;
            std::string raised;
            if (exponential && end < text.size() && text[end] == vcl::kMinusSign) {
                raised += kMinus;
                ++end;
            }
            while (end < text.size() && IsDigit(text[end]))
                raised += text[end++];
            if (exponential && end < text.size() && text[end] == 'x') {
                raised += kItalicX;
                ++end;
            }
            if (!atoms.empty())
                atoms.back().superscript += raised;
            i = end;
        } else if (c == '+' || c == vcl::kMinusSign) {
            const char* sign = c == '+' ? kPlus : kMinus;
            atoms.push_back({ OperandBefore(atoms) ? AtomClass::Bin : AtomClass::Ord, sign, {} });
            ++i;
        } else if (c == '=') {
            atoms.push_back({ AtomClass::Rel, kEquals, {} });
            ++i;
        } else if (c == '(') {
            atoms.push_back({ AtomClass::Open, "(", {} });
            ++i;
        } else if (c == ')') {
            atoms.push_back({ AtomClass::Close, ")", {} });
            ++i;
        } else {
            // "*" between factors and the space after a name are no glyphs:
            // the atoms' classes space them.
            ++i;
        }
    }
    return atoms;
}

double SpaceBetween(AtomClass left, AtomClass right)
{
    // TeX's table of inter-atom spaces (0 none, 1 thin, 2 medium, 3 thick),
    // rows the left atom, columns the right, in the order of AtomClass.
    static constexpr int kTable[6][6] = {
        { 0, 1, 2, 3, 0, 0 },  // Ord
        { 1, 1, 0, 3, 0, 0 },  // Op
        { 2, 2, 0, 0, 2, 0 },  // Bin
        { 3, 3, 0, 0, 3, 0 },  // Rel
        { 0, 0, 0, 0, 0, 0 },  // Open
        { 0, 1, 2, 3, 0, 0 },  // Close
    };
    static constexpr double kSpaces[] = { 0, kThinSpace, kMediumSpace, kThickSpace };
    return kSpaces[kTable[int(left)][int(right)]];
}

}  // namespace mathset
