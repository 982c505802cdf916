// The two exports of the grade grid: the Excel workbook and the points data
// file a points overview prints from.

#include "entry/Frapunteningave.h"
#include "entry/Frmpuntenexport.h"
#include "rtl/Literal.h"

#include "Rapporten.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "devices/Desktop.h"
#include "files/Xlsx.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>

#include <algorithm>
#include <functional>

namespace {

// Serves twice: as the size of the KOLOM text fields, to which longer values are cut, and as the
// cap on the counted width of a worksheet column.
constexpr int cMaxTekst = 255;
// The header lines of the points file at most.
constexpr int cHeaderLines = 4;

// The print manager, made on demand.
TPrintManager& PrintManager()
{
    // The initialisation has to come before the manager is asked for. A null manager ends in a
    // client error, so callers can work with a reference.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (!manager)
        Qumoutils::RaiseClientError(S("Print bibliotheek niet geinitialiseerd !"));
    return *manager;
}

// A caption line is left out of an export by its type.
bool Overslaan(TCaptionType type, const TGridExportOptions& options)
{
    // Lines of type ctNone are left out whatever the options say; statistics and maximum lines
    // follow their own switch. The Excel export applies this to both column and row captions,
    // while the points file makes its own choice.
    return type == ctNone || (type == ctStats && !options.ExportStats()) || (type == ctMax && !options.ExportMax());
}

} // namespace

// ---------------------------------------------------------------------- Excel

