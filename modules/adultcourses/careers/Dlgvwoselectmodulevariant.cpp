/*
 * Lets the user pick one module variant, or tick several and enter the exemption data that goes
 * with them. InitDataModule must run before the dialog is shown, because showing it applies the
 * start filter and looks up the start variant. Two datasets sit behind a stack of two grids, and
 * the filter texts decide which grid is in front; counting, ticking and OK all work on that one. A
 * change of ticks or filter recounts the ticked rows and shows or hides the exemption panel. Ok
 * checks the input and copies the current row to the public outputs.
 */
#include "Dlgvwoselectmodulevariant.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cVariantenProvider = "DSPSelectVWOModuleVariant";
constexpr auto cPerOpleidingProvider = "DSPSelectVWOModuleVarInOplVar";
constexpr auto cVrijstellingType = "VWVG";
// Part of each filter that Filter() sets, so cancelled variants stay out whatever is typed.
constexpr auto cBasis = "(VMV_GEANNULEERD='-')";

// A typed text inside a quoted literal of the filter.
QString Letterlijk(const QString& text)
{
    QString t = text;
    // O'Neil becomes O''Neil; a single apostrophe would end the quoted literal halfway through the
    // text.
    t.replace(u'\'', S("''"));
    return t;
}

// In Qt formats MM is the month and mm the minutes; 5 March 2024 gives 05/03/2024.
QString DatumTekst(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

} // namespace

