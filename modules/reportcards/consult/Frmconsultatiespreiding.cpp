/*
 * Counts for one chosen column of a class's sheet how the pupils' results fall into ten bands,
 * with one record per sheet row. Fetch loads the sheet and the pupils, BouwTabel creates the fixed
 * fields and the chooser, and PeriodeChanged sets the column and calls Herlaad. For each listed
 * row Herlaad asks Verdeling for a TSpreiding, which goes through the whole pupil list and feeds
 * every cell value to Tel. BouwTabel already fills the table at its end, so the pupils must be
 * loaded before it.
 */
#include "consult/Frmconsultatiespreiding.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "pointsmodel/Guireportspreadsheet.h"
#include "rtl/Literal.h"

#include "Guirekenblad.h"
#include "Pickerbasis.h"
#include "Rapporten.h"
#include "Repsheet.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "script/Scriptvalue.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcSpreiding, "qumo.reportcards.spreiding")

} // namespace

// ------------------------------------------------------------------ counting

int TSpreiding::Band(double x)
{
    // Rounds up to whole thousands, so a band includes its upper limit: 4000 gives 4, 4001 gives 5
    // and 10000 gives 10. Exactly 0 would give band 0 and is put in band 1. Negative values must
    // be kept out by the caller, as Tel does: -500 truncates to 0 and would land in band 1 too.
    const double deel = x / 1000.0;
    int k = int(std::trunc(deel));
    if (deel - std::trunc(deel) > 0)
        ++k;
    if (k == 0)
        return 1;
    if (k >= 1 && k <= 10)
        return k;
    // Values above 10000 up to 11000 come out as 11 and get no band without a message; anything
    // higher is logged as well.
    if (k != 11)
        qCDebug(lcSpreiding, "%s", qUtf8Printable(QString::asprintf("Invalid value %f -> %d", x, k)));
    return 0;
}

bool TSpreiding::Tel(const TScriptValue& value)
{
    if (!value.IsNumeric())
        return false;
    const double x = value.ToDouble();
    if (x < 0)
        return false;
    // The pupil is counted before the band is known. A value of 10500 raises Aantal but no band,
    // so the bands together can be less than Aantal.
    ++Aantal;
    if (const int band = Band(x); band > 0)
        ++Hist[size_t(band - 1)];
    return true;
}

int TSpreiding::Cumul(int k) const
{
    // A k of 0 or less gives 0 and a k above 10 stops at the last band. With 2, 1 and 4 in the
    // first three bands, Cumul(3) is 7.
    int som = 0;
    for (int i = 0; i < k && i < 10; ++i)
        som += Hist[size_t(i)];
    return som;
}

// ------------------------------------------------------------------ the screen

TConsultatieSpreidingForm::TConsultatieSpreidingForm(QWidget* parent)
    : TConsultatieBasisForm(parent), CDSSpreiding(std::make_unique<TQumoClientDataSet>()),
      FOud(std::make_unique<TGUIReportSpreadSheet>()), FNieuw(std::make_unique<TGUIRekenblad>())
{
    SetCaption(S("Rapport Spreiding punten per periode/totaal"));
    SetTabCaption(S("Spreiding per periode/totaal"));
    SetGroup(S("Rapporten"));
    CDSSpreiding->SetName(S("CDSSpreiding"));
    FDSSpreiding = CreateDataSource(CDSSpreiding.get());
    SetMainDataSource(FDSSpreiding);
    Screenrights::NoInsertOrDelete(*this);

    TVSpreiding = Schermdelen::Grid(this, "TVSpreiding", FDSSpreiding);
    TVSpreiding->SetReadOnly(true);
    CBPeriode = new QComboBox(this);
    CBPeriode->setObjectName(S("CBPeriode"));
    CBPeriode->setEnabled(false);
    connect(CBPeriode, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { PeriodeChanged(); }); });

    QFormLayout* keuze = KeuzeMetKlas();
    auto* periodeLabel = new QLabel(S("&Periode"), this);
    periodeLabel->setBuddy(CBPeriode);
    keuze->addRow(periodeLabel, CBPeriode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(TVSpreiding, 1);
    resize(900, 600);
    UpdateActions();
}

TConsultatieSpreidingForm::~TConsultatieSpreidingForm() = default;

