/*
 * Turns a report layout and its bound datasets into prepared pages of positioned items. The
 * renderer at the bottom gathers layout, datasets, variables and functions, and its Prepare hands
 * them to a run object, which rewrites the bracketed expressions into small script functions,
 * compiles them as one program together with the layout's script, and then walks the bands. Script
 * code reaches back into the run through _RFld, _RVar and _RAgg, so fields, variables and totals
 * give their value of that moment. Bands become items relative to their own top, which are then
 * shifted onto the current page at the shared cursor (page, column and height). Compiling must
 * come before the main block, and that before the layout pass; a second pass follows when the
 * first had to guess the page count.
 */
#include "report/Reportrender.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"
#include "report/Reportrichtext.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <utility>

EReportRenderError::~EReportRenderError() = default;

namespace {

// Slack, in layout units, for comparing heights that were added up as doubles. A band ending at
// 1000.004 on a page with its bottom at 1000 still fits; without the slack, rounding would push it
// to the next page.
constexpr double Tolerance = 0.01;

enum class TAggKind
{
    Sum,
    Avg,
    Min,
    Max,
    Count
};

// What an aggregate has gathered.
struct TAggValue
{
    TScriptValue Sum;
    TScriptValue MinValue;
    TScriptValue MaxValue;
    int Count = 0;

    // The first value becomes the sum itself instead of being added to 0, so the total keeps that
    // value's kind. The values 5, 3 and 9 give Sum 17, MinValue 3, MaxValue 9 and Count 3.
    // BinaryOp and Compare may raise for values that do not combine; Accumulate turns that into a
    // message naming the expression.
    void Add(const TScriptValue& v)
    {
        ++Count;
        Sum = Sum.IsUnassigned() ? v : Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Add, Sum, v);
        if (MinValue.IsUnassigned() || Scriptvalue::Compare(Scriptvalue::TScriptOp::Less, v, MinValue))
            MinValue = v;
        if (MaxValue.IsUnassigned() || Scriptvalue::Compare(Scriptvalue::TScriptOp::Greater, v, MaxValue))
            MaxValue = v;
    }
};

// One row's share in a page or column footer's aggregate, with the place of
// the row's items: when keep-together moves the row on, its share goes too.
struct TAggEntry
{
    // Index in Out.Pages. While the row is being moved to a next page it holds -1 - page (page 2
    // becomes -3), so that the footer of the page being left does not see it and the move can find
    // it back.
    int Page = 0;
    // Gets the same -1 - column marking while a row moves to the next column of its page.
    int Column = 0;
    // The number of items on the page before the row was placed, thus the index its first item
    // gets. Comparing it with the keep mark's item index tells whether the row belongs to the
    // block that moves.
    qsizetype Item = 0;
    TScriptValue Value; // unassigned for COUNT
};

// Keeps its gathered values in one of two ways: Value is a running total for ordinary hosts,
// Entries holds the separate rows for hosts with PageScoped set, because a row already counted may
// still move to another page or column.
struct TAggregate
{
    TAggKind Kind = TAggKind::Sum;
    int Expr = -1;               // the summed expression; -1 for COUNT
    QString BandName;            // as written; empty: the host's data band
    // The band whose text or condition contains the total; nullptr for a total inside a variable's
    // expression, which therefore has no footer that resets it.
    const TReportBand* Host = nullptr;
    // The band whose rows are counted, filled in by ResolveAggregates. While it is nullptr no row
    // matches and the total stays 0.
    const TReportBand* DataBand = nullptr;
    // Hosted by a page or column footer: totals of the rows on its page
    // (column), as finally placed.
    bool PageScoped = false;
    TAggValue Value;
    QList<TAggEntry> Entries;

    void Reset()
    {
        Value = TAggValue();
        Entries.clear();
    }
};

struct TExpression
{
    // As the user wrote it, for messages and for printing when the expression is broken.
    QString Source;
    // The same expression after Rewrite, with fields, variables and totals replaced by calls to
    // the host functions.
    QString Pascal;
    QString Where;     // the object or band, for messages
    // Number of the generated function _RE<index> in the loaded program; -1 until Compile
    // succeeded.
    int ProcNo = -1;
    // Set when the compiler refused this expression. It is then left out of the generated source
    // and prints as "[source]".
    bool Broken = false;
};

// What a text part that is only [Date] or [Time] prints: the day, or the
// time of day, in the program's formats (a display format of the object
// replaces them).
enum class TClockPart : quint8
{
    cpNone,
    cpDate,
    cpTime
};

// Either fixed text (Expr is -1) or one expression; a compiled text is these parts in printing
// order.
struct TTextPart
{
    QString Literal;
    int Expr = -1;
    TClockPart Clock = TClockPart::cpNone;
};

using TCompiledText = QList<TTextPart>;

struct TFieldRef
{
    QString DataSet;
    QString Field;
    // Found at the first use and kept for the rest of the run, both passes included, so the
    // dataset must not replace its fields while the report is prepared.
    TField* Resolved = nullptr;
    bool Warned = false;
};

// The special variables of the engine.
enum TSystemVar
{
    // Negative, because _RVar takes one number for both kinds of variable: 0 and up index Vars,
    // these select the engine's own. 0 itself is what SystemVar returns for "not a system
    // variable".
    svPage = -1,
    svTotalPages = -2,
    svLine = -3
};

struct TRunVar
{
    QString Name;
    bool IsExpression = false;
    TScriptValue Value;
    int Expr = -1;
    // True while the expression is being computed, so a variable that reaches itself again is
    // recognised.
    bool Evaluating = false;
};

// A data band with the bands that frame it. The details run once for each printed row of this
// band; a node owns its details, and Parent is only a pointer back, used to find a place for
// footers.
struct TDataNode
{
    const TReportBand* Band = nullptr;
    const TReportBand* Header = nullptr;
    const TReportBand* Footer = nullptr;
    QList<const TReportBand*> GroupHeaders;
    QList<const TReportBand*> GroupFooters; // same index as their headers; may be nullptr
    std::vector<std::unique_ptr<TDataNode>> Details;
    TDataNode* Parent = nullptr;
};

// A layout page with its bands sorted by role instead of by order. It points into the layout and
// owns only the tree of data nodes.
struct TPageStructure
{
    const TReportPage* Page = nullptr;
    const TReportBand* Title = nullptr;
    const TReportBand* PageHeader = nullptr;
    const TReportBand* ColumnHeader = nullptr;
    const TReportBand* ColumnFooter = nullptr;
    const TReportBand* PageFooter = nullptr;
    const TReportBand* Summary = nullptr;
    QList<const TReportBand*> Overlays;
    std::vector<std::unique_ptr<TDataNode>> Roots;
    // The data node a data, header, footer or group band belongs to.
    QHash<const TReportBand*, TDataNode*> NodeOfBand;
    // What totals outside a data node, such as those in a page footer or the summary, add up when
    // they name no band.
    const TReportBand* FirstDataBand = nullptr;
};

// A data node that is running now. The list of these goes from the outermost band to the
// innermost, and tells BeginPage which headers to print again.
struct TActiveNode
{
    TDataNode* Node = nullptr;
    int Line = 0;
    // How many group levels, from the outermost, have printed their header and not yet closed.
    int OpenGroups = 0;
};

// The start of the block that must stay together: the items from index Item on, with the top of
// the block at height Y. NewPage and Advance cut the page there and carry the rest along.
struct TKeepMark
{
    int Page = -1;
    int Column = 0;
    qsizetype Item = 0;
    double Y = 0;
};

// What the engine knows of each page it made: sub-reports side by side go
// back to pages made already, and multi-column pages fill column by column.
struct TPageInfo
{
    TPageStructure* Structure = nullptr;
    int PageInRun = 0;      // from 1, within the run of its layout page
    double FreeTop = 0;     // below the page's headers
    double Bottom = 0;      // above its footers
    int Column = 0;
    double ColumnTop = 0;   // where columns start (below the page header)
    double MaxY = 0;        // the lowest point the columns reached
};

// A place in the report: page, then height on it.
struct TPosition
{
    int Page = 0;
    double Y = 0;
    // Page counts before height, so page 2 at 10 comes after page 1 at 900. Heights within the
    // tolerance count as equal, which keeps sub-reports of equal length from replacing one another
    // as the longest.
    bool operator<(const TPosition& o) const { return Page != o.Page ? Page < o.Page : Y < o.Y - Tolerance; }
};

// The row being filled by a data band printed in columns across the band.
struct TBandRow
{
    const TReportBand* Band = nullptr;
    // The number of the cell to fill next, and so the number of cells already placed in the row.
    int Index = 0;
    double Top = 0;
    double Height = 0;
    int Page = -1;
    int Column = -1;
};

// A field in a rich text: the characters [Start, End) of the document's
// plain text hold "[expression]".
struct TRichField
{
    int Start = 0;
    int End = 0;
    // Index in Exprs; unlike in a text part it is always set, since empty brackets do not become a
    // field.
    int Expr = -1;
};

// The rich text as read once from its RTF. Printing clones the document before filling in fields,
// so the template stays unchanged for the next row.
struct TRichTemplate
{
    std::shared_ptr<QTextDocument> Document;
    QList<TRichField> Fields;
};


bool IsIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool IsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Column headers and footers are missing here on purpose: they belong to one column and shift with
// it.
bool IsSpanning(TReportBandType type)
{
    return type == TReportBandType::btReportTitle || type == TReportBandType::btPageHeader
           || type == TReportBandType::btPageFooter || type == TReportBandType::btReportSummary
           || type == TReportBandType::btOverlay;
}

// The end of the "[...]" that starts at text[i], passing over quoted texts;
// -1 when it is not closed.
qsizetype ExpressionEnd(const QString& text, qsizetype i)
{
    int depth = 0;
    const qsizetype n = text.size();
    qsizetype j = i;
    while (j < n) {
        const QChar d = text.at(j);
        // A bracket inside quotes does not count, so in [A."x]y"] the last bracket closes. A quote
        // without its partner runs to the end of the text, which makes the expression unclosed.
        if (d == QLatin1Char('\'') || d == QLatin1Char('"')) {
            const qsizetype end = text.indexOf(d, j + 1);
            j = end < 0 ? n : end + 1;
            continue;
        }
        // Inner brackets are counted: for "[a[1]]" the depth goes 1, 2, 1, 0 and the result is 5,
        // the index of the last character.
        if (d == QLatin1Char('['))
            ++depth;
        else if (d == QLatin1Char(']') && --depth == 0)
            return j;
        ++j;
    }
    return -1;
}

// The layout's main block ("begin ... end." after its routines) as a
// routine _RMain, so that it can run before the report; rows stay where
// they were. Unchanged when there is none.
QString MainBlockAsRoutine(const QString& script, bool& found)
{
    found = false;
    const qsizetype n = script.size();
    int depth = 0;
    qsizetype topBegin = -1;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        // Strings and the three comment forms are skipped whole, so that a "begin" or "end" in
        // them does not disturb the depth. An unclosed one swallows the rest of the script, and
        // then no main block is found.
        if (c == QLatin1Char('\'')) {
            const qsizetype end = script.indexOf(QLatin1Char('\''), i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == QLatin1Char('{')) {
            const qsizetype end = script.indexOf(QLatin1Char('}'), i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == QLatin1Char('(') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QLatin1String("*)"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('/')) {
            const qsizetype end = script.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
            continue;
        }
        if (!IsIdentStart(c)) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && IsIdentChar(script.at(j)))
            ++j;
        const QString word = script.mid(i, j - i).toLower();
        // The words that are closed by an "end" of their own. Leaving one out would let its "end"
        // close the surrounding block too early.
        if (word == QLatin1String("begin") || word == QLatin1String("case") || word == QLatin1String("try")
            || word == QLatin1String("record") || word == QLatin1String("asm")) {
            // Routine bodies start at depth 0 as well, so this is overwritten for each of them;
            // only the block whose "end" is followed by a dot is the main block.
            if (depth == 0 && word == QLatin1String("begin"))
                topBegin = i;
            ++depth;
        } else if (word == QLatin1String("end") && depth > 0) {
            if (--depth == 0) {
                qsizetype k = j;
                while (k < n && script.at(k).isSpace())
                    ++k;
                if (k < n && script.at(k) == QLatin1Char('.') && topBegin >= 0) {
                    QString out = script;
                    // The dot is replaced before the insertion, because inserting at topBegin
                    // shifts what follows and k would then point elsewhere. "begin X; end."
                    // becomes "procedure _RMain; begin X; end;", without a line break, so row
                    // numbers in messages stay right.
                    out[k] = QLatin1Char(';');
                    out.insert(topBegin, QStringLiteral("procedure _RMain; "));
                    found = true;
                    return out;
                }
            }
        }
        i = j;
    }
    return script;
}

// Names of datasets, fields, bands and variables are case-insensitive; their lookup tables are
// keyed by this form on both storing and finding.
QString Lower(const QString& s)
{
    return s.toLower();
}

// Gives a field's value in the script kind that matches its type, so that currency, large integers
// and dates do not pass through text or a double. Types without a case of their own, such as
// memos, become strings.
TScriptValue FieldValue(const TField& field)
{
    if (field.IsNull())
        return TScriptValue::Null();
    switch (field.DataType()) {
    case TFieldType::ftInteger:
        return field.AsInteger();
    case TFieldType::ftLargeint:
        return TScriptValue::FromInteger(field.AsLargeInt());
    case TFieldType::ftFloat:
        return field.AsFloat();
    case TFieldType::ftCurrency:
        return field.AsCurrency();
    case TFieldType::ftBoolean:
        return field.AsBoolean();
    case TFieldType::ftDate:
        return TScriptValue::FromQDate(field.AsDate());
    case TFieldType::ftDateTime:
        return TScriptValue::FromDateTime(field.AsDateTime());
    default:
        return field.AsString();
    }
}

// The same translation for values a caller sets as variables. Invalid and null variants both
// become Null.
TScriptValue FromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return TScriptValue::Null();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return TScriptValue::FromInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QDate:
        return TScriptValue::FromQDate(value.toDate());
    case QMetaType::QDateTime:
        return TScriptValue::FromDateTime(Sysutils::QDateTimeToDateTime(value.toDateTime()));
    default:
        // Currency is a type of the program itself and has no constant among Qt's built-in type
        // ids, so it cannot be a case label and is compared here, before the fallback to text.
        if (value.metaType() == QMetaType::fromType<Currency>())
            return value.value<Currency>();
        return value.toString();
    }
}

// Decides whether a group goes on. Values that the script engine refuses to compare do not stop
// the report: they are the same when both their kind and their text are equal.
bool SameValue(const TScriptValue& a, const TScriptValue& b)
{
    try {
        return Scriptvalue::Compare(Scriptvalue::TScriptOp::Equal, a, b);
    } catch (const Exception&) {
        return a.KindName() == b.KindName() && Variants::VarToStr(a) == Variants::VarToStr(b);
    }
}

// The conversion letter of the first specifier of a Format pattern.
QChar FormatType(const QString& pattern)
{
    // "%10.2f" gives f, and "100%% %d" gives d because a doubled percent sign is literal. Without
    // a specifier the result is a null character, and FormatValue then passes the number as a
    // double.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%'))
            continue;
        if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('%')) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < pattern.size()
               && (pattern.at(j).isDigit() || pattern.at(j) == QLatin1Char('.') || pattern.at(j) == QLatin1Char('-')
                   || pattern.at(j) == QLatin1Char(':') || pattern.at(j) == QLatin1Char('*')))
            ++j;
        return j < pattern.size() ? pattern.at(j).toLower() : QChar();
    }
    return QChar();
}

