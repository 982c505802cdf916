#pragma once
// Ini files: the settings files of the program and of the old Windows
// program before it, as the Pascal runtime library reads and writes them.
//
//     TMemIniFile ini(path);                       // a missing file reads as empty
//     int width = ini.ReadInteger(QStringLiteral("Venster"), QStringLiteral("Breedte"), 800);
//     ini.WriteBool(QStringLiteral("Venster"), QStringLiteral("Max"), true);
//     ini.UpdateFile();                            // TIniFile writes on every change
//
// TCustomIniFile is the interface; the typed reads and writes go through its
// virtual ReadString/WriteString, so a subclass that keeps its entries
// elsewhere (a dataset, say) only overrides the text operations.
//
// File rules: sections and keys are found without regard to case, the first
// of duplicates wins, the order of sections and keys is kept. Each line is
// trimmed; "[name]" opens a section; in a section, blanks around the first
// "=" are dropped; values are raw text (no quotes, no escapes; a text with
// line breaks goes through WriteMultilineString's marked escape). Lines that
// start with ';' are comments and are written back where they were; a line
// without a name (no "=", or nothing before it) is a bare value that no key
// finds and that is written back after an "="; blank lines are dropped and
// sections are written with one blank line between them. Before the first
// section, a comment starts a block of lines that is kept and written back
// but that no read finds; entries before any comment are dropped. No read
// finds a section named "" either. Files are UTF-8 (a byte-order mark is read
// and written back); bytes that are not UTF-8 are read as Windows-1252.

#include "qumobase_export.h"

#include "Datetime.h"
#include "FormatSettings.h"

#include <QList>
#include <QString>

class QIODevice;
class TStringList;

class QUMOBASE_EXPORT TCustomIniFile
{
public:
    explicit TCustomIniFile(const QString& fileName);
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;
    virtual ~TCustomIniFile();

    const QString& FileName() const { return FFileName; }

