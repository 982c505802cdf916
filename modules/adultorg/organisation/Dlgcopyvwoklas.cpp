/*
 * Lets the user adjust the rows that job 350 will copy: one class row and its module variant rows,
 * both selected by job id. Edits go straight into the J_ fields of those rows, and Bewaar posts
 * them and sends them on, so the rows are already saved when OK is pressed. A change of class date
 * or location runs through a handler that saves, reloads or rewrites dependent rows. FBezig keeps
 * those handlers from reacting to the dialog's own writes, and FMagSluiten remembers whether the
 * class row was last accepted; UpdateKnoppen turns both it and the lesson place into the state of
 * OK.
 */
#include "Dlgcopyvwoklas.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Vwoklasoverdracht.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

using namespace Vwoklasoverdracht;

// True while the dataset holds an edit that still has to be posted. It has nothing to do with the
// member FBezig, which silences the change handlers.
bool Bezig(const TDataSet& ds)
{
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

// Walks the dataset and leaves its cursor at the end, so it suits the helper datasets of the
// location check and not one that is bound to the screen.
QList<int> IDs(TDataSet& ds, const char* veld)
{
    QList<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(S(veld))->AsInteger();
    return ids;
}

} // namespace

TCopyVWOklasForm::TCopyVWOklasForm(QWidget* parent) : TQumoDlg(parent)
{
    using Buddylabel::Label;
    setWindowTitle(S("VWO Klas kopieren"));
    setObjectName(S("TCopyVWOklasForm"));
    setMinimumSize(650, 450);

    CDSKlas = FData.CreateClientDataSet(S("DSPVWOKlasCopyKlas"), S("CDSKlas"));
    // Hooked to the post itself, so a class row cannot be posted by any route without passing the
    // location check; the error raised there stops the post.
    CDSKlas->BeforePost = [this](TDataSet& ds) { ControleerVestiging(ds); };
    // Done on opening because SetJobID closes and reopens the dataset.
    CDSKlas->AfterOpen = [](TDataSet& ds) {
        for (const char* veld : {"J_DATE1", "J_DATE2", "VWK_VAN", "VWK_TOT"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    CDSModules = FData.CreateClientDataSet(S("DSPVWOKlasCopyIMVData"), S("CDSModules"));
    CDSModules->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IMV_AFKORTING", "Afkorting"},
                           {"VMV_CODE", "Modulevariant"},
                           {"VOM_CODE", "Module"},
                           {"VOM_OMSCHRIJVING", "Omschrijving"},
                           {"IMV_VAN", "Huidige van"},
                           {"IMV_TOT", "Huidige tot"},
                           {"IMV_LESVAN", "Huidige Les van"},
                           {"IMV_LESTOT", "Huidige Les tot"},
                           {"J_DATE1", "Nieuwe van"},
                           {"J_DATE2", "Nieuwe tot"},
                           {"J_DATE3", "Nieuwe les van"},
                           {"J_DATE4", "Nieuwe les tot"},
                           {"PS_CODE", "Lesgever"},
                           {"PS_VOORNAAM", "Voornaam"},
                           {"PS_NAAM", "Naam"}});
    };
    CDSModules->AfterScroll = [this](TDataSet&) { UpdateKnoppen(); };
    CDSVestigingen = FData.CreateClientDataSet(S("DSPSelectVWOVestigingenPerSC"), S("CDSVestigingen"));
    CDSLokalen = FData.CreateClientDataSet(S("DSPSelectLokaalPerVP"), S("CDSLokalen"));
    CDSLesplaatsen = FData.CreateClientDataSet(S("DSPSelectLesplaatsPerVP"), S("CDSLesplaatsen"));
    FKlasOpleidingen = FData.CreateClientDataSet(S("DSPSelectKlasOpleidingen"), S("CDSKlasOpleidingen"));
    FVPOpleidingen = FData.CreateClientDataSet(S("DSPSelectVPOpleidingen"), S("CDSVPOpleidingen"));
    FPersoneel = FData.CreateClientDataSet(S("DSPSelectPersoneelInPeriode"), S("CDSPersoneel"));
    FCheckCode = FData.CreateClientDataSet(S("DSPCheckKlasCode"), S("CDSCheckKlasCode"));
    FDSKlas = FData.CreateDataSource(CDSKlas);
    FDSModules = FData.CreateDataSource(CDSModules);
    // Besides scrolling, an edit within the current row can fill or clear the lesson place, and OK
    // depends on that.
    FDSModules->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };

    auto* layout = new QVBoxLayout(this);
    auto* bron = new QGroupBox(S("Te kopiëren klas"), this);
    auto* bronLayout = new QGridLayout(bron);
    const char* bronVelden[] = {"VWK_CODE", "VWK_OMSCHRIJVING", "VWK_VAN", "VWK_TOT"};
    const char* bronLabels[] = {"Klascode", "Omschrijving", "Van", "Tot"};
    for (int i = 0; i < 4; ++i) {
        auto* waarde = Named<QLabel>(S("LB%1").arg(S(bronVelden[i])), bron);
        // Two label and value pairs per row: i = 3 ("Tot") lands in row 1, with its label in
        // column 2 and its value in column 3.
        bronLayout->addWidget(new QLabel(S(bronLabels[i]), bron), i / 2, (i % 2) * 2);
        bronLayout->addWidget(waarde, i / 2, (i % 2) * 2 + 1);
        FBron << waarde;
    }
    layout->addWidget(bron);

    auto* nieuw = new QGridLayout();
    FEDKlascode = Schermdelen::Veld<TQumoDBEdit>(this, "EDKlascode", FDSKlas, "J_TEXT1");
    FDEVan = Schermdelen::Veld<TQumoDBDateEdit>(this, "DEVan", FDSKlas, "J_DATE1");
    FDETot = Schermdelen::Veld<TQumoDBDateEdit>(this, "DETot", FDSKlas, "J_DATE2");
    FLEVestiging = Schermdelen::Keuze(this, "LEVestiging", CDSVestigingen, "VP_ID", "VP_CODE");
    FLEVestiging->Bind(FDSKlas, S("J_INTEGER2"));
    FLEVestiging->OnChange = [this] { VestigingGewijzigd(); };
    FLELokaal = Schermdelen::Keuze(this, "LELokaal", CDSLokalen, "LK_ID", "LK_CODE");
    FLELokaal->Bind(FDSKlas, S("J_INTEGER3"));
    // VestigingGewijzigd also writes the room; with FBezig set this handler leaves the saving to
    // that method.
    FLELokaal->OnChange = [this] {
        if (!FBezig)
            Bewaar(CDSKlas);
    };
    FBWijzig = Schermdelen::Knop(this, S("&Wijzig vestigingsplaats"), "BWijzigVestiging",
                                 [this] { ZetWijzigbaar(true); });
    nieuw->addWidget(Label(S("&Klascode"), FEDKlascode), 0, 0);
    nieuw->addWidget(FEDKlascode, 0, 1);
    nieuw->addWidget(Label(S("&Van"), FDEVan), 1, 0);
    nieuw->addWidget(FDEVan, 1, 1);
    nieuw->addWidget(Label(S("&Tot"), FDETot), 1, 2);
    nieuw->addWidget(FDETot, 1, 3);
    nieuw->addWidget(Label(S("Ve&stigingsplaats"), FLEVestiging), 2, 0);
    nieuw->addWidget(FLEVestiging, 2, 1);
    nieuw->addWidget(Label(S("&Lokaal"), FLELokaal), 2, 2);
    nieuw->addWidget(FLELokaal, 2, 3);
    nieuw->addWidget(FBWijzig, 2, 4);
    layout->addLayout(nieuw);

    layout->addWidget(new QLabel(S("Ingerichte modulevarianten in deze klas:"), this));
    auto* grid = Schermdelen::Grid(this, "GRModulevarianten", FDSModules);
    layout->addWidget(grid, 1);
    auto* module = new QGridLayout();
    // Makes a date editor that follows the current row of the grid, so the four editors below
    // always belong to the selected module variant.
    const auto datum = [&](const char* naam, const char* veld, const char* label, int rij, int kolom) {
        auto* de = Named<TQumoDBDateEdit>(S(naam), this);
        de->Bind(FDSModules, S(veld));
        module->addWidget(Label(S(label), de), rij, kolom);
        module->addWidget(de, rij, kolom + 1);
    };
    datum("DEIMVVan", "J_DATE1", "Va&n", 0, 0);
    datum("DEIMVTot", "J_DATE2", "T&ot", 0, 2);
    datum("DELesVan", "J_DATE3", "&Les van", 1, 0);
    datum("DELesTot", "J_DATE4", "L&es Tot", 1, 2);
    FLELesgever = Schermdelen::Keuze(this, "LELesgever", FPersoneel, "PS_ID",
                                     "PS_CODE;PS_VOORNAAM;PS_NAAM;PS_STAMBOEKNUMMER");
    FLELesgever->SetSearchTitle(S("Selecteer de lesgever"));
    FLELesgever->Bind(FDSModules, S("J_INTEGER2"));
    FLELesplaats = Schermdelen::Keuze(this, "LELesplaats", CDSLesplaatsen, "VLP_ID", "VLP_NUMMER;VLP_OMSCHRIJVING");
    FLELesplaats->Bind(FDSModules, S("J_INTEGER3"));
    FLELesplaats->OnChange = [this] {
        if (!FBezig)
            Bewaar(CDSModules);
        UpdateKnoppen();
    };
    module->addWidget(Label(S("Lesgeve&r"), FLELesgever), 2, 0);
    module->addWidget(FLELesgever, 2, 1);
    module->addWidget(Label(S("Les&plaats"), FLELesplaats), 2, 2);
    module->addWidget(FLELesplaats, 2, 3);
    layout->addLayout(module);

    FCBMemos = Named<QCheckBox>(S("CBKlasmemos"), S("Klasmemo's mee overdragen"), this);
    FCBMemos->setChecked(true);
    // The only one of the three choices that starts unchecked: lesson moments are carried over on
    // request.
    FCBLessen = Named<QCheckBox>(S("CBLesmomenten"), S("Lesmomenten mee overdragen"), this);
    FCBContacten = Named<QCheckBox>(S("CBContactpersonen"), S("Contactpers. mee overdragen"), this);
    FCBContacten->setChecked(true);
    auto* vinken = new QHBoxLayout();
    for (QCheckBox* cb : {FCBMemos, FCBLessen, FCBContacten})
        vinken->addWidget(cb);
    layout->addLayout(vinken);

    FBOK = AddOkButton(S("O&K"), S("BOK"), [this] { Bevestig(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(760, 520);

    // The location and room start locked, and the button opens them. FBOK exists by now, so the
    // UpdateKnoppen call after this one sets the first real state of OK.
    ZetWijzigbaar(false);
    UpdateKnoppen();
}

bool TCopyVWOklasForm::Klasmemos() const { return FCBMemos->isChecked(); }
bool TCopyVWOklasForm::Lesmomenten() const { return FCBLessen->isChecked(); }
bool TCopyVWOklasForm::Contactpersonen() const { return FCBContacten->isChecked(); }

// Must run before SetInstellingID, which reads the location from the class row opened here.
void TCopyVWOklasForm::SetJobID(int jobID)
{
    FJobID = jobID;
    for (TQumoClientDataSet* ds : {CDSKlas, CDSModules}) {
        ds->Close();
        ds->ParamByName(S("JOBID"))->SetValue(jobID);
        ds->Open();
    }
    CDSModules->First();
    const char* velden[] = {"VWK_CODE", "VWK_OMSCHRIJVING", "VWK_VAN", "VWK_TOT"};
    // The source data is copied into the labels once as text, so it stays as it was while the user
    // edits the new values.
    for (int i = 0; i < 4; ++i)
        FBron.at(i)->setText(CDSKlas->FieldByName(S(velden[i]))->DisplayText());
    // A change of the new period moves every module variant with it.
    CDSKlas->FieldByName(S("J_DATE1"))->OnChange = [this](TField&) { KlasDatumGewijzigd(true); };
    CDSKlas->FieldByName(S("J_DATE2"))->OnChange = [this](TField&) { KlasDatumGewijzigd(false); };
    FKlasOpleidingen->Close();
    // The trainings of the class have to be loaded before the first post of the class row, because
    // ControleerVestiging compares them with those of the location.
    FKlasOpleidingen->ParamByName(S("VWK_ID"))->SetValue(CDSKlas->FieldByName(S("VWK_ID"))->Value());
    FKlasOpleidingen->Open();
}

void TCopyVWOklasForm::SetInstellingID(int is)
{
    FISID = is;
    const QDate werk = Adminprefs::WerkDatum().date();
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(is);
    FPersoneel->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werk));
    // The period runs from the start of the school year of the working date to the end of the one
    // 365 days later. With a working date of 15 March 2024 the end is looked up for 15 March 2025,
    // so teachers for a copy into the following year are offered too.
    FPersoneel->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werk.addDays(365)));
    FPersoneel->Open();
    CDSVestigingen->Close();
    CDSVestigingen->ParamByName(S("IS_ID"))->SetValue(is);
    CDSVestigingen->Open();
    OpenPerVestiging();
}

