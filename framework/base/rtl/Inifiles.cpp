/*
 * Reads and writes settings files made of [section] headers and name=value lines. The base class
 * turns integers, booleans, floats, dates and binary data into text and back, and passes it all
 * through ReadString and WriteString. The in-memory class supplies those two: it parses the file
 * into an ordered list of sections and lines, including comments, and writes it back in that order
 * when UpdateFile is called. The last class adds a save after every write or delete, so its
 * changes reach the disk at once. Because values are trimmed on loading, texts with line breaks or
 * outer blanks need the multiline pair of methods.
 */
#include "Inifiles.h"

#include "Datetime.h"
#include "Format.h"
#include "Rtlerrors.h"
#include "Stringlist.h"
#include "Textutils.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

namespace {

// The one comparison for section and key names in lookups: letter case is ignored, so "[Window]"
// is found as "window".
bool SameName(const QString& a, const QString& b)
{
    return Sysutils::AnsiSameText(a, b);
}

// Integers as the runtime library's ini reader takes them: "0x" is read as
// the "$" of a hexadecimal number, then the usual integer rules apply.
QString IntegerText(QString text)
{
    // "0x1F" becomes "$1F", which reads as 31. A bare "0x" is left alone because no digits follow,
    // and so is "-0x10", since the prefix is looked for only at the start.
    if (text.size() > 2 && text.at(0) == QLatin1Char('0')
        && (text.at(1) == QLatin1Char('x') || text.at(1) == QLatin1Char('X')))
        text.replace(0, 2, QStringLiteral("$"));
    return text;
}

} // namespace

// --- TCustomIniFile

TCustomIniFile::TCustomIniFile(const QString& fileName)
    : FFileName(fileName)
{
}

TCustomIniFile::~TCustomIniFile() = default;

// Judged by entries, not by the header: a section that is empty or holds only comments counts as
// absent, although ReadSections still lists it.
bool TCustomIniFile::SectionExists(const QString& section)
{
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

// Searches the key names instead of reading the value, so a key stored with an empty value
// ("name=") still counts as present.
bool TCustomIniFile::ValueExists(const QString& section, const QString& ident)
{
    TStringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(ident) >= 0;
}

// A missing key reads as an empty text, which is no integer, so absent and malformed values both
// end in defaultValue.
int TCustomIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue)
{
    return Sysutils::StrToIntDef(IntegerText(ReadString(section, ident, QString())), defaultValue);
}

qint64 TCustomIniFile::ReadInt64(const QString& section, const QString& ident, qint64 defaultValue)
{
    return Sysutils::StrToInt64Def(IntegerText(ReadString(section, ident, QString())), defaultValue);
}

// Any non-zero integer is true, so "2" is true as well. Words such as "true" are not integers and
// give defaultValue, which travels through ReadInteger as 1 or 0.
bool TCustomIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue)
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TCustomIniFile::WriteInt64(const QString& section, const QString& ident, qint64 value)
{
    WriteString(section, ident, QString::number(value));
}

void TCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue)
{
    return ReadFloat(section, ident, defaultValue, DefaultFormatSettings());
}

// The parsed number is used only when the whole text is valid under these settings. With the
// Flemish record "1,5" reads as 1.5, while "1.5" is refused and gives defaultValue.
double TCustomIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue,
                                 const TFormatSettings& settings)
{
    double value = 0;
    return Sysutils::TryStrToFloat(ReadString(section, ident, QString()), value, settings) ? value : defaultValue;
}

// The shared settings are looked up at each call, so a text written before they changed may be
// read differently afterwards or fall back to defaultValue.
TDateTime TCustomIniFile::ReadDate(const QString& section, const QString& ident, TDateTime defaultValue)
{
    return ReadDate(section, ident, defaultValue, DefaultFormatSettings());
}

TDateTime TCustomIniFile::ReadDate(const QString& section, const QString& ident, TDateTime defaultValue,
                                   const TFormatSettings& settings)
{
    TDateTime value = 0;
    return Sysutils::TryStrToDate(ReadString(section, ident, QString()), value, settings) ? value : defaultValue;
}