// Applies the object's display format. Null and unassigned print as nothing, and a value that the
// chosen format cannot take falls through to its plain text.
QString FormatValue(const TScriptValue& value, const TReportObject& o)
{
    if (value.IsNull() || value.IsUnassigned())
        return QString();
    // Comes before the formats, so a zero stays hidden even when the format would print it as
    // "0.00".
    if (o.HideZeros && value.IsNumeric()) {
        try {
            if (value.ToDouble() == 0)
                return QString();
        } catch (const Exception&) {
        }
    }
    try {
        switch (o.FormatKind) {
        case TDisplayFormatKind::fkNumeric: {
            if (o.FormatStr.isEmpty())
                break;
            TScriptValue number = value;
            // Text is accepted when it reads as a number, so a string field can have a numeric
            // format too. Other text leaves the switch and prints as it is.
            if (value.IsString()) {
                double d = 0;
                if (!Sysutils::TryStrToFloat(value.RawString().trimmed(), d))
                    break;
                number = d;
            } else if (value.IsBoolean() || value.IsArray()) {
                break;
            }
            // Two notations share this property: a pattern with a percent sign goes to Format,
            // another one is a mask such as "#,##0.00".
            if (o.FormatStr.contains(QLatin1Char('%'))) {
                const QChar type = FormatType(o.FormatStr);
                // These conversions need an integer argument; the others get the currency value
                // itself or a double.
                if (type == QLatin1Char('d') || type == QLatin1Char('u') || type == QLatin1Char('x'))
                    return Sysutils::Format(o.FormatStr, {number.ToInt64()});
                if (number.Kind() == TScriptKind::Currency)
                    return Sysutils::Format(o.FormatStr, {number.RawCurrency()});
                return Sysutils::Format(o.FormatStr, {number.ToDouble()});
            }
            if (number.Kind() == TScriptKind::Currency)
                return Sysutils::FormatCurr(o.FormatStr, number.RawCurrency());
            return Sysutils::FormatFloat(o.FormatStr, number.ToDouble());
        }
        case TDisplayFormatKind::fkDateTime:
            if (o.FormatStr.isEmpty() || !(value.IsDateTime() || value.IsNumeric() || value.IsString()))
                break;
            return Sysutils::FormatDateTime(o.FormatStr, value.ToDateTime());
        case TDisplayFormatKind::fkBoolean: {
            // The word for false comes first: with "Nee,Ja" a true value prints "Ja". With fewer
            // than two words the value prints unformatted.
            const QStringList words = o.FormatStr.split(QLatin1Char(','));
            if (words.size() < 2)
                break;
            return value.ToBoolean() ? words.at(1) : words.at(0);
        }
        case TDisplayFormatKind::fkText:
            break;
        }
    } catch (const Exception&) {
        // A value that does not suit the format prints unformatted.
    }
    return Variants::VarToStr(value);
}

// [Date] and [Time] print the day and the time of day in the program's
// formats (the script's Date and Time are date-time values: printed as
// they are, Time would show the day 30/12/1899 too).
QString FormatClockOrValue(const TScriptValue& value, TClockPart clock, const TReportObject& o)
{
    // The program's own date or time format applies only to a bare [Date] or [Time] that really
    // gave a date-time; a date format set on the object goes first.
    if (clock == TClockPart::cpNone || !value.IsDateTime()
        || (o.FormatKind == TDisplayFormatKind::fkDateTime && !o.FormatStr.isEmpty()))
        return FormatValue(value, o);
    if (clock == TClockPart::cpDate)
        return Sysutils::DateToStr(value.ToDateTime());
    return Sysutils::TimeToStr(value.ToDateTime());
}

// A bound of one render was reached: the report stops where it is.
struct TLimitReached
{
    // The struct does not derive from Exception, so the handlers for script and conversion errors
    // let it pass, and the places that catch everything throw it on. Run catches it and keeps the
    // pages made so far.
    QString Reason;
};

// The work of one Prepare. It holds the layout, log and datasets by reference and uses the
// addresses of the layout's bands and objects as keys, so the layout must outlive it and may not
// change or move in the meantime.
class TReportRun
{
public:
    TReportRun(const TReportLayout& layout, TReportLoadLog& log, const QHash<QString, std::pair<QString, TDataSet*>>& dataSets)
        : L(layout)
        , Log(log)
        , DataSets(dataSets)
    {
    }

    // Adding a name again, in any letter case, replaces the variable but keeps its index. Prepare
    // uses this: it adds the layout's variables first and the caller's after them, so the caller's
    // value wins.
    void AddVariable(const QString& name, const QVariant& value, const QString& expression, bool isExpression)
    {
        const QString key = Lower(name);
        int index = VarIndex.value(key, -1);
        if (index < 0) {
            index = int(Vars.size());
            Vars.append(TRunVar());
            VarIndex.insert(key, index);
        }
        TRunVar& v = Vars[index];
        v.Name = name;
        v.IsExpression = isExpression;
        v.Value = isExpression ? TScriptValue() : FromVariant(value);
        // Compile gives it an expression index later; a plain value keeps -1.
        v.Expr = -1;
        if (isExpression)
            FVarSources.insert(index, expression);
        else
            FVarSources.remove(index);
    }

    void AddFunction(const QString& declaration, const TScriptHandler& handler)
    {
        FExtraFunctions.append({declaration, handler});
    }

    void SetScriptBudget(qint64 budget) { FScriptBudget = budget; }
    // At least one page, since the limits on objects and band prints are multiples of this number
    // and would otherwise stop the report at once.
    void SetPageLimit(int pages) { FPageLimit = std::max(1, pages); }
    // The file the layout came from, for messages when it has no name.
    void SetSourceName(const QString& name) { FSourceName = name; }
    // " in rapport 'Naam'", or nothing for a layout without a name.
    QString InReport() const;

    void Compile();
    // Runs the layout's main block (once, before the first pass).
    void RunMainBlock();
    TPreparedReport Run(int totalPages);
    // A second pass is needed for TotalPages# and for page headers that
    // leave out the last page.
    bool NeedsSecondPass() const { return FUsesTotalPages || FUsesLastPage; }

private:
    // --- compiling
    void BuildStructures();
    void BuildStructure(const TReportPage& page, TPageStructure& st);
    int AddExpression(const QString& source, const QString& where, const TReportBand* host);
    TCompiledText CompileText(const QString& text, const QString& where, const TReportBand* host);
    void CompileObject(const TReportObject& o, const TReportBand& band);
    QString Rewrite(const QString& src, const QString& where, const TReportBand* host);
    bool ReferenceFor(const QString& inner, QString& replacement);
    QString FieldRef(const QString& dataSet, const QString& field);
    int SystemVar(const QString& name) const;
    bool IsBandName(QString name) const;
    QStringList SplitArgs(const QString& src, qsizetype open, qsizetype& close) const;
    void ResolveAggregates();
    QString BuildSource(bool withScript, QList<int>& rowOfExpr, int& scriptRows, bool& hasMain) const;

    // --- running
    // The value of an expression; one that yields an array where a text,
    // number or condition is needed raises the expression error, naming
    // report, object and expression (a variable may hold one: `array`).
    TScriptValue Eval(int expr, bool array = false);
    // Where a script error happened as the user wrote it: "in Groei, regel 5".
    static QString Place(const EScriptRuntimeError& error);
    QString EvalText(const TCompiledText& text, const TReportObject& o);
    bool EvalCondition(int expr);
    TScriptValue HostField(int index);
    TScriptValue HostVar(int index);
    TScriptValue HostAggregate(int index);
    QString ScriptFailure(const Exception& error) const;

    void RunPage(TPageStructure& st);
    void BeginPage(bool withTitle);
    void EndPage(bool last);
    void NewPage();
    void Advance(bool spanning);
    void GoTo(const TPosition& position);
    void ShowFrameBand(const TReportBand& band, double y);
    void ShowColumnHeader();
    void EndColumn();
    double ColumnX(int pageIndex) const;
    bool IsKnownLastPage() const;
    void RunDataNode(TDataNode& node);
    void RunSubReport(const TReportObject& o, TPosition start, TPosition& end);
    bool AllDetailsEmpty(const TDataNode& node) const;
    void ShowBand(const TReportBand& band, bool dataRow = false);
    void PlaceWithSubReports(QList<TPreparedItem>& items, double height, const QList<const TReportObject*>& subReports);
    void BuildItems(const TReportBand& band, QList<TPreparedItem>& items, double& height);
    bool BuildItem(const TReportObject& o, TPreparedItem& item);
    void BuildBarcode(const TReportObject& o, TPreparedItem& item);
    QString BuildRichText(const TReportObject& o);
    void Place(QList<TPreparedItem>& items, double y, bool spanning, double dx = 0);
    void Accumulate(const TReportBand& dataBand);
    void ResetHosted(const TReportBand& band);
    void KeepStart();
    void KeepEnd();
    void CloseKeepWithData();
    TDataSet* DataSetOf(const QString& name, const QString& where);
    QImage PictureOf(const TReportObject& o);

    const TReportLayout& L;
    TReportLoadLog& Log;
    const QHash<QString, std::pair<QString, TDataSet*>>& DataSets;

    // Grows only while compiling. The indexes into it are the numbers in the generated function
    // names, so entries are marked broken and not removed.
    QList<TExpression> Exprs;
    QHash<int, const TReportBand*> ExprHost;
    QList<TAggregate> Aggs;
    QList<TFieldRef> Fields;
    QHash<QString, int> FieldIndex;
    QList<TRunVar> Vars;
    QHash<QString, int> VarIndex;
    QHash<int, QString> FVarSources;
    QList<std::pair<QString, TScriptHandler>> FExtraFunctions;
    QHash<QString, const TReportBand*> BandsByName;
    QHash<const TReportBand*, const TReportPage*> PageOfBand;
    QHash<const TReportObject*, TCompiledText> Texts;
    QHash<const TReportObject*, TCompiledText> FileLinks;
    // Objects that are missing here print their text (barcodes) or their fixed state (check boxes)
    // instead.
    QHash<const TReportObject*, int> ObjectExprs;          // barcode and check-box values
    QHash<const TReportObject*, QList<int>> HighlightExprs;
    QHash<const TReportObject*, TRichTemplate> RichTexts;
    QHash<const TReportBand*, int> Conditions;
    // Bands that print a total. ShowBand builds their items after the row has been counted, so
    // that the total is up to date.
    QHash<const TReportBand*, bool> HostsAggregate;
    QHash<QString, QImage> ImageCache;
    // Keys of warnings already given, with a prefix for the kind ("ds:", "closed:", "bc:"). It is
    // not emptied between passes, so a second pass does not repeat them.
    QSet<QString> Warned;
    std::vector<std::unique_ptr<TPageStructure>> Structures;
    // Pages that some sub-report names. Run skips them, because they print inside that
    // sub-report's band.
    QSet<QString> SubReportPages;
    bool FUsesTotalPages = false;
    bool FUsesLastPage = false;
    bool FScriptUsable = false;
    int FMainProc = -1;
    qint64 FScriptBudget = TScriptExec::DefaultInstructionBudget();
    // One render makes at most this many pages; objects and band prints are
    // bounded after it, so a layout that prints nothing visible on many
    // rows ends too.
    int FPageLimit = TReportRenderer::DefaultPageLimit();
    QString FSourceName;
    qint64 FItemCount = 0;
    qint64 FBandPrints = 0;
    // Multiplied by the page limit, not checked per page: with a limit of 10000 pages the whole
    // report may hold 5,000,000 items, however they are spread.
    static constexpr qint64 ItemsPerPage = 500;
    // In the same way 10000 pages allow 10,000,000 band prints, hidden bands included.
    static constexpr qint64 BandPrintsPerPage = 1000;

    TScriptFunctionTable FTable;
    TScriptExec FExec;

    // --- layout state
    TPreparedReport Out;
    // Runs parallel to Out.Pages: the same index is the same page. Both lists grow together in
    // BeginPage.
    QList<TPageInfo> Info;
    TPageStructure* Cur = nullptr;   // the layout page being run (its headers and footers frame every page)
    int PageIdx = -1;                // the page being filled
    int TotalPages = 0;
    int RunIndex = -1;
    QList<int> RunPages;             // pages per run of a layout page, from the pass before
    // Page counts of the pass that is running; the next call of Run moves them to RunPages.
    QList<int> RunPagesNow;
    // The height where the next band starts, in layout units from the top of the paper.
    double Y = 0;
    // The lowest height a band may reach on this page, above the space kept for the footers.
    double PageBottom = 0;
    // The height just below the headers. A band that starts here is not moved on even when it is
    // too tall, which prevents an endless row of pages holding nothing but headers.
    double FreeTop = 0;
    double XOffset = 0;              // sub-reports: their left within the column
    // True while headers, footers and overlays print. ShowBand then does not break the page; a
    // break there would start a page from within the making of a page.
    bool InPageFrame = false;
    // Keep-together blocks may nest; only the outermost one sets the mark, so the whole outer
    // block moves.
    int KeepDepth = 0;
    // The number of keeps opened by headers that still wait for their first data row.
    int PendingWithData = 0;
    TKeepMark Mark;
    TBandRow BandRow;
    QList<TActiveNode> Active;
    int CurrentLine = 0;
    int VarDepth = 0;
    int SubReportDepth = 0;
};

// --- compiling ---------------------------------------------------------------------

void TReportRun::BuildStructures()
{
    // Band names are collected over the whole layout, because a total may name a band of another
    // page.
    for (const TReportPage& page : L.Pages) {
        for (const TReportBand& band : page.Bands) {
            PageOfBand.insert(&band, &page);
            // When a name occurs more than once, the last band with it is the one a total finds.
            if (!band.Name.isEmpty())
                BandsByName.insert(Lower(band.Name), &band);
            for (const TReportObject& o : band.Objects)
                if (o.Type == TReportObjectType::otSubReport && !o.SubReportPage.isEmpty())
                    SubReportPages.insert(Lower(o.SubReportPage));
        }
    }
    for (const TReportPage& page : L.Pages) {
        auto st = std::make_unique<TPageStructure>();
        BuildStructure(page, *st);
        Structures.push_back(std::move(st));
    }
}

