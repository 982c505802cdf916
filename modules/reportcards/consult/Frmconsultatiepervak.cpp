/*
 * Shows one row or one column of a class's report-card sheet for all pupils at once, in an
 * in-memory table with one record per pupil. Fetch loads the sheet, BouwTabel turns one axis of it
 * into table fields kept in FMap, VulKeuze offers the other axis in the chooser, and Herlaad
 * calculates the cells. FPerVak decides which axis is which, and FNewModel which of the two sheet
 * objects is read. A sheet calculates for one current pupil at a time, so Herlaad sets that pupil
 * before it asks for a cell.
 */
#include "consult/Frmconsultatiepervak.h"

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
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cAfdruk = "Afdruk";

// Which spreadsheet columns and rows each view lists.
bool TabelKolomNieuw(TColType t)
{
    // ctOpmerking columns are listed as table fields here but are missing from KeuzeKolomNieuw, so
    // they can be read per subject and not be picked as a column.
    return t == ctUnknown || t == ctScaledPeriode || t == ctScaledTotaal || t == ctOpmerking || t == ctCustom;
}

bool KeuzeKolomNieuw(TColType t)
{
    return t == ctUnknown || t == ctScaledPeriode || t == ctScaledTotaal || t == ctCustom;
}

bool KeuzeKolomOud(Repsheet::TColType t)
{
    // The older sheet leaves out ctPeriode and ctTotaal only in the chooser; the per-subject table
    // in BouwTabel drops nothing but the row header.
    return t != Repsheet::ctRowHeader && t != Repsheet::ctPeriode && t != Repsheet::ctTotaal;
}

bool RijNieuw(TRowType t)
{
    return t != rtColHeader && t != rtColCode;
}

QString RijTypeNaam(TRowType t)
{
    // The bounds are checked before the name table is indexed. A type outside 0 to 7 gives an
    // empty name, so its label in BouwTabel starts with " : ".
    const int i = int(t);
    return i >= 0 && i < 8 ? S(Rekenblad::RowTypeNames[i]) : QString();
}

} // namespace

TConsultatieSnedeForm::TConsultatieSnedeForm(bool perVak, QWidget* parent)
    : TConsultatieBasisForm(parent), FPerVak(perVak), CDSPunten(std::make_unique<TQumoClientDataSet>()),
      FOud(std::make_unique<TGUIReportSpreadSheet>()), FNieuw(std::make_unique<TGUIRekenblad>())
{
    SetGroup(S("Rapporten"));
    CDSPunten->SetName(S("CDSPunten"));
    FDSPunten = CreateDataSource(CDSPunten.get());
    SetMainDataSource(FDSPunten);
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S(cAfdruk), S("stdrap.arf"), true);

    TVPunten = Schermdelen::Grid(this, "TVPunten", FDSPunten);
    TVPunten->SetReadOnly(true);

    CBKeuze = new QComboBox(this);
    CBKeuze->setEnabled(false);
    connect(CBKeuze, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { KeuzeChanged(); }); });

    CBDecimalen = new QComboBox(this);
    CBDecimalen->setObjectName(S("CBDecimalen"));
    CBDecimalen->addItems({S("0"), S("1"), S("2")});
    // Items and start value are set before the signal is connected, so Herlaad does not run during
    // construction.
    CBDecimalen->setCurrentIndex(0);
    connect(CBDecimalen, &QComboBox::currentIndexChanged, this, [this](int i) {
        RunUserAction([this, i] {
            // The position in the list is the number of decimals itself, because the items are 0,
            // 1 and 2 in that order. An index of -1 (nothing selected) counts as 0. Only the older
            // sheet gets this setting.
            FOud->SetDigits(quint8(std::max(0, i)));
            Herlaad();
        });
    });
    CBTekorten = Named<QCheckBox>(S("CBTekorten"), S("Tekorten tonen"), this);
    CBTekorten->setChecked(FApplyFormatting);
    connect(CBTekorten, &QCheckBox::toggled, this, [this](bool aan) {
        RunUserAction([this, aan] {
            FApplyFormatting = aan;
            Herlaad();
        });
    });

    QFormLayout* keuze = KeuzeMetKlas();
    auto* keuzeLabel = new QLabel(perVak ? S("V&ak") : S("&Periode"), this);
    keuzeLabel->setBuddy(CBKeuze);
    keuze->addRow(keuzeLabel, CBKeuze);
    auto* onder = new QHBoxLayout;
    onder->addWidget(CBTekorten);
    onder->addStretch(1);
    FDecimalenLabel = new QLabel(S("Aantal decimalen"), this);
    FDecimalenLabel->setBuddy(CBDecimalen);
    onder->addWidget(FDecimalenLabel);
    onder->addWidget(CBDecimalen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(TVPunten, 1);
    layout->addLayout(onder);
    // Which of these controls applies is known only once a sheet is loaded; BouwTabel then shows
    // the tick box for the newer kind or the decimals for the older one.
    CBTekorten->setVisible(false);
    CBDecimalen->setVisible(false);
    FDecimalenLabel->setVisible(false);
    resize(900, 600);
    UpdateActions();
}

