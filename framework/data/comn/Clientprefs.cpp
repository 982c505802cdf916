#include "Clientprefs.h"

#include "Cliconf.h"
#include "rtl/Inifiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Clientprefs {

namespace {

const QString cSection = QStringLiteral("Export");
const QString cExcelKey = QStringLiteral("ExcelMap");
const QString cExportKey = QStringLiteral("Map");

QString WithSlash(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

bool IsFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

namespace {

// Reads one key of the export section; a settings file that cannot be opened
// (no application key yet) only loses the preference, never the export.
QString ReadFolder(const QString& key)
{
    try {
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        if (ini)
            return ini->ReadString(cSection, key, QString()).trimmed();
    } catch (const std::exception&) {
    }
    return QString();
}

} // namespace

QString ExportSaveDir()
{
    const QString general = ReadFolder(cExportKey);
    if (IsFolder(general))
        return WithSlash(general);
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString ExcelExportSaveDir()
{
    const QString excel = ReadFolder(cExcelKey);
    return IsFolder(excel) ? WithSlash(excel) : ExportSaveDir();
}

void SetExcelExportSaveDir(const QString& folder)
{
    // As on reading: a settings file that cannot be written only loses the
    // preference; the export that asks to keep it has its file already.
    try {
        const auto ini = Cliconf::CreateIniFile(QString(), true);
        if (folder.trimmed().isEmpty())
            ini->DeleteKey(cSection, cExcelKey);
        else
            ini->WriteString(cSection, cExcelKey, QDir::cleanPath(folder.trimmed()));
    } catch (const std::exception&) {
    }
}

} // namespace Clientprefs
