#pragma once
// The older report sheet calculated per pupil into a workbook, one
// worksheet per pupil named first name + " " + name. Numbers are written as
// numbers, everything else as text; each written column is fitted to its
// contents.

#include <QString>

class TDataSet;
class TXlsxWorkbook;

namespace Repsheet {
class TReportSpreadSheet;
}

class TReportExport
{
public:
    Repsheet::TReportSpreadSheet* Report = nullptr;
    TXlsxWorkbook* Book = nullptr;
    // The worksheet Execute writes into.
    int Sheet = 0;
    int LeerlingID = -1;
    QString LeerlingNaam;
    QString LeerlingVoorNaam;
    int OffsetCol = 0;
    int OffsetRow = 0;
    bool ShowRaw = false;

    // Writes the sheet for LeerlingID into worksheet Sheet of Book.
    void Execute();
    // From the current record to the end, one worksheet per pupil (fields
    // LL_NAAM, LL_VOORNAAM, LL_ID): the first in the workbook's first
    // worksheet, each later one in a new one. `book` starts empty.
    void ExportFromDataset(TDataSet& leerlingen, TXlsxWorkbook& book);
    // The fonts of the sheet are not copied into the workbook.
    void CopyFonts(Repsheet::TReportSpreadSheet&, TXlsxWorkbook&) {}
};
