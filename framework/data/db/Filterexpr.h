#pragma once
// Filter expressions of client datasets: the text a dataset's Filter holds,
// parsed once and evaluated against each row in memory. Nothing here is ever
// turned into SQL; the expression is data from start to end.
//
// The language:
//   - comparisons  =  <>  (also !=)  <  >  <=  >=
//   - logic        AND  OR  NOT, with NOT binding tighter than AND, and AND
//                  tighter than OR; keywords in any case; parentheses
//   - predicates   x IS [NOT] NULL,  x [NOT] IN (v1, v2, ...),
//                  x [NOT] LIKE pattern  (% any run, _ one character)
//   - literals     'text' with '' for a quote inside; "text" works the same way
//                  (with "" for a double quote) so hand-written filters with
//                  either quote read as text; numbers 12 and 12.5 (a point,
//                  never the locale's comma; 1e3 too); TRUE, FALSE, NULL
//   - fields       letters (any alphabet), digits and _, starting with a letter
//                  or _; [bracketed names] for names with blanks or that are
//                  keywords, ]] inside for a ]; two spellings that differ
//                  only in case are one field
//   - arithmetic   + - * / on numbers, + joins texts, date + or - days,
//                  date - date is days; unary minus
//   - functions    UPPER, LOWER, TRIM, TRIMLEFT, TRIMRIGHT, SUBSTRING(x, from
//                  [, len]) (1-based, as Copy), YEAR, MONTH, DAY, GETDATE(),
//                  BITAND(x, mask) (the bits of a whole number that the mask
//                  has: BITAND(IS_FLAGS2, 64) <> 0)
//
// Meaning:
//   - Logic is two-valued: any comparison (=, <>, <, ..., IN, LIKE) with a
//     NULL on either side is false, and NOT of that is true; x NOT IN (...)
//     and x NOT LIKE p mean NOT (x IN (...)) and NOT (x LIKE p). Only IS NULL
//     tests for NULL. Arithmetic and functions on NULL give NULL. A Boolean
//     field may stand alone as a condition (NULL counts as false).
//   - A literal compared with a field (or with any expression whose type is
//     known once the fields are) is converted to that type when the
//     expression is prepared: '12' against a number, '05/03/2024' against a
//     date, 'True' or '+' against a Boolean, and a number against a text
//     field becomes the number as written. Date texts: "dd/mm/yyyy",
//     "yyyy-mm-dd" and "yyyy-mm-dd hh:nn[:ss[.zzz]]" (leading zeros
//     optional), then whatever the settings' StrToDateTime reads. A literal
//     that does not convert raises EFilterError at preparation.
//   - Texts compare by character code, case-sensitively unless
//     foCaseInsensitive is given (then with Unicode case folding).
//   - A quoted literal ending in * compared by = or <> matches every text
//     that starts with what precedes the * (the dataset's partial compare),
//     unless foNoPartialCompare is given; then the * is an ordinary character.
//   - Run time never raises: values that cannot be compared (a text that is
//     no number against a number, division by zero) make the comparison
//     false or the arithmetic NULL.
//
// Use: Parse once; Prepare (or Bind) once per dataset structure, which maps
// each field name to a column index and type, converts literals and reports
// unknown fields; then Evaluate per row by column index, which looks nothing
// up by name. An empty (or blank) text is the empty filter: it accepts every
// row and needs no preparation. Evaluation changes nothing, so a prepared
// expression may be evaluated from several threads at once.
//
// Hostile texts stay data: nesting deeper than MaxDepth and any character the
// language does not know raise EFilterError with the position; parsing and
// evaluation take time linear in the text (LIKE: in text times pattern).

#include "qumodata_export.h"
#include "db/Appserver.h"
#include "rtl/Rtlerrors.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

struct TFormatSettings;

enum TFilterOption : quint8
{
    foCaseInsensitive = 0x1,
    foNoPartialCompare = 0x2,
};
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

// A filter text that cannot be parsed or prepared. The message reads
// "Fout in filter op positie 12: ')' verwacht"; Position() is that column
// (1-based, counted in characters of the whole text; 0 when the error is not
// tied to a place).
class QUMODATA_EXPORT EFilterError : public Exception
{
public:
    EFilterError(const QString& message, int position);
    ~EFilterError() override;

    int Position() const noexcept { return FPosition; }

private:
    int FPosition = 0;
};

// One row as the expression sees it, by field name. For occasional use; a
// dataset filtering many rows prepares by column index instead.
class QUMODATA_EXPORT TFilterRecord
{
public:
    virtual ~TFilterRecord();
    virtual bool FieldExists(const QString& name) const = 0;
    // A null QVariant for NULL.
    virtual QVariant Value(const QString& name) const = 0;
    virtual TFieldType FieldType(const QString& name) const = 0;
};

class QUMODATA_EXPORT TFilterExpression
{
public:
    // Deeper nesting (parentheses, NOT, signs, function calls) is refused.
    static constexpr int MaxDepth = 200;

    // -1 for a name the dataset does not have.
    using TFieldIndexFunc = std::function<int(const QString& name)>;
    using TFieldTypeFunc = std::function<TFieldType(int index)>;
    using TFieldValueFunc = std::function<QVariant(int index)>;

    ~TFilterExpression();
    TFilterExpression(const TFilterExpression&) = delete;
    TFilterExpression& operator=(const TFilterExpression&) = delete;

    // Raises EFilterError for a text that is not an expression, or one whose
    // value cannot be true or false (1 + 2). Never returns null.
    static std::unique_ptr<TFilterExpression> Parse(const QString& text);

    const QString& Text() const;
    bool IsEmpty() const;
    // The distinct field names, as first written, in order of appearance.
    QStringList FieldNames() const;

    // Resolves the field names and converts literals; raises EFilterError for
    // an unknown field or a literal that does not fit its field. May be
    // called again when the dataset's structure changes. Literal conversion
    // and run-time text conversions use the settings given (default: the
    // process-wide ones, copied now).
    void Prepare(const TFieldIndexFunc& fieldIndex, const TFieldTypeFunc& fieldType);
    void Prepare(const TFieldIndexFunc& fieldIndex, const TFieldTypeFunc& fieldType,
                 const TFormatSettings& settings);
    // Prepare through the record's names: field i is FieldNames()[i].
    void Bind(const TFilterRecord& record);
    void Bind(const TFilterRecord& record, const TFormatSettings& settings);
    // True after Prepare or Bind, and from the start for an expression
    // without fields.
    bool IsPrepared() const;

    // The row's values by column index (an index beyond the row reads NULL).
    // Raise EFilterError when the expression is not prepared.
    bool Evaluate(const QVariantList& row, TFilterOptions options = {}) const;
    bool Evaluate(const TFieldValueFunc& value, TFilterOptions options = {}) const;
    // By name. Uses the preparation of Bind or Prepare when there is one;
    // otherwise prepares a private copy against this record for this call
    // (so it raises what Bind would).
    bool Evaluate(const TFilterRecord& record, TFilterOptions options = {}) const;

private:
    TFilterExpression();

    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};
