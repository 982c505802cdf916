/*
 * Reads the catalogue texts into entries, checks them and offers the lookups and value conversions
 * needed to run them. LoadResources parses each file into a catalogue of its own, merges these in
 * file order through Add and then calls Finish, which needs all entries present because routes and
 * table owners may cross files. Parse compiles the SQL of a block once, turning its named
 * placeholders into question marks and keeping their names in order. FEntries holds the entries by
 * kind and name, FOrder the order they were added in, and FOwners the rights key that owns each
 * table.
 */
#include "Providercatalog.h"

#include "comn/Qumoutils.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

namespace {

// The kind's number in front lets a provider and a query carry the same name; the upper case makes
// lookups ignore case. Kind 1 with the name Pupils gives 1:PUPILS.
QString EntryKey(TCatalogKind kind, const QString& name)
{
    return QString::number(int(kind)) + QLatin1Char(':') + name.toUpper();
}

// A digit cannot start a name, so CompileSql copies a colon followed by a digit as plain text.
bool IsIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool IsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Splits on commas that are not inside quotes or parentheses ("varchar(10)").
QStringList SplitList(const QString& text)
{
    // The text "a varchar(10), b varchar default 'x,y'" gives two parts: the comma between the
    // quotes does not split.
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote inside a literal flips the flag twice and so leaves it as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')'))
            --depth;
        // An empty piece between two commas is kept, so that the parser of the pieces can refuse
        // it; only an empty tail is dropped.
        if (c == QLatin1Char(',') && depth == 0 && !quoted) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

// A type may be written "varchar(10)" or "varchar (10)"; glue it to one word.
QStringList Words(const QString& text)
{
    // Made once: the catalogue calls this for every parameter and field of
    // every provider at each start.
    static thread_local const QRegularExpression opening(QStringLiteral("\\s*\\(\\s*"));
    static thread_local const QRegularExpression closing(QStringLiteral("\\s*\\)"));
    QString glued = text;
    // Blanks go on both sides of an opening parenthesis but only before a closing one, so the next
    // word stays apart: "varchar ( 10 ) default" becomes "varchar(10) default".
    glued.replace(opening, QStringLiteral("("));
    glued.replace(closing, QStringLiteral(")"));
    // A quoted default keeps its blanks.
    static thread_local const QRegularExpression word(QStringLiteral("'(?:[^']|'')*'|\\S+"));
    QStringList words;
    auto it = word.globalMatch(glued);
    while (it.hasNext())
        words << it.next().captured(0);
    return words;
}

// Turns the word after "default" into a value of the parameter's type; where names the place in
// the catalogue for the error.
QVariant ParseDefault(const QString& word, TFieldType type, const QString& where)
{
    // The test is on the word as written, so a bare null gives an invalid QVariant while 'null' in
    // quotes stays a text.
    if (word.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return {};
    QString text = word;
    // 'it''s' becomes it's. The size test keeps a single quote character from counting as both the
    // opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    bool ok = true;
    QVariant value;
    switch (type) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    // A currency default is a whole number of raw units: 1250 is accepted, 12.50 raises the error
    // below.
    case TFieldType::ftCurrency:
        value = text.toLongLong(&ok);
        break;
    case TFieldType::ftFloat:
        value = text.toDouble(&ok);
        break;
    case TFieldType::ftDate:
        value = QDate::fromString(text, Qt::ISODate);
        // An unreadable date gives an invalid QDate and sets no flag, so its validity is asked for
        // here.
        ok = value.toDate().isValid();
        break;
    case TFieldType::ftBoolean:
        // Any other text counts as false and raises nothing.
        value = text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        break;
    default:
        value = text;
        break;
    }
    if (!ok)
        Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige standaardwaarde %s"), {where, word});
    return value;
}

