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

QString ExcelExportSaveDir()
{
    QString excel;
    QString general;
    // A settings file that cannot be opened (no application key yet) only
    // loses the preference, never the export.
    try {
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        excel = ini->ReadString(cSection, cExcelKey, QString()).trimmed();
        general = ini->ReadString(cSection, cExportKey, QString()).trimmed();
    } catch (const std::exception&) {
    }
    if (IsFolder(excel))
        return WithSlash(excel);
    if (IsFolder(general))
        return WithSlash(general);
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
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