void TConsultatieSpreidingForm::ClearKlas()
{
    CDSSpreiding->Close();
    CDSLeerlingen->Close();
    {
        const QSignalBlocker stil(CBPeriode);
        CBPeriode->clear();
    }
    CBPeriode->setEnabled(false);
    // Back to no column, so that Herlaad does nothing until the next class is loaded.
    FCurrentCol = -1;
    FOud->Clear();
}

void TConsultatieSpreidingForm::Fetch()
{
    if (FKlasID == -1)
        return;
    // The table is closed first, so no figures of the previous class remain if loading fails.
    CDSSpreiding->Close();
    const bool nieuw = LoadKlas(*FNieuw, *FOud);
    LoadLeerlingen();
    BouwTabel(nieuw);
}

void TConsultatieSpreidingForm::BouwTabel(bool nieuw)
{
    FNewModel = nieuw;
    // The grid lets go of the dataset while its fields are replaced, and gets it back once labels
    // and widths are set.
    TVSpreiding->SetDataSource(nullptr);
    CDSSpreiding->Close();
    TFieldDefs& defs = CDSSpreiding->FieldDefs();
    defs.Clear();
    defs.Add(S("Vak"), TFieldType::ftString, 80, true);
    defs.Add(S("Type"), TFieldType::ftInteger, 0, true);
    defs.Add(S("Aantal"), TFieldType::ftInteger);
    // The band number is part of the field name; Herlaad builds the names HIST1 to HIST10 and
    // HISTC1 to HISTC10 in the same way, so both places must change together.
    for (int k = 1; k <= 10; ++k)
        defs.Add(S("HIST") + QString::number(k), TFieldType::ftInteger);
    for (int k = 1; k <= 10; ++k)
        defs.Add(S("HISTC") + QString::number(k), TFieldType::ftInteger);
    CDSSpreiding->CreateDataSet();
    CDSSpreiding->FieldByName(S("Vak"))->SetDisplayWidth(30);
    CDSSpreiding->FieldByName(S("Aantal"))->SetDisplayWidth(3);
    for (int k = 1; k <= 10; ++k) {
        TField* h = CDSSpreiding->FieldByName(S("HIST") + QString::number(k));
        h->SetDisplayWidth(5);
        // Labels are in percent: band 1 reads [1-10], band 10 reads [91-100]. A result of 0 is
        // counted in band 1 as well, while the running total beside it reads [0-10].
        h->SetDisplayLabel(QString::asprintf("[%d-%d]", 10 * k - 9, 10 * k));
        TField* c = CDSSpreiding->FieldByName(S("HISTC") + QString::number(k));
        c->SetDisplayWidth(5);
        c->SetDisplayLabel(QString::asprintf("[0-%d]", 10 * k));
    }
    TVSpreiding->SetDataSource(FDSSpreiding);

    // Stays in force to the end of the method, so filling the box and setting its index do not
    // start a count; the call at the end does that once.
    const QSignalBlocker stil(CBPeriode);
    CBPeriode->clear();
    if (nieuw) {
        for (int i = 0; i < FNieuw->ColInfo().Count(); ++i) {
            const TColInfoItem* c = FNieuw->ColInfo().Items(i);
            const TColType t = c->ColType();
            // Row headers, row codes and the two scaled kinds are not offered. The item data is
            // the index in the column list, which is what CalcCell receives for the newer sheet.
            if (t == ctRowHeader || t == ctRowCode || t == ctScaledPeriode || t == ctScaledTotaal)
                continue;
            CBPeriode->addItem(QString::asprintf("Kolom %d: %s ", i, qUtf8Printable(c->Omschrijving())), i);
        }
    } else {
        // The older sheet is addressed by location, not by list index: 2, 4, 6 and so on, up to
        // and including ColCount. A location without a description is not offered.
        for (int c = 2; c <= FOud->ColCount(); c += 2)
            if (const Repsheet::TColInfoItem* info = FOud->ColInfo().InfoByLocation(c))
                CBPeriode->addItem(QString::asprintf("Kolom %d: %s ", c, qUtf8Printable(info->Omschrijving())), c);
    }
    CBPeriode->setEnabled(true);
    CBPeriode->setCurrentIndex(CBPeriode->count() > 0 ? 0 : -1);
    FCurrentCol = -1;
    PeriodeChanged();
}