TConsultatieSnedeForm::~TConsultatieSnedeForm() = default;

void TConsultatieSnedeForm::ClearKlas()
{
    CDSPunten->Close();
    CDSLeerlingen->Close();
    {
        // Emptying the box changes its index, which would otherwise run KeuzeChanged in the middle
        // of the clean-up.
        const QSignalBlocker stil(CBKeuze);
        CBKeuze->clear();
    }
    CBKeuze->setEnabled(false);
    // A negative FCurrent makes Herlaad return at once, so nothing is calculated until a new
    // choice is made.
    FCurrent = -1;
    FOud->Clear();
    if (FPerVak)
        FNieuw->Clear(true);
    AFetch->setEnabled(FKlasID != -1);
}

// The order matters: VulKeuze ends by filling the table, and for that Herlaad needs the dataset
// and FMap from BouwTabel and the open pupil list from LoadLeerlingen.
void TConsultatieSnedeForm::Fetch()
{
    if (FKlasID == -1)
        return;
    if (FPerVak)
        AFetch->setEnabled(false);
    CDSPunten->Close();
    FNewModel = LoadKlas(*FNieuw, *FOud);
    BouwTabel(FNewModel);
    LoadLeerlingen();
    VulKeuze();
    if (!FPerVak)
        AFetch->setEnabled(false);
}

// Rebuilds the dataset from scratch, since the number of fields depends on the loaded sheet: seven
// fixed pupil fields, then one text field per listed column or row. It leaves the table empty; the
// records come from Herlaad.
void TConsultatieSnedeForm::BouwTabel(bool nieuw)
{
    FNewModel = nieuw;
    CBTekorten->setVisible(nieuw);
    CBDecimalen->setVisible(!nieuw);
    FDecimalenLabel->setVisible(!nieuw);
    CBTekorten->setChecked(FApplyFormatting);

    // The grid is detached while the fields are replaced and attached again at the end, when the
    // new fields have their labels and widths.
    TVPunten->SetDataSource(nullptr);
    CDSPunten->Close();
    TFieldDefs& defs = CDSPunten->FieldDefs();
    defs.Clear();
    defs.Add(S("LL_ID"), TFieldType::ftInteger, 0, true);
    defs.Add(S("LB_ID"), TFieldType::ftInteger, 0, true);
    defs.Add(S("IU_ID"), TFieldType::ftInteger, 0, true);
    defs.Add(S("LL_NAAM"), TFieldType::ftString, 50);
    defs.Add(S("LL_VOORNAAM"), TFieldType::ftString, 30);
    defs.Add(S("LB_KLASNUMMER"), TFieldType::ftInteger);
    defs.Add(S("IU_STAMBOEKNUMMER"), TFieldType::ftString, 11);

    // The listed columns (per subject) or rows (per period) with their labels.
    FMap.clear();
    QStringList labels;
    // The field name carries the index in the sheet, not the position in the table. If only
    // columns 2 and 5 are listed, the fields are Field2 and Field5, and FMap holds (2, Field2) and
    // (5, Field5). The labels list grows in step with FMap, so labels[i] belongs to FMap[i]
    // further down.
    auto voegToe = [&](int i, const QString& label) {
        const QString veld = S("Field") + QString::number(i);
        defs.Add(veld, TFieldType::ftString, 255);
        FMap << TMapItem{i, veld};
        labels << label;
    };
    if (FPerVak) {
        if (nieuw) {
            for (int i = 0; i < FNieuw->ColInfo().Count(); ++i)
                if (const TColInfoItem* c = FNieuw->ColInfo().Items(i); TabelKolomNieuw(c->ColType()))
                    voegToe(i, c->Omschrijving());
        } else {
            for (int i = 0; i < FOud->ColInfo().Count(); ++i)
                if (const Repsheet::TColInfoItem* c = FOud->ColInfo().Items(i); c->ColType() != Repsheet::ctRowHeader)
                    voegToe(i, c->Omschrijving());
        }
    } else {
        if (nieuw) {
            for (int i = 0; i < FNieuw->RowInfo().Count(); ++i)
                if (const TRowInfoItem* r = FNieuw->RowInfo().Items(i); RijNieuw(r->RowType()))
                    voegToe(i, RijTypeNaam(r->RowType()) + S(" : ") + r->Omschrijving());
        } else {
            for (int i = 0; i < FOud->RowInfo().Count(); ++i)
                if (const Repsheet::TRowInfoItem* r = FOud->RowInfo().Items(i); r->RowType() != Repsheet::rtColHeader)
                    voegToe(i, r->Omschrijving());
        }
    }
    // The fields come into being here, so labels, hidden fields and widths can only be set
    // afterwards.
    CDSPunten->CreateDataSet();
    CDSPunten->SetDisplayLabels({{"LL_ID", "Leerling ID"},
                                 {"LB_ID", "Loopbaan ID"},
                                 {"IU_ID", "Inschrijving ID"},
                                 {"LL_NAAM", "Naam"},
                                 {"LL_VOORNAAM", "Voornaam"},
                                 {"LB_KLASNUMMER", "Nr."},
                                 {"IU_STAMBOEKNUMMER", "Stamboeknr"}});
    CDSPunten->HideFields({"LL_ID", "LB_ID", "IU_ID"});
    CDSPunten->FieldByName(S("LL_NAAM"))->SetDisplayWidth(15);
    CDSPunten->FieldByName(S("LL_VOORNAAM"))->SetDisplayWidth(15);
    for (int i = 0; i < FMap.size(); ++i) {
        TField* f = CDSPunten->FieldByName(FMap[i].Field);
        f->SetDisplayLabel(labels[i]);
        f->SetDisplayWidth(10);
    }
    TVPunten->SetDataSource(FDSPunten);
}

