// SPDX-License-Identifier: MIT
#include "odf/formula_package.h"

#include <QBuffer>
#include <private/qzipwriter_p.h>

#include <array>
#include <cstdint>

namespace odf {
namespace {

constexpr const char* kMediaType = "application/vnd.oasis.opendocument.formula";

constexpr const char* kManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:full-path="/" manifest:version="1.2" manifest:media-type="application/vnd.oasis.opendocument.formula"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
)";

// The formula class of LibreOffice Math, 078B7ABA-54FC-457F-8551-6147E776A997,
// as a GUID is laid out in memory: its first three fields little-endian.
constexpr std::array<std::uint8_t, 16> kFormulaClass = { 0xba, 0x7a, 0x8b, 0x07, 0xfc, 0x54, 0x7f,
    0x45, 0x85, 0x51, 0x61, 0x47, 0xe7, 0x76, 0xa9, 0x97 };
constexpr std::string_view kDescriptorTypeName = "Star Object Descriptor (XML)";
constexpr std::uint32_t kContentAspect = 1;
// Two words that close the description.
constexpr std::uint32_t kClosingWords[] = { 0x01234567, 0x89abcdef };

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string FormulaPackage(std::string_view mathml)
{
    QBuffer zip;
    zip.open(QIODevice::WriteOnly);
    QZipWriter writer(&zip);
    // The media type first and stored, so that it stands at a fixed place.
    writer.setCompressionPolicy(QZipWriter::NeverCompress);
    writer.addFile("mimetype", QByteArray(kMediaType));
    writer.setCompressionPolicy(QZipWriter::AlwaysCompress);
    QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                         "\n";
    content.append(mathml.data(), qsizetype(mathml.size()));
    writer.addFile("content.xml", content);
    writer.addFile("META-INF/manifest.xml", QByteArray(kManifest));
    writer.close();
    return zip.data().toStdString();
}

std::string FormulaObjectDescriptor()
{
    std::string bytes;
    AppendLittleEndian(bytes, 0, 4);  // its length, set below
    for (const std::uint8_t byte : kFormulaClass)
        bytes += char(byte);
    AppendLittleEndian(bytes, kContentAspect, 4);
    for (int field = 0; field < 4; ++field)
        AppendLittleEndian(bytes, 0, 4);  // width, height, x, y
    AppendLittleEndian(bytes, std::uint32_t(kDescriptorTypeName.size()), 2);
    bytes += kDescriptorTypeName;
    AppendLittleEndian(bytes, 0, 2);  // no display name
    for (const std::uint32_t word : kClosingWords)
        AppendLittleEndian(bytes, word, 4);
    const auto length = std::uint32_t(bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = char((length >> (8 * i)) & 0xff);
    return bytes;
}

}  // namespace odf