// Reads the bands in design order. Headers and group headers wait for the data band that follows
// them, and footers look back from the last data band. Bands that find no place are logged and do
// not print.
void TReportRun::BuildStructure(const TReportPage& page, TPageStructure& st)
{
    st.Page = &page;
    const TReportBand* pendingHeader = nullptr;
    QList<const TReportBand*> pendingGroups;
    // The last node of each level, indexed from 1 (master) to 3 (sub-detail); index 0 is not used,
    // which keeps level and index equal.
    TDataNode* lastAtLevel[4] = {nullptr, nullptr, nullptr, nullptr};
    TDataNode* last = nullptr;
    QSet<QString> children;
    for (const TReportBand& band : page.Bands)
        if (!band.ChildName.isEmpty())
            children.insert(Lower(band.ChildName));
    const auto once = [&](const TReportBand*& slot, const TReportBand& band) {
        if (slot)
            Log.Warning(Sysutils::Format(QStringLiteral("Band %s komt twee keer voor op pagina %s; de tweede wordt "
                                                        "overgeslagen."),
                                         {band.Name, page.Name}));
        else
            slot = &band;
    };
    for (const TReportBand& band : page.Bands) {
        switch (band.Type) {
        case TReportBandType::btReportTitle:
            once(st.Title, band);
            break;
        case TReportBandType::btPageHeader:
            once(st.PageHeader, band);
            break;
        case TReportBandType::btColumnHeader:
            once(st.ColumnHeader, band);
            break;
        case TReportBandType::btPageFooter:
            once(st.PageFooter, band);
            break;
        case TReportBandType::btColumnFooter:
            once(st.ColumnFooter, band);
            break;
        case TReportBandType::btOverlay:
            st.Overlays.append(&band);
            break;
        case TReportBandType::btReportSummary:
            once(st.Summary, band);
            break;
        // Child bands get no place in the structure: ShowBand finds them by the name that the band
        // before them gives.
        case TReportBandType::btChild:
            if (!children.contains(Lower(band.Name)))
                Log.Warning(Sysutils::Format(QStringLiteral("Band %s is door geen enkele band als vervolg genoemd en "
                                                            "wordt niet afgedrukt."),
                                             {band.Name}));
            break;
        case TReportBandType::btHeader:
            pendingHeader = &band;
            break;
        case TReportBandType::btGroupHeader:
            pendingGroups.append(&band);
            break;
        case TReportBandType::btMasterData:
        case TReportBandType::btDetailData:
        case TReportBandType::btSubDetailData: {
            int level = band.Type == TReportBandType::btMasterData ? 1
                        : band.Type == TReportBandType::btDetailData ? 2
                                                                     : 3;
            // A band climbs until there is a parent above it. A sub-detail directly below a master
            // becomes level 2, and a detail without a master becomes a root of its own.
            while (level > 1 && !lastAtLevel[level - 1])
                --level;
            auto node = std::make_unique<TDataNode>();
            node->Band = &band;
            node->Header = pendingHeader;
            node->GroupHeaders = pendingGroups;
            // One empty slot per group header, so that a footer and its header share an index.
            node->GroupFooters = QList<const TReportBand*>(pendingGroups.size(), nullptr);
            pendingHeader = nullptr;
            pendingGroups.clear();
            TDataNode* raw = node.get();
            if (level == 1) {
                st.Roots.push_back(std::move(node));
                if (!st.FirstDataBand)
                    st.FirstDataBand = &band;
            } else {
                raw->Parent = lastAtLevel[level - 1];
                raw->Parent->Details.push_back(std::move(node));
            }
            lastAtLevel[level] = raw;
            // A new band closes the deeper levels. Without this, a sub-detail after a second
            // master would be hung under a detail of the first one.
            for (int l = level + 1; l < 4; ++l)
                lastAtLevel[l] = nullptr;
            last = raw;
            st.NodeOfBand.insert(&band, raw);
            if (raw->Header)
                st.NodeOfBand.insert(raw->Header, raw);
            for (const TReportBand* g : raw->GroupHeaders)
                st.NodeOfBand.insert(g, raw);
            break;
        }
        case TReportBandType::btGroupFooter: {
            bool placed = false;
            // Searches from the last data band outward and in each node from the innermost group.
            // With group headers A and B above the data, the first footer after it goes to B and
            // the second to A.
            for (TDataNode* n = last; n && !placed; n = n->Parent) {
                for (qsizetype i = n->GroupFooters.size() - 1; i >= 0; --i) {
                    if (!n->GroupFooters.at(i)) {
                        n->GroupFooters[i] = &band;
                        st.NodeOfBand.insert(&band, n);
                        placed = true;
                        break;
                    }
                }
            }
            if (!placed)
                Log.Warning(Sysutils::Format(QStringLiteral("Groepsvoet %s hoort bij geen groep en wordt niet "
                                                            "afgedrukt."),
                                             {band.Name}));
            break;
        }
        case TReportBandType::btFooter: {
            bool placed = false;
            // The first footer goes to the innermost data band, the next to its parent: master,
            // detail, footer, footer gives the detail and then the master their footers.
            for (TDataNode* n = last; n && !placed; n = n->Parent) {
                if (!n->Footer) {
                    n->Footer = &band;
                    st.NodeOfBand.insert(&band, n);
                    placed = true;
                }
            }
            if (!placed)
                Log.Warning(Sysutils::Format(QStringLiteral("Voet %s hoort bij geen databand en wordt niet "
                                                            "afgedrukt."),
                                             {band.Name}));
            break;
        }
        }
    }
    if (pendingHeader || !pendingGroups.isEmpty())
        Log.Warning(Sysutils::Format(QStringLiteral("Pagina %s heeft een kop zonder databand eronder; die wordt niet "
                                                    "afgedrukt."),
                                     {page.Name}));
}

// Registers an expression and returns its index. The entry is added before the rewriting, because
// Rewrite calls this again for the argument of a total.
int TReportRun::AddExpression(const QString& source, const QString& where, const TReportBand* host)
{
    const int index = int(Exprs.size());
    Exprs.append(TExpression{source, QString(), where});
    ExprHost.insert(index, host);
    // Looked up again by index, since nested calls may have enlarged the list. "SUM(A.X) + 1" as
    // the first expression gets index 0 with the text "_RAgg(0) + 1", and its argument A.X gets
    // index 1.
    Exprs[index].Pascal = Rewrite(source, where, host);
    return index;
}

// Splits a text into fixed parts and expressions: "Totaal: [X] EUR" gives a literal, an expression
// and a literal. An opening bracket that is not closed prints as written with all that follows;
// empty brackets print nothing.
TCompiledText TReportRun::CompileText(const QString& text, const QString& where, const TReportBand* host)
{
    TCompiledText parts;
    QString literal;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('[')) {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype j = ExpressionEnd(text, i);
        if (j < 0) {
            literal += text.mid(i);
            break;
        }
        const QString source = text.mid(i + 1, j - i - 1).trimmed();
        if (!literal.isEmpty()) {
            parts.append({literal, -1});
            literal.clear();
        }
        if (!source.isEmpty()) {
            QString bare = source;
            if (bare.startsWith(QLatin1Char('<')) && bare.endsWith(QLatin1Char('>')))
                bare = bare.mid(1, bare.size() - 2).trimmed();
            // Recognised by the whole source, also when written as [<Date>]. An expression that
            // merely contains Date, such as [Date + 1], is formatted as an ordinary value.
            const TClockPart clock = bare.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0   ? TClockPart::cpDate
                                     : bare.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0 ? TClockPart::cpTime
                                                                                                     : TClockPart::cpNone;
            parts.append({QString(), AddExpression(source, where, host), clock});
        }
        i = j + 1;
    }
    if (!literal.isEmpty())
        parts.append({literal, -1});
    return parts;
}

// Gives 0 for a name that is not a system variable. The names work with and without the # sign,
// and ReferenceFor asks here first, so they go before a variable of the same name.
int TReportRun::SystemVar(const QString& name) const
{
    const QString n = Lower(name);
    if (n == QLatin1String("page#") || n == QLatin1String("page"))
        return svPage;
    if (n == QLatin1String("totalpages#") || n == QLatin1String("totalpages"))
        return svTotalPages;
    if (n == QLatin1String("line#") || n == QLatin1String("line"))
        return svLine;
    return 0;
}

// Accepts the name with or without single quotes, as it may be written in SUM(X, Band1) and SUM(X,
// 'Band1').
bool TReportRun::IsBandName(QString name) const
{
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\'')))
        name = name.mid(1, name.size() - 2);
    return BandsByName.contains(Lower(name));
}

// The same field gets one number however often it is used, so it is looked up in the dataset once.
// The \x1 between the names keeps pairs such as "a" with "bc" and "ab" with "c" apart.
QString TReportRun::FieldRef(const QString& dataSet, const QString& field)
{
    const QString key = Lower(dataSet) + QLatin1Char('\x1') + Lower(field);
    int index = FieldIndex.value(key, -1);
    if (index < 0) {
        index = int(Fields.size());
        Fields.append(TFieldRef{dataSet, field});
        FieldIndex.insert(key, index);
    }
    return QStringLiteral("_RFld(%1)").arg(index);
}

// Tries a dataset field first, then the system variables, then the variables. On false the
// replacement is untouched and the name stays for the script compiler to judge.
bool TReportRun::ReferenceFor(const QString& inner, QString& replacement)
{
    // Dataset."Field"
    const qsizetype dot = inner.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString ds = inner.left(dot).trimmed();
        QString field = inner.mid(dot + 1).trimmed();
        bool ident = !ds.isEmpty() && IsIdentStart(ds.at(0));
        for (QChar c : ds)
            ident = ident && IsIdentChar(c);
        // With the field in double quotes the dataset need not be bound: the notation is clear by
        // itself, and a missing dataset is logged when the value is asked for.
        if (ident && field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"'))) {
            replacement = FieldRef(ds, field.mid(1, field.size() - 2));
            return true;
        }
        // Without quotes Name.Field could also be script code, so it counts as a field only when a
        // dataset of that name is bound.
        if (ident && DataSets.contains(Lower(ds)) && !field.isEmpty()) {
            replacement = FieldRef(ds, field);
            return true;
        }
    }
    if (const int sys = SystemVar(inner)) {
        // Noting the use here, while compiling, is what makes Prepare plan a second pass.
        if (sys == svTotalPages)
            FUsesTotalPages = true;
        replacement = QStringLiteral("_RVar(%1)").arg(sys);
        return true;
    }
    const int var = VarIndex.value(Lower(inner), -1);
    if (var >= 0) {
        replacement = QStringLiteral("_RVar(%1)").arg(var);
        return true;
    }
    return false;
}

// Splits the arguments of a call whose parenthesis is at open; close gets the position of the
// closing one, or -1 when it is missing. For "(F(a, b), Band)" the result is "F(a, b)" and "Band",
// since the inner comma is at depth 2.
QStringList TReportRun::SplitArgs(const QString& src, qsizetype open, qsizetype& close) const
{
    QStringList args;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < src.size(); ++i) {
        const QChar c = src.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = src.indexOf(c, i + 1);
            if (end < 0)
                break;
            i = end;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            if (--depth == 0) {
                const QString last = src.mid(start, i - start).trimmed();
                // "()" gives no arguments, while "(a,)" gives two, the second of them empty.
                if (!last.isEmpty() || !args.isEmpty())
                    args << last;
                close = i;
                return args;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            args << src.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    close = -1;
    return {};
}

// Translates an expression to script text in one walk from left to right. With Orders bound,
// Orders."Bedrag" * 2 becomes _RFld(0) * 2 when it is the first field. Names it does not know are
// copied, so that functions and script routines keep working.
QString TReportRun::Rewrite(const QString& src, const QString& where, const TReportBand* host)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = src.size();
    QChar prevSignificant;
    const auto skipSpaces = [&](qsizetype k) {
        while (k < n && src.at(k).isSpace())
            ++k;
        return k;
    };
    while (i < n) {
        const QChar c = src.at(i);
        // Strings are copied whole, with a doubled quote as part of the string; names inside them
        // must not be replaced.
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (src.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && src.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += src.mid(i, j - i + 1);
            i = j + 1;
            prevSignificant = c;
            continue;
        }
        if (c == QLatin1Char('{')) {
            const qsizetype end = src.indexOf(QLatin1Char('}'), i);
            i = end < 0 ? n : end + 1;
            continue;
        }
        // The sign may open a reference such as <Page#> or be a comparison. Only when the text up
        // to the next > is a known name does it count as a reference; in "a < b" the sign is
        // copied.
        if (c == QLatin1Char('<')) {
            const qsizetype end = src.indexOf(QLatin1Char('>'), i + 1);
            QString replacement;
            if (end > i && ReferenceFor(src.mid(i + 1, end - i - 1).trimmed(), replacement)) {
                out += replacement;
                i = end + 1;
                prevSignificant = QLatin1Char(')');
                continue;
            }
            out += c;
            ++i;
            prevSignificant = c;
            continue;
        }
        // Takes a number with its letters in one go, so that the E of 1.5E3 or the digits of $FF
        // are not read as names. A dot belongs to it only before a digit, which keeps a range such
        // as 1..5 whole.
        if (c.isDigit() || c == QLatin1Char('$') || c == QLatin1Char('#')) {
            qsizetype j = i + 1;
            while (j < n && (src.at(j).isLetterOrNumber() || (src.at(j) == QLatin1Char('.') && j + 1 < n && src.at(j + 1).isDigit())))
                ++j;
            out += src.mid(i, j - i);
            i = j;
            prevSignificant = QLatin1Char('0');
            continue;
        }
        if (!IsIdentStart(c)) {
            out += c;
            ++i;
            if (!c.isSpace())
                prevSignificant = c;
            continue;
        }
        qsizetype j = i;
        while (j < n && IsIdentChar(src.at(j)))
            ++j;
        QString id = src.mid(i, j - i);
        if (j < n && src.at(j) == QLatin1Char('#')) {
            id += QLatin1Char('#');
            ++j;
        }
        // A name after a dot is a member of what stands before it and must not be replaced by a
        // variable with the same name.
        const bool member = prevSignificant == QLatin1Char('.');
        prevSignificant = QLatin1Char('a');
        // Dataset."Field" and Dataset.Field of a bound dataset.
        qsizetype k = skipSpaces(j);
        if (!member && k < n && src.at(k) == QLatin1Char('.')) {
            const qsizetype m = skipSpaces(k + 1);
            if (m < n && src.at(m) == QLatin1Char('"')) {
                const qsizetype end = src.indexOf(QLatin1Char('"'), m + 1);
                if (end > m) {
                    out += FieldRef(id, src.mid(m + 1, end - m - 1));
                    i = end + 1;
                    prevSignificant = QLatin1Char(')');
                    continue;
                }
            } else if (m < n && IsIdentStart(src.at(m)) && DataSets.contains(Lower(id))) {
                qsizetype e = m;
                while (e < n && IsIdentChar(src.at(e)))
                    ++e;
                out += FieldRef(id, src.mid(m, e - m));
                i = e;
                prevSignificant = QLatin1Char(')');
                continue;
            }
        }
        const bool call = k < n && src.at(k) == QLatin1Char('(');
        if (!member && call) {
            const QString upper = id.toUpper();
            static const QHash<QString, TAggKind> aggregates = {
                {QStringLiteral("SUM"), TAggKind::Sum},   {QStringLiteral("AVG"), TAggKind::Avg},
                {QStringLiteral("MIN"), TAggKind::Min},   {QStringLiteral("MAX"), TAggKind::Max},
                {QStringLiteral("COUNT"), TAggKind::Count},
            };
            const auto agg = aggregates.find(upper);
            if (agg != aggregates.end()) {
                qsizetype close = -1;
                const QStringList args = SplitArgs(src, k, close);
                bool isAggregate = false;
                QString bandArg;
                // The same names may be ordinary functions, so the arguments decide. MIN(a) and
                // MIN(a, Band1) are totals, while MIN(a, b) stays a call when b is no band. COUNT
                // is a total only with a band as its first argument.
                if (close > 0) {
                    if (*agg == TAggKind::Count) {
                        isAggregate = !args.isEmpty() && args.size() <= 2 && IsBandName(args.at(0));
                        if (isAggregate)
                            bandArg = args.at(0);
                    } else if (*agg == TAggKind::Sum || *agg == TAggKind::Avg) {
                        isAggregate = !args.isEmpty() && args.size() <= 3 && (args.size() == 1 || IsBandName(args.at(1)));
                    } else {
                        isAggregate = args.size() == 1 || (args.size() >= 2 && args.size() <= 3 && IsBandName(args.at(1)));
                    }
                    if (isAggregate && *agg != TAggKind::Count && args.size() >= 2)
                        bandArg = args.at(1);
                }
                if (isAggregate) {
                    TAggregate a;
                    a.Kind = *agg;
                    a.Host = host;
                    bandArg = bandArg.trimmed();
                    if (bandArg.startsWith(QLatin1Char('\'')))
                        bandArg = bandArg.mid(1, bandArg.size() - 2);
                    a.BandName = bandArg;
                    // The argument becomes an expression of its own, because it is computed for
                    // each row and not at the moment the total prints.
                    if (*agg != TAggKind::Count)
                        a.Expr = AddExpression(args.at(0), where, host);
                    // Appended after the argument has been rewritten, since a total inside the
                    // argument adds itself first; only then is the last index this one's.
                    Aggs.append(a);
                    if (host)
                        HostsAggregate.insert(host, true);
                    out += QStringLiteral("_RAgg(%1)").arg(Aggs.size() - 1);
                    i = close + 1;
                    prevSignificant = QLatin1Char(')');
                    continue;
                }
            }
        }
        // A variable's name followed by a parenthesis is a function call and is left alone.
        if (!member && !call) {
            QString replacement;
            if (ReferenceFor(id, replacement)) {
                out += replacement;
                i = j;
                continue;
            }
        }
        out += id;
        i = j;
    }
    return out;
}

// Runs when the whole layout has been read, as it needs the bands' final places in the structures.
void TReportRun::ResolveAggregates()
{
    for (TAggregate& a : Aggs) {
        a.PageScoped = a.Host
                       && (a.Host->Type == TReportBandType::btPageFooter || a.Host->Type == TReportBandType::btColumnFooter);
        if (!a.BandName.isEmpty()) {
            a.DataBand = BandsByName.value(Lower(a.BandName));
            continue;
        }
        // Without a band name, a total in a data, header, footer or group band adds up the data
        // band of that node. Elsewhere, such as in a title, summary or page footer, it takes the
        // first data band of its page.
        for (const auto& st : Structures) {
            if (!a.Host)
                break;
            bool onPage = false;
            for (const TReportBand& b : st->Page->Bands)
                onPage = onPage || &b == a.Host;
            if (!onPage)
                continue;
            if (TDataNode* node = st->NodeOfBand.value(a.Host))
                a.DataBand = node->Band;
            else
                a.DataBand = st->FirstDataBand;
        }
        if (!a.DataBand)
            Log.Warning(QStringLiteral("Een totaal vindt geen databand om op te tellen en blijft 0."));
    }
}