void TConsultatieSnedeForm::VulKeuze()
{
    // The first addItem on an empty box already changes the index. Signals stay blocked until the
    // end of the method, so the table is filled once, by the direct call to KeuzeChanged, and not
    // again by the box.
    const QSignalBlocker stil(CBKeuze);
    CBKeuze->clear();
    // Position to preselect. When a report total row is listed, wherever it stands, the second
    // entry is taken, provided there is one; in all other cases the first.
    int voorkeur = 0;
    if (FPerVak) {
        bool totaal = false;
        if (FNewModel) {
            for (int i = 0; i < FNieuw->RowInfo().Count(); ++i) {
                const TRowInfoItem* r = FNieuw->RowInfo().Items(i);
                if (!RijNieuw(r->RowType()))
                    continue;
                totaal = totaal || r->RowType() == rtRapportTotaal;
                // The sheet index travels as item data, because skipped rows shift the positions:
                // with rows 0 and 1 left out, the first entry stands for row 2. The texts are
                // passed as UTF-8, which is what %s expects in QString::asprintf.
                CBKeuze->addItem(QString::asprintf("Rij %d (%s): %s ", i, qUtf8Printable(RijTypeNaam(r->RowType())),
                                                   qUtf8Printable(r->Omschrijving())),
                                 i);
            }
        } else {
            for (int i = 0; i < FOud->RowInfo().Count(); ++i) {
                const Repsheet::TRowInfoItem* r = FOud->RowInfo().Items(i);
                if (r->RowType() == Repsheet::rtColHeader)
                    continue;
                totaal = totaal || r->RowType() == Repsheet::rtRapportTotaal;
                CBKeuze->addItem(QString::asprintf("Rij %d: %s ", i, qUtf8Printable(r->Omschrijving())), i);
            }
        }
        if (totaal && CBKeuze->count() > 1)
            voorkeur = 1;
    } else if (FNewModel) {
        for (int i = 0; i < FNieuw->ColInfo().Count(); ++i)
            if (const TColInfoItem* c = FNieuw->ColInfo().Items(i); KeuzeKolomNieuw(c->ColType()))
                CBKeuze->addItem(QString::asprintf("Kolom %d: %s ", i, qUtf8Printable(c->Omschrijving())), i);
    } else {
        for (int i = 0; i < FOud->ColInfo().Count(); ++i)
            if (const Repsheet::TColInfoItem* c = FOud->ColInfo().Items(i); KeuzeKolomOud(c->ColType()))
                CBKeuze->addItem(QString::asprintf("Kolom %d: %s ", i, qUtf8Printable(c->Omschrijving())), i);
    }
    CBKeuze->setEnabled(true);
    // With no entries the index becomes -1; KeuzeChanged then returns without a choice and
    // FCurrent stays -1.
    CBKeuze->setCurrentIndex(CBKeuze->count() > 0 ? voorkeur : -1);
    FCurrent = -1;
    KeuzeChanged();
}

void TConsultatieSnedeForm::KeuzeChanged()
{
    if (CBKeuze->currentIndex() < 0)
        return;
    // The item data is used and not the position in the box, as the two differ once a row or
    // column has been skipped.
    FCurrent = CBKeuze->currentData().toInt();
    Herlaad();
}