void TPuntenIngaveFrame::ExportPuntenToExcel()
{
    // The dialog is set up with a copy of the default options, so cancelling it leaves the
    // defaults as they were.
    TExcelExportOptions options;
    options.Assign(*FDefExcelExportOptions);
    TPuntenToExcelOptionsForm dialog(this);
    dialog.Setup(options, *FColMap, *FRowMap, FDefExcelInitialDir, FDefExcelExportFileName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFileInfo bestand(dialog.FileName());
    FDefExcelExportFileName = bestand.fileName();
    FDefExcelInitialDir = bestand.absolutePath();
    // The choices are kept before the workbook is written, so they survive an export that throws.
    // The flag makes SavePrefs write them to the settings.
    FDefExcelExportOptions->Assign(options);
    FSaveExportOptions = true;
    ExportToExcel(bestand.absoluteFilePath(), *FDefExcelExportOptions);
    if (dialog.OpenAfterExport())
        Desktop::OpenDocument(bestand.absoluteFilePath());
}

void TPuntenIngaveFrame::ExportToExcel(const QString& fileName, const TExcelExportOptions& options)
{
    Xlsx::CheckNotOldXls(fileName);
    // An existing file is opened so that the export lands in it; otherwise a new workbook is
    // begun.
    std::unique_ptr<TXlsxWorkbook> book =
        QFile::exists(fileName) ? std::make_unique<TXlsxWorkbook>(fileName) : std::make_unique<TXlsxWorkbook>();
    int sheet = options.Sheet();
    // A sheet index outside the workbook asks for a new sheet. Without a name the search starts
    // one past the sheet count: a book of two sheets tries Blad3 first, then Blad4 if that name is
    // taken.
    if (sheet < 0 || sheet >= book->SheetCount()) {
        QString naam = options.SheetName();
        for (int i = book->SheetCount() + 1; naam.isEmpty() || book->IndexOfSheet(naam) >= 0; ++i)
            naam = QStringLiteral("Blad%1").arg(i);
        sheet = book->AddSheet(naam);
    }
    if (!options.SheetName().isEmpty() && book->SheetName(sheet) != options.SheetName())
        book->RenameSheet(sheet, options.SheetName());
    TXlsxCellStyle kop;
    kop.Bold = true;
    kop.HAlign = TXlsxHAlign::Center;
    const int fixedRow = book->AddCellStyle(kop);
    TXlsxCellStyle rij;
    rij.Italic = true;
    const int fixedCol = book->AddCellStyle(rij);

    // Longest text in characters for each worksheet column, gathered while cells are written and
    // turned into column widths at the end.
    QHash<int, int> breedte;
    auto schrijf = [&](int row, int col, const QString& text, int style) {
        book->SetCellText(sheet, row, col, text, style);
        breedte[col] = std::max(breedte.value(col), int(text.size()));
    };

    // The exported grid columns and rows, each with its worksheet place.
    QList<std::pair<int, int>> kolommen;
    // The worksheet place counts the columns already accepted, not the grid column, so a column
    // left out leaves no gap. With an offset of 1, Col() at 0 and grid columns 1 to 4 without 2,
    // the pairs are 1 to 1, 3 to 2 and 4 to 3.
    for (int c = FColMap->OffSet(); c < FColMap->OffSet() + FColMap->Count(); ++c)
        if (options.ExportCol(c))
            kolommen.append({c, options.Col() + FColMap->OffSet() + int(kolommen.size())});
    QList<std::pair<int, int>> rijen;
    // Rows close up in the same way. The row offset is added as well, which leaves room above the
    // first grade for the caption lines: with Row() at 0 and an offset of 2, grades start at
    // worksheet row 2.
    for (int r = FRowMap->OffSet(); r < FRowMap->OffSet() + FRowMap->Count(); ++r)
        if (options.ExportRow(r))
            rijen.append({r, options.Row() + FRowMap->OffSet() + int(rijen.size())});

    for (const auto& [gridCol, col] : kolommen) {
        const TColMap* map = FColMap->Cols(gridCol);
        for (int i = 0; i < Rapportingave::CaptionLines; ++i) {
            const TCaptionType type = map->CaptionType(i);
            // The offset arrays are indexed by caption type, not by line number, so the options
            // decide where a kind of caption goes. An offset of -1 leaves that kind out.
            if (Overslaan(type, options) || options.FixedRowOffsets[type] == -1)
                continue;
            schrijf(options.Row() + options.FixedRowOffsets[type], col, map->Caption(i), fixedRow);
        }
    }
    for (const auto& [gridRow, row] : rijen) {
        const TRowMap* map = FRowMap->Rows(gridRow);
        for (int i = 0; i < Rapportingave::CaptionLines; ++i) {
            const TCaptionType type = map->CaptionType(i);
            if (Overslaan(type, options) || options.FixedColOffsets[type] == -1)
                continue;
            schrijf(row, options.Col() + options.FixedColOffsets[type], map->Caption(i), fixedCol);
        }
    }
    for (const auto& [gridCol, col] : kolommen)
        for (const auto& [gridRow, row] : rijen) {
            const QString text = GetPuntString(gridCol, gridRow);
            if (text.isEmpty())
                continue;
            double getal = 0;
            // Text that reads as a number in the current format settings becomes a numeric cell,
            // unless the options ask for text. Anything else, such as the "--" of a cell without a
            // point, is written as text with style -1.
            if (!options.FloatsAsText() && Sysutils::TryStrToFloat(text, getal, DefaultFormatSettings())) {
                book->SetCellNumber(sheet, row, col, getal);
                // SetCellNumber bypasses schrijf, so the width has to be recorded here as well.
                breedte[col] = std::max(breedte.value(col), int(text.size()));
            } else {
                schrijf(row, col, text, -1);
            }
        }
    // With a column offset of 1, the caption column and n grade columns fill Col() up to and
    // including Col() + n, hence the <=. A longest text of 12 characters gives a width of 14.
    for (int col = options.Col(); col <= options.Col() + int(kolommen.size()); ++col)
        if (breedte.value(col) > 0)
            book->SetColumnWidth(sheet, col, std::min(breedte.value(col), cMaxTekst) + 2);
    book->SaveToFile(fileName);
}

// ---------------------------------------------------------------------- points data file

QString TPuntenIngaveFrame::GenerateCDSFromPunten(const QString& fileName)
{
    // Fetched before the dialog is made, because the dialog needs the report folder; a missing
    // print library is thus reported before anything is asked.
    TPrintManager& manager = PrintManager();
    TCDSExportOptions options;
    options.Assign(*FDefCDSExportOptions);
    TPrintPuntenOptionsForm dialog(this, manager.ReportDir());
    dialog.Setup(options, *FColMap, cHeaderLines);
    // The metadata option is switched on by ASaveToFileExecute, and here it also tells that the
    // dialog serves a plain file export: it gets another title and no file name label.
    if (options.ExportColMetadata()) {
        dialog.setWindowTitle(S("Export punten naar bestand"));
        dialog.LFileName->hide();
    }
    // A cancelled dialog returns a null string, and the options and report name stay unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    FSaveCDSExportOptions = true;
    FDefCDSExportOptions->Assign(options);
    FPuntenReportFileName = dialog.ReportFileName();
    TDataSet dataSet;
    ExportToDataset(dataSet, *FDefCDSExportOptions);
    QString result = fileName;
    // Without a name from the caller the data goes to a fixed file name in the print manager's
    // temporary folder, and that path is returned.
    if (result.isEmpty()) {
        // The manager makes its folder with its first temporary file.
        QDir().mkpath(manager.TempDirectory());
        result = QDir(manager.TempDirectory()).filePath(S("ingavepunten.cds"));
    }
    dataSet.SaveToFile(result);
    return result;
}

void TPuntenIngaveFrame::ExportToDataset(TDataSet& dataSet, const TCDSExportOptions& options)
{
    // Works in a fixed order: define the fields, create the dataset, bind the map to the created
    // fields, then append the records. The map ties each exported column to both its field and its
    // grid column.
    TCDSExportMap map;
    dataSet.Close();
    dataSet.FieldDefs().Clear();
    dataSet.FieldDefs().Add(S("RIJ"), TFieldType::ftInteger, 0, true);
    dataSet.FieldDefs().Add(S("TYPERECORD"), TFieldType::ftInteger, 0, true);
    dataSet.FieldDefs().Add(S("ID"), TFieldType::ftInteger, 0, true);
    for (int i = 0; i < options.Cols().Count(); ++i) {
        TCDSExportCol* col = map.Cols.AddCol();
        col->FCol = options.Cols().GetID(i);
        // The column ID also tells what the field holds: above 0 it is a grid column with a column
        // map, below 0 the row caption, and 0 leaves the field empty. FColmap is set here for IDs
        // above 0 only, so it may be used only after testing FCol.
        if (col->FCol > 0)
            col->FColmap = FColMap->Cols(col->FCol);
        col->FFieldDef = &dataSet.FieldDefs().Add(QStringLiteral("KOLOM%1").arg(i + 1), TFieldType::ftString, cMaxTekst);
    }
    // The fields are looked up after this call because it creates them from the definitions. Their
    // names count from 1 while the map counts from 0.
    dataSet.CreateDataSet();
    map.RowField = dataSet.FieldByName(S("RIJ"));
    map.RowTypeField = dataSet.FieldByName(S("TYPERECORD"));
    map.IDField = dataSet.FieldByName(S("ID"));
    map.RowField->SetDisplayLabel(S("Rij"));
    map.RowTypeField->SetDisplayLabel(S("Type record"));
    for (int i = 0; i < map.Cols.Count(); ++i) {
        TCDSExportCol* col = map.Cols.Cols(i);
        col->FField = dataSet.FieldByName(QStringLiteral("KOLOM%1").arg(i + 1));
        col->FField->SetDisplayLabel(col->FField->FieldName().toLower());
    }

    // One record; one that fails is taken back and stops the export.
    auto record = [&](int type, int id, const std::function<QVariant(const TCDSExportCol&)>& value) {
        // Append stands before the try, so Cancel runs only for a record that was actually begun.
        dataSet.Append();
        try {
            map.NextRow();
            map.RowField->SetAsInteger(map.Row());
            map.RowTypeField->SetAsInteger(type);
            map.IDField->SetAsInteger(id);
            for (int i = 0; i < map.Cols.Count(); ++i) {
                const TCDSExportCol& col = *map.Cols.Cols(i);
                const QVariant v = value(col);
                // A null value clears the field, which keeps "nothing here" distinct from an empty
                // text. Other values are cut to the field size.
                if (v.isNull())
                    col.FField->Clear();
                else
                    col.FField->SetAsString(v.toString().left(cMaxTekst));
            }
            dataSet.Post();
        } catch (...) {
            dataSet.Cancel();
            throw;
        }
    };
    const auto leeg = [](const TCDSExportCol&) { return QVariant(); };
    const auto header = [&](int line) {
        // The line number is captured by value because the returned function is used after this
        // call has ended.
        return [line](const TCDSExportCol& col) {
            return col.FCol > 0 ? QVariant(col.FColmap->Caption(line)) : QVariant();
        };
    };

    map.InitRow();
    if (options.ExportColMetadata())
        record(-1, -1, [](const TCDSExportCol& col) {
            // Describes a column as its point type followed by the IDs it is bound to. A column
            // with type value 1, period 7 and subject 12 gives "1: P(7) V(12)".
            if (col.FCol <= 0)
                return QVariant();
            QString text = QString::number(int(col.FColmap->TypePunt())) + S(":");
            if (col.FColmap->Leerling())
                text += QStringLiteral(" L(%1)").arg(col.FColmap->Leerling()->LoopbaanID);
            if (col.FColmap->Periode())
                text += QStringLiteral(" P(%1)").arg(col.FColmap->Periode()->ID());
            if (col.FColmap->Vak())
                text += QStringLiteral(" V(%1)").arg(col.FColmap->Vak()->ID());
            return QVariant(text);
        });
    for (int i = 0; i < std::min(FRowMap->OffSet(), cHeaderLines); ++i) {
        const TCaptionType type = options.FixedRows(i);
        if (type == ctNone || (type == ctMax && !options.ExportMax()))
            continue;
        if (type == ctStats) {
            // With StatsLast the line number is only remembered here; the record itself follows
            // after the grades.
            if (options.StatsLast())
                map.StatsRow = i;
            if (!options.ExportStats() || options.StatsLast())
                continue;
        }
        record(Rapportingave::CaptionTypeExportValues[type], -i - 10, header(i));
    }
    // An empty record of type 6 goes before the grade rows and one of type 101 after them, so a
    // reader can find both ends of the block.
    record(6, -1, leeg);
    for (int r = FRowMap->OffSet(); r < FRowMap->OffSet() + FRowMap->Count(); ++r) {
        if (!options.ExportRow(r))
            continue;
        const TRowMap* rij = FRowMap->Rows(r);
        // The first definition the row has decides its ID: pupil, then subject, then period. A row
        // with none of them gets -1.
        const int id = rij->Leerling() ? rij->Leerling()->LoopbaanID
                       : rij->Vak()    ? rij->Vak()->ID()
                       : rij->Periode() ? rij->Periode()->ID()
                                        : -1;
        record(10, id, [this, r](const TCDSExportCol& col) {
            if (col.FCol < 0)
                return QVariant(GetFixedColString(r));
            if (col.FCol > 0)
                return QVariant(GetPuntString(col.FCol, r));
            return QVariant();
        });
    }
    record(101, -1, leeg);
    if (options.StatsLast() && map.StatsRow >= 0)
        record(104, -map.StatsRow - 10, header(map.StatsRow));
}

void TPuntenIngaveFrame::ASaveToFileExecute()
{
    QString naam = Qumodlg::SaveFileName(S("Punten in bestand schrijven"), QString(),
                                         S("ClientDatset bestanden (*.cds);;Alle bestanden (*.*)"));
    if (naam.isEmpty())
        return;
    // A name typed without a suffix gets one: "punten" becomes "punten.cds", while "punten.xml" is
    // left alone.
    if (QFileInfo(naam).suffix().isEmpty())
        naam += S(".cds");
    // The option is switched on in the shared defaults, because GenerateCDSFromPunten starts from
    // those. The former value is put back on both the normal and the throwing path, so a later
    // print or SavePrefs sees the user's own setting.
    const bool vorige = FDefCDSExportOptions->ExportColMetadata();
    FDefCDSExportOptions->SetExportColMetadata(true);
    try {
        GenerateCDSFromPunten(naam);
    } catch (...) {
        FDefCDSExportOptions->SetExportColMetadata(vorige);
        throw;
    }
    FDefCDSExportOptions->SetExportColMetadata(vorige);
}
