/*
 * Fills two spreadsheet documents from datasets, driven by tables that map a sheet column to a
 * field. A fill first clears the block left by an earlier one, in the mapped columns, and then
 * writes a sheet row per record, leaving the dataset on its first record. Separate helpers convert
 * school-year month positions to dates, choose between module and group as the unit, and take the
 * file name from a path.
 */
#include "Vwodocumenten.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "files/Xlsx.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QFileInfo>

namespace {

constexpr auto cBladReden = "Reden";
constexpr auto cBladDoc2 = "doc2";
constexpr auto cBladDoc3B = "Doc3B";
// The name column of both sheets, B: a row of an earlier fill has it filled.
constexpr int cNaamKolom = 1;

// Document 2: column, field, and whether the field goes as an integer.
struct TKolom
{
    // Zero-based, so 0 is column A and 1 is column B.
    int Kolom;
    const char* Veld;
    bool Geheel;
};
// The skipped columns 0, 3, 6, 7, 14, 16 and 18 are neither written nor cleared, so whatever the
// sheet holds there survives a refill.
constexpr TKolom cDocument2[] = {
    {1, "IMV_AFKORTING", false},
    {2, "VLP_NUMMER", false},
    {4, "VSG_OMSCHRIJVING", false},
    {5, "VOM_OMSCHRIJVING", false},
    {8, "VO_OMSCHRIJVING", false},
    {9, "IMV_LESVAN", false},
    {10, "IMV_LESTOT", false},
    {11, "VMV_LESTIJDENORGANISATIE", true},
    {12, "IMV_REGISTRATIEMOMENT", false},
    {13, "J_INTEGER2", true},
    {15, "J_INTEGER3", true},
    {17, "J_INTEGER4", true},
    {19, "J_INTEGER5", true},
};

// Document 3B: A-E, G-I and K; F, J, L, M and N are the department's own.
constexpr TKolom cDocument3B[] = {
    {0, "PS_STAMBOEKNUMMERLESGEVER", false},
    {1, "PS_NAAMLESGEVER", false},
    {2, "PS_VOORNAAMLESGEVER", false},
    {3, "CODEEENHEID", false},
    {4, "OO_OMSCHRIJVING", false},
    {6, "EENHEID", false},
    {7, "VSG_OMSCHRIJVING", false},
    {8, "OV_OMSCHRIJVING", false},
    {10, "UREN", false},
};

template <std::size_t N>
QList<int> Kolommen(const TKolom (&kolommen)[N])
{
    QList<int> result;
    for (const TKolom& k : kolommen)
        result << k.Kolom;
    return result;
}

// The earlier fill's block, cleared in the written columns.
template <std::size_t N>
void WisVorigeVulling(TXlsxWorkbook& book, int blad, int eersteRij, const TKolom (&kolommen)[N])
{
    // The block ends at the first row with an empty column B, even if filled rows follow further
    // down. Anything below such a gap, such as a footer, is left alone.
    const int laatste = book.LastRow(blad);
    for (int rij = eersteRij; rij <= laatste && !book.CellText(blad, rij, cNaamKolom).isEmpty(); ++rij)
        for (const TKolom& k : kolommen)
            book.ClearCell(blad, rij, k.Kolom);
}

// A field as the sheet shows it: dates in the short date format.
QString Tekst(const TField& field)
{
    if (field.IsNull())
        return QString();
    if (field.DataType() == TFieldType::ftDate || field.DataType() == TFieldType::ftDateTime)
        return Sysutils::FormatDateTime(S("ddddd"), field.AsDate());
    return field.AsString();
}

// Returns the sheet's position through `index`, and raises a client error when the workbook has no
// sheet of that name.
void Blad(TXlsxWorkbook& book, const char* naam, int& index)
{
    index = book.SheetNames().indexOf(S(naam));
    if (index < 0)
        Qumoutils::RaiseClientError(
            S("Rekenblad bevat geen blad met naam %1\r\nWegschrijven van gegevens niet mogelijk!!!").arg(S(naam)));
}

} // namespace