void TConsultatieSpreidingForm::PeriodeChanged()
{
    const int i = CBPeriode->currentIndex();
    if (i < 0)
        return;
    // The older kind takes every second column from the second on.
    FCurrentCol = FNewModel ? CBPeriode->currentData().toInt() : 2 * i + 2;
    Herlaad();
}

// Collects one cell over the whole class. Column and row are list indexes for the newer sheet and
// locations for the older one. The current pupil is set before each calculation, and the cursor of
// the pupil list ends past the last record. Being called once per row, it makes the work grow with
// rows times pupils.
TSpreiding TConsultatieSpreidingForm::Verdeling(int col, int row)
{
    TSpreiding s;
    for (CDSLeerlingen->First(); !CDSLeerlingen->Eof(); CDSLeerlingen->Next()) {
        const int ll = CDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
        if (FNewModel) {
            FNieuw->Punten()->SetCurrentLeerlingID(ll);
            s.Tel(FNieuw->CalcCell(col, row));
        } else {
            FOud->Punten().SetCurrentLeerlingID(ll);
            // A location without a cell adds nothing, so that pupil is missing from Aantal too.
            if (FOud->FindCell(col, row))
                s.Tel(FOud->CalcCell(col, row));
        }
    }
    return s;
}

void TConsultatieSpreidingForm::Herlaad()
{
    if (!CDSSpreiding->Active() || FCurrentCol < 0)
        return;
    CDSSpreiding->DisableControls();
    // Also runs on the early return and on an exception, so the grid never stays switched off.
    const auto aan = qScopeGuard([this] { CDSSpreiding->EnableControls(); });
    CDSSpreiding->EmptyDataSet();
    if (!CDSLeerlingen->Active())
        return;
    auto voegToe = [this](const QString& omschrijving, int type, int row) {
        CDSSpreiding->Append();
        try {
            // A row without a description is stored as a single space, so Vak is never an empty
            // text.
            CDSSpreiding->FieldByName(S("Vak"))->SetValue(omschrijving.isEmpty() ? S(" ") : omschrijving);
            CDSSpreiding->FieldByName(S("Type"))->SetValue(type);
            const TSpreiding s = Verdeling(FCurrentCol, row);
            CDSSpreiding->FieldByName(S("Aantal"))->SetValue(s.Aantal);
            for (int k = 1; k <= 10; ++k) {
                CDSSpreiding->FieldByName(S("HIST") + QString::number(k))->SetValue(s.Hist[size_t(k - 1)]);
                CDSSpreiding->FieldByName(S("HISTC") + QString::number(k))->SetValue(s.Cumul(k));
            }
            CDSSpreiding->Post();
        } catch (...) {
            // If a calculation fails, the half-filled record is dropped before the error goes on
            // to the caller; rows already posted stay in the table.
            CDSSpreiding->Cancel();
            throw;
        }
    };
    if (FNewModel) {
        for (int r = 0; r < FNieuw->RowInfo().Count(); ++r) {
            const TRowInfoItem* info = FNieuw->RowInfo().Items(r);
            const TRowType t = info->RowType();
            // Only totals, blocks, subjects and subject parts are counted; header and other rows
            // have no line in the table.
            if (t == rtRapportTotaal || t == rtBlokTotaal || t == rtVakTotaal || t == rtVakOnderdeel)
                voegToe(info->Omschrijving(), int(t), r);
        }
    } else {
        // Rows are taken by location from 2 up to and including RowCount. Every described row gets
        // a line here, whatever its type.
        for (int a = 2; a <= FOud->RowCount(); ++a)
            if (const Repsheet::TRowInfoItem* info = FOud->RowInfo().InfoByLocation(a))
                voegToe(info->Omschrijving(), int(info->RowType()), a);
    }
    CDSSpreiding->First();
}

bool TConsultatieSpreidingForm::CanClose()
{
    // An open edit is thrown away, as the table holds nothing but calculated counts.
    if (CDSSpreiding->Active() && CDSSpreiding->State() != TDataSetState::dsBrowse)
        CDSSpreiding->Cancel();
    return true;
}