// Reloads everything that hangs on the location in the class row. Without an open class row, or
// with an empty location, -1 goes to the queries so that the parameter still has a value.
void TCopyVWOklasForm::OpenPerVestiging()
{
    const QVariant vp = CDSKlas->Active() ? CDSKlas->FieldByName(S("J_INTEGER2"))->Value() : QVariant();
    for (TQumoClientDataSet* ds : {CDSLokalen, CDSLesplaatsen, FVPOpleidingen}) {
        ds->Close();
        ds->ParamByName(S("VP_ID"))->SetValue(vp.isNull() ? QVariant(-1) : vp);
        ds->Open();
    }
}

void TCopyVWOklasForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    RunUserAction([this] {
        if (!CDSKlas->Active() || CDSKlas->IsEmpty())
            return;
        // Saving here must not set off the date, room or location handlers. The rollback restores
        // the flag even when the save raises.
        const QScopedValueRollback<bool> bezig(FBezig, true);
        CDSKlas->Edit();
        // The new code starts out as the code of the source class.
        CDSKlas->FieldByName(S("J_TEXT1"))->SetValue(CDSKlas->FieldByName(S("VWK_CODE"))->Value());
        // This post also runs the location check on the row as it was delivered. If it raises, the
        // lines below are skipped and OK stays disabled.
        Bewaar(CDSKlas);
        FMagSluiten = true;
        UpdateKnoppen();
    });
}