namespace Vwodocumenten {

// Index 0 is September and 11 is August: index 3 gives 12, index 4 gives 13 and so 1. An index
// outside 0 to 11, such as -1 for no choice, gives -1, which EersteDag turns into an invalid date.
int MaandVanIndex(int index)
{
    if (index < 0 || index > 11)
        return -1;
    const int maand = index + 9;
    return maand > 12 ? maand - 12 : maand;
}

QDate EersteDag(int beginjaar, int maand)
{
    if (beginjaar < 0 || maand < 1 || maand > 12)
        return {};
    // January to August fall in the second calendar year: for start year 2023, month 9 gives 1
    // September 2023 and month 2 gives 1 February 2024.
    return QDate(maand <= 8 ? beginjaar + 1 : beginjaar, maand, 1);
}

QDate LaatsteDag(int beginjaar, int maand)
{
    const QDate eerste = EersteDag(beginjaar, maand);
    // Going back a day from the next month's first handles month lengths and leap years: 1
    // February 2024 becomes 1 March, then 29 February.
    return eerste.isValid() ? eerste.addMonths(1).addDays(-1) : QDate();
}

QString MaandLabel(int beginjaar, int maand)
{
    const QDate eerste = EersteDag(beginjaar, maand);
    if (!eerste.isValid())
        return QString();
    return Sysutils::FormatDateTime(S("ddddd"), eerste) + S(" ... ") + Sysutils::FormatDateTime(S("ddddd"), LaatsteDag(beginjaar, maand));
}

void NieuwDocument2(TXlsxWorkbook& book)
{
    // A new workbook holds one sheet, which becomes "Reden".
    book.RenameSheet(0, S(cBladReden));
    book.AddSheet(S(cBladDoc2));
}

void SchrijfDocument2(TXlsxWorkbook& book, TDataSet& rijen)
{
    // Both sheets are looked up before anything is cleared, so a workbook lacking either one is
    // refused unchanged. Nothing is written to the first.
    int reden = -1;
    int blad = -1;
    Blad(book, cBladReden, reden);
    Blad(book, cBladDoc2, blad);
    WisVorigeVulling(book, blad, Document2EersteRij, cDocument2);
    int rij = Document2EersteRij;
    for (rijen.First(); !rijen.Eof(); rijen.Next(), ++rij) {
        for (const TKolom& k : cDocument2) {
            const TField& field = *rijen.FieldByName(S(k.Veld));
            if (k.Geheel) {
                book.SetCellNumber(blad, rij, k.Kolom, field.AsInteger());
                continue;
            }
            const QString tekst = Tekst(field);
            // Clearing matters for rows beyond the earlier block, where the cell may still hold
            // other content.
            if (tekst.isEmpty())
                book.ClearCell(blad, rij, k.Kolom);
            else
                book.SetCellText(blad, rij, k.Kolom, tekst);
        }
    }
    rijen.First();
}

QList<int> Document2Kolommen()
{
    return Kolommen(cDocument2);
}

TEenheid Eenheid(const QString& moduleCode, const QString& moduleNaam, const QString& groepCode,
                 const QString& groepNaam)
{
    const QString code = moduleCode.trimmed();
    // A blank or all-zero module code means the group supplies both code and name, so the two
    // always come from the same source. Codes are cut to 8 characters and names to 120.
    if (code.isEmpty() || code == QLatin1String("00000000"))
        return {groepCode.left(8), groepNaam.left(120)};
    return {moduleCode.left(8), moduleNaam.left(120)};
}

void NieuwDocument3B(TXlsxWorkbook& book)
{
    book.RenameSheet(0, S(cBladDoc3B));
}

void SchrijfDocument3B(TXlsxWorkbook& book, TDataSet& rijen)
{
    // The first sheet is used whatever its name, unlike document 2, which finds its sheets by
    // name.
    constexpr int blad = 0;
    WisVorigeVulling(book, blad, Document3BEersteRij, cDocument3B);
    int rij = Document3BEersteRij;
    for (rijen.First(); !rijen.Eof(); rijen.Next(), ++rij) {
        for (const TKolom& k : cDocument3B) {
            const QString tekst = Tekst(*rijen.FieldByName(S(k.Veld)));
            // An empty field leaves the cell as it is: blank within the cleared block, but with
            // its existing content below that.
            if (!tekst.isEmpty())
                book.SetCellText(blad, rij, k.Kolom, tekst);
        }
    }
    rijen.First();
}

QList<int> Document3BKolommen()
{
    return Kolommen(cDocument3B);
}

QString Bestandsnaam(const QString& path)
{
    return QFileInfo(path.trimmed()).fileName();
}

} // namespace Vwodocumenten