TDateTime TCustomIniFile::ReadTime(const QString& section, const QString& ident, TDateTime defaultValue)
{
    return ReadTime(section, ident, defaultValue, DefaultFormatSettings());
}

TDateTime TCustomIniFile::ReadTime(const QString& section, const QString& ident, TDateTime defaultValue,
                                   const TFormatSettings& settings)
{
    TDateTime value = 0;
    return Sysutils::TryStrToTime(ReadString(section, ident, QString()), value, settings) ? value : defaultValue;
}

TDateTime TCustomIniFile::ReadDateTime(const QString& section, const QString& ident, TDateTime defaultValue)
{
    return ReadDateTime(section, ident, defaultValue, DefaultFormatSettings());
}

TDateTime TCustomIniFile::ReadDateTime(const QString& section, const QString& ident, TDateTime defaultValue,
                                       const TFormatSettings& settings)
{
    TDateTime value = 0;
    return Sysutils::TryStrToDateTime(ReadString(section, ident, QString()), value, settings) ? value : defaultValue;
}

void TCustomIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteFloat(section, ident, value, DefaultFormatSettings());
}

// FloatToStr keeps 15 significant digits, so a double may come back slightly changed: 0.1 + 0.2 is
// stored as "0,3" under the Flemish settings.
void TCustomIniFile::WriteFloat(const QString& section, const QString& ident, double value,
                                const TFormatSettings& settings)
{
    WriteString(section, ident, Sysutils::FloatToStr(value, settings));
}

void TCustomIniFile::WriteDate(const QString& section, const QString& ident, TDateTime value)
{
    WriteDate(section, ident, value, DefaultFormatSettings());
}

// Read the value back with the same settings. The Flemish record puts the day first and the
// invariant one the month, so a mismatch can swap the two without an error.
void TCustomIniFile::WriteDate(const QString& section, const QString& ident, TDateTime value,
                               const TFormatSettings& settings)
{
    WriteString(section, ident, Sysutils::DateToStr(value, settings));
}

void TCustomIniFile::WriteTime(const QString& section, const QString& ident, TDateTime value)
{
    WriteTime(section, ident, value, DefaultFormatSettings());
}

void TCustomIniFile::WriteTime(const QString& section, const QString& ident, TDateTime value,
                               const TFormatSettings& settings)
{
    WriteString(section, ident, Sysutils::TimeToStr(value, settings));
}

void TCustomIniFile::WriteDateTime(const QString& section, const QString& ident, TDateTime value)
{
    WriteDateTime(section, ident, value, DefaultFormatSettings());
}

void TCustomIniFile::WriteDateTime(const QString& section, const QString& ident, TDateTime value,
                                   const TFormatSettings& settings)
{
    WriteString(section, ident, Sysutils::DateTimeToStr(value, settings));
}

// Decodes two hexadecimal digits per byte: "0AFF" gives the bytes 10 and 255 and returns 2. A
// missing key gives 0 and writes nothing. The stream is left positioned after the written bytes,
// so a caller that wants to read them must seek back.
int TCustomIniFile::ReadBinaryStream(const QString& section, const QString& ident, QIODevice& value)
{
    const QString text = ReadString(section, ident, QString());
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    // The condition needs a full pair, so a single digit left at the end is ignored.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        bool ok = false;
        const uint b = QStringView(text).mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            throw EConvertError(QStringLiteral("Invalid hexadecimal data in \"%1\"").arg(ident));
        bytes.append(static_cast<char>(b));
    }
    // Written only after the whole text has been decoded, so invalid digits raise the exception
    // before the stream is touched.
    if (!bytes.isEmpty() && value.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"));
    return static_cast<int>(bytes.size());
}

// Takes the bytes from the stream's current position to its end; a stream that was just filled
// must be rewound first. An empty rest stores an empty value.
void TCustomIniFile::WriteBinaryStream(const QString& section, const QString& ident, QIODevice& value)
{
    WriteString(section, ident, QString::fromLatin1(value.readAll().toHex().toUpper()));
}