// Takes indexes in the sheet's description lists. The newer sheet calculates straight from them;
// the older one needs the locations stored in the two descriptions, and a spot without a cell
// gives an empty text. FApplyFormatting has an effect on the newer sheet only.
QString TConsultatieSnedeForm::CelTekst(int col, int row)
{
    if (FNewModel)
        return FNieuw->CalcCellAsString(col, row, FApplyFormatting, true);
    const Repsheet::TColInfoItem* c = FOud->ColInfo().Items(col);
    const Repsheet::TRowInfoItem* r = FOud->RowInfo().Items(row);
    if (!FOud->FindCell(c->Location(), r->Location()))
        return QString();
    return FOud->CellResultToString(FOud->CalcCell(c->Location(), r->Location()));
}

// Empties the table and calculates it again for the current choice, one record per pupil in the
// order of the pupil list. It does nothing before BouwTabel has created the dataset or while no
// choice is made, so the tick box and the decimals may call it at any time.
void TConsultatieSnedeForm::Herlaad()
{
    if (!CDSPunten->Active() || FCurrent < 0)
        return;
    CDSPunten->DisableControls();
    // Runs on every way out, including the early return below and an exception from a calculation.
    // A half-filled record is dropped first, and only then may the grid follow the dataset again.
    const auto aan = qScopeGuard([this] {
        if (CDSPunten->State() != TDataSetState::dsBrowse && CDSPunten->Active())
            CDSPunten->Cancel();
        CDSPunten->EnableControls();
    });
    CDSPunten->EmptyDataSet();
    if (!CDSLeerlingen->Active())
        return;
    for (CDSLeerlingen->First(); !CDSLeerlingen->Eof(); CDSLeerlingen->Next()) {
        const int ll = CDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
        CDSPunten->Append();
        // The identifying fields have the same names in both datasets, so one loop copies them; a
        // name added here must also exist in BouwTabel.
        for (const char* veld : {"LL_ID", "IU_STAMBOEKNUMMER", "LB_KLASNUMMER", "LB_ID", "IU_ID", "LL_NAAM", "LL_VOORNAAM"})
            CDSPunten->FieldByName(S(veld))->SetValue(CDSLeerlingen->FieldByName(S(veld))->Value());
        // Has to come before the cells are read, or they would be calculated for the previous
        // pupil.
        if (FNewModel)
            FNieuw->Punten()->SetCurrentLeerlingID(ll);
        else
            FOud->Punten().SetCurrentLeerlingID(ll);
        for (const TMapItem& item : FMap) {
            // The listed item is the column in the per-subject view and the row in the per-period
            // view. With choice 3 and listed item 5 the cell is column 5, row 3 in the first, and
            // column 3, row 5 in the second.
            const QString tekst = FPerVak ? CelTekst(item.Index, FCurrent) : CelTekst(FCurrent, item.Index);
            CDSPunten->FieldByName(item.Field)->SetValue(tekst);
        }
        CDSPunten->Post();
    }
    CDSPunten->First();
}

bool TConsultatieSnedeForm::CanClose()
{
    // A record still being edited is cancelled, not saved: the table holds calculated values only.
    // Closing is never refused.
    if (CDSPunten->Active() && CDSPunten->State() != TDataSetState::dsBrowse)
        CDSPunten->Cancel();
    return true;
}

void TConsultatieSnedeForm::DoOnGetPrintParams(QStringList& params)
{
    // The filter is passed empty and the order is fixed on name and first name; the class goes in
    // as KL_ID, which is -1 while no class is chosen.
    params << S("RapportFilter=") << S("RapportOrderBy=LL_NAAM, LL_VOORNAAM");
    TConsultatieBasisForm::DoOnGetPrintParams(params);
    params << S("KL_ID=") + QString::number(FKlasID);
}

// ------------------------------------------------------------------ the two views

TConsultatiePerVakForm::TConsultatiePerVakForm(QWidget* parent) : TConsultatieSnedeForm(true, parent)
{
    SetCaption(S("Rapport Consultatie punten per vak"));
    SetTabCaption(S("Consultatie per vak"));
    // A second pointer to the chooser made by the base constructor, not a second box. The base
    // leaves it without an object name, so each view gives its own.
    CBVak = CBKeuze;
    CBVak->setObjectName(S("CBVak"));
}

TConsultatiePerPeriodeForm::TConsultatiePerPeriodeForm(QWidget* parent) : TConsultatieSnedeForm(false, parent)
{
    SetCaption(S("Rapport Consultatie punten per periode/totaal"));
    SetTabCaption(S("Consultatie per periode/totaal"));
    CBPeriode = CBKeuze;
    CBPeriode->setObjectName(S("CBPeriode"));
}

bool TConsultatiePerPeriodeForm::DoBeforePrint(const QString&)
{
    // The answer is the same for every report name, in line with AllowsPrint in the class.
    return false;
}