// Reads "name type [default VALUE] [alias NAME ...]" and raises an error that names the place for
// anything else.
TCatalogParam ParseParam(const QString& text, const QString& where)
{
    const QStringList words = Words(text);
    if (words.size() < 2)
        Qumoutils::RaiseServerError(QStringLiteral("%s: parameter zonder type: %s"), {where, text});
    TCatalogParam param;
    param.Name = words.at(0);
    if (!Providercatalog::ParseFieldType(words.at(1), param.DataType, param.Size))
        Qumoutils::RaiseServerError(QStringLiteral("%s: onbekend type %s"), {where, words.at(1)});
    for (int i = 2; i < words.size(); ++i) {
        const QString word = words.at(i).toLower();
        // A "default" without a word after it matches neither branch and ends as an unexpected
        // word.
        if (word == QLatin1String("default") && i + 1 < words.size()) {
            param.Default = ParseDefault(words.at(++i), param.DataType, where);
        } else if (word == QLatin1String("alias")) {
            // Aliases take all the words that are left, so a default has to come before them: "id
            // integer default 0 alias nr code" gives the default 0 and two aliases.
            while (i + 1 < words.size())
                param.Aliases << words.at(++i);
        } else {
            Qumoutils::RaiseServerError(QStringLiteral("%s: onverwacht woord %s"), {where, words.at(i)});
        }
    }
    return param;
}

// "name type [readonly|sealed]" or "name type column COLUMN": the last form
// names the column of the provider's table that the renamed result column
// reads and writes.
TPacketField ParseFieldDecl(const QString& text, const QString& where, QString& column, bool& sealed)
{
    // The sealed flag and, further on, the column are reset here, so nothing of an earlier field
    // stays in the caller's variables.
    sealed = false;
    const QStringList words = Words(text);
    if (words.size() < 2 || words.size() > 4)
        Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldig veld %s"), {where, text});
    TPacketField field;
    field.Name = words.at(0);
    if (!Providercatalog::ParseFieldType(words.at(1), field.DataType, field.Size))
        Qumoutils::RaiseServerError(QStringLiteral("%s: onbekend type %s"), {where, words.at(1)});
    column.clear();
    if (words.size() == 3) {
        // Sealed does not set ReadOnly: it is handed back apart, and Parse collects such names in
        // SealedFields.
        if (words.at(2).compare(QLatin1String("sealed"), Qt::CaseInsensitive) == 0)
            sealed = true;
        else if (words.at(2).compare(QLatin1String("readonly"), Qt::CaseInsensitive) != 0)
            Qumoutils::RaiseServerError(QStringLiteral("%s: onverwacht woord %s"), {where, words.at(2)});
        else
            field.ReadOnly = true;
    } else if (words.size() == 4) {
        // With four words only the column form is left, so a renamed field cannot also be readonly
        // or sealed.
        if (words.at(2).compare(QLatin1String("column"), Qt::CaseInsensitive) != 0)
            Qumoutils::RaiseServerError(QStringLiteral("%s: onverwacht woord %s"), {where, words.at(2)});
        column = words.at(3);
    }
    return field;
}

// Each right is a bit of its own, so rights can be combined: insert and edit give 2 | 4 = 6.
int ParseRight(const QString& word, const QString& where)
{
    const QString w = word.toLower();
    if (w == QLatin1String("read"))
        return 1;
    if (w == QLatin1String("insert"))
        return 2;
    if (w == QLatin1String("edit"))
        return 4;
    if (w == QLatin1String("delete"))
        return 8;
    Qumoutils::RaiseServerError(QStringLiteral("%s: onbekend recht %s"), {where, word});
}

} // namespace

