#pragma once
// A list of strings kept in one section of an ini file: each item under a
// numbered key (prefix + index from 0, prefix "Item" by default) and the
// number of items under "Count". Saving erases the section first, so it
// holds nothing else.
//
//     Iniutils::IniListSave(ini, QStringLiteral("IWExtraReports"), reports);
//     Iniutils::IniListLoad(ini, QStringLiteral("IWExtraReports"), reports);

#include "qumobase_export.h"

#include <QString>
#include <QStringList>

class TCustomIniFile;

namespace Iniutils {

QUMOBASE_EXPORT void IniListSave(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                 const QStringList& strings);
QUMOBASE_EXPORT void IniListSave(TCustomIniFile& ini, const QString& section, const QStringList& strings);
// Replaces the list by the stored one ("Count" items, none when absent); an
// item missing under its key reads "Not Found".
QUMOBASE_EXPORT void IniListLoad(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                 QStringList& strings);
QUMOBASE_EXPORT void IniListLoad(TCustomIniFile& ini, const QString& section, QStringList& strings);

} // namespace Iniutils