// Writes the program text: the script first, then one function per usable expression. rowOfExpr
// gets the row where each function starts and scriptRows the length of the script, with which
// Compile traces an error back to its origin.
QString TReportRun::BuildSource(bool withScript, QList<int>& rowOfExpr, int& scriptRows, bool& hasMain) const
{
    QString source;
    int row = 1;
    scriptRows = 0;
    hasMain = false;
    if (withScript && !L.ScriptText.trimmed().isEmpty()) {
        // The script language holds routines only: the layout's main block
        // becomes a routine that runs before the report.
        const QString script = MainBlockAsRoutine(L.ScriptText, hasMain);
        source += script + QLatin1Char('\n');
        scriptRows = int(script.count(QLatin1Char('\n'))) + 1;
        row += scriptRows;
    }
    rowOfExpr = QList<int>(Exprs.size(), 0);
    for (int e = 0; e < Exprs.size(); ++e) {
        // Broken expressions keep their number but get no function, and row 0.
        if (Exprs.at(e).Broken)
            continue;
        rowOfExpr[e] = row;
        const QString& pascal = Exprs.at(e).Pascal;
        source += QStringLiteral("Function _RE%1 : Variant;\nbegin\n  Result := %2;\nend;\n").arg(e).arg(pascal);
        // A function takes four rows, plus the line breaks within its expression. Without a script
        // the first expression has rows 1 to 4 and the second starts at row 5.
        row += 4 + int(pascal.count(QLatin1Char('\n')));
    }
    return source;
}

// Prepares what an object needs while printing. Text is parsed here once; printing only evaluates
// the parts.
void TReportRun::CompileObject(const TReportObject& o, const TReportBand& band)
{
    switch (o.Type) {
    case TReportObjectType::otMemo:
        if (o.AllowExpressions)
            Texts.insert(&o, CompileText(o.Text, o.Name, &band));
        else
            Texts.insert(&o, TCompiledText{{o.Text, -1}});
        break;
    case TReportObjectType::otPicture:
        if (!o.FileLink.isEmpty())
            FileLinks.insert(&o, CompileText(o.FileLink, o.Name, &band));
        break;
    // An expression goes before the text of the object.
    case TReportObjectType::otBarcode:
        if (!o.Expression.trimmed().isEmpty())
            ObjectExprs.insert(&o, AddExpression(o.Expression, o.Name, &band));
        else
            Texts.insert(&o, o.AllowExpressions ? CompileText(o.Text, o.Name, &band) : TCompiledText{{o.Text, -1}});
        break;
    case TReportObjectType::otCheckBox:
        if (!o.Expression.trimmed().isEmpty())
            ObjectExprs.insert(&o, AddExpression(o.Expression, o.Name, &band));
        break;
    case TReportObjectType::otRichText: {
        TRichTemplate t;
        t.Document = std::make_shared<QTextDocument>();
        Reportrichtext::ReadRtf(o.Rtf, *t.Document);
        if (o.AllowExpressions) {
            // Document positions are those of its plain text: a field is
            // found there and replaced in the document, keeping its format.
            const QString plain = t.Document->toPlainText();
            // Finds the fields in reading order; the end that is stored lies just past the closing
            // bracket. BuildRichText relies on this order when it replaces them from back to
            // front.
            for (qsizetype i = plain.indexOf(QLatin1Char('[')); i >= 0; i = plain.indexOf(QLatin1Char('['), i + 1)) {
                const qsizetype end = ExpressionEnd(plain, i);
                if (end < 0)
                    break;
                const QString source = plain.mid(i + 1, end - i - 1).trimmed();
                if (!source.isEmpty())
                    t.Fields.append({int(i), int(end + 1), AddExpression(source, o.Name, &band)});
                i = end;
            }
        }
        RichTexts.insert(&o, t);
        break;
    }
    case TReportObjectType::otLine:
    case TReportObjectType::otShape:
    case TReportObjectType::otSubReport:
        break;
    }
    // Added in the order of the object's highlights: BuildItem pairs condition and highlight by
    // index.
    for (const TReportHighlight& h : o.Highlights)
        HighlightExprs[&o].append(AddExpression(h.Condition, o.Name, &band));
}

void TReportRun::Compile()
{
    {
        // Layouts built in code skip the reader's check; a circle of
        // references must not reach the engine.
        TReportLoadLog scratch;
        Reportlayout::CheckReferences(L, scratch);
    }
    BuildStructures();
    // Variables first: expressions refer to them by name.
    for (auto it = FVarSources.cbegin(); it != FVarSources.cend(); ++it)
        Vars[it.key()].Expr = AddExpression(it.value(), QStringLiteral("variabele ") + Vars.at(it.key()).Name, nullptr);
    for (const TReportPage& page : L.Pages) {
        for (const TReportBand& band : page.Bands) {
            // Such a header cannot be laid out right without knowing the last page, so it asks for
            // a second pass even when the page count is printed nowhere.
            if (band.Type == TReportBandType::btPageHeader && !band.PrintOnLastPage)
                FUsesLastPage = true;
            if (!band.Condition.trimmed().isEmpty())
                Conditions.insert(&band, AddExpression(band.Condition, band.Name, &band));
            for (const TReportObject& o : band.Objects)
                CompileObject(o, band);
        }
    }
    // Must wait until the variables, bands and objects have been read, because totals are
    // collected while their expressions are rewritten.
    ResolveAggregates();

    // The functions every expression may call.
    Scriptlibs::FillFunctionTable(FTable);
    // The three functions that Rewrite writes into expressions. Their handlers call this object,
    // so the function table may not be used after it is gone.
    FTable.AddFunction(QStringLiteral("Function _RFld(K : Integer) : Variant"),
                       [this](std::span<TScriptValue> a) { return HostField(a[0].ToInteger()); });
    FTable.AddFunction(QStringLiteral("Function _RVar(K : Integer) : Variant"),
                       [this](std::span<TScriptValue> a) { return HostVar(a[0].ToInteger()); });
    FTable.AddFunction(QStringLiteral("Function _RAgg(K : Integer) : Variant"),
                       [this](std::span<TScriptValue> a) { return HostAggregate(a[0].ToInteger()); });
    for (const auto& f : FExtraFunctions) {
        try {
            FTable.AddFunction(f.first, f.second);
        } catch (const Exception& e) {
            Log.Warning(Sysutils::Format(QStringLiteral("Functie '%s' kan niet toegevoegd worden: %s"),
                                         {f.first, e.Message()}));
        }
    }

    bool withScript = !L.ScriptText.trimmed().isEmpty();
    // Each failed attempt either drops the script or marks one expression as broken. That can
    // happen at most once per expression and once for the script, so this number of attempts
    // suffices.
    for (int attempt = 0; attempt <= Exprs.size() + 1; ++attempt) {
        QList<int> rowOfExpr;
        int scriptRows = 0;
        bool hasMain = false;
        const QString source = BuildSource(withScript, rowOfExpr, scriptRows, hasMain);
        TScriptCompiler compiler;
        QSet<QString> declared;
        // Declares the functions for the compiler. On the implicit SYSTEM unit the functions of
        // all units are declared, so expressions need no uses clause; the set prevents declaring a
        // unit twice when the script names it as well.
        compiler.OnUses = [this, &declared](TScriptCompiler& c, const QString& unit) {
            const auto declare = [&](const QString& u) {
                if (!declared.contains(Lower(u))) {
                    declared.insert(Lower(u));
                    FTable.DeclareUnit(c, u);
                }
            };
            if (unit.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
                for (const QString& u : FTable.Units())
                    declare(u);
            } else {
                declare(unit);
            }
            return true;
        };
        if (compiler.Compile(source)) {
            FTable.RegisterAll(FExec);
            if (!FExec.LoadProgram(compiler.Program()))
                throw EReportRenderError(Sysutils::Format(QStringLiteral("De expressies van het rapport kunnen niet "
                                                                         "geladen worden: %s"),
                                                          {FExec.LastError()}));
            FExec.SetInstructionBudget(FScriptBudget);
            FExec.SetMemoryBudget(TScriptExec::DefaultMemoryBudget());
            for (int e = 0; e < Exprs.size(); ++e)
                if (!Exprs.at(e).Broken)
                    Exprs[e].ProcNo = FExec.GetProcNo(QStringLiteral("_RE%1").arg(e));
            FScriptUsable = withScript;
            FMainProc = hasMain ? FExec.GetProcNo(QStringLiteral("_RMain")) : -1;
            return;
        }
        // The last message is taken as the one that stopped the compiler; its row tells which part
        // to leave out.
        const TScriptMessage message = compiler.Messages().isEmpty() ? TScriptMessage() : compiler.Messages().constLast();
        // One error drops the script as a whole. Expressions that call its routines then fail in
        // the next attempts and are marked broken one by one.
        if (withScript && message.Row > 0 && message.Row <= scriptRows) {
            Log.Warning(Sysutils::Format(QStringLiteral("Het script van de lay-out wordt niet gebruikt: %s"),
                                         {message.ToString()}));
            withScript = false;
            continue;
        }
        int failing = -1;
        // Finds the last function that starts at or before the error's row. With starts at 1, 5
        // and 9, an error at row 6 belongs to the second expression.
        for (int e = 0; e < Exprs.size(); ++e)
            if (!Exprs.at(e).Broken && rowOfExpr.at(e) <= message.Row)
                failing = e;
        // The error precedes the expressions and is not in the script either, so there is nothing
        // left to leave out.
        if (failing < 0)
            throw EReportRenderError(Sysutils::Format(QStringLiteral("De expressies van het rapport zijn niet geldig: %s"),
                                                      {message.ToString()}));
        Exprs[failing].Broken = true;
        Log.Warning(Sysutils::Format(QStringLiteral("Expressie [%s] van %s is niet geldig en wordt als tekst "
                                                    "afgedrukt: %s"),
                                     {Exprs.at(failing).Source, Exprs.at(failing).Where, message.Text}));
    }
    throw EReportRenderError(QStringLiteral("De expressies van het rapport zijn niet geldig."));
}

// Takes the title, else the name, else the file name. The text starts with a space, so messages
// can append it directly and read well when it is empty.
QString TReportRun::InReport() const
{
    const QString report = !L.Title.isEmpty() ? L.Title : !L.Name.isEmpty() ? L.Name : FSourceName;
    return report.isEmpty() ? QString() : QStringLiteral(" in rapport '%1'").arg(report);
}

QString TReportRun::Place(const EScriptRuntimeError& error)
{
    // The routines the renderer makes of expressions and the main block
    // have no name the user wrote.
    const QString line = QStringLiteral("regel %1").arg(error.Row());
    return error.ProcName().startsWith(QLatin1String("_R")) ? line
                                                             : QStringLiteral("in %1, %2").arg(error.ProcName(), line);
}

// Turns a script error into the text for the user. Running out of instructions gets an explanation
// of its own, as the usual cause is a loop that does not end; running out of memory also gets its
// place in the script.
QString TReportRun::ScriptFailure(const Exception& error) const
{
    QString text = Scriptexec::DutchErrorText(error.Message());
    if (const auto* runtime = dynamic_cast<const EScriptRuntimeError*>(&error)) {
        text = Scriptexec::DutchErrorText(runtime->ErrorText());
        if (runtime->Kind() == TScriptErrorKind::BudgetExhausted)
            text = Sysutils::Format(QStringLiteral("het script stopt niet (na %.0n instructies afgebroken; een lus die "
                                                   "niet eindigt?)"),
                                    {double(FScriptBudget)});
        else if (runtime->Kind() == TScriptErrorKind::MemoryExceeded)
            text = Sysutils::Format(QStringLiteral("%s (%s)"), {runtime->ErrorText(), Place(*runtime)});
    }
    return text;
}

// Does nothing when the layout has no main block or its script was dropped. Errors that already
// are render errors pass unchanged, so that they are not wrapped in a second message.
void TReportRun::RunMainBlock()
{
    if (FMainProc < 0)
        return;
    try {
        FExec.RunProc(FMainProc);
    } catch (const EReportRenderError&) {
        throw;
    } catch (const Exception& error) {
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Het script van de lay-out faalt: %s"),
                                                  {ScriptFailure(error)}));
    }
}

// --- evaluating --------------------------------------------------------------------

TScriptValue TReportRun::Eval(int expr, bool array)
{
    // The reference stays valid although the expression may evaluate others in turn, because the
    // list does not grow after compiling. An expression without a function gives its own source
    // between brackets as text.
    const TExpression& e = Exprs.at(expr);
    if (e.Broken || e.ProcNo < 0)
        return QStringLiteral("[%1]").arg(e.Source);
    TScriptValue value;
    try {
        value = FExec.RunProc(e.ProcNo);
    } catch (const EReportRenderError&) {
        // Raised by an expression nested in this one, such as that of a variable; its message
        // already names the right source.
        throw;
    } catch (const EScriptRuntimeError& error) {
        if (error.Kind() == TScriptErrorKind::BudgetExhausted) {
            throw EReportRenderError(Sysutils::Format(
                QStringLiteral("De expressie [%s] van %s%s is gestopt: ze rekende langer dan %.0n stappen (in %s, "
                               "regel %d). Kijk na of elke lus in het script van het rapport eindigt."),
                {e.Source, e.Where, InReport(), double(FExec.InstructionBudget()), error.ProcName(), error.Row()}));
        }
        if (error.Kind() == TScriptErrorKind::MemoryExceeded) {
            throw EReportRenderError(Sysutils::Format(QStringLiteral("De expressie [%s] van %s%s is gestopt (%s): %s"),
                                                      {e.Source, e.Where, InReport(), Place(error), error.ErrorText()}));
        }
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Fout in expressie [%s] van %s%s: %s"),
                                                  {e.Source, e.Where, InReport(),
                                                   Scriptexec::DutchErrorText(error.ErrorText())}));
    } catch (const Exception& error) {
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Fout in expressie [%s] van %s%s: %s"),
                                                  {e.Source, e.Where, InReport(), ScriptFailure(error)}));
    }
    if (value.IsArray() && !array)
        throw EReportRenderError(Sysutils::Format(
            QStringLiteral("Fout in expressie [%s] van %s%s: de expressie geeft een reeks van %d waarden, waar een "
                           "tekst, getal of voorwaarde nodig is."),
            {e.Source, e.Where, InReport(), value.ArrayLength()}));
    return value;
}

// Null and unassigned count as false, so a condition on an empty field does not stop the report. A
// value that cannot be read as true or false does.
bool TReportRun::EvalCondition(int expr)
{
    const TScriptValue v = Eval(expr);
    if (v.IsNull() || v.IsUnassigned())
        return false;
    try {
        return v.ToBoolean();
    } catch (const Exception&) {
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Voorwaarde [%s] van %s geeft geen waar of onwaar "
                                                                 "maar '%s'."),
                                                  {Exprs.at(expr).Source, Exprs.at(expr).Where, Variants::VarToStr(v)}));
    }
}

QString TReportRun::EvalText(const TCompiledText& text, const TReportObject& o)
{
    // Text without expressions is the common case and needs no joining.
    if (text.size() == 1 && text.first().Expr < 0)
        return text.first().Literal;
    QString result;
    for (const TTextPart& part : text) {
        if (part.Expr < 0)
            result += part.Literal;
        else if (Exprs.at(part.Expr).Broken)
            result += QStringLiteral("[%1]").arg(Exprs.at(part.Expr).Source);
        else
            result += FormatClockOrValue(Eval(part.Expr), part.Clock, o);
    }
    return result;
}

// Returns nullptr when no dataset of that name is bound, which callers treat as having no data.
// The warning comes once per dataset, with the place that asked first.
TDataSet* TReportRun::DataSetOf(const QString& name, const QString& where)
{
    const auto it = DataSets.find(Lower(name));
    if (it != DataSets.end() && it->second)
        return it->second;
    const QString key = QStringLiteral("ds:") + Lower(name);
    if (!Warned.contains(key)) {
        Warned.insert(key);
        Log.Warning(Sysutils::Format(QStringLiteral("Dataset '%s' (%s) is niet aan het rapport gekoppeld."),
                                     {name, where}));
    }
    return nullptr;
}

