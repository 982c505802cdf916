#pragma once
// The version texts (company, description, version numbers, product) of a
// Windows program or library: the helper programs the program ships or
// starts are Windows PE files with a version resource. For the program's
// own executable the texts come from this build.
//
//     TGetVersionInfoFromFile info;
//     info.SetfileName(path);
//     const QString version = info.getVersionSetting(QStringLiteral("FileVersion"));
//
// The resource is found by walking the PE file's resource directory to the
// version block; the strings are those of its first translation, under
// "\StringFileInfo\" + language and code page (eight upper-case hexadecimal
// digits) + "\" + name. A file without a version block, or without a
// translation, gives empty lists; empty strings are left out. The file is
// only read, never loaded or run, and every offset in it is checked.

#include "utilkit_export.h"
#include "rtl/Stringlist.h"

#include <QObject>
#include <QString>

class UTILKIT_EXPORT TGetVersionInfoFromFile : public QObject
{
public:
    explicit TGetVersionInfoFromFile(QObject* owner = nullptr);
    ~TGetVersionInfoFromFile() override;

    // The file whose texts are held; "" when none or when the last one set
    // did not exist.
    const QString& fileName() const { return FFileName; }
    // Empties both lists; a file that exists (links followed) is read.
    void SetfileName(const QString& value);

    // Parallel lists: the names found and their texts, in the order of
    // VersionNames.
    const TStringList& VersionCategories() const { return FVersionCategories; }
    const TStringList& VersionStrings() const { return FVersionStrings; }

    // The text of the name, compared without regard to case; "" when absent.
    QString getVersionSetting(const QString& name) const;

    // The file version of the fixed version information (the two halves
    // of four 16-bit numbers: major.minor in versionMS, build.release in
    // versionLS). vrOK when read; vrNoResource when the file has no version
    // resource (or cannot be read as a PE file); vrNoFixedInfo when the
    // resource holds no fixed information.
    enum TVersionRead { vrOK, vrNoResource, vrNoFixedInfo };
    static TVersionRead ReadFileVersion(const QString& fileName, quint32& versionMS, quint32& versionLS);

    // "CompanyName", "FileDescription", "FileVersion", "InternalName",
    // "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion".
    static QStringList VersionNames();

private:
    void readVersionFromFile();
    void readOwnVersion();
    void AddSetting(const QString& name, const QString& value);

    QString FFileName;
    TStringList FVersionCategories;
    TStringList FVersionStrings;
};
