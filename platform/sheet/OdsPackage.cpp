#include "platform/sheet/OdsPackage.h"

#include "platform/sheet/PartReader.h"
#include "platform/sheet/ZipPartDevice.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <string_view>

namespace ods_package_cpp {

using namespace workbook_read;

constexpr std::string_view kOpenDocumentType = "application/vnd.oasis.opendocument.";
constexpr std::string_view kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
constexpr std::string_view kTemplateType = "application/vnd.oasis.opendocument.spreadsheet-template";
constexpr std::string_view kManifestNs = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
// The longest media type worth reading; an OpenDocument one is about 60 bytes.
constexpr std::uint32_t kMaxMediaTypeBytes = 128;

// The media type the package names, or "" when it names none.
std::string MediaType(const ZipPackage& zip)
{
    const ZipPackage::Entry* entry = zip.Find("mimetype");
    if (!entry || entry->unpacked > kMaxMediaTypeBytes)
        return {};
    ZipPartDevice part(zip, *entry);
    const QByteArray type = part.readAll();
    part.Check();
    return type.toStdString();
}

// Whether the manifest gives a part the data it was encrypted with: such a part reads only with
// the password. The manifest is read whatever its size: the workbook's budget bounds it.
bool IsEncrypted(const ZipPackage& zip, ReadBudget& budget)
{
    const ZipPackage::Entry* manifest = zip.Find("META-INF/manifest.xml");
    if (!manifest)
        return false;
    PartReader reader(zip, *manifest, budget);
    while (reader.Next())
        if (reader.AtStart("encryption-data") && reader.NamespaceUri() == kManifestNs)
            return true;
    reader.Finish();
    return false;
}

} // namespace ods_package_cpp

const ZipPackage::Entry& OdsPackage::Content(const ZipPackage& zip, workbook_read::ReadBudget& budget)
{
    using namespace ods_package_cpp;
    const std::string type = MediaType(zip);
    const bool spreadsheet = type == kSpreadsheetType || type == kTemplateType;
    // A text or a drawing is no workbook, whatever parts it has.
    if (!spreadsheet && type.starts_with(kOpenDocumentType))
        throw Refused{Refusal::NotWorkbook, {}};
    const ZipPackage::Entry* content = zip.Find("content.xml");
    if (!content && !spreadsheet)
        throw Refused{Refusal::NotWorkbook, {}};
    // Before the content is missed: a package encrypted whole keeps its parts in one of its own.
    if (IsEncrypted(zip, budget))
        throw Refused{Refusal::Protected, {}};
    if (!content)
        Damage("content.xml がありません");
    return *content;
}
