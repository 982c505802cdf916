#include "Iniutils.h"

#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"

#include <QDir>
#include <QFileInfo>

namespace Iniutils {

namespace {

QString DefaultPrefix()
{
    return QStringLiteral("Item");
}

QString CountKey()
{
    return QStringLiteral("Count");
}

} // namespace

void IniListSave(TCustomIniFile& ini, const QString& section, const QString& prefix, const TStringList& strings)
{
    ini.EraseSection(section);
    for (int i = 0; i < strings.Count(); ++i)
        ini.WriteString(section, prefix + QString::number(i), strings.Strings(i));
    ini.WriteInteger(section, CountKey(), strings.Count());
}

void IniListSave(TCustomIniFile& ini, const QString& section, const TStringList& strings)
{
    IniListSave(ini, section, DefaultPrefix(), strings);
}

void IniListLoad(TCustomIniFile& ini, const QString& section, const QString& prefix, TStringList& strings)
{
    strings.BeginUpdate();
    try {
        strings.Clear();
        const int count = ini.ReadInteger(section, CountKey(), 0);
        for (int i = 0; i < count; ++i)
            strings.Add(ini.ReadString(section, prefix + QString::number(i), QStringLiteral("Not Found")));
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

void IniListLoad(TCustomIniFile& ini, const QString& section, TStringList& strings)
{
    IniListLoad(ini, section, DefaultPrefix(), strings);
}

void IniListAddItems(TCustomIniFile& ini, const QString& section, const QString& prefix, const TStringList& strings)
{
    // The list's default comparison ignores case, so "a" is found as "A".
    TStringList stored;
    IniListLoad(ini, section, prefix, stored);
    for (int i = 0; i < strings.Count(); ++i) {
        if (stored.IndexOf(strings.Strings(i)) < 0)
            stored.Add(strings.Strings(i));
    }
    IniListSave(ini, section, prefix, stored);
}

void IniListAddItems(TCustomIniFile& ini, const QString& section, const TStringList& strings)
{
    IniListAddItems(ini, section, DefaultPrefix(), strings);
}

void IniListDelItems(TCustomIniFile& ini, const QString& section, const QString& prefix, const TStringList& strings)
{
    TStringList stored;
    IniListLoad(ini, section, prefix, stored);
    for (int i = 0; i < strings.Count(); ++i) {
        const int index = stored.IndexOf(strings.Strings(i));
        if (index >= 0)
            stored.Delete(index);
    }
    IniListSave(ini, section, prefix, stored);
}

void IniListDelItems(TCustomIniFile& ini, const QString& section, const TStringList& strings)
{
    IniListDelItems(ini, section, DefaultPrefix(), strings);
}

void IniListAddItem(TCustomIniFile& ini, const QString& section, const QString& prefix, const QString& item)
{
    TStringList items;
    items.Add(item);
    IniListAddItems(ini, section, prefix, items);
}

void IniListAddItem(TCustomIniFile& ini, const QString& section, const QString& item)
{
    IniListAddItem(ini, section, DefaultPrefix(), item);
}

void IniListDelItem(TCustomIniFile& ini, const QString& section, const QString& prefix, const QString& item)
{
    TStringList items;
    items.Add(item);
    IniListDelItems(ini, section, prefix, items);
}

void IniListDelItem(TCustomIniFile& ini, const QString& section, const QString& item)
{
    IniListDelItem(ini, section, DefaultPrefix(), item);
}

void ReadFileList(const QString& iniFileName, const QString& section, const QString& prefix, TStringList& strings)
{
    const QDir baseDir = QFileInfo(iniFileName).absoluteDir();
    TMemIniFile ini(iniFileName);
    const int count = ini.ReadInteger(section, CountKey(), 0);
    for (int i = 1; i <= count; ++i) {
        QString value = ini.ReadString(section, prefix + QString::number(i), QString());
        if (value.isEmpty())
            continue;
        // Lists written on Windows separate folders with "\" and may name a
        // drive ("D:\y.fr3"); such a name is absolute and stays as written.
        QString path = value;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool windowsAbsolute = (path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':'))
                                     || path.startsWith(QLatin1String("//"));
        if (!windowsAbsolute && QDir::isRelativePath(path))
            value = QDir::cleanPath(baseDir.absoluteFilePath(path));
        strings.Add(value);
    }
}

} // namespace Iniutils