// Posts a pending edit, then sends the collected changes on. It can be called at any moment: a
// closed dataset is ignored, and without an edit or changes nothing is posted or sent. An error
// from the post is passed on after the buttons are updated.
void TCopyVWOklasForm::Bewaar(TQumoClientDataSet* ds)
{
    if (!ds->Active())
        return;
    if (Bezig(*ds)) {
        try {
            ds->Post();
        } catch (...) {
            // A refused class row blocks OK until a later save of that row succeeds; a refused
            // module variant row leaves the flag alone.
            if (ds == CDSKlas)
                FMagSluiten = false;
            UpdateKnoppen();
            throw;
        }
    }
    if (ds == CDSKlas)
        FMagSluiten = true;
    if (ds->ChangeCount() > 0)
        ds->ApplyUpdates(0);
    UpdateKnoppen();
}

// Saves the class row first, so a refused class leaves the module variants untouched. Then it
// writes the date to each of them: for a new start of 1 September, J_DATE1 and J_DATE3 both become
// 1 September. Dates entered earlier for a single module variant are overwritten by this.
void TCopyVWOklasForm::KlasDatumGewijzigd(bool van)
{
    if (FBezig)
        return;
    const QScopedValueRollback<bool> bezig(FBezig, true);
    const QVariant datum = CDSKlas->FieldByName(van ? S("J_DATE1") : S("J_DATE2"))->Value();
    Bewaar(CDSKlas);
    // The loop moves the cursor, so the user's row is remembered here and restored on both ways
    // out.
    const int rij = CDSModules->RecNo();
    CDSModules->DisableControls();
    try {
        for (CDSModules->First(); !CDSModules->Eof(); CDSModules->Next()) {
            CDSModules->Edit();
            CDSModules->FieldByName(van ? S("J_DATE1") : S("J_DATE2"))->SetValue(datum);
            CDSModules->FieldByName(van ? S("J_DATE3") : S("J_DATE4"))->SetValue(datum);
            CDSModules->Post();
        }
        Bewaar(CDSModules);
    } catch (...) {
        // The controls have to be enabled again before the error leaves, or the grid and editors
        // would stay frozen. The row number is only restored when there was a current row.
        if (rij > 0)
            CDSModules->SetRecNo(rij);
        CDSModules->EnableControls();
        throw;
    }
    if (rij > 0)
        CDSModules->SetRecNo(rij);
    CDSModules->EnableControls();
}

