/*
 * Reads, checks and writes shipments: lines of text, grouped into messages, with an optional
 * header line in front. Loading from a stream or a dataset passes the lines to ReadBerichtLine,
 * which asks overridable methods for the message and line classes; new objects put themselves in
 * their owner's list when constructed. Errors in a line go to the shipment's log with its line
 * number, and reading continues with the next line. Check lets the lines log their findings and
 * then adds up the counts. Saving writes the header line and then the messages' lines in list
 * order.
 */
#include "files/Zending.h"

#include "comn/Qumoutils.h"
#include "files/Zip.h"
#include "db/Db.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Win1252.h"

#include <QIODevice>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace {

// Callers index their list right after the range test, so this may not return: it relies on
// RaiseQumoError throwing.
[[noreturn]] void RaiseIndexError(int index)
{
    Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

QString ItemAt(const QStringList& list, int index)
{
    if (index < 0 || index >= list.size())
        RaiseIndexError(index);
    return list.at(index);
}

// An Exception hands over its own message; the text of any other exception is taken to be in the
// local 8-bit encoding.
QString ExceptionText(const std::exception& e)
{
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message();
    return QString::fromLocal8Bit(e.what());
}

// Counts the DOS end-of-file byte 0x1A as well, so that one at the end of a fixed-length file is
// skipped instead of being read as a short record.
bool IsLineEndByte(char c)
{
    return c == '\r' || c == '\n' || c == '\x1a';
}

} // namespace

namespace Zending {

QString ClassNameOf(const std::type_info& type)
{
    QString name;
#if defined(__GNUG__)
    // GCC and Clang give mangled names here: class TBericht comes as "8TBericht" and is turned
    // back into "TBericht". When that fails, the raw name is used below.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = QString::fromLatin1(demangled);
    // __cxa_demangle allocates its result with malloc, so it must go to free, which also accepts
    // the null of a failed call.
    std::free(demangled);
#endif
    if (name.isEmpty())
        name = QString::fromLatin1(type.name());
    // Other compilers spell "class TBerichtHeader".
    for (const auto prefix : {QLatin1String("class "), QLatin1String("struct ")}) {
        if (name.startsWith(prefix))
            name.remove(0, prefix.size());
    }
    // The bare name, as messages about a line quote it, also for a class
    // kept inside a namespace.
    if (!name.contains(QLatin1Char('<'))) {
        // A template name skips this step, because its last "::" may stand inside the arguments:
        // cutting "A<B::C>" there would leave "C>". For "N::TBericht" the search gives 1, and
        // removing 3 characters leaves "TBericht".
        const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
        if (colons >= 0)
            name.remove(0, colons + 2);
    }
    return name;
}

void RaiseCannotCreate(const std::type_info* type)
{
    if (!type)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: geen klasse om aan te maken"));
    Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: van klasse %s kan geen object aangemaakt worden"),
                              {ClassNameOf(*type)});
}

} // namespace Zending

// ---------------------------------------------------------------- TZending

TZending::TZending()
    : FLineSeparator("\r\n")
    , FIDFieldName(QStringLiteral("EZ_ID"))
    , FLijnFieldName(QStringLiteral("EZ_LIJN"))
    , FVolgnummerFieldName(QStringLiteral("EZ_VOLGNUMMER"))
    , FPrivateFieldNames{QStringLiteral("EZ_PRIVATE1"), QStringLiteral("EZ_PRIVATE2"),
                         QStringLiteral("EZ_PRIVATE3")}
{
}

// Messages go before the header line; neither looks at the other while it
// is destroyed.
TZending::~TZending()
{
    FBerichten.clear();
    FHeaderLine.reset();
}

void TZending::SetDatasetFieldNames(const QString& id, const QString& lijn, const QString& volgnummer,
                                    const QString& private1, const QString& private2, const QString& private3)
{
    FIDFieldName = id;
    FLijnFieldName = lijn;
    FVolgnummerFieldName = volgnummer;
    FPrivateFieldNames[0] = private1;
    FPrivateFieldNames[1] = private2;
    FPrivateFieldNames[2] = private3;
}

