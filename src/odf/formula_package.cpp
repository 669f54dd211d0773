// SPDX-License-Identifier: MIT
#include "odf/formula_package.h"

#include <zip.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace odf {
namespace {

// Builds the two byte strings an office suite needs to paste an editable formula: a zip package
// made in memory and a binary description of the object. For the package, a helper class takes
// entries in order, hands them to libzip, then closes the archive and reads the finished zip back
// from the buffer it was written to. A libzip failure along the way becomes a std::runtime_error,
// and the helper's destructor releases what is still held. The description is appended field by
// field, and its leading length is filled in last.
constexpr const char* kMediaType = "application/vnd.oasis.opendocument.formula";

// The root entry repeats kMediaType and the second path must match the name under which the
// content is added, so change them together.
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
// Also written as viewaspect="1" in kObjectDescriptorFormat; the two must agree.
constexpr std::uint32_t kContentAspect = 1;
// Two words that close the description.
constexpr std::uint32_t kClosingWords[] = { 0x01234567, 0x89abcdef };

// Appends the low `size` bytes of `value`, lowest first: 28 in 2 bytes gives 1c 00. `size` may be
// at most 4, since shifting a 32-bit value by 32 is undefined.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

// A zip made in memory. libzip reads each entry's bytes only when the
// archive is closed, so they are kept here until then.
class ZipInMemory {
public:
    ZipInMemory()
    {
        zip_error_init(&error_);
        buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
        if (buffer_)
            archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error_);
        if (!archive_) {
            // The destructor does not run when a constructor throws, and a failed open leaves the
            // source with the caller, so it is freed here.
            zip_source_free(buffer_);
            Fail("cannot start a zip");
        }
        // A successful open hands our reference to the archive; this second one is released by the
        // destructor.
        zip_source_keep(buffer_);  // for the bytes, after the archive is closed
    }
    ZipInMemory(const ZipInMemory&) = delete;
    ZipInMemory& operator=(const ZipInMemory&) = delete;
    ~ZipInMemory()
    {
        // Still set only if Close was not reached or failed; discarding drops the entries
        // unwritten.
        if (archive_)
            zip_discard(archive_);
        zip_source_free(buffer_);
        zip_error_fini(&error_);
    }

    void Add(const char* name, std::string bytes, bool compressed)
    {
        const std::string& kept = entries_.emplace_back(std::move(bytes));
        // The final 0 tells libzip not to free the bytes, which entries_ owns.
        zip_source_t* source = zip_source_buffer(archive_, kept.data(), kept.size(), 0);
        const zip_int64_t index
            = source ? zip_file_add(archive_, name, source, ZIP_FL_ENC_UTF_8) : -1;
        // Once added, the source belongs to the archive, so it is freed only on failure.
        if (index < 0) {
            zip_source_free(source);
            Fail(name);
        }
        if (zip_set_file_compression(
                archive_, zip_uint64_t(index), compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0)
            != 0)
            Fail(name);
    }

    // Call once, after the last Add: the archive is gone afterwards.
    std::string Close()
    {
        if (zip_close(archive_) != 0)
            Fail("cannot write the zip");
        // A successful zip_close has freed the archive, so the destructor must not discard it
        // again.
        archive_ = nullptr;
        std::string bytes;
        if (zip_source_open(buffer_) != 0)
            Fail("cannot read the zip back");
        for (char chunk[4096];;) {
            const zip_int64_t read = zip_source_read(buffer_, chunk, sizeof chunk);
            if (read < 0) {
                zip_source_close(buffer_);
                Fail("cannot read the zip back");
            }
            if (read == 0)
                break;
            bytes.append(chunk, std::size_t(read));
        }
        zip_source_close(buffer_);
        return bytes;
    }

private:
    [[noreturn]] void Fail(const std::string& what)
    {
        const char* reason = archive_ ? zip_strerror(archive_) : zip_error_strerror(&error_);
        throw std::runtime_error("formula package: " + what + ": " + reason);
    }

    zip_error_t error_ {};
    zip_source_t* buffer_ = nullptr;
    zip_t* archive_ = nullptr;
    std::vector<std::string> entries_;
};

}  // namespace

std::string FormulaPackage(std::string_view mathml)
{
    ZipInMemory zip;
    // The media type first and stored, so that it stands at a fixed place.
    zip.Add("mimetype", kMediaType, false);
    // `mathml` must be UTF-8 and bring no XML declaration of its own, as one is put before it.
    std::string content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    content += mathml;
    zip.Add("content.xml", std::move(content), true);
    zip.Add("META-INF/manifest.xml", kManifest, true);
    return zip.Close();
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
    // Counts its own four bytes too: 4 + 16 + 4 + 16 + 2 + 28 + 2 + 8 = 80, written as 50 00 00
    // 00.
    const auto length = std::uint32_t(bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = char((length >> (8 * i)) & 0xff);
    return bytes;
}

}  // namespace odf