// Reacts only to a choice by the user: writes by the dialog itself and changes while the look-up
// is locked are ignored.
void TCopyVWOklasForm::VestigingGewijzigd()
{
    if (FBezig || !FLEVestiging->isEnabled())
        return;
    const QScopedValueRollback<bool> bezig(FBezig, true);
    // The location check runs in this post. If it refuses, the error ends the method here and the
    // lists of rooms and lesson places stay those of the previous location.
    Bewaar(CDSKlas);
    Bewaar(CDSModules);
    OpenPerVestiging();
    CDSKlas->Edit();
    // The room still points at the old location, so it is replaced by the first room of the new
    // one, or emptied when that has none.
    CDSKlas->FieldByName(S("J_INTEGER3"))
        ->SetValue(CDSLokalen->IsEmpty() ? QVariant() : CDSLokalen->FieldByName(S("LK_ID"))->Value());
    Bewaar(CDSKlas);
    if (!CDSModules->IsEmpty()) {
        CDSModules->Edit();
        CDSModules->FieldByName(S("J_INTEGER3"))
            ->SetValue(CDSLesplaatsen->IsEmpty() ? QVariant() : CDSLesplaatsen->FieldByName(S("VLP_ID"))->Value());
        Bewaar(CDSModules);
    }
}

void TCopyVWOklasForm::ControleerVestiging(TDataSet& ds)
{
    const QVariant vp = ds.FieldByName(S("J_INTEGER2"))->Value();
    // Reloaded here for the location in the row being posted, because OpenPerVestiging only runs
    // after a successful post and the list could still be that of the previous location.
    FVPOpleidingen->Close();
    FVPOpleidingen->ParamByName(S("VP_ID"))->SetValue(vp.isNull() ? QVariant(-1) : vp);
    FVPOpleidingen->Open();
    if (!AlleOpleidingenIngericht(IDs(*FKlasOpleidingen, "VOO_ID"), IDs(*FVPOpleidingen, "VOO_ID"))) {
        // Set here as well as in Bewaar, since a post can also come from elsewhere than Bewaar.
        FMagSluiten = false;
        Qumoutils::RaiseClientError(S(VestigingFout));
    }
}