TScriptValue TReportRun::HostField(int index)
{
    if (index < 0 || index >= Fields.size())
        return TScriptValue::Null();
    TFieldRef& ref = Fields[index];
    // Looked up at the first use and not while compiling, so an expression that is not reached
    // needs no field. A failed lookup gives Null and is tried again for the next row, but logged
    // once.
    if (!ref.Resolved) {
        TDataSet* ds = DataSetOf(ref.DataSet, QStringLiteral("veld ") + ref.Field);
        if (!ds)
            return TScriptValue::Null();
        ref.Resolved = ds->FindField(ref.Field);
        if (!ref.Resolved) {
            if (!ref.Warned)
                Log.Warning(Sysutils::Format(QStringLiteral("Dataset '%s' heeft geen veld '%s'; het blijft leeg."),
                                             {ref.DataSet, ref.Field}));
            ref.Warned = true;
            return TScriptValue::Null();
        }
    }
    // The dataset may have been closed since the field was found; its value is then Null.
    if (!ref.Resolved->DataSet()->Active())
        return TScriptValue::Null();
    return FieldValue(*ref.Resolved);
}

// An expression variable is computed again at each use, so it follows the current row. Page# is
// one above the page index and gives 0 in the main block, when there is no page yet; TotalPages#
// gives 0 during the first pass.
TScriptValue TReportRun::HostVar(int index)
{
    switch (index) {
    case svPage:
        return PageIdx + 1;
    case svTotalPages:
        return TotalPages;
    case svLine:
        return CurrentLine;
    default:
        break;
    }
    if (index < 0 || index >= Vars.size())
        return TScriptValue::Null();
    TRunVar& v = Vars[index];
    if (!v.IsExpression)
        return v.Value;
    // The flag catches a variable that comes back to itself; the depth bounds long chains of
    // different variables, which would otherwise use up the call stack.
    if (v.Evaluating || VarDepth > 64)
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Variabele '%s' verwijst naar zichzelf."), {v.Name}));
    v.Evaluating = true;
    ++VarDepth;
    try {
        TScriptValue value = v.Expr >= 0 ? Eval(v.Expr, true) : TScriptValue::Null();
        v.Evaluating = false;
        --VarDepth;
        return value;
    } catch (...) {
        // Also needed when the expression fails: a flag left on would make the next use look like
        // a reference to itself.
        v.Evaluating = false;
        --VarDepth;
        throw;
    }
}

TScriptValue TReportRun::HostAggregate(int index)
{
    if (index < 0 || index >= Aggs.size())
        return TScriptValue::Null();
    const TAggregate& a = Aggs.at(index);
    TAggValue page;
    // Adds the rows of the current page up again at each request, because rows may have moved
    // since they were counted. For a column footer only the current column takes part.
    if (a.PageScoped) {
        const bool perColumn = a.Host && a.Host->Type == TReportBandType::btColumnFooter;
        const int column = PageIdx >= 0 ? Info.at(PageIdx).Column : 0;
        for (const TAggEntry& e : a.Entries) {
            if (e.Page != PageIdx || (perColumn && e.Column != column))
                continue;
            if (a.Kind == TAggKind::Count)
                ++page.Count;
            else
                page.Add(e.Value);
        }
    }
    const TAggValue& v = a.PageScoped ? page : a.Value;
    switch (a.Kind) {
    case TAggKind::Count:
        return v.Count;
    case TAggKind::Sum:
        // A total without rows gives 0 and not Null, so arithmetic on it goes on working.
        return v.Sum.IsUnassigned() ? TScriptValue(0) : v.Sum;
    case TAggKind::Avg:
        // Prevents a division by zero when no row had a value.
        if (v.Count == 0)
            return 0;
        return Scriptvalue::BinaryOp(Scriptvalue::TScriptOp::Divide, v.Sum, TScriptValue(v.Count));
    case TAggKind::Min:
        return v.MinValue.IsUnassigned() ? TScriptValue(0) : v.MinValue;
    case TAggKind::Max:
        return v.MaxValue.IsUnassigned() ? TScriptValue(0) : v.MaxValue;
    }
    return TScriptValue::Null();
}

// Counts the current row in the totals of this data band. ShowBand calls it after any page break
// and before placing the row, so that page, column and item index are those where the row lands.
void TReportRun::Accumulate(const TReportBand& dataBand)
{
    const qsizetype item = Out.Pages.at(PageIdx).Items.size();
    const int column = Info.at(PageIdx).Column;
    for (TAggregate& a : Aggs) {
        if (a.DataBand != &dataBand)
            continue;
        TScriptValue v;
        if (a.Kind != TAggKind::Count) {
            // A value that does not add up gets the total's own message.
            v = Eval(a.Expr, true);
            // Empty values are left out of the count as well: 10, empty and 20 give an average of
            // 15. COUNT does not get here and counts each row.
            if (v.IsNull() || v.IsUnassigned())
                continue;
            if (v.IsString()) {
                double d = 0;
                // Text that is no number is passed over like an empty value.
                if (!Sysutils::TryStrToFloat(v.RawString().trimmed(), d))
                    continue;
                v = d;
            }
        }
        if (a.PageScoped) {
            a.Entries.append({PageIdx, column, item, v});
        } else if (a.Kind == TAggKind::Count) {
            ++a.Value.Count;
        } else {
            try {
                a.Value.Add(v);
            } catch (const Exception& error) {
                const TExpression& e = Exprs.at(a.Expr);
                throw EReportRenderError(Sysutils::Format(
                    QStringLiteral("Fout in het totaal over [%s] van %s%s: %s"),
                    {e.Source, e.Where, InReport(), Scriptexec::DutchErrorText(error.Message())}));
            }
        }
    }
}

// Starts the totals of a footer again once it has printed. ShowBand calls this for footer bands
// only, so a total in a header or summary goes on through the report.
void TReportRun::ResetHosted(const TReportBand& band)
{
    for (TAggregate& a : Aggs) {
        if (a.Host != &band)
            continue;
        if (!a.PageScoped) {
            a.Reset();
            continue;
        }
        // Rows of later pages (placed before this footer printed, by a
        // sub-report that ran on) keep their shares.
        const bool perColumn = band.Type == TReportBandType::btColumnFooter;
        const int column = Info.at(PageIdx).Column;
        a.Entries.removeIf([&](const TAggEntry& e) { return e.Page == PageIdx && (!perColumn || e.Column == column); });
    }
}

// --- laying out ----------------------------------------------------------------------

TPreparedReport TReportRun::Run(int totalPages)
{
    // Resets the state of the pass. The compiled program, resolved fields, picture cache and given
    // warnings stay, as they are equally valid for a second pass.
    Out = TPreparedReport();
    Out.Title = L.Title.isEmpty() ? L.Name : L.Title;
    FItemCount = 0;
    FBandPrints = 0;
    Info.clear();
    TotalPages = totalPages;
    PageIdx = -1;
    RunIndex = -1;
    // Empty in the first pass; in the second it holds how many pages each layout page took.
    RunPages = RunPagesNow;
    RunPagesNow.clear();
    KeepDepth = 0;
    PendingWithData = 0;
    BandRow = TBandRow();
    Active.clear();
    for (TAggregate& a : Aggs)
        a.Reset();
    try {
        for (auto& st : Structures) {
            if (!st->Page->Visible || SubReportPages.contains(Lower(st->Page->Name)))
                continue;
            RunPage(*st);
        }
    } catch (const TLimitReached& limit) {
        // The pages made so far stay; the report says where it stopped.
        Out.Incomplete = Sysutils::Format(QStringLiteral("Het rapport is gestopt na %.0n pagina's: %s"),
                                          {double(Out.Pages.size()), limit.Reason});
        Log.Error(Out.Incomplete);
    }
    if (Out.Pages.isEmpty())
        throw EReportRenderError(QStringLiteral("Het rapport heeft geen zichtbare pagina's."));
    // Out is a member, so without the explicit move the return would copy all pages. Run fills it
    // afresh at its start.
    return std::move(Out);
}

// Prints one visible layout page as a run of one or more paper pages, with its own title, data,
// summary and page numbering within the run.
void TReportRun::RunPage(TPageStructure& st)
{
    Cur = &st;
    XOffset = 0;
    ++RunIndex;
    BeginPage(true);
    for (auto& root : st.Roots)
        RunDataNode(*root);
    if (st.Summary)
        ShowBand(*st.Summary);
    // Sub-reports side by side may have left the cursor on an earlier page.
    if (PageIdx != Out.Pages.size() - 1)
        GoTo({int(Out.Pages.size()) - 1, Info.last().FreeTop});
    EndPage(true);
    RunPagesNow.append(Info.at(PageIdx).PageInRun);
}

// Compares with the page count of the pass before: after a run of 3 pages it is true on the third.
// In the first pass nothing is known and the answer is false.
bool TReportRun::IsKnownLastPage() const
{
    return RunIndex >= 0 && RunIndex < RunPages.size() && Info.at(PageIdx).PageInRun == RunPages.at(RunIndex);
}

// The shift of the page's current column against its left margin, in layout units; 0 for a page
// without columns.
double TReportRun::ColumnX(int pageIndex) const
{
    const TReportPage& page = *Info.at(pageIndex).Structure->Page;
    const int column = Info.at(pageIndex).Column;
    if (page.Columns <= 1 || column >= page.ColumnPositions.size())
        return 0;
    return TReportLayout::MMToUnits(page.ColumnPositions.at(column));
}

// Changes page, height and bounds together. Setting PageIdx alone would leave the bottom and top
// of another page in force.
void TReportRun::GoTo(const TPosition& position)
{
    PageIdx = position.Page;
    const TPageInfo& info = Info.at(PageIdx);
    PageBottom = info.Bottom;
    FreeTop = info.FreeTop;
    Y = position.Y;
}

// A page's own band (title, headers, footers, overlays) at y, across the
// page whatever its columns and sub-reports.
void TReportRun::ShowFrameBand(const TReportBand& band, double y)
{
    // The offset is set to 0 because a page break may happen inside a sub-report, whose offset
    // must not shift the page's own bands; it is put back for the rows that follow.
    const double savedX = XOffset;
    const bool savedFrame = InPageFrame;
    XOffset = 0;
    InPageFrame = true;
    Y = y;
    ShowBand(band);
    InPageFrame = savedFrame;
    XOffset = savedX;
}

void TReportRun::ShowColumnHeader()
{
    if (!Cur->ColumnHeader)
        return;
    const double savedX = XOffset;
    const bool savedFrame = InPageFrame;
    XOffset = 0;
    InPageFrame = true;
    ShowBand(*Cur->ColumnHeader);
    InPageFrame = savedFrame;
    XOffset = savedX;
}

// Prints the footer of the column being left in the space that BeginPage kept free for it, and
// puts the cursor back where the data stopped.
void TReportRun::EndColumn()
{
    if (!Cur->ColumnFooter)
        return;
    const double savedX = XOffset;
    const double savedY = Y;
    XOffset = 0;
    InPageFrame = true;
    Y = Info.at(PageIdx).Bottom;
    ShowBand(*Cur->ColumnFooter);
    InPageFrame = false;
    Y = savedY;
    XOffset = savedX;
}

// Appends a page and prints all that stands above the data. withTitle is true on the first page of
// a run. Before the first page of a run there may be no entry in Info, so a continuation page
// needs one that went before.
void TReportRun::BeginPage(bool withTitle)
{
    // Checked before anything is appended, so the pages already made stay whole.
    if (Out.Pages.size() >= FPageLimit)
        throw TLimitReached{Sysutils::Format(
            QStringLiteral("de lay-out vraagt meer dan %.0n pagina's, de grens voor één rapport. Beperk de selectie of "
                           "verhoog de grens in de instellingen."),
            {double(FPageLimit)})};
    const TReportPage& page = *Cur->Page;
    TPreparedPage out;
    out.PaperSize = QSizeF(page.PaperWidth, page.PaperHeight);
    out.Landscape = page.Landscape;
    Out.Pages.append(out);
    TPageInfo info;
    info.Structure = Cur;
    info.PageInRun = withTitle ? 1 : Info.last().PageInRun + 1;
    Info.append(info);
    PageIdx = int(Out.Pages.size()) - 1;
    const bool first = info.PageInRun == 1;
    Y = TReportLayout::MMToUnits(page.TopMargin);
    PageBottom = TReportLayout::MMToUnits(page.PaperHeight - page.BottomMargin);
    // The footer's space is kept free unless this is a first page without footer. It is also kept
    // on a last page that leaves the footer out.
    if (Cur->PageFooter && (!first || Cur->PageFooter->PrintOnFirstPage))
        PageBottom -= Cur->PageFooter->Height;
    if (Cur->ColumnFooter)
        PageBottom -= Cur->ColumnFooter->Height;
    Info.last().Bottom = PageBottom;
    FreeTop = Y;
    const double top = Y;
    // Overlays below the data go in first and do not move the cursor, which returns to the top
    // margin after them.
    for (const TReportBand* overlay : Cur->Overlays)
        if (!overlay->PrintOnTop)
            ShowFrameBand(*overlay, top + overlay->Top);
    Y = top;
    InPageFrame = true;
    const TReportBand* header = Cur->PageHeader;
    // Leaving out the header on the last page works only when a former pass has counted the pages.
    const bool showHeader = header && (!first || header->PrintOnFirstPage)
                            && (header->PrintOnLastPage || !IsKnownLastPage());
    const bool showTitle = withTitle && Cur->Title;
    if (showTitle && page.TitleBeforeHeader)
        ShowFrameBand(*Cur->Title, Y);
    if (showHeader)
        ShowFrameBand(*header, Y);
    if (showTitle && !page.TitleBeforeHeader)
        ShowFrameBand(*Cur->Title, Y);
    // Stored before the column header prints, because each next column starts here and prints that
    // header for itself.
    Info.last().ColumnTop = Y;
    ShowColumnHeader();
    InPageFrame = true;
    if (!withTitle) {
        // The data that goes on gets its headers again where asked.
        for (const TActiveNode& a : Active) {
            // From the outermost data band inward, as they stood on the page before. Only groups
            // whose header has printed take part; the others get theirs in the normal way.
            if (a.Node->Header && a.Node->Header->ReprintOnNewPage)
                ShowBand(*a.Node->Header);
            for (int g = 0; g < a.OpenGroups && g < a.Node->GroupHeaders.size(); ++g)
                if (a.Node->GroupHeaders.at(g)->ReprintOnNewPage)
                    ShowBand(*a.Node->GroupHeaders.at(g));
        }
    }
    InPageFrame = false;
    // From here on the page counts as empty: bands that start at this height do not break to a new
    // page.
    FreeTop = Y;
    Info.last().FreeTop = Y;
    Info.last().MaxY = Y;
}

// Closes the current page: column footer, page footer, then the overlays that lie on top, which
// must be added after all else.
void TReportRun::EndPage(bool last)
{
    const TReportPage& page = *Cur->Page;
    EndColumn();
    const TPageInfo& info = Info.at(PageIdx);
    const TReportBand* footer = Cur->PageFooter;
    if (footer && (info.PageInRun > 1 || footer->PrintOnFirstPage) && (!last || footer->PrintOnLastPage))
        ShowFrameBand(*footer, TReportLayout::MMToUnits(page.PaperHeight - page.BottomMargin) - footer->Height);
    const double top = TReportLayout::MMToUnits(page.TopMargin);
    for (const TReportBand* overlay : Cur->Overlays)
        if (overlay->PrintOnTop)
            ShowFrameBand(*overlay, top + overlay->Top);
}