TBericht* TZending::GetBericht(int index) const
{
    if (index < 0 || index >= GetBerichtCount())
        RaiseIndexError(index);
    return FBerichten[size_t(index)].get();
}

// Compares addresses, not contents, and gives -1 for a message outside this shipment. Error texts
// add 1, so the first message is called number 1.
int TZending::IndexOf(const TBericht* bericht) const
{
    for (size_t i = 0; i < FBerichten.size(); ++i) {
        if (FBerichten[i].get() == bericht)
            return int(i);
    }
    return -1;
}

// Hook for changing the encoded bytes just before the separator is added; the base class leaves
// them alone.
void TZending::PrepareWriteLine(QByteArray& line)
{
}

// Pads a short line with spaces up to the fixed length: with FLineLength 128, a line of 120
// characters gets 8 spaces. A longer line is not cut, and with FLineLength 0 nothing happens.
void TZending::PrepareWriteLine(QString& line)
{
    if (FLineLength > 0 && line.size() < FLineLength)
        line = line.leftJustified(FLineLength, QLatin1Char(' '));
}

// The base class reads nothing, so the first line of the stream opens a message. LoadFromStream
// ignores the result; an override that reads through ReadLine keeps FReadLineNr in step with the
// file.
int TZending::ReadHeader(QIODevice& stream)
{
    return 0;
}

// The result counts the rows taken as header, and ReadFromDataset continues its line numbers from
// there. An override must leave the cursor on the first row that belongs to a message.
int TZending::ReadHeaderFromDataset(TDataSet& dataset)
{
    return 0;
}

QString TZending::ExtractBerichtType(const QString& line)
{
    return QString();
}

// An empty class makes ReadBerichtLine log an unknown message type, so without an override no
// message is ever created.
TBerichtClass TZending::BerichtTypeClass(const QString& type)
{
    return nullptr;
}

// The order matters: the text is padded first, then encoded, then offered to the byte hook, and
// the separator comes last so that it stays outside the line length. A write that takes fewer
// bytes than offered raises an error.
void TZending::WriteLine(QIODevice& stream, const TZendingLijn& line)
{
    QString text = line.GetLine();
    PrepareWriteLine(text);
    QByteArray bytes = Win1252::Encode(text);
    PrepareWriteLine(bytes);
    bytes += FLineSeparator;
    if (stream.write(bytes) != bytes.size())
        Qumoutils::RaiseQumoError(QStringLiteral("Fout bij het schrijven van de zending: %s"),
                                  {stream.errorString()});
}

void TZending::SaveToStream(QIODevice& stream)
{
    if (FHeaderLine)
        WriteLine(stream, *FHeaderLine);
    for (const auto& bericht : FBerichten) {
        for (int i = 0; i < bericht->GetLineCount(); ++i)
            WriteLine(stream, *bericht->GetLine(i));
    }
}