// The two look-ups open and close together, and the button is their opposite. Only the button
// passes true, so once opened they stay open for the rest of the dialog.
void TCopyVWOklasForm::ZetWijzigbaar(bool aan)
{
    FLEVestiging->setEnabled(aan);
    FLELokaal->setEnabled(aan);
    FBWijzig->setEnabled(!aan);
}

void TCopyVWOklasForm::UpdateKnoppen()
{
    // The dataset and look-up handlers are connected before the OK button is made, so a call
    // during construction has to be harmless.
    if (!FBOK)
        return;
    // Looks at the current module variant, which is why scrolling has to call this method. A class
    // without module variants needs no lesson place, while a dataset that is not open satisfies
    // neither condition and keeps OK disabled.
    const bool lesplaats = CDSModules->Active() && !CDSModules->IsEmpty()
                           && !CDSModules->FieldByName(S("J_INTEGER3"))->IsNull();
    const bool zonderModules = CDSModules->Active() && CDSModules->IsEmpty();
    FBOK->setEnabled(FMagSluiten && (lesplaats || zonderModules));
}

// Saves pending edits first, so that the checks read what is really stored. Each failing check
// raises an error and so never reaches accept(); the dialog stays open with the edits already
// saved.
void TCopyVWOklasForm::Bevestig()
{
    Bewaar(CDSKlas);
    Bewaar(CDSModules);
    const auto check = [](const char* onderwerp, TDataSet& ds, const char* begin, const char* eind) {
        // An empty text from ControleerDatums means that the period is accepted.
        const QString fout = ControleerDatums(S(onderwerp), ds.FieldByName(S(begin))->AsDate(), ds.FieldByName(S(eind))->AsDate());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    check("klas van/tot", *CDSKlas, "J_DATE1", "J_DATE2");
    const int rij = CDSModules->RecNo();
    // On a failing row the error leaves the loop before the cursor is put back, so the editors
    // show the row that was refused.
    for (CDSModules->First(); !CDSModules->Eof(); CDSModules->Next()) {
        check("modulevariant van/tot", *CDSModules, "J_DATE1", "J_DATE2");
        check("modulevariant les van/ les tot", *CDSModules, "J_DATE3", "J_DATE4");
    }
    if (rij > 0)
        CDSModules->SetRecNo(rij);
    const QString code = CDSKlas->FieldByName(S("J_TEXT1"))->AsString();
    const QDate van = CDSKlas->FieldByName(S("J_DATE1"))->AsDate();
    const QDate tot = CDSKlas->FieldByName(S("J_DATE2"))->AsDate();
    FCheckCode->Close();
    FCheckCode->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCheckCode->ParamByName(S("VWK_VAN"))->SetValue(van);
    FCheckCode->ParamByName(S("VWK_TOT"))->SetValue(tot);
    FCheckCode->ParamByName(S("VWK_CODE"))->SetValue(code);
    // The id given through SetNieuweKlasID; when that was not called, -1 is passed.
    FCheckCode->ParamByName(S("VWK_ID"))->SetValue(FNieuweKlasID);
    FCheckCode->Open();
    // One row counted under this code and period is enough to refuse.
    if (FCheckCode->FieldByName(S("THECOUNT"))->AsInteger() > 0)
        Qumoutils::RaiseClientError(BestaandeKlasFout(code, van, tot));
    accept();
}