TVWOSelectModuleVariantForm::TVWOSelectModuleVariantForm(QWidget* parent, bool multiSelect)
    : TQumoDlg(parent), FMulti(multiSelect)
{
    setObjectName(S("VWOSelectModuleVariantForm"));
    setWindowTitle(S("Selecteer een modulevariant"));
    FVarianten = FData.CreateClientDataSet(S(cVariantenProvider), S("CDSModuleVarianten"));
    FVarianten->SetIDField(S("VMV_ID"));
    FPerOpleiding = FData.CreateClientDataSet(S(cPerOpleidingProvider), S("CDSModuleVarInOplVar"));
    FTypes = FData.AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cVrijstellingType)));
    FDSVarianten = FData.CreateDataSource(FVarianten);
    FDSPerOpleiding = FData.CreateDataSource(FPerOpleiding);
    const auto kijk = [](TDataSet& d) {
        d.SetDisplayLabels({{"VMV_CODE", "Code"},
                            {"VOM_OMSCHRIJVING", "Omschrijving"},
                            {"VOM_CODE", "Modulecode"},
                            {"TRAJECT", "Traject"},
                            {"VMV_GEANNULEERD", "Geannuleerd"}});
        d.HideFields({"VMV_ID", "VMV_SELECTED"});
    };
    // Set before the first Open, so the labels and hidden columns are applied each time
    // InitDataModule reopens the data.
    FVarianten->AfterOpen = kijk;
    FPerOpleiding->AfterOpen = [kijk](TDataSet& d) {
        kijk(d);
        d.SetDisplayLabels({{"VOO_OMSCHRIJVING", "Opleiding"}});
        d.HideFields({"VOO_ID", "VOM_ID"});
    };

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QFormLayout;
    FModuleFilter = Named<QLineEdit>(S("EDModuleFilter"), this);
    FOpleidingFilter = Named<QLineEdit>(S("EDOpleidingFilter"), this);
    filters->addRow(S("&Module:"), FModuleFilter);
    filters->addRow(S("&Opleiding:"), FOpleidingFilter);
    layout->addLayout(filters);
    // textChanged also fires when code sets the text, so showEvent and other callers of setText
    // filter the same way as typing does.
    connect(FModuleFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { Filter(); }); });
    connect(FOpleidingFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { Filter(); }); });

    layout->addWidget(new QLabel(S("Modulevarianten:"), this));
    FLijsten = new QStackedWidget(this);
    FGVarianten = Named<TQumoDBgrid>(S("GModuleVarianten"), FLijsten);
    FGVarianten->SetDataSource(FDSVarianten);
    FGPerOpleiding = Named<TQumoDBgrid>(S("GModuleVarInOplVar"), FLijsten);
    FGPerOpleiding->SetDataSource(FDSPerOpleiding);
    for (TQumoDBgrid* grid : {FGVarianten, FGPerOpleiding}) {
        // Without multiselect there is no tick column, and AantalAangevinkt then answers 0, which
        // keeps the exemption panel hidden.
        if (FMulti)
            grid->SetCheckField(S("VMV_SELECTED"));
        grid->OnDblClick = Guarded([this] { Ok(); });
        FLijsten->addWidget(grid);
    }
    layout->addWidget(FLijsten, 1);

    auto* knoppen = new QHBoxLayout;
    FAlles = Named<QPushButton>(S("BAllesSelecteren"), S("A&lles selecteren"), this);
    FNiets = Named<QPushButton>(S("BNietsSelecteren"), S("&Niets selecteren"), this);
    connect(FAlles, &QPushButton::clicked, this, [this] { RunUserAction([this] { SelecteerAlles(true); }); });
    connect(FNiets, &QPushButton::clicked, this, [this] { RunUserAction([this] { SelecteerAlles(false); }); });
    knoppen->addWidget(FAlles);
    knoppen->addWidget(FNiets);
    knoppen->addStretch(1);
    FAlles->setVisible(FMulti);
    FNiets->setVisible(FMulti);
    layout->addLayout(knoppen);

    FVrijstelling = Named<QWidget>(S("PVrijstelling"), this);
    auto* vrij = new QFormLayout(FVrijstelling);
    FDatum = Basescreens::DateBox(FVrijstelling, S("EDDatumVrijstelling"));
    FDatum->SetDate(QDate::currentDate());
    FType = Named<TQumoLookupEdit>(S("LUTypeVrijstelling"), FVrijstelling);
    FType->SetLookupDataSet(FTypes, S("P_ID"), S("P_OMSCHRIJVING"));
    FReden = Named<QLineEdit>(S("EDRedenVrijstelling"), FVrijstelling);
    FDavinci = Named<QCheckBox>(S("CBDavinciMelden"), S("Aan Davinci melden"), FVrijstelling);
    FDavinci->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
    vrij->addRow(S("Datum vrijstelling"), FDatum);
    vrij->addRow(S("T&ype vrijstelling"), FType);
    vrij->addRow(S("&Reden vrijstelling"), FReden);
    vrij->addRow(FDavinci);
    connect(FDatum, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    layout->addWidget(FVrijstelling);
    FVrijstelling->hide();

    // Ticks are stored in the dataset, so a posted row is the moment to recount them, whichever of
    // the two lists it belongs to.
    for (TQumoClientDataSet* ds : {FVarianten, FPerOpleiding})
        ds->AfterPost = [this](TDataSet&) { UpdateVrijstelling(); };

    AddOkButton(S("&OK"), S("BOK"), [this] { Ok(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(760, 520);
}

// Sets the connection first, since the fetch and the opens need it. FetchParams comes before
// ParamByName because it brings in the parameter IS_ID. Closing first allows a second call with
// another isID.
void TVWOSelectModuleVariantForm::InitDataModule(TDMQumo& session, int isID)
{
    FData.SetConnection(session.GetConnection());
    FVarianten->Close();
    FVarianten->FetchParams();
    FVarianten->ParamByName(S("IS_ID"))->SetAsInteger(isID);
    FVarianten->Open();
    FPerOpleiding->Close();
    FPerOpleiding->Open();
    FTypes->Close();
    FTypes->Open();
}

// Stores the values for later: showEvent puts the text in the filter box, and Filter adds the id
// to the condition when it is 0 or higher.
void TVWOSelectModuleVariantForm::SetOpleiding(const QString& omschrijving, int vooID)
{
    FOpleiding = omschrijving;
    FVOOID = vooID;
}

// The page in front is the one record of which list is in use; Getoond and Grid follow it, so
// dataset and grid cannot disagree.
bool TVWOSelectModuleVariantForm::PerOpleiding() const
{
    return FLijsten->currentWidget() == FGPerOpleiding;
}

TQumoClientDataSet* TVWOSelectModuleVariantForm::Getoond() const
{
    return PerOpleiding() ? FPerOpleiding : FVarianten;
}

TQumoDBgrid* TVWOSelectModuleVariantForm::Grid() const
{
    return PerOpleiding() ? FGPerOpleiding : FGVarianten;
}

void TVWOSelectModuleVariantForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    RunUserAction([this] {
        FOpleidingFilter->setText(FOpleiding);
        // setText emits nothing when the text stays the same, as with an empty training, so the
        // filter is also applied directly.
        Filter();
        // A negative id means no start row. Otherwise the variant must be found in both lists, and
        // each cursor is moved to it, so the row is current in whichever list is in front.
        if (FStartVMVID >= 0) {
            if (!FVarianten->Locate(S("VMV_ID"), FStartVMVID) || !FPerOpleiding->Locate(S("VMV_ID"), FStartVMVID))
                Qumoutils::RaiseClientError(S("Modulevariant met ID %1 niet gevonden in de lijst!").arg(FStartVMVID));
        }
        FVrijstelling->hide();
    });
}

// Chooses the list and its condition from the two texts: a training text shows the list per
// training, narrowed by the module text if there is one; a module text alone filters the plain
// list; without either, both lists get just the base condition.
void TVWOSelectModuleVariantForm::Filter()
{
    const QString module = FModuleFilter->text().trimmed();
    const QString opleiding = FOpleidingFilter->text().trimmed();
    const QString m = Letterlijk(module);
    // The doubled percent sign is a wildcard followed by the marker %1, so typing NT gives LIKE
    // '%NT%'. One arg() call fills all three markers.
    const QString moduleConditie =
        S("((VOM_CODE LIKE '%%1%') OR (VMV_CODE LIKE '%%1%') OR (UPPER(VOM_OMSCHRIJVING) LIKE UPPER('%%1%')))").arg(m);
    if (!opleiding.isEmpty()) {
        // The two-argument arg() fills both markers in one pass, so a typed "%2" stays text and is
        // not replaced by the base condition.
        QString f = S("((UPPER(VOO_OMSCHRIJVING) LIKE UPPER('%%1%'))) AND %2").arg(Letterlijk(opleiding), S(cBasis));
        if (FVOOID >= 0)
            f += S(" AND (VOO_ID = %1)").arg(FVOOID);
        if (!module.isEmpty())
            f += S(" AND ") + moduleConditie;
        FPerOpleiding->SetFilter(f);
        FPerOpleiding->SetFiltered(true);
        FLijsten->setCurrentWidget(FGPerOpleiding);
        FFilter = f;
    } else if (!module.isEmpty()) {
        const QString f = moduleConditie + S(" AND ") + S(cBasis);
        FVarianten->SetFilter(f);
        FVarianten->SetFiltered(true);
        FLijsten->setCurrentWidget(FGVarianten);
        FFilter = f;
    } else {
        // Resets both datasets, so no condition from an earlier text remains on the list that is
        // not shown.
        for (TQumoClientDataSet* ds : {FVarianten, FPerOpleiding}) {
            ds->SetFilter(S(cBasis));
            ds->SetFiltered(true);
        }
        FLijsten->setCurrentWidget(FGVarianten);
        FFilter = S(cBasis);
    }
    // Comes after the page switch, because Getoond() depends on it. An unopened dataset counts as
    // empty.
    const bool leeg = !Getoond()->Active() || Getoond()->IsEmpty();
    FAlles->setEnabled(!leeg);
    FNiets->setEnabled(!leeg);
    UpdateVrijstelling();
}

// Limits the exemption types to those valid on the date, first and last day included. Without a
// valid date there is nothing to compare with, so all types are offered.
void TVWOSelectModuleVariantForm::DatumGewijzigd()
{
    const QDate datum = FDatum->Date();
    if (!datum.isValid()) {
        FTypes->SetFiltered(false);
        return;
    }
    const QString d = DatumTekst(datum);
    FTypes->SetFilter(S("(P_AANVANGSDATUM <= '") + d + S("') AND (P_EINDDATUM >= '") + d + S("')"));
    FTypes->SetFiltered(true);
}

// Counts the "+" rows that the current filter lets through in the shown list; ticks in the other
// list do not count.
int TVWOSelectModuleVariantForm::AantalAangevinkt() const
{
    if (!FMulti)
        return 0;
    TQumoClientDataSet* ds = Getoond();
    if (!ds->Active())
        return 0;
    int aantal = 0;
    // The count moves the dataset's cursor, so the bookmark puts the user's row back.
    // SelecteerAlles relies on this too.
    TBookmark plaats = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName(S("VMV_SELECTED"))->AsString() == S("+"))
            ++aantal;
    ds->GotoBookmark(plaats);
    return aantal;
}

// The panel appears from the second tick: with one tick it stays hidden, with two it shows.
void TVWOSelectModuleVariantForm::UpdateVrijstelling()
{
    FVrijstelling->setVisible(AantalAangevinkt() > 1);
}

void TVWOSelectModuleVariantForm::SetChecked(int row, bool checked)
{
    Grid()->Model().SetRowChecked(row, checked);
    UpdateVrijstelling();
}

void TVWOSelectModuleVariantForm::SelecteerAlles(bool checked)
{
    TQumoClientDataSet* ds = Getoond();
    if (!ds->Active() || ds->IsEmpty())
        return;
    TBookmark plaats = ds->GetBookmark();
    // Each Post triggers AfterPost, which recounts by walking this same dataset. That count
    // returns to its bookmark, so this loop goes on from the row it just posted; otherwise it
    // would stop after the first row.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        ds->Edit();
        ds->FieldByName(S("VMV_SELECTED"))->SetAsString(checked ? S("+") : S("-"));
        ds->Post();
    }
    ds->GotoBookmark(plaats);
    UpdateVrijstelling();
}