// The rows hold one line each, in the order of their sequence number; each
// line takes the row's private values. Reading errors are recorded as for a
// file, with the row's place in that order as line number.
void TZending::ReadFromDataset(TDataSet& dataset)
{
    // Checked first, so that a wrong dataset leaves the shipment as it was.
    TField* lijnField = dataset.FindField(FLijnFieldName);
    if (!lijnField)
        Qumoutils::RaiseQumoError(QStringLiteral("Veld '%s' niet gevonden"), {FLijnFieldName});

    Clear();
    FReadLineNr = 0;
    // The caller's sort order and the enabled state of the controls are put back on both ways out,
    // after normal reading and before an exception is passed on.
    const QString oldIndex = dataset.IndexFieldNames();
    dataset.DisableControls();
    try {
        // A dataset without the sequence field is read in the order it already has.
        if (dataset.FindField(FVolgnummerFieldName))
            dataset.SetIndexFieldNames(FVolgnummerFieldName);
        dataset.First();
        // The shipment's own header rows come first; the messages follow
        // from wherever the header left the cursor.
        try {
            FReadLineNr = std::max(ReadHeaderFromDataset(dataset), 0);
        } catch (const std::exception& e) {
            AddtoErrorsFmt(QStringLiteral("Lijn %d: %s"), {1, ExceptionText(e)});
            // After a failed header, reading goes on at the row where the cursor stopped. With
            // RecNo 3 this stores 2, and the loop raises it to 3 for that same row.
            FReadLineNr = std::max(dataset.RecNo() - 1, 0);
        }
        TBericht* current = nullptr;
        for (; !dataset.Eof(); dataset.Next()) {
            // Counted before the test for an empty row, so that the numbers in error texts remain
            // the row's place in the dataset.
            ++FReadLineNr;
            const QString line = lijnField->AsString();
            if (line.isEmpty())
                continue;
            // Measured on the encoded bytes, as for a line read from a file.
            CheckLineLength(Win1252::Encode(line).size());
            try {
                // A null result was already logged by ReadBerichtLine. When parsing throws, the
                // line stays in its message without private values.
                if (TZendingLijn* lijn = ReadBerichtLine(line, current))
                    SetPrivate(*lijn, dataset);
            } catch (const std::exception& e) {
                AddtoErrorsFmt(QStringLiteral("Lijn %d: %s"), {FReadLineNr, ExceptionText(e)});
            }
        }
        CheckMessageClosed(current);
    } catch (...) {
        dataset.SetIndexFieldNames(oldIndex);
        dataset.EnableControls();
        throw;
    }
    dataset.SetIndexFieldNames(oldIndex);
    dataset.EnableControls();
}

// Takes the values from the row the cursor is on, so it must run before the dataset moves to the
// next one. A field the dataset lacks gives 0.
void TZending::SetPrivate(TZendingLijn& line, const TDataSet& dataset) const
{
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (const TField* field = dataset.FindField(FPrivateFieldNames[i]))
            values[i] = field->AsInteger();
    }
    line.SetPrivate(values[0], values[1], values[2]);
}

void TZending::SaveToFile(const QString& fileName)
{
    // QSaveFile writes to a temporary file and replaces the target at commit. If SaveToStream
    // throws, the file is never committed and an existing target keeps its contents.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"), {fileName, file.errorString()});
    SaveToStream(file);
    if (!file.commit())
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"), {fileName, file.errorString()});
}

QString TZending::SaveToZipFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Only the last extension is replaced: "uit/zending.txt" becomes "uit/zending.zip", and
    // "a.b.txt" becomes "a.b.zip".
    const QString zipName = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".zip");
    QTemporaryDir work;
    if (!work.isValid())
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"), {zipName, work.errorString()});
    const QString plain = work.filePath(info.fileName());
    SaveToFile(plain);
    // The archive is made beside its place and moved there only when whole.
    const QString partial = work.filePath(QStringLiteral("partial.zip"));
    try {
        Zip::ZipFiles(partial, {plain});
    } catch (const std::exception& e) {
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"), {zipName, ExceptionText(e)});
    }
    // QFile::rename does not overwrite, so an ".old" left from an earlier run would block setting
    // the present archive aside.
    QFile::remove(zipName + QStringLiteral(".old"));
    const bool had = QFile::exists(zipName);
    if (had && !QFile::rename(zipName, zipName + QStringLiteral(".old")))
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"), {zipName, QStringLiteral("In gebruik")});
    if (!QFile::copy(partial, zipName)) {
        // The new archive did not arrive, so the previous one gets its name back before the error
        // is raised.
        if (had)
            QFile::rename(zipName + QStringLiteral(".old"), zipName);
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot create file \"%s\". %s"),
                                  {zipName, QStringLiteral("Schrijven mislukt")});
    }
    QFile::remove(zipName + QStringLiteral(".old"));
    return zipName;
}

void TZending::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Cannot open file \"%s\". %s"), {fileName, file.errorString()});
    LoadFromStream(file);
}