void TReportRun::NewPage()
{
    BandRow = TBandRow();
    if (PageIdx + 1 < Out.Pages.size()) {
        // A sub-report beside another goes on on the page the other made.
        GoTo({PageIdx + 1, Info.at(PageIdx + 1).FreeTop});
        return;
    }
    const int oldPage = PageIdx;
    const double oldColumnX = ColumnX(oldPage);
    // A kept block moves only when it started below the headers of this page. A block that started
    // at the top would find no more room on the next page, so it is split.
    const bool move = KeepDepth > 0 && Mark.Page == oldPage && Mark.Y > FreeTop + Tolerance;
    QList<TPreparedItem> moved;
    const double oldY = Y;
    const double fromY = Mark.Y;
    if (move) {
        // The block is taken off before EndPage runs, as the footers are appended behind it and
        // would otherwise move along.
        QList<TPreparedItem>& items = Out.Pages[oldPage].Items;
        moved = items.mid(Mark.Item);
        items.resize(Mark.Item);
        // The rows that move are not counted in this page's footer.
        for (TAggregate& a : Aggs)
            for (TAggEntry& e : a.Entries)
                if (e.Page == oldPage && e.Item >= Mark.Item)
                    e.Page = -1 - oldPage;
    }
    EndPage(false);
    BeginPage(false);
    QList<TPreparedItem>& items = Out.Pages.last().Items;
    const int newIndex = PageIdx;
    const qsizetype base = items.size();
    if (move) {
        // Shifts the block to the first free height of the new page. With the mark at 900, the
        // cursor at 950 and the new page free from 100, dy is -800, an item at 920 lands at 120,
        // and the cursor ends at 150.
        const double dy = Y - fromY;
        const double dx = ColumnX(newIndex) - oldColumnX;
        for (TPreparedItem& item : moved) {
            item.Rect.translate(dx, dy);
            item.P1 += QPointF(dx, dy);
            item.P2 += QPointF(dx, dy);
            items.append(item);
        }
        // Brings the shares marked with -1 - page to the new page. An entry for item 12 with the
        // mark at 10 becomes base + 2, so a later move still finds it.
        for (TAggregate& a : Aggs) {
            for (TAggEntry& e : a.Entries) {
                if (e.Page == -1 - oldPage) {
                    e.Page = newIndex;
                    e.Column = 0;
                    e.Item = base + (e.Item - Mark.Item);
                }
            }
        }
        Y += oldY - fromY;
    }
    // The block goes on here, so its mark now points to its new start; in the example above that
    // is height 100 again. This is also needed when nothing moved, else the mark would point to
    // the page that was left.
    if (KeepDepth > 0)
        Mark = TKeepMark{newIndex, 0, base, move ? Y - (oldY - fromY) : Y};
}

// The next column of a multi-column page, else a new page.
void TReportRun::Advance(bool spanning)
{
    TPageInfo& info = Info[PageIdx];
    const TReportPage& page = *info.Structure->Page;
    // Bands across the whole page cannot go on in a next column, and neither can a page that
    // already has a following one, made by a neighbouring sub-report.
    if (spanning || InPageFrame || page.Columns <= 1 || info.Column + 1 >= page.Columns
        || PageIdx + 1 < Out.Pages.size()) {
        NewPage();
        return;
    }
    BandRow = TBandRow();
    const int oldColumn = info.Column;
    const double oldX = ColumnX(PageIdx);
    // The same rule as for pages, now for the column: a block that fills the column from its top
    // is split instead of moved.
    const bool move = KeepDepth > 0 && Mark.Page == PageIdx && Mark.Column == oldColumn && Mark.Y > FreeTop + Tolerance;
    QList<TPreparedItem> moved;
    const double oldY = Y;
    const double fromY = Mark.Y;
    QList<TPreparedItem>& items = Out.Pages[PageIdx].Items;
    if (move) {
        moved = items.mid(Mark.Item);
        items.resize(Mark.Item);
        for (TAggregate& a : Aggs)
            for (TAggEntry& e : a.Entries)
                if (e.Page == PageIdx && e.Item >= Mark.Item)
                    e.Column = -1 - oldColumn;
    }
    // The height of the column as it stays, without the block that moves away. The summary later
    // starts below the longest column.
    info.MaxY = std::max(info.MaxY, move ? fromY : Y);
    EndColumn();
    ++info.Column;
    // Back to the height where the columns start; the page header is not printed again.
    Y = info.ColumnTop;
    InPageFrame = true;
    ShowColumnHeader();
    InPageFrame = false;
    FreeTop = Y;
    const qsizetype base = items.size();
    if (move) {
        const double dx = ColumnX(PageIdx) - oldX;
        const double dy = Y - fromY;
        for (TPreparedItem& item : moved) {
            item.Rect.translate(dx, dy);
            item.P1 += QPointF(dx, dy);
            item.P2 += QPointF(dx, dy);
            items.append(item);
        }
        // Only the shares marked when the block was cut off get the new column and item index; the
        // others stay with the column that is done.
        for (TAggregate& a : Aggs) {
            for (TAggEntry& e : a.Entries) {
                if (e.Page == PageIdx && e.Column == -1 - oldColumn) {
                    e.Column = info.Column;
                    e.Item = base + (e.Item - Mark.Item);
                }
            }
        }
        Y += oldY - fromY;
    }
    if (KeepDepth > 0)
        Mark = TKeepMark{PageIdx, info.Column, base, move ? Y - (oldY - fromY) : Y};
}

// Only the outermost keep sets the mark. Each call needs its own KeepEnd, or later page breaks
// would go on moving rows back to this point.
void TReportRun::KeepStart()
{
    if (KeepDepth++ == 0)
        Mark = TKeepMark{PageIdx, Info.at(PageIdx).Column, Out.Pages.at(PageIdx).Items.size(), Y};
}

void TReportRun::KeepEnd()
{
    if (KeepDepth > 0)
        --KeepDepth;
}

// Called when a data row has printed: the headers above it have their company, and a break from
// now on may separate them from later rows.
void TReportRun::CloseKeepWithData()
{
    while (PendingWithData > 0) {
        --PendingWithData;
        KeepEnd();
    }
}

// Looks at the detail datasets as they stand for the current row of the parent. A detail without a
// dataset prints a fixed number of rows and so counts as filled; an unbound or closed one counts
// as empty.
bool TReportRun::AllDetailsEmpty(const TDataNode& node) const
{
    for (const auto& detail : node.Details) {
        const QString& name = detail->Band->DataSetName;
        if (name.isEmpty())
            return false;
        const auto it = DataSets.find(Lower(name));
        if (it == DataSets.end() || !it->second)
            continue;
        if (it->second->Active() && !it->second->IsEmpty())
            return false;
    }
    return true;
}

// Prints a data band for all its rows, with its header, groups, details and footer. It moves the
// dataset's own cursor, from the first row to the end. Without any rows it prints nothing, the
// header and footer included.
void TReportRun::RunDataNode(TDataNode& node)
{
    const TReportBand& band = *node.Band;
    TDataSet* ds = nullptr;
    int rowCount = 0;
    if (!band.DataSetName.isEmpty()) {
        ds = DataSetOf(band.DataSetName, band.Name);
        if (!ds)
            return;
        if (!ds->Active()) {
            const QString key = QStringLiteral("closed:") + Lower(band.DataSetName);
            if (!Warned.contains(key)) {
                Warned.insert(key);
                Log.Warning(Sysutils::Format(QStringLiteral("Dataset '%s' is niet geopend; band %s blijft leeg."),
                                             {band.DataSetName, band.Name}));
            }
            return;
        }
        if (ds->IsEmpty())
            return;
        ds->First();
    } else {
        rowCount = band.RowCount;
        if (rowCount <= 0)
            return;
    }

    Active.append(TActiveNode{&node, 0, 0});
    // The entry is reached by index and not by reference, because nested data bands append to the
    // same list and may move it in memory.
    const int activeIndex = int(Active.size()) - 1;
    const int pendingBefore = PendingWithData;
    if (node.Header) {
        // Keeps the header together with the first row that prints, so it does not remain alone at
        // the bottom of a page.
        KeepStart();
        ++PendingWithData;
        ShowBand(*node.Header);
    }
    const int groups = int(node.GroupHeaders.size());
    QList<TScriptValue> previous;
    int row = 0;
    bool first = true;
    const auto atEnd = [&] { return ds ? ds->Eof() : row >= rowCount; };
    // Closes groups from the innermost outward, down to the level given. OpenGroups follows at
    // each step, so a page break during a footer does not reprint headers of groups that are
    // closed.
    const auto closeGroups = [&](int from) {
        for (int g = groups - 1; g >= from; --g) {
            if (const TReportBand* footer = node.GroupFooters.at(g))
                ShowBand(*footer);
            if (node.GroupHeaders.at(g)->KeepTogether)
                KeepEnd();
            Active[activeIndex].OpenGroups = g;
        }
    };
    while (!atEnd()) {
        QList<TScriptValue> values;
        values.reserve(groups);
        for (const TReportBand* g : node.GroupHeaders) {
            const int expr = Conditions.value(g, -1);
            values.append(expr >= 0 ? Eval(expr) : TScriptValue::Null());
        }
        // The outermost group whose value differs; the deeper groups close with it. Going from
        // (BE, Gent) to (NL, Gent) gives 0, so both groups start again although the second value
        // is the same. On the first row everything opens.
        int changed = first ? 0 : groups;
        for (int g = 0; !first && g < groups; ++g) {
            if (!SameValue(previous.at(g), values.at(g))) {
                changed = g;
                break;
            }
        }
        if (!first && changed < groups) {
            // The footers show the group's last row.
            if (ds)
                ds->Prior();
            closeGroups(changed);
            if (ds)
                ds->Next();
        }
        for (int g = changed; g < groups; ++g) {
            const TReportBand& header = *node.GroupHeaders.at(g);
            // Two separate keeps: this one lasts until the group closes, the next one only until
            // the first data row has printed.
            if (header.KeepTogether)
                KeepStart();
            KeepStart();
            ++PendingWithData;
            ShowBand(header);
            Active[activeIndex].OpenGroups = g + 1;
        }
        previous = values;
        // A row that is skipped is not printed, counted in totals or numbered, but the group
        // headers above it have been printed by then.
        const bool skip = !band.PrintIfDetailEmpty && !node.Details.empty() && AllDetailsEmpty(node);
        if (!skip) {
            ++Active[activeIndex].Line;
            if (band.KeepTogether)
                KeepStart();
            ShowBand(band, true);
            CloseKeepWithData();
            // The details run while this dataset stands on the parent row, and within its keep, so
            // KeepTogether covers the row and its details.
            for (auto& detail : node.Details)
                RunDataNode(*detail);
            if (band.KeepTogether)
                KeepEnd();
        }
        first = false;
        if (ds)
            ds->Next();
        else
            ++row;
    }
    closeGroups(0);
    // When all rows were skipped, no data row closed the keeps of the headers. They are closed
    // here, down to the number found at the start, so those of an outer band stay open.
    while (PendingWithData > pendingBefore) {
        --PendingWithData;
        KeepEnd();
    }
    if (node.Footer)
        ShowBand(*node.Footer);
    Active.removeAt(activeIndex);
}

// Prints one band at the cursor, breaking to a next column or page when it does not fit, and then
// its child band. Items are built, then the row is counted, then they are placed; frame bands go
// the same way without breaking.
void TReportRun::ShowBand(const TReportBand& band, bool dataRow)
{
    // Counted also when hidden: a billion rows of a hidden band take as long.
    if (++FBandPrints > BandPrintsPerPage * FPageLimit)
        throw TLimitReached{Sysutils::Format(
            QStringLiteral("band %s werd meer dan %.0n keer afgedrukt, te veel voor %.0n pagina's. Beperk de selectie "
                           "of verhoog de grens in de instellingen."),
            {band.Name, double(BandPrintsPerPage * FPageLimit), double(FPageLimit)})};
    if (!band.Visible)
        return;
    // Title, headers, footers and summary of the page being run span the
    // page; a sub-report's own title and summary stay in its place.
    const bool spanning = IsSpanning(band.Type) && PageOfBand.value(&band) == Cur->Page;
    const bool columned = dataRow && band.Columns > 1;
    // Another band in between ends the row of cells; the next data row then starts a new one below
    // it.
    if (!columned || BandRow.Band != &band)
        BandRow = TBandRow();
    // A band that starts a page does not leave an empty page behind when the cursor is at the top
    // already.
    if (!InPageFrame && band.StartNewPage && Y > FreeTop + Tolerance)
        Advance(spanning);
    if (dataRow) {
        CurrentLine = Active.isEmpty() ? 0 : Active.last().Line;
    } else {
        // The line number of the innermost running data band; 0 outside data, such as in a title.
        CurrentLine = 0;
        for (const TActiveNode& a : Active)
            CurrentLine = a.Line;
    }
    const TPageInfo& info = Info.at(PageIdx);
    // The columns may differ in length, so a band across the page starts below the longest.
    if (spanning && !InPageFrame && info.Structure->Page->Columns > 1)
        Y = std::max(Y, info.MaxY);

    // The page and column must still be those of the first cell, since a break in between leaves
    // the rest of the row behind.
    if (columned && BandRow.Band == &band && BandRow.Index < band.Columns && BandRow.Page == PageIdx
        && BandRow.Column == info.Column) {
        // The next cell of the row: beside the one before.
        const double area = info.Structure->Page->Columns > 1 ? TReportLayout::MMToUnits(info.Structure->Page->ColumnWidth)
                                                               : info.Structure->Page->PrintableWidth();
        // An area of 600 with 3 columns gives cells of 200 wide; with a gap of 10 the third cell
        // starts at 2 * 210 = 420.
        const double cell = band.ColumnWidth > 0 ? band.ColumnWidth : area / band.Columns;
        QList<TPreparedItem> items;
        double height = band.Height;
        Accumulate(band);
        BuildItems(band, items, height);
        Place(items, BandRow.Top, false, BandRow.Index * (cell + band.ColumnGap));
        BandRow.Height = std::max(BandRow.Height, height);
        ++BandRow.Index;
        // The cursor goes below the tallest cell so far, so what follows the row does not overlap
        // it.
        Y = std::max(Y, BandRow.Top + BandRow.Height);
        Info[PageIdx].MaxY = std::max(Info.at(PageIdx).MaxY, Y);
        return;
    }

    QList<TPreparedItem> items;
    double height = band.Height;
    bool built = false;
    // The height of a stretching band depends on its texts, so it must be built before the check
    // whether it fits.
    if (band.Stretched) {
        BuildItems(band, items, height);
        built = true;
    }
    if (!InPageFrame && Y + height > PageBottom + Tolerance && Y > FreeTop + Tolerance)
        Advance(spanning);
    if (spanning && band.Type == TReportBandType::btReportSummary && band.PrintAtBottom)
        Y = std::max(Y, PageBottom - height);
    // After the page break on purpose: the footer that the break prints must not include this row.
    if (dataRow)
        Accumulate(band);
    // Items built before the row was counted would show the old total, so bands with a total are
    // built again.
    if (!built || HostsAggregate.contains(&band)) {
        items.clear();
        height = band.Height;
        BuildItems(band, items, height);
    }
    QList<const TReportObject*> subReports;
    for (const TReportObject& o : band.Objects)
        if (o.Type == TReportObjectType::otSubReport && o.Visible && !o.SubReportPage.isEmpty())
            subReports.append(&o);
    const double top = Y;
    if (subReports.isEmpty()) {
        Place(items, Y, spanning);
        Y += height;
    } else {
        PlaceWithSubReports(items, height, subReports);
    }
    // Opens a row with this first cell; the next calls for the same band fill it up.
    if (columned)
        BandRow = TBandRow{&band, 1, top, height, PageIdx, Info.at(PageIdx).Column};
    if (!spanning)
        Info[PageIdx].MaxY = std::max(Info.at(PageIdx).MaxY, Y);
    // Totals start again only after the footer has shown them.
    if (band.Type == TReportBandType::btFooter || band.Type == TReportBandType::btGroupFooter
        || band.Type == TReportBandType::btPageFooter || band.Type == TReportBandType::btColumnFooter)
        ResetHosted(band);
    // The child follows directly below and is not a data row, so it is not counted in totals
    // again.
    if (!band.ChildName.isEmpty()) {
        const TReportPage* page = PageOfBand.value(&band);
        const TReportBand* child = page ? page->FindBand(band.ChildName) : nullptr;
        if (child && child != &band && child->Type == TReportBandType::btChild)
            ShowBand(*child, false);
    }
}

