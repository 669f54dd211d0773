// SPDX-License-Identifier: MIT
// LibreOffice's formula object as the clipboard carries it. The package is
// read back by Python's zip reader and pasted by LibreOffice Writer itself
// in tests/e2e/copy_test.py; here, the description's bytes against those
// LibreOffice 7.4 wrote when a formula object was copied from Writer.
#include "odf/formula_package.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormulaObject, TheDescriptionIsLibreOfficesOwnWithoutASize)
{
    // Copied from Writer: class 078B7ABA-..., aspect 1, 2842 x 1058 hundredths
    // of a millimetre at (0, 0), the type name, no display name, the two
    // closing words.
    const unsigned char libreOffice[] = { 0x50, 0x00, 0x00, 0x00, 0xba, 0x7a, 0x8b, 0x07, 0xfc,
        0x54, 0x7f, 0x45, 0x85, 0x51, 0x61, 0x47, 0xe7, 0x76, 0xa9, 0x97, 0x01, 0x00, 0x00, 0x00,
        0x1a, 0x0b, 0x00, 0x00, 0x22, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x1c, 0x00, 'S', 't', 'a', 'r', ' ', 'O', 'b', 'j', 'e', 'c', 't', ' ', 'D', 'e', 's',
        'c', 'r', 'i', 'p', 't', 'o', 'r', ' ', '(', 'X', 'M', 'L', ')', 0x00, 0x00, 0x67, 0x45,
        0x23, 0x01, 0xef, 0xcd, 0xab, 0x89 };
    std::string expected(reinterpret_cast<const char*>(libreOffice), sizeof libreOffice);
    expected.replace(24, 8, 8, '\0');  // the size: laid out anew where it lands
    EXPECT_EQ(odf::FormulaObjectDescriptor(), expected);
}

}  // namespace