void TZending::LoadFromStream(QIODevice& stream)
{
    Clear();
    FReadLineNr = 0;
    try {
        ReadHeader(stream);
    } catch (const std::exception& e) {
        AddtoErrorsFmt(QStringLiteral("Lijn %d: %s"), {std::max(FReadLineNr, 1), ExceptionText(e)});
    }

    // Holds the open message from one line to the next; ReadBerichtLine sets it when a message
    // starts and clears it at the closing line.
    TBericht* current = nullptr;
    QByteArray bytes;
    while (ReadLine(stream, bytes)) {
        try {
            ReadBerichtLine(Win1252::Decode(bytes), current);
        } catch (const std::exception& e) {
            AddtoErrorsFmt(QStringLiteral("Lijn %d: %s"), {FReadLineNr, ExceptionText(e)});
        }
    }
    CheckMessageClosed(current);
}

void TZending::CheckMessageClosed(const TBericht* current)
{
    // A message type without a closing line class may run to the end of the input, so nothing is
    // reported for it.
    if (current && current->EindeBerichtTypeLijn())
        AddtoErrorsFmt(QStringLiteral("Bericht %d (%s) is niet afgesloten: het bestand eindigt na lijn %d"),
                       {IndexOf(current) + 1, current->BerichtDescription(), FReadLineNr});
}

// A line outside a message opens one; the line is then the message's first
// line, so a message's header is parsed like any of its lines.
TZendingLijn* TZending::ReadBerichtLine(const QString& line, TBericht*& current)
{
    if (!current) {
        const QString type = ExtractBerichtType(line);
        const TBerichtClass berichtClass = BerichtTypeClass(type);
        // Here current stays null, so the next line is tried as the start of a message again. An
        // unknown message of ten lines can therefore log ten errors.
        if (!berichtClass) {
            AddtoErrorsFmt(QStringLiteral("Lijn %d: onbekend berichttype \"%s\""), {FReadLineNr, type});
            return nullptr;
        }
        // The constructor adds the message to FBerichten, which owns it; current merely points to
        // it.
        current = berichtClass.Create(this);
    }
    const QString type = current->ExtractLineType(line);
    const TZendingLijnClass lijnClass = current->LineTypeClass(type);
    // The line is dropped but the message stays open, so the lines after it still belong to that
    // message.
    if (!lijnClass) {
        AddtoErrorsFmt(QStringLiteral("Lijn %d: onbekend lijntype \"%s\" in bericht %d (%s)"),
                       {FReadLineNr, type, IndexOf(current) + 1, current->BerichtDescription()});
        return nullptr;
    }
    TZendingLijn* lijn = lijnClass.Create(this, current);
    // A message ends even when its closing line does not parse.
    if (current->EindeBerichtTypeLijn().IsInstance(lijn))
        current = nullptr;
    // Parsed last, when the line is already in its message and the end of the message has been
    // handled. If this throws, the line stays in the list and the caller logs the error.
    lijn->SetAsString(line);
    return lijn;
}

bool TZending::ReadLine(QIODevice& stream, QByteArray& line)
{
    line.clear();
    for (;;) {
        bool found = false;
        // Fixed-length records without a separator: stray line ends before a record are skipped,
        // then exactly FLineLength bytes are asked for. Peeking leaves the first byte of the
        // record in the stream.
        if (FLineSeparator.isEmpty() && FLineLength > 0) {
            char c = 0;
            while (stream.peek(&c, 1) == 1 && IsLineEndByte(c))
                stream.skip(1);
            line = stream.read(FLineLength);
            found = !line.isEmpty();
        } else if (FLineSeparator.isEmpty() || FLineSeparator.contains('\n')) {
            // Handles lines ending in LF as well as CR LF, whatever mix the file has: "abc\r\n"
            // and "abc\n" both give "abc".
            line = stream.readLine();
            found = !line.isEmpty();
            if (line.endsWith('\n'))
                line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
        } else {
            // For a separator without LF the bytes are gathered until the line ends with it. A
            // last line without separator is returned too, because found is set at its first byte.
            char c = 0;
            while (stream.getChar(&c)) {
                found = true;
                line += c;
                if (line.endsWith(FLineSeparator)) {
                    line.chop(FLineSeparator.size());
                    break;
                }
            }
        }
        if (!found)
            return false;
        // Blank lines are skipped but do count, so that the number in an error matches the place
        // in the file.
        ++FReadLineNr;
        // Blank lines between or after the records carry nothing.
        if (!line.isEmpty())
            break;
    }
    CheckLineLength(line.size());
    return true;
}