// A band with sub-reports: its objects above the lowest sub-report's bottom
// print in place, each sub-report runs from its own top and left (pages
// and all), and what lies below them follows the longest.
void TReportRun::PlaceWithSubReports(QList<TPreparedItem>& items, double height,
                                     const QList<const TReportObject*>& subReports)
{
    // Sorted from top to bottom and then left to right, so that the sub-reports run in reading
    // order; side by side, each starts on the same page.
    QList<const TReportObject*> order = subReports;
    std::stable_sort(order.begin(), order.end(), [](const TReportObject* a, const TReportObject* b) {
        return a->Bounds.top() != b->Bounds.top() ? a->Bounds.top() < b->Bounds.top() : a->Bounds.left() < b->Bounds.left();
    });
    double subBottom = 0;
    for (const TReportObject* o : order)
        subBottom = std::max(subBottom, o->Bounds.bottom());
    QList<TPreparedItem> above;
    QList<TPreparedItem> below;
    for (TPreparedItem& item : items) {
        // A line's place is in its end points, so its rectangle says nothing here.
        const double itemTop =
            item.Kind == TPreparedItemKind::ikLine ? std::min(item.P1.y(), item.P2.y()) : item.Rect.top();
        (itemTop >= subBottom - Tolerance ? below : above).append(std::move(item));
    }
    const TPosition start{PageIdx, Y};
    Place(above, Y, false);
    TPosition end{start.Page, start.Y + subBottom};
    for (const TReportObject* o : order) {
        TPosition subEnd;
        // Each sub-report goes back to the page where the band starts, even when the one before
        // ran on over several pages.
        RunSubReport(*o, {start.Page, start.Y + o->Bounds.top()}, subEnd);
        // A sub-report keeps at least its designed height; the band's
        // objects below keep their distance to the lowest one.
        if (subEnd.Page == start.Page)
            subEnd.Y = std::max(subEnd.Y, start.Y + o->Bounds.bottom());
        // With bottoms at 100 and 60, the second sub-report ending at height 500 counts as 540:
        // what lies below keeps the distance of 40 that the design has.
        subEnd.Y += subBottom - o->Bounds.bottom();
        if (end < subEnd)
            end = subEnd;
    }
    GoTo(end);
    const double rest = std::max(0.0, height - subBottom);
    if (!below.isEmpty() && Y + rest > PageBottom + Tolerance && Y > FreeTop + Tolerance)
        Advance(false);
    // Items hold heights from the band's top, so subtracting subBottom puts the part below the
    // sub-reports at the cursor.
    Place(below, Y - subBottom, false);
    Y += rest;
}

void TReportRun::RunSubReport(const TReportObject& o, TPosition start, TPosition& end)
{
    // The page the reader checked: the first of its name.
    const TReportPage* page = L.FindPage(o.SubReportPage);
    TPageStructure* st = nullptr;
    for (auto& s : Structures)
        if (s->Page == page)
            st = s.get();
    // When the page is not found the sub-report takes no height.
    end = start;
    if (!st)
        return;
    // Circles are refused when the layout loads; this only guards layouts
    // changed in code afterwards.
    if (SubReportDepth >= 64)
        throw EReportRenderError(Sysutils::Format(QStringLiteral("Subrapport %s is te diep genest."), {o.Name}));
    ++SubReportDepth;
    GoTo(start);
    const double savedX = XOffset;
    const TBandRow savedRow = BandRow;
    // Added to the offset that is there, so a sub-report within a sub-report shifts by both.
    XOffset += o.Bounds.left();
    BandRow = TBandRow();
    try {
        if (st->Title)
            ShowBand(*st->Title);
        for (auto& root : st->Roots)
            RunDataNode(*root);
        if (st->Summary)
            ShowBand(*st->Summary);
    } catch (...) {
        XOffset = savedX;
        --SubReportDepth;
        throw;
    }
    XOffset = savedX;
    BandRow = savedRow;
    --SubReportDepth;
    // The place where it stopped, which may be a later page than it started on.
    end = {PageIdx, Y};
}

// Takes the first source that is filled in: a dataset field, a file name, then the picture stored
// in the layout. The result may be a null image, for which the object still gets its item.
QImage TReportRun::PictureOf(const TReportObject& o)
{
    QImage image;
    // Not cached, because the picture may differ for each row.
    if (!o.DataField.isEmpty()) {
        TDataSet* ds = DataSetOf(o.DataSetName, o.Name);
        TField* field = ds ? ds->FindField(o.DataField) : nullptr;
        if (field && ds->Active() && !field->IsNull())
            image.loadFromData(field->AsBytes());
        return image;
    }
    if (FileLinks.contains(&o)) {
        const QString fileName = EvalText(FileLinks.value(&o), o).trimmed();
        if (fileName.isEmpty())
            return image;
        const auto cached = ImageCache.find(fileName);
        if (cached != ImageCache.end())
            return *cached;
        if (!image.load(fileName))
            Log.Warning(Sysutils::Format(QStringLiteral("Afbeelding '%s' van %s kan niet gelezen worden."),
                                         {fileName, o.Name}));
        // Failures are stored as well, as a null image, so a missing file is read and logged once
        // and not for each row.
        ImageCache.insert(fileName, image);
        return image;
    }
    if (!o.PictureData.isEmpty()) {
        // The object's address is a usable key as long as the layout stays in place; the prefix
        // keeps it apart from file names.
        const QString key = QStringLiteral("obj:%1").arg(quintptr(&o));
        const auto cached = ImageCache.find(key);
        if (cached != ImageCache.end())
            return *cached;
        if (!image.loadFromData(o.PictureData))
            Log.Warning(Sysutils::Format(QStringLiteral("De afbeelding van %s kan niet gelezen worden."), {o.Name}));
        ImageCache.insert(key, image);
    }
    return image;
}


// Encodes the value and scales the bars to the object. When that is not possible the item becomes
// an empty frame and the report goes on.
void TReportRun::BuildBarcode(const TReportObject& o, TPreparedItem& item)
{
    item.Kind = TPreparedItemKind::ikBarcode;
    item.Font = o.Font;
    item.ShowText = o.ShowText;
    const auto empty = [&] {
        // An empty frame marks where the barcode should have been.
        item.ShowText = false;
        item.Text.clear();
        if (item.FrameSides == 0)
            item.FrameSides = fsAll;
        item.FrameWidth = std::max(1.0, item.FrameWidth);
    };
    if (!Reportbarcode::IsKnownKind(o.BarcodeKind)) {
        empty(); // the reader logged it
        return;
    }
    QString data;
    const int expr = ObjectExprs.value(&o, -1);
    if (expr >= 0)
        data = Variants::VarToStr(Eval(expr));
    else
        data = EvalText(Texts.value(&o), o);
    data = data.trimmed();
    TBarcodeOptions options;
    options.CheckSum = o.CalcCheckSum;
    options.ErrorLevel = o.ErrorLevel;
    TBarcodeSymbol symbol;
    QString error;
    if (!Reportbarcode::Encode(o.BarcodeKind, data, options, symbol, error)) {
        // The error is part of the key: the same complaint on a thousand rows is logged once, a
        // different one is logged too.
        const QString key = QStringLiteral("bc:") + o.Name + QLatin1Char('\x1') + error;
        if (!Warned.contains(key)) {
            Warned.insert(key);
            Log.Warning(Sysutils::Format(QStringLiteral("Streepjescode %s: %s; er wordt een leeg kader afgedrukt."),
                                         {o.Name, error}));
        }
        empty();
        return;
    }
    item.Text = symbol.Text;
    // Measured as if the object were not rotated, so that width means the direction along the
    // bars.
    const QSizeF box = Preparedreport::UnrotatedRect(QRectF(QPointF(), o.Bounds.size()), o.Rotation).size();
    const double textHeight = item.ShowText ? Preparedreport::TextHeight(item.Text, o.Font, box.width(), false) : 0;
    const double barsHeight = std::max(1.0, box.height() - textHeight);
    // Must come before the divisions below.
    if (symbol.Size.width() <= 0 || symbol.Size.height() <= 0) {
        empty();
        return;
    }
    const double sx = box.width() / symbol.Size.width();
    const double sy = barsHeight / symbol.Size.height();
    // A two-dimensional code needs square modules and gets one scale for both directions: 20 by 20
    // in a box of 100 by 80 scales by 4, not 5. Bars may be stretched in each direction
    // separately.
    if (symbol.TwoDimensional)
        symbol.Shapes.Transform(std::min(sx, sy), std::min(sx, sy), QPointF());
    else
        symbol.Shapes.Transform(sx, sy, QPointF());
    item.Bars = std::move(symbol.Shapes);
}

// Fills the fields into a copy of the parsed document and returns it as HTML, which becomes the
// item's text.
QString TReportRun::BuildRichText(const TReportObject& o)
{
    const TRichTemplate& t = *RichTexts.find(&o);
    if (t.Fields.isEmpty())
        return t.Document->toHtml();
    std::unique_ptr<QTextDocument> doc(t.Document->clone());
    // From the last field to the first, so that positions stay valid.
    for (qsizetype i = t.Fields.size() - 1; i >= 0; --i) {
        const TRichField& f = t.Fields.at(i);
        const TExpression& e = Exprs.at(f.Expr);
        const QString value = e.Broken ? QStringLiteral("[%1]").arg(e.Source) : FormatValue(Eval(f.Expr), o);
        QTextCursor cursor(doc.get());
        // A cursor reports the format of the character before it, so it stands just past the
        // opening bracket to get that bracket's format. The value is then inserted with it.
        cursor.setPosition(f.Start + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(f.Start);
        cursor.setPosition(f.End, QTextCursor::KeepAnchor);
        cursor.insertText(value, format);
    }
    return doc->toHtml();
}

// Fills an item from its object, with places still relative to the band. False means that nothing
// prints, for a highlight that hides the object or for a sub-report, which PlaceWithSubReports
// handles.
bool TReportRun::BuildItem(const TReportObject& o, TPreparedItem& item)
{
    item.Rect = o.Bounds;
    item.FrameSides = o.FrameSides;
    item.FrameWidth = o.FrameWidth;
    item.FrameColor = o.FrameColor;
    item.FillColor = o.FillColor;
    item.Rotation = o.Rotation;
    item.Font = o.Font;
    const auto highlights = HighlightExprs.constFind(&o);
    if (highlights != HighlightExprs.cend()) {
        // Highlights apply in order on top of each other, so of two that hold, the later one
        // decides font and fill; one that hides the object ends it at once.
        for (qsizetype i = 0; i < highlights->size() && i < o.Highlights.size(); ++i) {
            if (!EvalCondition(highlights->at(i)))
                continue;
            const TReportHighlight& h = o.Highlights.at(i);
            if (!h.Visible)
                return false;
            if (h.ApplyFont)
                item.Font = h.Font;
            if (h.ApplyFill)
                item.FillColor = h.FillColor;
        }
    }
    switch (o.Type) {
    case TReportObjectType::otMemo:
        item.Kind = TPreparedItemKind::ikText;
        item.Text = EvalText(Texts.value(&o), o);
        item.Alignment = o.HAlign | o.VAlign;
        item.WordWrap = o.WordWrap;
        item.GapX = o.GapX;
        item.GapY = o.GapY;
        break;
    case TReportObjectType::otRichText:
        item.Kind = TPreparedItemKind::ikRichText;
        item.Text = BuildRichText(o);
        item.GapX = o.GapX;
        item.GapY = o.GapY;
        break;
    case TReportObjectType::otLine:
        item.Kind = TPreparedItemKind::ikLine;
        item.P1 = o.Bounds.topLeft();
        item.P2 = o.Diagonal || (o.Bounds.width() != 0 && o.Bounds.height() != 0)
                      ? o.Bounds.bottomRight()
                      : QPointF(o.Bounds.left() + o.Bounds.width(), o.Bounds.top() + o.Bounds.height());
        break;
    case TReportObjectType::otShape:
        item.Kind = TPreparedItemKind::ikShape;
        item.Shape = o.Shape;
        break;
    case TReportObjectType::otPicture:
        item.Kind = TPreparedItemKind::ikImage;
        item.Image = PictureOf(o);
        item.Stretched = o.Stretched;
        item.KeepAspectRatio = o.KeepAspectRatio;
        item.Center = o.Center;
        break;
    case TReportObjectType::otBarcode:
        BuildBarcode(o, item);
        break;
    case TReportObjectType::otCheckBox: {
        item.Kind = TPreparedItemKind::ikCheckBox;
        const int expr = ObjectExprs.value(&o, -1);
        item.Checked = expr >= 0 ? EvalCondition(expr) : o.Checked;
        item.CheckStyle = o.CheckStyle;
        item.UncheckStyle = o.UncheckStyle;
        item.CheckColor = o.CheckColor;
        break;
    }
    case TReportObjectType::otSubReport:
        return false;
    }
    return true;
}

// Builds the visible objects of a band and gives its final height. Nothing is placed yet, so the
// caller may throw the result away and build again.
void TReportRun::BuildItems(const TReportBand& band, QList<TPreparedItem>& items, double& height)
{
    struct TGrowth
    {
        qsizetype Item;
        double OriginalBottom;
        double Growth;
        bool MaxHeight;
    };
    QList<TGrowth> growths;
    for (const TReportObject& o : band.Objects) {
        if (!o.Visible || o.Type == TReportObjectType::otSubReport)
            continue;
        TPreparedItem item;
        if (!BuildItem(o, item))
            continue;
        // Only upright texts grow, and only when both the band and the object allow it.
        const bool grows = band.Stretched && o.StretchMode != TStretchMode::smDontStretch && o.Rotation == 0
                           && (o.Type == TReportObjectType::otMemo || o.Type == TReportObjectType::otRichText);
        if (grows) {
            const double width = o.Bounds.width() - 2 * o.GapX;
            const double needed =
                (o.Type == TReportObjectType::otMemo ? Preparedreport::TextHeight(item.Text, item.Font, width, o.WordWrap)
                                                     : Reportrichtext::DocumentHeight(item.Text, width))
                + 2 * o.GapY;
            // smActualHeight follows the text and may also become lower than designed; the other
            // modes keep the designed height as a minimum.
            const double h = o.StretchMode == TStretchMode::smActualHeight ? needed : std::max(o.Bounds.height(), needed);
            growths.append({items.size(), o.Bounds.bottom(), h - o.Bounds.height(),
                            o.StretchMode == TStretchMode::smMaxHeight});
            item.Rect.setHeight(h);
        }
        items.append(item);
    }
    if (!band.Stretched) {
        height = band.Height;
        return;
    }
    // What lies below a grown text moves down with it.
    if (!growths.isEmpty()) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            double shift = 0;
            // The largest growth above counts, not the sum. A text with its bottom at 20 that
            // grows by 12 moves an object at 20 or lower down by 12; objects beside it stay.
            for (const TGrowth& g : growths)
                if (g.Item != i && g.Growth > 0 && g.OriginalBottom <= items.at(i).Rect.top() + Tolerance)
                    shift = std::max(shift, g.Growth);
            if (shift > 0) {
                items[i].Rect.translate(0, shift);
                items[i].P1 += QPointF(0, shift);
                items[i].P2 += QPointF(0, shift);
            }
        }
    }
    // A band grows to its lowest object but does not become lower than designed.
    double bottom = band.Height;
    for (const TPreparedItem& item : items)
        bottom = std::max(bottom, item.Kind == TPreparedItemKind::ikLine ? std::max(item.P1.y(), item.P2.y())
                                                                          : item.Rect.bottom());
    height = bottom;
    // Texts that fill to the band's height keep their columns' frames even.
    for (const TGrowth& g : growths)
        if (g.MaxHeight)
            items[g.Item].Rect.setBottom(height);
}

// Shifts items from band to page coordinates and moves them into the page, so the list holds empty
// items afterwards. The left edge adds margin, column, sub-report offset and cell offset; bands
// across the page leave out column and sub-report.
void TReportRun::Place(QList<TPreparedItem>& items, double y, bool spanning, double dx)
{
    const TReportPage& page = *Info.at(PageIdx).Structure->Page;
    const double x = TReportLayout::MMToUnits(page.LeftMargin) + (spanning ? 0 : ColumnX(PageIdx) + XOffset) + dx;
    QList<TPreparedItem>& out = Out.Pages[PageIdx].Items;
    // Counted before anything is added, so a page does not get part of a band when the bound is
    // reached.
    FItemCount += items.size();
    if (FItemCount > ItemsPerPage * FPageLimit)
        throw TLimitReached{Sysutils::Format(
            QStringLiteral("het telt meer dan %.0n objecten, te veel voor %.0n pagina's. Beperk de selectie of "
                           "verhoog de grens in de instellingen."),
            {double(ItemsPerPage * FPageLimit), double(FPageLimit)})};
    for (TPreparedItem& item : items) {
        item.Rect.translate(x, y);
        item.P1 += QPointF(x, y);
        item.P2 += QPointF(x, y);
        out.append(std::move(item));
    }
}

} // namespace