// Case is ignored for the name and for the aliases alike.
bool TCatalogParam::Matches(const QString& name) const
{
    if (Name.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& alias : Aliases) {
        if (alias.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TCatalogEntry::UsesJobData() const
{
    // The word boundaries keep longer names such as JOBDATA_OLD out, as an underscore counts as
    // part of a word. The SQL is searched as plain text, so a mention in a comment or literal
    // counts too.
    static thread_local const QRegularExpression word(QStringLiteral("\\bJOBDATA\\b"), QRegularExpression::CaseInsensitiveOption);
    return Table.compare(QLatin1String(Providercatalog::JobTable), Qt::CaseInsensitive) == 0 || word.match(Sql).hasMatch();
}

// The first match in order of declaration wins. The pointer leads into Params and holds only as
// long as that list is unchanged.
const TCatalogParam* TCatalogEntry::FindParam(const QString& nameOrAlias) const
{
    for (const TCatalogParam& param : Params) {
        if (param.Matches(nameOrAlias))
            return &param;
    }
    return nullptr;
}

QString TCatalogEntry::ColumnOf(const QString& field) const
{
    // Parse stores these keys in upper case, hence the conversion here. A field without a column
    // of its own is taken to have the column's name already.
    return FieldColumns.value(field.toUpper(), field);
}

// Walks the text line by line through three states: outside a block, in a block's header, and in
// its SQL. A block has no end mark; the next opening line or the end of the text closes it. Errors
// name the source and the line.
void TProviderCatalog::Parse(const QString& text, const QString& sourceName)
{
    // One of each per thread: the catalogue files are read on several.
    static thread_local const QRegularExpression opening(
        QStringLiteral("^--\\s*(provider|command|query|generator)\\s*:\\s*(\\S+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static thread_local const QRegularExpression keyword(
        QStringLiteral("\\b(params|table|key|generator|rights|readers|owner|scope|fields|route|writes)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);

    const QStringList lines = text.split(QLatin1Char('\n'));
    TCatalogEntry current;
    bool inBlock = false;
    bool inHeader = false;
    QStringList sqlLines;

    // Closes the block being read: checks the header lines against each other, fills in the
    // defaults, compiles the SQL and adds the entry. Without an open block it does nothing, as at
    // the first opening line.
    auto finish = [&]() {
        if (!inBlock)
            return;
        current.Sql = sqlLines.join(QLatin1Char('\n')).trimmed();
        // A closing semicolon is dropped, so "select 1;" is stored as "select 1".
        while (current.Sql.endsWith(QLatin1Char(';')))
            current.Sql.chop(1);
        if (current.Kind == TCatalogKind::ckGenerator) {
            if (!current.Sql.isEmpty() || current.Editable() || !current.Params.isEmpty())
                Qumoutils::RaiseServerError(QStringLiteral("%s: een generator heeft alleen rights"), {current.Source});
        } else if (current.Sql.isEmpty()) {
            Qumoutils::RaiseServerError(QStringLiteral("%s: %s heeft geen SQL"), {current.Source, current.Name});
        }
        // Comparing the two tests catches the case where exactly one of them is given; both or
        // neither is fine.
        if (current.Key.isEmpty() != current.Table.isEmpty())
            Qumoutils::RaiseServerError(QStringLiteral("%s: table en key horen samen"), {current.Source});
        if ((!current.Owner.isEmpty() || current.Scoped()) && !current.Editable())
            Qumoutils::RaiseServerError(QStringLiteral("%s: owner en scope horen bij een provider met table en key"),
                                        {current.Source});
        // 2 | 4 | 8 = 14 is insert, edit and delete together. Any smaller set restricts writing,
        // which has a meaning only for an entry that can be written.
        if (current.Writes != (2 | 4 | 8) && !current.Editable())
            Qumoutils::RaiseServerError(QStringLiteral("%s: writes hoort bij een provider met table en key"),
                                        {current.Source});
        if (!current.SealedFields.isEmpty() && !current.Editable())
            Qumoutils::RaiseServerError(QStringLiteral("%s: sealed hoort bij een provider met table en key"),
                                        {current.Source});
        // The scope is compiled apart from the statement, so its placeholder names form a list of
        // their own.
        if (current.Scoped())
            current.CompiledScope = Providercatalog::CompileSql(current.Scope);
        // Filled in before Add, because Finish and WriteKey read the rights key as the owner of
        // last resort.
        if (current.RightsKey.isEmpty())
            current.RightsKey = current.Name;
        current.Compiled = Providercatalog::CompileSql(current.Sql);
        Add(EntryKey(current.Kind, current.Name), current);
    };

    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        const QString trimmed = line.trimmed();
        // Only a comment line can open a block or say something of it; the
        // SQL lines in between need no place name and no pattern.
        const bool comment = trimmed.startsWith(QLatin1String("--"));
        const QString where =
            comment || !inBlock ? sourceName + QLatin1Char(':') + QString::number(i + 1) : QString();
        // Tried on comment lines in the SQL part too, so a comment there of the form "-- query:
        // NAME" starts a new block.
        const QRegularExpressionMatch open = comment ? opening.match(trimmed) : QRegularExpressionMatch();
        if (open.hasMatch()) {
            finish();
            // A fresh entry, so that no header value of the previous block carries over.
            current = TCatalogEntry();
            const QString kind = open.captured(1).toLower();
            // The pattern lets four words through, so what is none of the first three is a query.
            current.Kind = kind == QLatin1String("provider")  ? TCatalogKind::ckProvider
                         : kind == QLatin1String("command")   ? TCatalogKind::ckCommand
                         : kind == QLatin1String("generator") ? TCatalogKind::ckGenerator
                                                              : TCatalogKind::ckQuery;
            current.Name = open.captured(2);
            current.Source = where;
            inBlock = true;
            inHeader = true;
            sqlLines.clear();
            continue;
        }
        if (!inBlock) {
            // Blank lines and comments may stand before the first block; anything else there
            // belongs to no entry.
            if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
                Qumoutils::RaiseServerError(QStringLiteral("%s: SQL buiten een blok"), {where});
            continue;
        }
        if (inHeader && trimmed.startsWith(QLatin1String("--"))) {
            const QString body = trimmed.mid(2);
            QList<QRegularExpressionMatch> marks;
            auto it = keyword.globalMatch(body);
            while (it.hasNext())
                marks << it.next();
            // A header line must begin with a keyword. A remark that only mentions one further on,
            // such as "-- see table: X", is not read as a header.
            if (!marks.isEmpty() && body.left(marks.first().capturedStart()).trimmed().isEmpty()) {
                // A value runs from its keyword's colon to the next keyword or the end of the
                // line: "table: PUPIL key: ID" gives PUPIL and ID.
                for (int m = 0; m < marks.size(); ++m) {
                    const int from = marks.at(m).capturedEnd();
                    const QString word = marks.at(m).captured(1).toLower();
                    if (word == QLatin1String("scope")) {
                        // An SQL condition: nothing in it is a keyword.
                        current.Scope = body.mid(from).trimmed();
                        if (current.Scope.isEmpty())
                            Qumoutils::RaiseServerError(QStringLiteral("%s: lege scope"), {where});
                        // The scope takes the rest of the line, so other keywords can stand only
                        // before it.
                        break;
                    }
                    const int to = m + 1 < marks.size() ? marks.at(m + 1).capturedStart() : body.size();
                    const QString value = body.mid(from, to - from).trimmed();
                    if (word == QLatin1String("owner")) {
                        const QStringList parts = Words(value);
                        if (parts.size() != 1)
                            Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige owner"), {where});
                        current.Owner = parts.at(0);
                    } else if (word == QLatin1String("params")) {
                        // Parameters, fields and routes are appended, so a long list can be spread
                        // over several lines that each repeat the keyword.
                        for (const QString& part : SplitList(value))
                            current.Params << ParseParam(part, where);
                    } else if (word == QLatin1String("fields")) {
                        for (const QString& part : SplitList(value)) {
                            QString column;
                            bool sealed = false;
                            current.FieldTypes << ParseFieldDecl(part, where, column, sealed);
                            if (sealed)
                                current.SealedFields.insert(current.FieldTypes.constLast().Name.toUpper());
                            // "NAAM varchar(40) column LastName" stores LASTNAME under NAAM. The
                            // field's name is put in upper case because ColumnOf looks it up that
                            // way.
                            if (!column.isEmpty())
                                current.FieldColumns.insert(current.FieldTypes.constLast().Name.toUpper(),
                                                            column.toUpper());
                        }
                    } else if (word == QLatin1String("route")) {
                        for (const QString& part : SplitList(value)) {
                            const QStringList parts = Words(part);
                            // Only the number of words is checked here; the parameter and the
                            // target are checked in Finish, when the whole catalogue is known.
                            if (parts.size() != 3)
                                Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige route"), {where});
                            current.Routes << TCatalogRoute{parts.at(0), parts.at(1), parts.at(2)};
                        }
                    } else if (word == QLatin1String("writes")) {
                        // The line states the complete set, so the default is cleared first:
                        // "writes: insert, edit" gives 6, and an empty list leaves 0, no writing
                        // at all.
                        current.Writes = 0;
                        for (const QString& part : SplitList(value)) {
                            const int right = ParseRight(part.trimmed(), where);
                            // Read is no way of writing and is refused here, although ParseRight
                            // knows the word.
                            if (right == 1)
                                Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige writes"), {where});
                            current.Writes |= right;
                        }
                    } else if (word == QLatin1String("table")) {
                        current.Table = value;
                    } else if (word == QLatin1String("key")) {
                        current.Key = value;
                    } else if (word == QLatin1String("generator")) {
                        current.Generator = value;
                    } else if (word == QLatin1String("readers")) {
                        const QStringList parts = Words(value);
                        // Refused for a command and a generator. The kind is known already, since
                        // the opening line comes before the header.
                        if (parts.size() != 1 || current.Kind == TCatalogKind::ckCommand
                            || current.Kind == TCatalogKind::ckGenerator)
                            Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige readers"), {where});
                        current.Readers = parts.at(0);
                    } else {
                        // Rights is the one keyword left. "rights: PUPIL edit" sets the key PUPIL
                        // and the right 4; without a second word the entry keeps its default
                        // right.
                        const QStringList parts = Words(value);
                        if (parts.isEmpty() || parts.size() > 2)
                            Qumoutils::RaiseServerError(QStringLiteral("%s: ongeldige rights"), {where});
                        current.RightsKey = parts.at(0);
                        if (parts.size() == 2)
                            current.Right = ParseRight(parts.at(1), where);
                    }
                }
                continue;
            }
        }
        // The first line that is no header line, even a blank one or a plain remark, ends the
        // header for good. From there on comments are kept as part of the SQL, keywords included.
        inHeader = false;
        sqlLines << line;
    }
    // The last block has no opening line after it to close it.
    finish();
}

// Raises before anything is stored, so the first entry of a key stays. Insertion goes through here
// only, which keeps FEntries and FOrder in step.
void TProviderCatalog::Add(const QString& key, const TCatalogEntry& entry)
{
    if (FEntries.contains(key))
        Qumoutils::RaiseServerError(QStringLiteral("%s: %s staat twee keer in de catalogus"), {entry.Source, entry.Name});
    FEntries.insert(key, entry);
    FOrder << key;
}

void TProviderCatalog::LoadResources()
{
    const QDir dir(QStringLiteral(":/qumoserver/providers"));
    // Sorting by name fixes the order of the files, and with it the order of the entries and which
    // error is reported first.
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // The files are read on a few threads at once, each into a catalogue of
    // its own, and taken over in the files' order: the server's start waits
    // for this. What goes wrong is reported as it would be file by file: the
    // first file in order that fails names its place.
    const int workers = std::clamp(QThread::idealThreadCount(), 1, 8);
    // Both vectors get their full size before a thread starts and do not grow afterwards. Each
    // element is touched by the one thread that drew its index, so no lock is needed.
    std::vector<TProviderCatalog> parts(size_t(files.size()));
    std::vector<std::exception_ptr> errors(size_t(files.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to one worker; a worker that finishes a small file
        // simply draws the next number until none are left.
        for (qsizetype i = next++; i < files.size(); i = next++) {
            try {
                QFile file(dir.filePath(files.at(i)));
                if (!file.open(QIODevice::ReadOnly))
                    Qumoutils::RaiseServerError(QStringLiteral("Catalogus %s kan niet gelezen worden"), {files.at(i)});
                parts[size_t(i)].Parse(QString::fromUtf8(file.readAll()), files.at(i));
            } catch (...) {
                // An exception that leaves a thread's function would end the program, so it is
                // kept with its file and thrown again after the join.
                errors[size_t(i)] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: with four workers three threads are
    // started, with one worker none.
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    // Joining also makes all that the threads wrote visible here, so the merge below must come
    // after it.
    for (std::thread& thread : threads)
        thread.join();

    for (size_t i = 0; i < parts.size(); ++i) {
        if (errors[i])
            std::rethrow_exception(errors[i]);
        // Add runs again for the merged catalogue, because a part could only notice names repeated
        // within its own file.
        for (const QString& key : std::as_const(parts[i].FOrder))
            Add(key, parts[i].FEntries[key]);
    }
    Finish();
}

// Checks what a single block cannot tell and builds the table of owners. It has to run after the
// last Add, as a route may lead to a provider of a later file.
void TProviderCatalog::Finish()
{
    FOwners.clear();
    QHash<QString, QString> ownerSource;
    for (const QString& key : std::as_const(FOrder)) {
        const TCatalogEntry& entry = FEntries[key];
        for (const TCatalogRoute& route : entry.Routes) {
            if (!entry.FindParam(route.Param))
                Qumoutils::RaiseServerError(QStringLiteral("%s: route over onbekende parameter %s"),
                                            {entry.Source, route.Param});
            const TCatalogEntry* target = Find(TCatalogKind::ckProvider, route.Target);
            // A target may have no routes itself. Routed can therefore stop after one step, and
            // routes cannot form a circle.
            if (!target || !target->Routes.isEmpty())
                Qumoutils::RaiseServerError(QStringLiteral("%s: route naar onbekende provider %s"),
                                            {entry.Source, route.Target});
        }
        // Raised at loading, so an entry that touches job data without naming the job does not get
        // as far as being run.
        if (entry.UsesJobData() && !entry.FindParam(QString::fromLatin1(Providercatalog::JobIDParam)))
            Qumoutils::RaiseServerError(QStringLiteral("%s: %s gebruikt jobgegevens zonder parameter %s"),
                                        {entry.Source, entry.Name, QString::fromLatin1(Providercatalog::JobIDParam)});
        // A scoped provider without an owner line makes no claim on its table: WriteKey gives it
        // its own rights key, so it may stand beside the table's owner.
        if (!entry.Editable() || (entry.Scoped() && entry.Owner.isEmpty()))
            continue;
        const QString table = entry.Table.toUpper();
        // Without an owner line the provider's own rights key claims the table. Two providers on
        // PUPIL with the keys A and B therefore clash, unless the second says "owner: A".
        const QString owner = entry.Owner.isEmpty() ? entry.RightsKey : entry.Owner;
        const auto known = FOwners.constFind(table);
        if (known == FOwners.constEnd()) {
            FOwners.insert(table, owner);
            // Remembers where the first claim was made, so that the error can name both places.
            ownerSource.insert(table, entry.Source);
        } else if (known.value().compare(owner, Qt::CaseInsensitive) != 0) {
            Qumoutils::RaiseServerError(
                QStringLiteral("%s: tabel %s heeft al eigenaar %s (%s); een tabel heeft één eigenaar"),
                {entry.Source, entry.Table, known.value(), ownerSource.value(table)});
        }
    }
}

// Gives the entry that is to run for these parameter values: the target of the first route that
// matches, or the entry itself. The result refers to the catalogue or to the argument and must not
// outlive them.
const TCatalogEntry& TProviderCatalog::Routed(const TCatalogEntry& entry,
                                              const std::function<QVariant(const QString& name)>& paramValue) const
{
    for (const TCatalogRoute& route : entry.Routes) {
        const QVariant value = paramValue(route.Param);
        // Values are compared as text and with regard to case, so the number 3 matches a route
        // value written 3. A null matches no route, not even one with an empty text.
        if (!value.isNull() && value.toString() == route.Value)
            if (const TCatalogEntry* target = Find(TCatalogKind::ckProvider, route.Target))
                return *target;
    }
    return entry;
}

QString TProviderCatalog::TableOwner(const QString& table) const
{
    // Empty for a table that no provider has claimed.
    return FOwners.value(table.toUpper());
}

// The rights key that decides on writing through this provider: its own when it is scoped,
// otherwise the one of its table's owner.
QString TProviderCatalog::WriteKey(const TCatalogEntry& provider) const
{
    if (provider.Scoped())
        return provider.RightsKey;
    const QString owner = TableOwner(provider.Table);
    // A provider whose table is not in FOwners falls back on its own key, so there is an answer
    // before Finish has run as well.
    return owner.isEmpty() ? provider.RightsKey : owner;
}

// Collects the rights keys connected with a generator: first that of its own block, if it has one,
// then the write key of each editable provider that names it. The list is empty when neither
// exists.
QStringList TProviderCatalog::GeneratorKeys(const QString& generator) const
{
    QStringList keys;
    if (const TCatalogEntry* block = Find(TCatalogKind::ckGenerator, generator))
        keys << block->RightsKey;
    for (const QString& key : FOrder) {
        const TCatalogEntry& entry = FEntries[key];
        if (entry.Kind == TCatalogKind::ckProvider && entry.Editable()
            && entry.Generator.compare(generator, Qt::CaseInsensitive) == 0) {
            const QString write = WriteKey(entry);
            // Several providers often share one owner; its key is listed once, whatever its case.
            if (!keys.contains(write, Qt::CaseInsensitive))
                keys << write;
        }
    }
    return keys;
}

// Returns null for an unknown name. The pointer leads into FEntries, so it should not be kept
// across a later Add.
const TCatalogEntry* TProviderCatalog::Find(TCatalogKind kind, const QString& name) const
{
    const auto it = FEntries.constFind(EntryKey(kind, name));
    return it == FEntries.constEnd() ? nullptr : &it.value();
}

QStringList TProviderCatalog::Names(TCatalogKind kind) const
{
    QStringList names;
    // Goes through FOrder, so the names come in the order of the files and of the blocks within
    // them.
    for (const QString& key : FOrder) {
        const TCatalogEntry& entry = FEntries[key];
        if (entry.Kind == kind)
            names << entry.Name;
    }
    return names;
}

namespace Providercatalog {

// The form for positional binding: each placeholder becomes a question mark, and Names tells which
// value belongs at each position.
TCompiledSql CompileSql(const QString& sql)
{
    return CompileSql(sql, [](const QString&) { return QStringLiteral("?"); });
}

// Copies the SQL in one pass and replaces only real placeholders: "ID = :id and T = ':x'" becomes
// "ID = ? and T = ':x'" with the single name id. Literals, quoted names and comments are copied
// whole, so a colon in them has no effect.
TCompiledSql CompileSql(const QString& sql, const std::function<QString(const QString& name)>& placeholder)
{
    TCompiledSql result;
    result.Text.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Doubled quotes inside stay part of the literal.
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j has reached n; mid then takes what is left and the loop
            // ends.
            result.Text += sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            // The line break is left for the next round, which copies it as an ordinary character,
            // so the comment still ends where it did.
            result.Text += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            result.Text += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
            // A cast of PostgreSQL (x::text), no placeholder.
            result.Text += QLatin1String("::");
            // Both colons are passed at once; otherwise the second one would be read together with
            // the type as a placeholder.
            i += 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && IsIdentStart(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && IsIdentChar(sql.at(j)))
                ++j;
            // A name is added for every occurrence: "A = :x or B = :x" gives x twice, one for each
            // question mark.
            result.Names << sql.mid(i + 1, j - i - 1);
            result.Text += placeholder(result.Names.last());
            i = j;
        } else {
            result.Text += c;
            ++i;
        }
    }
    return result;
}

// Gives, in upper case, the result columns that can be written back: those read from the
// provider's own table, under the expected column name, and not declared readonly.
QSet<QString> WritableFields(const TCatalogEntry& entry, const QList<TColumnOrigin>& origins)
{
    QSet<QString> fields;
    for (const TColumnOrigin& origin : origins) {
        // A computed column has no table and drops out. A renamed one passes only with a
        // declaration: a result column NAAM read from LASTNAME needs "NAAM varchar(40) column
        // LASTNAME", otherwise ColumnOf gives NAAM and the names differ.
        if (origin.Table.isEmpty() || entry.Table.compare(origin.Table, Qt::CaseInsensitive) != 0
            || entry.ColumnOf(origin.Name).compare(origin.Column, Qt::CaseInsensitive) != 0)
            continue;
        bool readOnly = false;
        for (const TPacketField& declared : entry.FieldTypes)
            readOnly = readOnly || (declared.ReadOnly && declared.Name.compare(origin.Name, Qt::CaseInsensitive) == 0);
        if (!readOnly)
            fields.insert(origin.Name.toUpper());
    }
    return fields;
}

// Reads a type with an optional length, ignoring case: "varchar(10)" gives ftString with size 10.
// On an unknown name it returns false and leaves type as it was, but size may have been set to 0.
bool ParseFieldType(const QString& text, TFieldType& type, int& size)
{
    static thread_local const QRegularExpression pattern(QStringLiteral("^\\s*([A-Za-z_ ]+?)\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const QString name = m.captured(1).toUpper();
    // A number too large for an int also gives 0, and so the default length below.
    const int declared = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    size = 0;
    if (name == QLatin1String("VARCHAR") || name == QLatin1String("CHAR") || name == QLatin1String("STRING")
        || name == QLatin1String("CHARACTER VARYING") || name == QLatin1String("NVARCHAR")) {
        type = TFieldType::ftString;
        // Only the string types keep a length: "varchar" alone gets 255, while "integer(4)" is
        // accepted with size 0.
        size = declared > 0 ? declared : 255;
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("SMALLINT")) {
        type = TFieldType::ftInteger;
    } else if (name == QLatin1String("BIGINT") || name == QLatin1String("LARGEINT")) {
        type = TFieldType::ftLargeint;
    } else if (name == QLatin1String("DATE")) {
        type = TFieldType::ftDate;
    } else if (name == QLatin1String("DATETIME") || name == QLatin1String("TIMESTAMP")) {
        type = TFieldType::ftDateTime;
    } else if (name == QLatin1String("CURRENCY")) {
        type = TFieldType::ftCurrency;
    } else if (name == QLatin1String("FLOAT") || name == QLatin1String("DOUBLE") || name == QLatin1String("REAL")
               || name == QLatin1String("DOUBLE PRECISION")) {
        type = TFieldType::ftFloat;
    } else if (name == QLatin1String("BOOLEAN")) {
        type = TFieldType::ftBoolean;
    } else if (name == QLatin1String("TEXT") || name == QLatin1String("MEMO")) {
        type = TFieldType::ftMemo;
    } else if (name == QLatin1String("BLOB")) {
        type = TFieldType::ftBlob;
    } else {
        return false;
    }
    return true;
}

// Converts a packet's value into the form in which it is bound to a statement; FromSqlValue goes
// the other way. A null of whatever type becomes an invalid QVariant.
QVariant ToSqlValue(TFieldType type, int size, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int typeId = value.metaType().id();
    switch (type) {
    case TFieldType::ftDate:
        if (typeId == QMetaType::QDate)
            return value.toDate().toString(Qt::ISODate);
        if (typeId == QMetaType::QDateTime)
            return value.toDateTime().date().toString(Qt::ISODate);
        return value.toString();
    case TFieldType::ftDateTime:
        // A fixed width down to the milliseconds makes the order of the texts the order of the
        // times: 08:30 is written as 08:30:00.000.
        if (typeId == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        if (typeId == QMetaType::QDate)
            return value.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        return value.toString();
    case TFieldType::ftString:
        // A string field of length 1 serves as a flag and takes the boolean as its character; a
        // wider one gets the ordinary text of the value.
        if (typeId == QMetaType::Bool && size == 1)
            return Qumoutils::Boolchars(value.toBool());
        return value.toString();
    case TFieldType::ftMemo:
        return value.toString();
    case TFieldType::ftBoolean:
        // Texts go through BoolcharToBool because QVariant's own conversion takes nearly every
        // non-empty text as true, an N included.
        if (typeId == QMetaType::QString)
            return Qumoutils::BoolcharToBool(value.toString()) ? 1 : 0;
        return value.toBool() ? 1 : 0;
    case TFieldType::ftCurrency:
        // A packet carries raw units; a double is taken as an amount.
        if (typeId == QMetaType::Double || typeId == QMetaType::Float)
            return Currency::FromDouble(value.toDouble()).Raw();
        return value.toLongLong();
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        // A boolean is bound as 1 or 0, the same numbers that a boolean field uses.
        if (typeId == QMetaType::Bool)
            return value.toBool() ? 1 : 0;
        return value.toLongLong();
    case TFieldType::ftFloat:
        return value.toDouble();
    case TFieldType::ftBlob:
        return value.toByteArray();
    case TFieldType::ftUnknown:
        // Leaves the switch on the declared type, so that the value's own type decides below.
        break;
    }
    // Unknown columns: pass the value on in a form SQLite stores.
    switch (typeId) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case QMetaType::Bool:
        return Qumoutils::Boolchars(value.toBool());
    default:
        return value;
    }
}

// Converts a value read from the database to the field's type, undoing the texts and numbers that
// ToSqlValue writes. Nulls stay null, whatever the type.
QVariant FromSqlValue(TFieldType type, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        return value.toString();
    case TFieldType::ftInteger:
        return value.toInt();
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency:
        // Currency stays in raw units here; nothing is divided on the way out.
        return value.toLongLong();
    case TFieldType::ftFloat:
        return value.toDouble();
    case TFieldType::ftBoolean:
        // Any number other than 0 is true, which covers the 1 and 0 that ToSqlValue writes.
        return value.toLongLong() != 0;
    case TFieldType::ftDate: {
        const QString text = value.toString();
        // The first ten characters are the date in yyyy-MM-dd, so a column that also holds a time
        // can be read as a date.
        return QDate::fromString(text.left(10), Qt::ISODate);
    }
    case TFieldType::ftDateTime: {
        const QString text = value.toString();
        // Tried from the most to the least precise form: with milliseconds, without them, and at
        // last the date alone.
        QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(text, Qt::ISODate);
        // A text with only a date becomes the start of that day. A text that fits none of the
        // forms comes back as an invalid QDateTime, without an error.
        if (!dt.isValid())
            dt = QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
        return dt;
    }
    case TFieldType::ftBlob:
        return value.toByteArray();
    case TFieldType::ftUnknown:
        break;
    }
    // Without a known type the value is passed on just as the driver gave it.
    return value;
}

} // namespace Providercatalog