// Logs a wrong length without refusing the line, which is still parsed afterwards. FLineLength 0
// means that lines may have any length.
void TZending::CheckLineLength(qsizetype length)
{
    if (FLineLength > 0 && length != FLineLength)
        AddtoErrorsFmt(length > FLineLength ? QStringLiteral("Lijn %d is te lang: %d tekens in plaats van %d")
                                            : QStringLiteral("Lijn %d is te kort: %d tekens in plaats van %d"),
                       {FReadLineNr, int(length), FLineLength});
}

// Drops the messages with their lines, the log and the counts of the last Check. The header line
// is not touched here.
void TZending::Clear()
{
    FBerichten.clear();
    ClearLog();
    FCheckErrorCount = 0;
    FCheckWarningCount = 0;
}

void TZendingLog::ClearLog()
{
    FErrors.clear();
    FWarnings.clear();
}

QString TZendingLog::GetError(int index) const
{
    return ItemAt(FErrors, index);
}

QString TZendingLog::GetWarning(int index) const
{
    return ItemAt(FWarnings, index);
}

void TZendingLog::AddtoErrors(const QString& text)
{
    FErrors.append(text);
}

void TZendingLog::AddtoErrorsFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    FErrors.append(Sysutils::Format(format, args));
}

void TZendingLog::AddtoWarnings(const QString& text)
{
    FWarnings.append(text);
}

void TZendingLog::AddtoWarningsFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    FWarnings.append(Sysutils::Format(format, args));
}

int TZending::Check()
{
    if (FHeaderLine)
        FHeaderLine->Check();
    // Indexes, not iterators: a check may add lines to its message.
    for (size_t b = 0; b < FBerichten.size(); ++b) {
        TBericht* bericht = FBerichten[b].get();
        for (int i = 0; i < bericht->GetLineCount(); ++i)
            bericht->GetLine(i)->Check();
    }

    // Counting is a second pass, because a check may log on an object that was already visited or
    // add lines. One error on a message plus 1 and 2 on its lines gives 4. The shipment's own log,
    // which holds the reading errors, is not counted.
    int errors = 0;
    int warnings = 0;
    if (FHeaderLine) {
        errors += FHeaderLine->GetErrorCount();
        warnings += FHeaderLine->GetWarningCount();
    }
    for (const auto& bericht : FBerichten) {
        errors += bericht->GetErrorCount();
        warnings += bericht->GetWarningCount();
        for (int i = 0; i < bericht->GetLineCount(); ++i) {
            errors += bericht->GetLine(i)->GetErrorCount();
            warnings += bericht->GetLine(i)->GetWarningCount();
        }
    }
    FCheckErrorCount = errors;
    FCheckWarningCount = warnings;
    return errors;
}

// Takes ownership and deletes the previous header line; null just removes it. The line must have
// been created without a message, because a message owns its lines and would delete it a second
// time.
void TZending::SetHeaderLine(TZendingLijn* line)
{
    FHeaderLine.reset(line);
}

// ---------------------------------------------------------------- TBericht

TBericht::TBericht(TZending* zending)
    : FZending(zending)
{
    // The shipment owns the message from here on, so it must be created with new and not deleted
    // by the caller. Without a shipment the caller remains the owner.
    if (FZending)
        FZending->FBerichten.emplace_back(this);
}

