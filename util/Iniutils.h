#pragma once
// A list of texts kept in one section of an ini file (any TCustomIniFile:
// the settings file, or a dataset ini), item by item under numbered keys:
//
//     [Extra rapporten]
//     Item0=Inschrijvingsbewijs
//     Item1=Schoolreglement
//     Count=2
//
// Saving erases the section first, so it holds nothing else. A missing item
// loads as "Not Found". Adding and deleting compare without regard to case,
// keep the stored order (new items go to the end) and rewrite the section.
//
// ReadFileList reads another layout, keys <prefix>1 .. <prefix>n and
// "Count", and resolves relative file names against the ini file's folder.

#include "utilkit_export.h"

#include <QString>

class TCustomIniFile;
class TStringList;

namespace Iniutils {

UTILKIT_EXPORT void IniListSave(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                const TStringList& strings);
UTILKIT_EXPORT void IniListSave(TCustomIniFile& ini, const QString& section, const TStringList& strings);
UTILKIT_EXPORT void IniListLoad(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                TStringList& strings);
UTILKIT_EXPORT void IniListLoad(TCustomIniFile& ini, const QString& section, TStringList& strings);
UTILKIT_EXPORT void IniListAddItems(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                    const TStringList& strings);
UTILKIT_EXPORT void IniListAddItems(TCustomIniFile& ini, const QString& section, const TStringList& strings);
UTILKIT_EXPORT void IniListDelItems(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                    const TStringList& strings);
UTILKIT_EXPORT void IniListDelItems(TCustomIniFile& ini, const QString& section, const TStringList& strings);
UTILKIT_EXPORT void IniListAddItem(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                   const QString& item);
UTILKIT_EXPORT void IniListAddItem(TCustomIniFile& ini, const QString& section, const QString& item);
UTILKIT_EXPORT void IniListDelItem(TCustomIniFile& ini, const QString& section, const QString& prefix,
                                   const QString& item);
UTILKIT_EXPORT void IniListDelItem(TCustomIniFile& ini, const QString& section, const QString& item);

// Adds (the list is not cleared) the non-empty values of <prefix>1 ..
// <prefix>Count of the section of the ini file; a relative path is joined to
// the ini file's folder, an absolute one stays as written.
UTILKIT_EXPORT void ReadFileList(const QString& iniFileName, const QString& section, const QString& prefix,
                                 TStringList& strings);

} // namespace Iniutils