namespace {

// Marks a stored value as escaped. The writer and the reader both depend on it, and values already
// in files carry it, so changing it would make those read back as raw text.
QLatin1StringView MultilineMarker()
{
    return QLatin1StringView("\\:");
}

} // namespace

// Makes a value fit on one line and survive the trimming done on loading. For example "a", CR, LF,
// "b" and a space become \:a\r\nb\s.
QString TCustomIniFile::EscapeMultiline(const QString& value)
{
    // Ordinary values stay readable: C:\temp is stored as it is, backslash included. A text that
    // itself begins with the marker must be escaped, or reading would take it for an escaped one.
    const bool raw = !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'))
                     && value == value.trimmed() && !value.startsWith(MultilineMarker());
    if (raw)
        return value;
    // Finds where the trailing spaces and tabs begin, as only those need escapes. Leading blanks
    // are shielded by the marker in front of them, and inner ones are never trimmed.
    qsizetype end = value.size();
    while (end > 0 && (value.at(end - 1) == QLatin1Char(' ') || value.at(end - 1) == QLatin1Char('\t')))
        --end;
    QString result = MultilineMarker();
    result.reserve(value.size() + 8);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = value.at(i);
        // Doubling the backslash keeps a literal backslash followed by "n" distinct from a line
        // feed.
        if (c == QLatin1Char('\\'))
            result += QLatin1StringView("\\\\");
        else if (c == QLatin1Char('\r'))
            result += QLatin1StringView("\\r");
        else if (c == QLatin1Char('\n'))
            result += QLatin1StringView("\\n");
        else
            result += c;
    }
    for (qsizetype i = end; i < value.size(); ++i)
        result += value.at(i) == QLatin1Char('\t') ? QLatin1StringView("\\t") : QLatin1StringView("\\s");
    return result;
}

// Reverses EscapeMultiline. Text without the marker is returned untouched, so values written by
// plain WriteString keep their backslashes.
QString TCustomIniFile::UnescapeMultiline(const QString& stored)
{
    if (!stored.startsWith(MultilineMarker()))
        return stored;
    QString result;
    result.reserve(stored.size());
    for (qsizetype i = MultilineMarker().size(); i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A backslash that is the very last character has nothing to escape and is copied as it
        // is.
        if (c != QLatin1Char('\\') || i + 1 >= stored.size()) {
            result += c;
            continue;
        }
        // Steps over the escaped character too, so the second backslash of a doubled one cannot
        // start another escape.
        const QChar next = stored.at(++i);
        if (next == QLatin1Char('r'))
            result += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (next == QLatin1Char('s'))
            result += QLatin1Char(' ');
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        else
            result += QLatin1Char('\\') + QString(next);  // an unknown escape stays as written
    }
    return result;
}

// The existence check comes first so that defaultValue is returned as given; otherwise a default
// beginning with the marker would be unescaped.
QString TCustomIniFile::ReadMultilineString(const QString& section, const QString& ident, const QString& defaultValue)
{
    if (!ValueExists(section, ident))
        return defaultValue;
    return UnescapeMultiline(ReadString(section, ident, defaultValue));
}

void TCustomIniFile::WriteMultilineString(const QString& section, const QString& ident, const QString& value)
{
    WriteString(section, ident, EscapeMultiline(value));
}

// --- TMemIniFile

TMemIniFile::TMemIniFile(const QString& fileName)
    : TCustomIniFile(fileName)
{
    LoadFromFile();
}

// Nothing is saved on destruction: changes made since the last UpdateFile are lost.
TMemIniFile::~TMemIniFile() = default;

// Replaces everything in memory, unsaved changes included. A missing file or an empty name leaves
// an empty set of sections without an error; a file that exists but cannot be opened raises an
// exception, after the old contents have been cleared.
void TMemIniFile::LoadFromFile()
{
    Clear();
    if (FileName().isEmpty())
        return;
    QFile file(FileName());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Unable to open file \"%1\"").arg(FileName()));
    TStringList lines;
    lines.LoadFromStream(file);
    SetStrings(lines);
    // Remembered so that UpdateFile writes the byte order mark back just as the file had it.
    FWriteBOM = lines.WriteBOM();
}

