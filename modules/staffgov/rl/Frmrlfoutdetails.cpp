/*
 * Shows the returned lines of one RL document as a table of errors. Initialize sets the parameter
 * and the master source and opens the dataset; its AfterOpen then runs FillGrid, which joins two
 * consecutive lines into one row. The rows therefore depend on the order set by EZ_VOLGNUMMER and
 * on the fixed character positions within EZ_LIJN.
 */
#include "Frmrlfoutdetails.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cTerugzendingProvider = "DSPTerugzendingPerRL";

// The values are column numbers, in the same order as the titles in Koppen and the widths in the
// constructor.
enum TFoutKolom { fkFoutcode, fkVeldnaam, fkWaarde, fkOmschrijving };

// Positions are 1-based, as the department writes them.
QString Deel(const QString& line, int from, int to)
{
    // Both ends count: 74 to 80 becomes mid(73, 7), seven characters. A line that ends earlier
    // gives a shorter or empty piece.
    return line.mid(from - 1, to - from + 1);
}

// The titles of the four pieces (put back after "no errors" blanked them).
QStringList Koppen()
{
    return {S("Foutcode"), S("Veldnaam"), S("Waarde"), S("Omschrijving")};
}

} // namespace

TRLFoutDetailsForm::TRLFoutDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("RL Fouten Terugzending"));
    setWindowTitle(S("RL Fouten Terugzending"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    SetReadOnly(true);

    FTerugzending = CreateClientDataSet(S(cTerugzendingProvider), S("CDSTerugzending"));
    FTerugzending->SetIndexFieldNames(S("EZ_VOLGNUMMER"));
    FTerugzending->AfterOpen = [this](TDataSet& dataSet) { FillGrid(dataSet); };

    auto* layout = new QVBoxLayout(this);
    FFouten = Named<QTableWidget>(S("Fouten"), 2, 4, this);
    FFouten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FFouten->verticalHeader()->hide();
    FFouten->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int widths[] = {82, 140, 127, 311};
    for (int column = 0; column < 4; ++column)
        FFouten->setColumnWidth(column, widths[column]);
    // Not a dataset: the pieces cut from pairs of return-shipment lines.
    FFouten->setHorizontalHeaderLabels(Koppen());
    layout->addWidget(FFouten);
    resize(700, 300);
    Qumodlg::CenterOnMainWindow(*this);
}

void TRLFoutDetailsForm::Initialize(int isID, TDataSource* rlSource)
{
    // Closing first makes a second call read again, and opening refills the grid.
    FTerugzending->Close();
    FTerugzending->ParamByName(S("IS_ID"))->SetValue(isID);
    FTerugzending->SetMasterdataSource(rlSource, S("RL_ID"));
    FTerugzending->Open();
}

void TRLFoutDetailsForm::FillGrid(TDataSet& dataSet)
{
    dataSet.Last();
    dataSet.First();
    // Integer division drops an unpaired last line: five lines give two rows.
    const int pairs = dataSet.RecordCount() / 2;
    FFouten->clearContents();
    auto cell = [this](int row, int column, const QString& text) {
        FFouten->setItem(row, column, new QTableWidgetItem(text));
    };
    // Not a dataset: the pieces cut from pairs of return-shipment lines.
    FFouten->setHorizontalHeaderLabels(Koppen());
    if (pairs == 0) {
        FFouten->setRowCount(1);
        for (int column = fkFoutcode; column <= fkWaarde; ++column)
            // Not a dataset: the header of the pieces of return-shipment lines.
            FFouten->setHorizontalHeaderItem(column, new QTableWidgetItem(QString()));
        cell(0, fkOmschrijving, S("Geen fouten terugzending gevonden"));
        return;
    }
    FFouten->setRowCount(pairs);
    int recNo = 0;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        ++recNo;
        // Records 1 and 2 give row 1, records 3 and 4 row 2; the cells count from 0.
        const int row = (recNo + 1) / 2;
        if (row > pairs)
            break;
        const QString line = dataSet.FieldByName(S("EZ_LIJN"))->AsString().left(210);
        // The fourth character tells the two lines of a pair apart: "1" carries code, field name
        // and description, anything else the value.
        if (line.mid(3, 1) == S("1")) {
            cell(row - 1, fkFoutcode, Deel(line, 74, 80));
            cell(row - 1, fkVeldnaam, Deel(line, 44, 73));
            cell(row - 1, fkOmschrijving, Deel(line, 81, 205));
        } else {
            cell(row - 1, fkWaarde, Deel(line, 133, 202));
        }
    }
    dataSet.First();
}
