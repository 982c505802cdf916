/*
 * Calculates a report sheet for one pupil at a time and writes the results into a workbook.
 * ExportFromDataset walks the pupils, prepares a worksheet for each and sets the pupil fields that
 * Execute reads. Execute then selects the pupil in the report, renames the worksheet and copies
 * the cells column by column. Report must be set beforehand, or Execute returns without writing.
 */
#include "consult/Rapportexport.h"

#include "Rapporten.h"
#include "Repsheet.h"

#include "db/Db.h"
#include "files/Xlsx.h"
#include "rtl/Rtlerrors.h"

#include <algorithm>

namespace {

// Excel refuses these characters in a worksheet name, longer names and a
// name taken twice; two pupils of the same name each keep their sheet.
QString SheetName(const TXlsxWorkbook& book, int sheet, const QString& wanted)
{
    QString naam = wanted;
    for (const QChar c : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        naam.replace(c, QLatin1Char('_'));
    naam = naam.left(31).trimmed();
    if (naam.isEmpty())
        naam = QStringLiteral("Leerling");
    QString kandidaat = naam;
    // A free name, or one already held by this very sheet, is accepted. Otherwise a number is
    // added and the base is shortened to stay within 31 characters: " (2)" takes 4, leaving 27.
    for (int n = 2;; ++n) {
        const int bestaand = book.IndexOfSheet(kandidaat);
        if (bestaand < 0 || bestaand == sheet)
            return kandidaat;
        const QString achter = QStringLiteral(" (%1)").arg(n);
        kandidaat = naam.left(31 - achter.size()) + achter;
    }
}

} // namespace

void TReportExport::Execute()
{
    if (!Report || !Book)
        return;
    // Must precede the CalcCell calls, which calculate for the current pupil.
    Report->Punten().SetCurrentLeerlingID(LeerlingID);
    Book->RenameSheet(Sheet, SheetName(*Book, Sheet, LeerlingVoorNaam + QStringLiteral(" ") + LeerlingNaam));
    const int sheetCols = Report->ColCount();
    // Without ShowRaw only the odd columns are exported, side by side. With 9 sheet columns this
    // gives 5, read from columns 1, 3, 5, 7 and 9.
    const int cols = ShowRaw ? sheetCols : (sheetCols - 1) / 2 + 1;
    for (int i = 1; i <= cols; ++i) {
        const int col = ShowRaw ? i : 2 * i - 1;
        int breedte = 0;
        for (int j = 1; j <= Report->RowCount(); ++j) {
            // A position without a cell has nothing to write (the engine
            // knows no function for it); a failing calculation ends the
            // export.
            if (!Report->FindCell(col, j))
                continue;
            const TScriptValue waarde = Report->CalcCell(col, j);
            try {
                // Report cells count from 1 and worksheet cells from 0, so with both offsets 0
                // cell (1, 1) lands at row 0, column 0.
                const int r = j + OffsetRow - 1;
                const int c = i + OffsetCol - 1;
                if (waarde.Kind() == TScriptKind::Null || waarde.Kind() == TScriptKind::Unassigned)
                    continue;
                const TScriptKind soort = waarde.Kind();
                if (soort == TScriptKind::Integer || soort == TScriptKind::Int64 || soort == TScriptKind::Double ||
                    soort == TScriptKind::Currency) {
                    const double getal = waarde.ToDouble();
                    Book->SetCellNumber(Sheet, r, c, getal);
                    // The default number format has six significant digits, so the width follows
                    // that text and not the full stored value.
                    breedte = std::max(breedte, int(QString::number(getal).size()));
                } else {
                    const QString tekst = Report->CellResultToString(waarde);
                    if (tekst.isEmpty())
                        continue;
                    Book->SetCellText(Sheet, r, c, tekst);
                    breedte = std::max(breedte, int(tekst.size()));
                }
            } catch (const Exception&) {
                // A cell that cannot be written is left empty.
            }
        }
        // Columns in which nothing was written keep their width; the others get two characters of
        // room.
        if (breedte > 0)
            Book->SetColumnWidth(Sheet, i + OffsetCol - 1, breedte + 2);
    }
}

void TReportExport::ExportFromDataset(TDataSet& leerlingen, TXlsxWorkbook& book)
{
    Book = &book;
    TField* naam = leerlingen.FieldByName(QStringLiteral("LL_NAAM"));
    TField* voornaam = leerlingen.FieldByName(QStringLiteral("LL_VOORNAAM"));
    TField* id = leerlingen.FieldByName(QStringLiteral("LL_ID"));
    bool eerste = true;
    for (; !leerlingen.Eof(); leerlingen.Next()) {
        if (eerste)
            Sheet = 0;
        else
            Sheet = book.AddSheet(SheetName(book, -1, QStringLiteral("Blad%1").arg(book.SheetCount() + 1)));
        eerste = false;
        LeerlingNaam = naam->AsString();
        LeerlingVoorNaam = voornaam->AsString();
        LeerlingID = id->AsInteger();
        Execute();
    }
}