// Returns the first match, so with a repeated header only the first section is read or changed.
// The pointer goes stale once FSections grows or shrinks.
TMemIniFile::Section* TMemIniFile::FindSection(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (Section& section : FSections) {
        if (SameName(section.FName, name))
            return &section;
    }
    return nullptr;
}

const TMemIniFile::Section* TMemIniFile::FindSection(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const Section& section : FSections) {
        if (SameName(section.FName, name))
            return &section;
    }
    return nullptr;
}

int TMemIniFile::FindKey(const Section& section, const QString& ident)
{
    for (int i = 0; i < section.FLines.size(); ++i) {
        const Line& line = section.FLines.at(i);
        // Comments keep their text in FKey, so the kind must be tested, or a comment could be
        // taken for a key.
        if (line.FKind == Line::Pair && SameName(line.FKey, ident))
            return i;
    }
    return -1;
}

QString TMemIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue)
{
    const Section* s = FindSection(section);
    if (!s)
        return defaultValue;
    const int i = FindKey(*s, ident);
    // A key with an empty value returns that empty text; defaultValue is only for a key or section
    // that is absent.
    return i < 0 ? defaultValue : s->FLines.at(i).FValue;
}

// A replaced value keeps its place among the lines and the spelling of its existing key; new keys
// and new sections go to the end.
void TMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    Section* s = FindSection(section);
    if (!s) {
        FSections.append(Section{section, {}});
        s = &FSections.last();
    }
    const int i = FindKey(*s, ident);
    if (i >= 0)
        s->FLines[i].FValue = value;
    else
        s->FLines.append(Line{Line::Pair, ident, value});
}

// Lines without a name add an empty string, so the result lines up entry by entry with
// ReadSectionValues. Comments are left out of both.
void TMemIniFile::ReadSection(const QString& section, TStringList& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    if (const Section* s = FindSection(section)) {
        for (const Line& line : s->FLines) {
            if (line.FKind == Line::Pair)
                strings.Add(line.FKey);
            else if (line.FKind == Line::Plain)
                strings.Add(QString());
        }
    }
    strings.EndUpdate();
}

void TMemIniFile::ReadSections(TStringList& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    for (const Section& section : FSections)
        strings.Add(section.FName);
    strings.EndUpdate();
}

void TMemIniFile::ReadSectionValues(const QString& section, TStringList& strings)
{
    strings.BeginUpdate();
    strings.Clear();
    if (const Section* s = FindSection(section)) {
        for (const Line& line : s->FLines) {
            if (line.FKind == Line::Pair)
                strings.Add(line.FKey + QLatin1Char('=') + line.FValue);
            else if (line.FKind == Line::Plain)
                strings.Add(line.FValue);
        }
    }
    strings.EndUpdate();
}

// Removes the header with its lines and comments, and only the first section of that name.
void TMemIniFile::EraseSection(const QString& section)
{
    for (int i = 0; i < FSections.size(); ++i) {
        if (SameName(FSections.at(i).FName, section)) {
            FSections.removeAt(i);
            return;
        }
    }
}

void TMemIniFile::DeleteKey(const QString& section, const QString& ident)
{
    if (Section* s = FindSection(section)) {
        const int i = FindKey(*s, ident);
        if (i >= 0)
            s->FLines.removeAt(i);
    }
}

void TMemIniFile::Clear()
{
    FPreamble.clear();
    FSections.clear();
}