    // --- text operations
    virtual QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) = 0;
    virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;
    // Clears the list, then adds the keys of the section in file order.
    virtual void ReadSection(const QString& section, TStringList& strings) = 0;
    // Clears the list, then adds the section names in file order.
    virtual void ReadSections(TStringList& strings) = 0;
    // Clears the list, then adds the section's lines as "key=value".
    virtual void ReadSectionValues(const QString& section, TStringList& strings) = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual void DeleteKey(const QString& section, const QString& ident) = 0;
    virtual void UpdateFile() = 0;

    // A section without keys does not exist (it is read through ReadSection).
    virtual bool SectionExists(const QString& section);
    virtual bool ValueExists(const QString& section, const QString& ident);

    // --- typed values, stored as text
    // Decimal, or hexadecimal with "$" or "0x"; anything else, and numbers
    // out of range, give the default.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue);
    qint64 ReadInt64(const QString& section, const QString& ident, qint64 defaultValue);
    // An integer: 0 is false, any other number true; a text that is not an
    // integer ("True", "ja") gives the default.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteInt64(const QString& section, const QString& ident, qint64 value);
    // "1" or "0".
    void WriteBool(const QString& section, const QString& ident, bool value);

    // Floats, dates and times in the format settings (the process-wide ones
    // unless given): FloatToStr, DateToStr, TimeToStr, DateTimeToStr and
    // back; an unreadable or empty text gives the default.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue);
    double ReadFloat(const QString& section, const QString& ident, double defaultValue, const TFormatSettings& settings);
    TDateTime ReadDate(const QString& section, const QString& ident, TDateTime defaultValue);
    TDateTime ReadDate(const QString& section, const QString& ident, TDateTime defaultValue, const TFormatSettings& settings);
    TDateTime ReadTime(const QString& section, const QString& ident, TDateTime defaultValue);
    TDateTime ReadTime(const QString& section, const QString& ident, TDateTime defaultValue, const TFormatSettings& settings);
    TDateTime ReadDateTime(const QString& section, const QString& ident, TDateTime defaultValue);
    TDateTime ReadDateTime(const QString& section, const QString& ident, TDateTime defaultValue, const TFormatSettings& settings);
    void WriteFloat(const QString& section, const QString& ident, double value);
    void WriteFloat(const QString& section, const QString& ident, double value, const TFormatSettings& settings);
    void WriteDate(const QString& section, const QString& ident, TDateTime value);
    void WriteDate(const QString& section, const QString& ident, TDateTime value, const TFormatSettings& settings);
    void WriteTime(const QString& section, const QString& ident, TDateTime value);
    void WriteTime(const QString& section, const QString& ident, TDateTime value, const TFormatSettings& settings);
    void WriteDateTime(const QString& section, const QString& ident, TDateTime value);
    void WriteDateTime(const QString& section, const QString& ident, TDateTime value, const TFormatSettings& settings);

    // Bytes as two upper-case hexadecimal digits each. Reading writes the
    // bytes into the stream and returns their number (0 for a missing key);
    // writing stores the stream from its position to its end.
    int ReadBinaryStream(const QString& section, const QString& ident, QIODevice& value);
    void WriteBinaryStream(const QString& section, const QString& ident, QIODevice& value);

    // A text that may hold line breaks or start or end in blanks (a mail body
    // typed in a memo). A value a file line holds as it stands is stored raw,
    // as WriteString stores it. Any other value is stored escaped behind the
    // marker "\:": "\\" for a backslash, "\r" and "\n" for the line-break
    // characters, and "\s" and "\t" for each blank and tab at its end.
    // Reading undoes the escape of a marked value and gives every other value
    // as it stands, so values stored raw before read as they always did.
    QString ReadMultilineString(const QString& section, const QString& ident, const QString& defaultValue);
    void WriteMultilineString(const QString& section, const QString& ident, const QString& value);
    // The stored form of a text and its reverse.
    static QString EscapeMultiline(const QString& value);
    static QString UnescapeMultiline(const QString& stored);

protected:
    void SetFileNameInternal(const QString& fileName) { FFileName = fileName; }

private:
    QString FFileName;
};

// All entries in memory: read from the file when created, written back by
// UpdateFile only.
class QUMOBASE_EXPORT TMemIniFile : public TCustomIniFile
{
public:
    explicit TMemIniFile(const QString& fileName);
    ~TMemIniFile() override;

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void ReadSection(const QString& section, TStringList& strings) override;
    void ReadSections(TStringList& strings) override;
    void ReadSectionValues(const QString& section, TStringList& strings) override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    // Writes the file (UTF-8, CR LF); a file name "" writes nothing.
    void UpdateFile() override;

    // Forgets every entry (the file is untouched until UpdateFile).
    void Clear();
    // Replaces the entries by those of the lines, as if read from a file.
    void SetStrings(const TStringList& list);
    // The file text as lines (added to the list, which is not cleared).
    void GetStrings(TStringList& list) const;
    // The text UpdateFile writes, and its reverse.
    QString Text() const;
    void SetText(const QString& text);
    // Takes another file name; with reload the entries are read from it.
    void Rename(const QString& fileName, bool reload);

private:
    struct Line
    {
        enum Kind { Pair, Comment, Plain };
        Kind FKind = Pair;
        QString FKey;   // the key of a pair, the text of a comment
        QString FValue;
    };
    struct Section
    {
        QString FName;
        QList<Line> FLines;
    };

    void LoadFromFile();
    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    static int FindKey(const Section& section, const QString& ident);

    // The lines before the first section.
    QList<Line> FPreamble;
    QList<Section> FSections;
    bool FWriteBOM = false;
};

// An ini file that writes the file after every change, as the runtime
// library's TIniFile does where there is no system ini interface.
class QUMOBASE_EXPORT TIniFile : public TMemIniFile
{
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile() override;

    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
};