TBericht::~TBericht() = default;

// typeid on the object gives the derived class, except while the TBericht constructor or
// destructor runs: then it is TBericht itself.
QString TBericht::ClassName() const
{
    return ::Zending::ClassNameOf(typeid(*this));
}

TZendingLijn* TBericht::GetLine(int index) const
{
    if (index < 0 || index >= GetLineCount())
        RaiseIndexError(index);
    return FLines[size_t(index)].get();
}

int TBericht::IndexOf(const TZendingLijn* line) const
{
    for (size_t i = 0; i < FLines.size(); ++i) {
        if (FLines[i].get() == line)
            return int(i);
    }
    return -1;
}

QString TBericht::ExtractLineType(const QString& line)
{
    return QString();
}

// An empty class means that this message type has no closing line.
TZendingLijnClass TBericht::EindeBerichtTypeLijn() const
{
    return nullptr;
}

// Gives the nearest earlier line of the class: in a message with lines A, B, A, C, searching for A
// before C finds index 2. For a line outside this message IndexOf gives -1, the loop starts at -2
// and the result is null.
TZendingLijn* TBericht::FindBefore(const TZendingLijn* line, const TZendingLijnClass& lijnClass) const
{
    for (int i = IndexOf(line) - 1; i >= 0; --i) {
        TZendingLijn* candidate = FLines[size_t(i)].get();
        if (lijnClass.IsInstance(candidate))
            return candidate;
    }
    return nullptr;
}


// ------------------------------------------------------------ TZendingLijn

TZendingLijn::TZendingLijn(TZending* zending, TBericht* bericht)
    : FZending(zending)
    , FBericht(bericht)
{
    // The message owns the line from here on, in order of creation, which is also the order of
    // writing. A line without a message needs another owner, such as SetHeaderLine.
    if (FBericht)
        FBericht->FLines.emplace_back(this);
}

TZendingLijn::~TZendingLijn() = default;

QString TZendingLijn::ClassName() const
{
    return ::Zending::ClassNameOf(typeid(*this));
}

// Fields count from 1 and are joined without anything between them, so in a fixed layout
// GetFieldValues must return each value at its full width.
QString TZendingLijn::GetLine() const
{
    QString line;
    const int count = GetFieldCount();
    for (int i = 1; i <= count; ++i)
        line += GetFieldValues(i);
    return line;
}

void TZendingLijn::SetAsString(const QString& line)
{
    SetLine(line);
}

QString TZendingLijn::GetFieldValues(int index) const
{
    return QStringLiteral("?");
}

int TZendingLijn::GetFieldCount() const
{
    return 0;
}

// Fallback name for a field: index 3 gives "Veld 3".
QString TZendingLijn::GetFieldNames(int index) const
{
    return QStringLiteral("Veld %1").arg(index);
}

// Derived classes log their findings on the line itself; TZending::Check collects the counts
// afterwards, so nothing is returned here.
void TZendingLijn::Check()
{
}


void TZendingLijn::OngeldigeWaarde(const QString& veld, int waarde)
{
    AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor %s: %d"), {veld, waarde});
}

void TZendingLijn::OngeldigeWaarde(const QString& veld, const QString& waarde)
{
    AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor %s: %s"), {veld, waarde});
}

// Turned into a string first, so that the text shows the character, "A", and not its code, 65.
void TZendingLijn::OngeldigeWaarde(const QString& veld, QChar waarde)
{
    OngeldigeWaarde(veld, QString(waarde));
}

void TZendingLijn::OngeldigeWaarde(const QString& veld, const QString& waarde, const QString& uitleg)
{
    AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor %s: %s. %s"), {veld, waarde, uitleg});
}

// Filled by ReadFromDataset through TZending::SetPrivate; loading from a stream does not call
// this.
void TZendingLijn::SetPrivate(int private1, int private2, int private3)
{
    FPrivate[0] = private1;
    FPrivate[1] = private2;
    FPrivate[2] = private3;
}
