// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What an office suite takes as a formula it can edit: LibreOffice puts an
// embedded formula object on the clipboard as an ODF formula package (its
// "embed source") beside a description of the object, and pastes one back
// from the two. The MIME types carry the names the formats have on Windows.
namespace odf {

inline constexpr const char* kEmbedSourceFormat
    = "application/x-openoffice-embed-source-xml;windows_formatname=\"Star Embed Source (XML)\"";
// The description's fields are in its MIME type too, where LibreOffice on
// X11 reads them; on Windows it reads them from the bytes.
inline constexpr const char* kObjectDescriptorFormat
    = "application/x-openoffice-objectdescriptor-xml;"
      "windows_formatname=\"Star Object Descriptor (XML)\";"
      "classname=\"078B7ABA-54FC-457F-8551-6147e776a997\";typename=\"Formula\";"
      "viewaspect=\"1\";width=\"0\";height=\"0\";posx=\"0\";posy=\"0\"";

// An ODF formula document holding `mathml` (a <math> element) as its
// content: a zip whose first entry is its stored media type.
std::string FormulaPackage(std::string_view mathml);

// The description of a formula object, as LibreOffice writes it: the
// formula class's id, the content aspect, no size or place of its own (the
// formula is laid out anew where it lands).
std::string FormulaObjectDescriptor();

}  // namespace odf