// Fills ids with the ticked rows of the shown list and answers true from two up. With one tick ids
// holds that row but the answer is false. Earlier contents of ids are dropped in every case.
bool TVWOSelectModuleVariantForm::GetIsMultiSelection(QList<int>& ids) const
{
    ids.clear();
    if (!FMulti)
        return false;
    TQumoClientDataSet* ds = Getoond();
    if (!ds->Active())
        return false;
    TBookmark plaats = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName(S("VMV_SELECTED"))->AsString() == S("+"))
            ids << ds->FieldByName(S("VMV_ID"))->AsInteger();
    ds->GotoBookmark(plaats);
    return ids.size() > 1;
}

bool TVWOSelectModuleVariantForm::GetDavinciMelden() const
{
    return FDavinci->isChecked();
}

// No choice, or an id of 0 or less, becomes -1, which Ok tests as "no type".
int TVWOSelectModuleVariantForm::GetTypeVrijstelling() const
{
    return FType->GetLookupID() > 0 ? int(FType->GetLookupID()) : -1;
}

QDate TVWOSelectModuleVariantForm::GetVrijstellingDatum() const
{
    return FDatum->Date();
}

// The checks come before any output is set. A double click on a grid row ends up here as well.
void TVWOSelectModuleVariantForm::Ok()
{
    TQumoClientDataSet* ds = Getoond();
    if (!ds->Active() || ds->IsEmpty())
        Qumoutils::RaiseClientError(S("Gelieve een modulevariant te selecteren"));
    // With two or more ticks a date is required. The ban on a future date and the required type
    // apply when Davinci is ticked: tomorrow's date passes without that tick and is refused with
    // it.
    if (AantalAangevinkt() > 1) {
        const QDate datum = FDatum->Date();
        if (!datum.isValid())
            Qumoutils::RaiseClientError(S("Bij een multiselectie moet je een datum opgeven"));
        if (datum > QDate::currentDate() && FDavinci->isChecked())
            Qumoutils::RaiseClientError(S("De toekenningsdatum mag niet in de toekomst liggen."));
        if (FDavinci->isChecked() && GetTypeVrijstelling() < 0)
            Qumoutils::RaiseClientError(S("Zowel opleidingsvariant, module, datum en vrijstellingsgrond dienen "
                                          "ingevuld te zijn om een vrijstelling aan davinci te melden"));
    }
    // These describe the current row of the shown list, also after a multiple selection; the
    // ticked ids come from GetIsMultiSelection.
    VMV_ID = ds->FieldByName(S("VMV_ID"))->AsInteger();
    VMV_CODE = ds->FieldByName(S("VMV_CODE"))->AsString();
    VOM_CODE = ds->FieldByName(S("VOM_CODE"))->AsString();
    ModuleOmschrijving = ds->FieldByName(S("VOM_OMSCHRIJVING"))->AsString();
    RedenVrijstelling = FReden->text();
    // Reset first, so an id from an earlier OK does not remain.
    VOO_ID = -1;
    // PerOpleiding() is tested first, so the plain list is never asked for VOO_ID. A null or
    // negative value leaves -1.
    if (PerOpleiding() && ds->FieldByName(S("VOO_ID"))->AsInteger() >= 0 && !ds->FieldByName(S("VOO_ID"))->IsNull())
        VOO_ID = ds->FieldByName(S("VOO_ID"))->AsInteger();
    accept();
}