// Parses trimmed lines into the preamble and the sections. Blank lines are dropped, and repeated
// headers or keys are kept as separate entries.
void TMemIniFile::SetStrings(const TStringList& list)
{
    Clear();
    Section* current = nullptr;
    for (int i = 0; i < list.Count(); ++i) {
        const QString s = Sysutils::Trim(list[i]);
        if (s.isEmpty())
            continue;
        // A comment just above a header therefore belongs to the section before it, and is erased
        // along with that one.
        QList<Line>& lines = current ? current->FLines : FPreamble;
        if (s.startsWith(QLatin1Char(';'))) {
            lines.append(Line{Line::Comment, s, {}});
            continue;
        }
        // Before the first section, entries are kept only after a comment
        // (a heading comment block with its settings); stray ones are dropped.
        if (!current && FPreamble.isEmpty() && !(s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'))))
            continue;
        if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')) && s.size() >= 2) {
            FSections.append(Section{s.mid(1, s.size() - 2), {}});
            // Taken anew after each append, since growing the list may move the sections and
            // invalidate the earlier pointer.
            current = &FSections.last();
            continue;
        }
        // A line without a name (none before its "=", or no "=" at all) is
        // kept as a bare value: no key finds it, and it is written back
        // after an "=".
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? QString() : Sysutils::Trim(s.left(eq));
        const QString value = eq < 0 ? s : Sysutils::Trim(s.mid(eq + 1));
        lines.append(Line{key.isEmpty() ? Line::Plain : Line::Pair, key, value});
    }
}

// Adds to whatever the list already holds, so pass an empty one to get just this file's lines.
void TMemIniFile::GetStrings(TStringList& list) const
{
    list.BeginUpdate();
    for (const Line& line : FPreamble)
        list.Add(line.FKind == Line::Comment ? line.FKey : line.FKey + QLatin1Char('=') + line.FValue);
    // Puts one blank line between blocks but none at the top: without a preamble the first header
    // is the first line.
    bool first = FPreamble.isEmpty();
    for (const Section& section : FSections) {
        if (!first)
            list.Add(QString());
        first = false;
        list.Add(QLatin1Char('[') + section.FName + QLatin1Char(']'));
        for (const Line& line : section.FLines) {
            if (line.FKind == Line::Comment)
                list.Add(line.FKey);
            else
                list.Add(line.FKey + QLatin1Char('=') + line.FValue);
        }
    }
    list.EndUpdate();
}

QString TMemIniFile::Text() const
{
    TStringList lines;
    GetStrings(lines);
    return lines.Text();
}

void TMemIniFile::SetText(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    SetStrings(lines);
}

// With an empty file name the object lives in memory only, and saving does nothing.
void TMemIniFile::UpdateFile()
{
    if (FileName().isEmpty())
        return;
    TStringList lines;
    GetStrings(lines);
    lines.SetWriteBOM(FWriteBOM);
    // Written whole to a temporary file and renamed, so that a crash or a full
    // disk never leaves half a settings file behind.
    QSaveFile file(FileName());
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Unable to create file \"%1\"").arg(FileName()));
    lines.SaveToStream(file);
    // The existing file is replaced only here. If an exception leaves the method earlier,
    // QSaveFile discards the temporary file and the old settings stay.
    if (!file.commit())
        throw Exception(QStringLiteral("Unable to write file \"%1\"").arg(FileName()));
}

// Changes only the name this object uses; no file on disk is moved. Without reload the contents
// stay and the next UpdateFile writes them under the new name; with it they are replaced by what
// that file holds.
void TMemIniFile::Rename(const QString& fileName, bool reload)
{
    SetFileNameInternal(fileName);
    if (reload)
        LoadFromFile();
}

// --- TIniFile

TIniFile::TIniFile(const QString& fileName)
    : TMemIniFile(fileName)
{
}

TIniFile::~TIniFile() = default;

// Memory is changed before the save, so when UpdateFile raises, the new value is still what
// ReadString returns. Each call rewrites the whole file, which makes many writes in a row costly.
void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    TMemIniFile::WriteString(section, ident, value);
    UpdateFile();
}

void TIniFile::EraseSection(const QString& section)
{
    TMemIniFile::EraseSection(section);
    UpdateFile();
}

// Saves even when the key was not found, so the file is rewritten in either case.
void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    TMemIniFile::DeleteKey(section, ident);
    UpdateFile();
}