// --- the renderer --------------------------------------------------------------------

class TReportRenderer::Private
{
public:
    struct TVar
    {
        QString Name;
        QVariant Value;
        QString Expression;
        bool IsExpression = false;
    };

    // Shared, so the layout lives as long as the renderer holds it, whatever the caller does with
    // its own pointer.
    std::shared_ptr<const TReportLayout> Layout;
    // One log for loading and preparing; messages pile up over several calls.
    TReportLoadLog Log;
    // Keyed by lower-case name, with the name as given beside it. The datasets belong to the
    // caller.
    QHash<QString, std::pair<QString, TDataSet*>> DataSets;
    QList<TVar> Variables;
    QList<std::pair<QString, TScriptHandler>> Functions;
    int Passes = 0;
    // 0: the budget every script of the program runs under.
    qint64 ScriptBudget = 0;
    // 0: the limit every report of the program runs under.
    int PageLimit = 0;
    // The base name of the file the layout was read from.
    QString SourceName;

    // A name that exists already, in any letter case, gets the new value in its old place.
    void SetVar(const TVar& v)
    {
        for (TVar& existing : Variables) {
            if (existing.Name.compare(v.Name, Qt::CaseInsensitive) == 0) {
                existing = v;
                return;
            }
        }
        Variables.append(v);
    }
};

TReportRenderer::TReportRenderer()
    : d(std::make_unique<Private>())
{
}

TReportRenderer::~TReportRenderer() = default;

void TReportRenderer::SetLayout(std::shared_ptr<const TReportLayout> layout)
{
    d->Layout = std::move(layout);
    d->SourceName.clear();
}

const TReportLayout* TReportRenderer::Layout() const
{
    return d->Layout.get();
}

void TReportRenderer::LoadLayoutFromFile(const QString& fileName)
{
    // When loading raises, the assignment does not happen, and the former layout and its name stay
    // in use.
    d->Layout = Reportlayout::LoadFromFile(fileName, d->Log);
    d->SourceName = QFileInfo(fileName).completeBaseName();
}

void TReportRenderer::LoadLayoutFromData(const QByteArray& data)
{
    d->Layout = Reportlayout::LoadFromData(data, d->Log);
    d->SourceName.clear();
}

TReportLoadLog& TReportRenderer::Log()
{
    return d->Log;
}

// The renderer does not own the dataset, which must exist until Prepare is done. Passing nullptr
// unbinds the name.
void TReportRenderer::SetDataSet(const QString& name, TDataSet* dataSet)
{
    if (dataSet)
        d->DataSets.insert(Lower(name), {name, dataSet});
    else
        d->DataSets.remove(Lower(name));
}

TDataSet* TReportRenderer::FindDataSet(const QString& name) const
{
    const auto it = d->DataSets.find(Lower(name));
    return it == d->DataSets.end() ? nullptr : it->second;
}

void TReportRenderer::ClearDataSets()
{
    d->DataSets.clear();
}

void TReportRenderer::SetVariable(const QString& name, const QVariant& value)
{
    d->SetVar({name, value, QString(), false});
}

void TReportRenderer::SetVariableExpression(const QString& name, const QString& expression)
{
    d->SetVar({name, QVariant(), expression, true});
}

// Splits each line at its first equals sign, so "Titel=a=b" gives "a=b". The name is trimmed, the
// value keeps its spaces; lines without a name or without the sign are passed over.
void TReportRenderer::SetVariables(const QStringList& nameValueLines)
{
    for (const QString& line : nameValueLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        SetVariable(line.left(eq).trimmed(), line.mid(eq + 1));
    }
}

void TReportRenderer::ClearVariables()
{
    d->Variables.clear();
}

// The declaration is read when the report is prepared. One that cannot be added is logged then,
// and expressions that call it print as text.
void TReportRenderer::AddFunction(const QString& declaration,
                                  std::function<TScriptValue(std::span<TScriptValue> args)> handler)
{
    d->Functions.append({declaration, std::move(handler)});
}

// Each call starts with a fresh run, so changes in variables and datasets count the next time. The
// layout's variables go in first, so that the caller's replace them by name.
TPreparedReport TReportRenderer::Prepare()
{
    if (!d->Layout)
        throw EReportLayoutError(QStringLiteral("Er is geen rapportlay-out om af te drukken."));
    TReportRun run(*d->Layout, d->Log, d->DataSets);
    for (const TReportVariable& v : d->Layout->Variables)
        run.AddVariable(v.Name, QVariant(), v.Expression, true);
    for (const Private::TVar& v : d->Variables)
        run.AddVariable(v.Name, v.Value, v.Expression, v.IsExpression);
    for (const auto& f : d->Functions)
        run.AddFunction(f.first, f.second);
    run.SetScriptBudget(d->ScriptBudget > 0 ? d->ScriptBudget : TScriptExec::DefaultInstructionBudget());
    run.SetPageLimit(d->PageLimit > 0 ? d->PageLimit : DefaultPageLimit());
    run.SetSourceName(d->SourceName);
    run.Compile();
    // Once for both passes, so what the main block does is not done twice.
    run.RunMainBlock();
    TPreparedReport report = run.Run(0);
    d->Passes = 1;
    // A report that stopped at a bound is not laid out again for its page
    // count: the second pass would stop at the same place.
    if (run.NeedsSecondPass() && report.Incomplete.isEmpty()) {
        // The first report is replaced as a whole. The page count of the first pass holds for the
        // second as long as the texts with the count do not change the page breaks.
        report = run.Run(report.PageCount());
        d->Passes = 2;
    }
    return report;
}

// At least 1, since 0 means that the program's default applies.
void TReportRenderer::SetScriptBudget(qint64 instructions)
{
    d->ScriptBudget = std::max<qint64>(1, instructions);
}

int TReportRenderer::PassCount() const
{
    return d->Passes;
}

namespace {
// For the whole program, and atomic because reports may be prepared in several threads. No other
// data depends on its value, so relaxed access is enough.
std::atomic<int> GDefaultPageLimit{10000};
}

void TReportRenderer::SetPageLimit(int pages)
{
    d->PageLimit = std::max(1, pages);
}

int TReportRenderer::DefaultPageLimit() noexcept
{
    return GDefaultPageLimit.load(std::memory_order_relaxed);
}

void TReportRenderer::SetDefaultPageLimit(int pages) noexcept
{
    GDefaultPageLimit.store(std::max(1, pages), std::memory_order_relaxed);
}

// --- the generic list ------------------------------------------------------------------

namespace Reportrender {

// Builds a plain list from the fields of a dataset: title, column headings, one row per record,
// and a footer with date and page numbers. The result refers to the dataset by name only, so that
// same name must be bound before preparing.
std::unique_ptr<TReportLayout> CreateListLayout(const TDataSet& dataSet, const QString& dataSetName,
                                                const QString& title)
{
    struct TColumn
    {
        const TField* Field;
        double Width;
    };
    // An estimated width per character in layout units. A text of 20 characters gets 20 * 6.5 + 6
    // = 136.
    constexpr double CharWidth = 6.5;
    QList<TColumn> columns;
    double total = 0;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        if (!field->Visible() || field->DataType() == TFieldType::ftBlob)
            continue;
        int chars = 10;
        switch (field->DataType()) {
        case TFieldType::ftString:
            // Very short and very long fields are brought within 4 to 40 characters; longer
            // contents wrap, as the row stretches.
            chars = field->Size() > 0 ? std::clamp(field->Size(), 4, 40) : 20;
            break;
        case TFieldType::ftMemo:
            chars = 40;
            break;
        case TFieldType::ftInteger:
            chars = 8;
            break;
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            chars = 12;
            break;
        case TFieldType::ftBoolean:
            chars = 4;
            break;
        case TFieldType::ftDate:
            chars = 10;
            break;
        case TFieldType::ftDateTime:
            chars = 16;
            break;
        default:
            break;
        }
        // The heading widens a column up to 30 characters: an integer of 8 with a label of 12
        // characters counts as 12.
        chars = std::max<int>(chars, int(std::min<qsizetype>(field->DisplayLabel().size(), 30)));
        const double width = chars * CharWidth + 6;
        columns.append({field, width});
        total += width;
    }

    auto layout = std::make_unique<TReportLayout>();
    layout->Name = title;
    layout->Title = title;
    TReportPage page;
    page.Name = QStringLiteral("Page1");
    // Turned on its side when the columns do not fit upright. Width and height are swapped as
    // well, because the printable width is computed from them.
    if (total > page.PrintableWidth()) {
        page.Landscape = true;
        std::swap(page.PaperWidth, page.PaperHeight);
    }
    const double available = page.PrintableWidth();
    // Columns shrink in proportion but are not widened: a total of 1400 with 1050 available gives
    // 0.75.
    const double factor = total > available ? available / total : 1.0;

    TReportFont normal;
    normal.PointSize = 9;
    TReportFont bold = normal;
    bold.Bold = true;

    TReportBand titleBand;
    titleBand.Type = TReportBandType::btReportTitle;
    titleBand.Name = QStringLiteral("ReportTitle1");
    titleBand.Top = 0;
    titleBand.Height = 34;
    TReportObject titleMemo;
    titleMemo.Name = QStringLiteral("Titel");
    titleMemo.Bounds = QRectF(0, 0, available, 28);
    titleMemo.Text = title;
    // A title is free text; a bracket in it must print as written.
    titleMemo.AllowExpressions = false;
    titleMemo.Font.PointSize = 14;
    titleMemo.Font.Bold = true;
    titleMemo.WordWrap = false;
    titleBand.Objects.push_back(titleMemo);

    TReportBand header;
    header.Type = TReportBandType::btPageHeader;
    header.Name = QStringLiteral("PageHeader1");
    header.Top = 40;
    header.Height = 20;
    header.Stretched = true;

    TReportBand data;
    data.Type = TReportBandType::btMasterData;
    data.Name = QStringLiteral("MasterData1");
    data.Top = 80;
    data.Height = 18;
    data.Stretched = true;
    data.DataSetName = dataSetName;

    double x = 0;
    for (const TColumn& c : columns) {
        const double width = c.Width * factor;
        const TFieldType type = c.Field->DataType();
        const bool number = type == TFieldType::ftInteger || type == TFieldType::ftLargeint
                            || type == TFieldType::ftFloat || type == TFieldType::ftCurrency;
        TReportObject caption;
        caption.Name = QStringLiteral("Kop") + c.Field->FieldName();
        caption.Bounds = QRectF(x, 0, width, 20);
        caption.Text = c.Field->DisplayLabel();
        caption.AllowExpressions = false;
        caption.Font = bold;
        caption.HAlign = number ? Qt::AlignRight : Qt::AlignLeft;
        caption.VAlign = Qt::AlignVCenter;
        caption.FrameSides = fsBottom;
        // All headings get the height of the tallest one, so their bottom lines join up when one
        // of them wraps.
        caption.StretchMode = TStretchMode::smMaxHeight;
        header.Objects.push_back(caption);

        TReportObject cell;
        cell.Name = QStringLiteral("Veld") + c.Field->FieldName();
        cell.Bounds = QRectF(x, 0, width, 18);
        // The quotes let field names with spaces or other signs work, where the form without
        // quotes stops at the first such character.
        cell.Text = QStringLiteral("[%1.\"%2\"]").arg(dataSetName, c.Field->FieldName());
        cell.Font = normal;
        cell.HAlign = number ? Qt::AlignRight : Qt::AlignLeft;
        cell.StretchMode = TStretchMode::smMaxHeight;
        const QString fieldFormat = c.Field->DisplayFormat();
        switch (type) {
        case TFieldType::ftCurrency:
            cell.FormatKind = TDisplayFormatKind::fkNumeric;
            cell.FormatStr = fieldFormat.isEmpty() ? QStringLiteral("#,##0.00") : fieldFormat;
            break;
        case TFieldType::ftFloat:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            // Without a format of the field, numbers print as the program writes them; currency
            // does get a default with two decimals.
            if (!fieldFormat.isEmpty()) {
                cell.FormatKind = TDisplayFormatKind::fkNumeric;
                cell.FormatStr = fieldFormat;
            }
            break;
        case TFieldType::ftDate:
            cell.FormatKind = TDisplayFormatKind::fkDateTime;
            cell.FormatStr = fieldFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : fieldFormat;
            break;
        case TFieldType::ftDateTime:
            cell.FormatKind = TDisplayFormatKind::fkDateTime;
            cell.FormatStr = fieldFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn") : fieldFormat;
            break;
        case TFieldType::ftBoolean:
            cell.FormatKind = TDisplayFormatKind::fkBoolean;
            cell.FormatStr = QStringLiteral("Nee,Ja");
            break;
        default:
            break;
        }
        data.Objects.push_back(cell);
        x += width;
    }

    TReportBand footer;
    footer.Type = TReportBandType::btPageFooter;
    footer.Name = QStringLiteral("PageFooter1");
    footer.Top = 200;
    footer.Height = 22;
    TReportObject printed;
    printed.Name = QStringLiteral("Afgedrukt");
    printed.Bounds = QRectF(0, 4, available / 2, 18);
    printed.Text = QStringLiteral("Afgedrukt op [Date]");
    printed.Font = normal;
    printed.FrameSides = fsTop;
    footer.Objects.push_back(printed);
    TReportObject pageNo;
    pageNo.Name = QStringLiteral("Paginanummer");
    pageNo.Bounds = QRectF(available / 2, 4, available / 2, 18);
    // Asking for the total makes such a list go through two passes.
    pageNo.Text = QStringLiteral("Pagina [Page#] van [TotalPages#]");
    pageNo.Font = normal;
    pageNo.HAlign = Qt::AlignRight;
    pageNo.FrameSides = fsTop;
    footer.Objects.push_back(pageNo);

    page.Bands.push_back(titleBand);
    page.Bands.push_back(header);
    page.Bands.push_back(data);
    page.Bands.push_back(footer);
    layout->Pages.push_back(std::move(page));
    return layout;
}

// Prepares the generic list while the dataset may be open on a screen: filter, current row and
// controls are put back before it returns, also when preparing fails.
TPreparedReport PrepareListReport(TDataSet& dataSet, const QString& title, const QString& filter)
{
    const QString name = QStringLiteral("Data");
    TReportRenderer renderer;
    renderer.SetLayout(CreateListLayout(dataSet, name, title));
    renderer.SetDataSet(name, &dataSet);
    // 0 stands for no bookmark, as for a closed dataset.
    const TBookmark bookmark = dataSet.Active() ? dataSet.GetBookmark() : 0;
    dataSet.DisableControls();
    struct TRestore
    {
        TDataSet& DataSet;
        TBookmark Bookmark;
        bool Refilter;
        QString Filter;
        bool Filtered;
        // Undoes things in a fixed order: the filter first, since the remembered row may be hidden
        // by the temporary one, then the row. A destructor must not let errors out, so they end
        // here, and the controls are switched on after the try, whatever happened in it.
        ~TRestore()
        {
            try {
                if (Refilter) {
                    DataSet.SetFiltered(false);
                    DataSet.SetFilter(Filter);
                    DataSet.SetFiltered(Filtered);
                }
                if (Bookmark != 0 && DataSet.BookmarkValid(Bookmark))
                    DataSet.GotoBookmark(Bookmark);
            } catch (...) {
            }
            DataSet.EnableControls();
        }
    } restore{dataSet, bookmark, !filter.isEmpty(), dataSet.Filter(), dataSet.Filtered()};
    if (restore.Refilter) {
        // Switched off while the text changes, so the dataset does not filter in between on half
        // of the new situation.
        dataSet.SetFiltered(false);
        // A filter that was in force stays in force: "A=1" with the extra filter "B=2" becomes
        // "(A=1) AND (B=2)". The parentheses keep an OR in one of them from mixing with the other.
        // Filter text that was not active is left out.
        dataSet.SetFilter(restore.Filtered && !restore.Filter.trimmed().isEmpty()
                              ? QStringLiteral("(%1) AND (%2)").arg(restore.Filter, filter)
                              : filter);
        dataSet.SetFiltered(true);
    }
    // The report is complete before the restoring object goes out of scope, so it still sees the
    // filtered rows.
    return renderer.Prepare();
}

} // namespace Reportrender
