/*
 * Stores and restores a string list through the interface of TCustomIniFile, so it works on any
 * subclass. The overloads without a prefix pass "Item" on to the full ones.
 */
#include "Iniutils.h"

#include "Inifiles.h"

namespace Iniutils {

namespace {

const QString cItem = QStringLiteral("Item");
const QString cCount = QStringLiteral("Count");

} // namespace

void IniListSave(TCustomIniFile& ini, const QString& section, const QString& prefix, const QStringList& strings)
{
    // Without this, a shorter list would leave the higher numbers of an earlier, longer one in the
    // section.
    ini.EraseSection(section);
    for (int i = 0; i < strings.size(); ++i)
        ini.WriteString(section, prefix + QString::number(i), strings.at(i));
    ini.WriteInteger(section, cCount, int(strings.size()));
}

void IniListSave(TCustomIniFile& ini, const QString& section, const QStringList& strings)
{
    IniListSave(ini, section, cItem, strings);
}

void IniListLoad(TCustomIniFile& ini, const QString& section, const QString& prefix, QStringList& strings)
{
    strings.clear();
    // With a missing or negative count the loop does not run and the list stays empty.
    const int count = ini.ReadInteger(section, cCount, 0);
    for (int i = 0; i < count; ++i)
        strings << ini.ReadString(section, prefix + QString::number(i), QStringLiteral("Not Found"));
}

void IniListLoad(TCustomIniFile& ini, const QString& section, QStringList& strings)
{
    IniListLoad(ini, section, cItem, strings);
}

} // namespace Iniutils
