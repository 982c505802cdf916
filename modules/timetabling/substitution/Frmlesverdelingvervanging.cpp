/*
 * Lets the user keep the dated substitutions (LTV rows) of one lesson-distribution line and change
 * the timetable lines that belong to a substitution. The staff source is handed over through a
 * file-level pointer before the form is constructed. Opening either the substitutions or the
 * timetable lines first opens the staff list, because the lookup and the calculated name column
 * draw on it. Rows are edited in the fields below a read-only grid on the same data source. From
 * the current row a dialog opens on its timetable lines, and accepting it starts a job with that
 * row's LTV_ID.
 */
#include "Frmlesverdelingvervanging.h"

#include "Schermdelen.h"
#include "substitution/Dlguurroostervervanging.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVariantList>

#include <memory>

namespace {

constexpr auto cGeenPersData = "Er is geen personeelsdata beschikbaar, waarschuw QUMO";
constexpr auto cGeenLijnen = "Er zijn geen uurrooster lijnen die vervangen moeten worden";
constexpr auto cVanTot = "Van datum moet voor tot datum liggen";
// "Lesverdeling vervanging taken".
constexpr int cJobVervangingTaken = 403;

// Holds the staff source between SetVolgendePersData and the next constructor call, which takes it
// and resets it to null.
TQumoClientDataSet* VolgendePersData = nullptr;

} // namespace

// Must be called before the form is constructed, since the constructor reads the pointer once. The
// form keeps the bare pointer without owning it, so the dataset has to stay alive until the staff
// list has been opened.
void Tlesverdelingvervangingform::SetVolgendePersData(TQumoClientDataSet* data)
{
    VolgendePersData = data;
}

Tlesverdelingvervangingform::Tlesverdelingvervangingform(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Lesverdeling vervangingen"));
    SetTabCaption(S("Vervangingen"));
    SetGroup(S("Roosters"));
    SetRightsKey(S("Tlesverdelingvervangingform"));
    SetDefaultBrowserForm(S("TLesverdelingOverzichtForm"));
    FPersData = VolgendePersData;
    // Cleared so that a later form cannot pick up the source meant for this one; without its own
    // handover it gets null and OpenPersoneel raises an error.
    VolgendePersData = nullptr;

    CDSSelectPersoneel = CreateClientDataSet(S("DSPLVSelectPersoneel"), S("CDSSelectPersoneel"));
    CDSSelectPersoneel->SetIDField(S("PS_ID"));
    CDSSelectPersoneel->SetReadOnly(true);
    CDSSelectPersoneel->Sort(S("PS_CODE"));
    // A second copy of the staff list, refilled whenever the original opens. The calculated field
    // searches in this copy, so its Locate does not move the current record of the list behind the
    // lookup edit.
    CDSLookupPersoneel = CreateClientDataSet(QString(), S("CDSLookupPersoneel"));
    CDSSelectPersoneel->AfterOpen = [this](TDataSet&) {
        CDSLookupPersoneel->LoadFromPacket(CDSSelectPersoneel->ToPacket());
    };
    DSSelectPersoneel = CreateDataSource(CDSSelectPersoneel);

    CDSLesverdelingVervanging = CreateClientDataSet(S("DSPLesverdelingVervanging"), S("CDSLesverdelingVervanging"));
    CDSLesverdelingVervanging->SetIDField(S("LTV_ID"));
    CDSLesverdelingVervanging->Sort(S("LTV_VAN"));
    CDSLesverdelingVervanging->AddCalcField(S("LTV_Personeel"), TFieldType::ftString, 120);
    // Builds the readable name from the substitute's key: code ABC with first name Voornaam and
    // last name Naam gives "ABC - Voornaam Naam". The text stays empty when the key is null, the
    // copy is not open or the person is not in it.
    CDSLesverdelingVervanging->OnCalcFields = [this](TDataSet& d) {
        TField* ps = d.FieldByName(S("LTV_VERVANGER_FK"));
        QString tekst;
        if (!ps->IsNull() && CDSLookupPersoneel->Active() && CDSLookupPersoneel->Locate(S("PS_ID"), ps->Value()))
            tekst = Sysutils::Format(S("%s - %s %s"), {CDSLookupPersoneel->FieldByName(S("PS_CODE"))->AsString(),
                                                       CDSLookupPersoneel->FieldByName(S("PS_Voornaam"))->AsString(),
                                                       CDSLookupPersoneel->FieldByName(S("PS_NAAM"))->AsString()});
        d.FieldByName(S("LTV_Personeel"))->SetAsString(tekst);
    };
    // The staff must be loaded before the first row is calculated, otherwise the name column would
    // come out empty. An error raised in OpenPersoneel surfaces here, before the substitutions
    // open.
    CDSLesverdelingVervanging->BeforeOpen = [this](TDataSet&) { OpenPersoneel(); };
    // A new row is tied to the line the dataset was opened for, by copying the LTD_ID parameter
    // into its foreign key, which is hidden from the user.
    CDSLesverdelingVervanging->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("LTV_LESVERDELINGDETAIL_FK"))
            ->SetValue(CDSLesverdelingVervanging->ParamByName(S("LTD_ID"))->Value());
    };
    CDSLesverdelingVervanging->BeforePost = [](TDataSet& d) {
        TField* van = d.FieldByName(S("LTV_VAN"));
        TField* tot = d.FieldByName(S("LTV_TOT"));
        // Compares whole days, ignoring any time part, and only when both dates are filled in. Van
        // 10 March with tot 10 March passes as a one-day substitution; tot 9 March raises the
        // error. A row with either date empty passes unchecked.
        if (!van->IsNull() && !tot->IsNull() && Sysutils::DateTimeToQDate(tot->AsDateTime()) < Sysutils::DateTimeToQDate(van->AsDateTime()))
            Qumoutils::RaiseClientError(S(cVanTot));
    };
    CDSLesverdelingVervanging->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"LTV_VAN", "Van"},
                            {"LTV_TOT", "Tot"},
                            {"LTV_UREN", "Aantal uren"},
                            {"LTV_VERVANGER_FK", "Personeelslid ID"},
                            {"LTV_ID", "ID"},
                            {"LTV_LESVERDELINGDETAIL_FK", "Lesverdeling ID"},
                            {"LTV_Personeel", "Personeelslid"}});
        // The substitute's key is hidden because LTV_Personeel shows the same person as text.
        d.HideFields({"LTV_ID", "LTV_LESVERDELINGDETAIL_FK", "LTV_VERANDERDDOOR", "LTV_VERANDERDOP",
                      "LTV_VERVANGER_FK"});
        for (const char* datum : {"LTV_VAN", "LTV_TOT"})
            d.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    DSLesverdelingVervanging = CreateDataSource(CDSLesverdelingVervanging);
    SetMainDataSource(DSLesverdelingVervanging);
    // LTD_ID is the parameter that selects the rows, and the same one OnNewRecord reads back.
    SetMasterKey(CDSLesverdelingVervanging, S("LTD_ID"));

    CDSUurroosterVervanging = CreateClientDataSet(S("DSPUurroosterVervangingen"), S("CDSUurroosterVervanging"));
    CDSUurroosterVervanging->SetIDField(S("LTI_ID"));
    CDSUurroosterVervanging->SetReadOnly(true);
    CDSUurroosterVervanging->BeforeOpen = [this](TDataSet&) { OpenPersoneel(); };
    CDSUurroosterVervanging->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"LTI_GELDIGVAN", "Geldig van"},
                            {"LTI_GELDIGTOT", "Geldig tot"},
                            {"LTI_DAG", "Weekdag"},
                            {"LTI_ID", "ID"},
                            {"LTI_VAN", "Van uur"},
                            {"LTI_TOT", "Tot uur"},
                            {"LTI_PERSONEEL_FK", "Personeel ID"},
                            {"LK_CODE", "Lokaal"},
                            {"LK_OMSCHRIJVING", "Lokaal omschrijving"}});
        d.HideFields({"LTI_ID", "LTI_PERSONEEL_FK"});
        for (const char* datum : {"LTI_GELDIGVAN", "LTI_GELDIGTOT"})
            d.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    DSUurroosterVervanging = CreateDataSource(CDSUurroosterVervanging);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBVervangingen"));
    tools->addSeparator();
    AWijzigUren = Schermdelen::Actie(this, S("Wijzig uurrooster"), "AWijzigUren", [this] { WijzigUren(); });
    tools->addAction(AWijzigUren);
    layout->addWidget(tools);

    GVervangingen = Schermdelen::Grid(this, "GVervangingen", DSLesverdelingVervanging);
    GVervangingen->SetReadOnly(true);
    layout->addWidget(GVervangingen, 1);

    auto* form = new QFormLayout;
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(this, "EDVan", DSLesverdelingVervanging, "LTV_VAN");
    form->addRow(S("Van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(this, "EDTot", DSLesverdelingVervanging, "LTV_TOT");
    form->addRow(S("Tot"), tot);
    auto* uren = Schermdelen::Veld<TQumoDBEdit>(this, "EDAantalUren", DSLesverdelingVervanging, "LTV_UREN");
    form->addRow(S("Aantal uren"), uren);
    // Displays PS_CODE but stores PS_ID, which the binding below writes to LTV_VERVANGER_FK.
    LUPersoneel = Schermdelen::Keuze(this, "LUPersoneel", CDSSelectPersoneel, "PS_ID", "PS_CODE");
    LUPersoneel->Bind(DSLesverdelingVervanging, S("LTV_VERVANGER_FK"));
    form->addRow(S("Personeelslid"), LUPersoneel);
    layout->addLayout(form);

    // Both events are needed: a state change covers starting and ending an edit, a data change
    // covers moving to another row or ending up with none.
    DSLesverdelingVervanging->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    DSLesverdelingVervanging->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    UpdateActies();
}

Tlesverdelingvervangingform::~Tlesverdelingvervangingform() = default;

// Does nothing once the staff list is open, so both datasets can call it before opening, and
// FPersData is read only for the first successful open.
void Tlesverdelingvervangingform::OpenPersoneel()
{
    if (CDSSelectPersoneel->Active())
        return;
    if (!FPersData)
        Qumoutils::RaiseQumoError(S(cGeenPersData));
    // Copies the selection from the handed-over dataset's parameters, not its records. A parameter
    // that the source lacks is skipped and keeps its present value here.
    for (const char* naam : {"LT_ID", "BeginJaar", "EindJaar"})
        if (TParam* bron = FPersData->FindParam(S(naam)))
            CDSSelectPersoneel->ParamByName(S(naam))->SetValue(bron->Value());
    CDSSelectPersoneel->Open();
}

void Tlesverdelingvervangingform::UpdateActies()
{
    if (!AWijzigUren)
        return;
    // The button works only in browse state, so the job is not started for a row that is still
    // being inserted or edited. WijzigUren itself does not test the state and relies on this.
    AWijzigUren->setEnabled(CDSLesverdelingVervanging->Active() &&
                            CDSLesverdelingVervanging->State() == dsBrowse &&
                            !CDSLesverdelingVervanging->IsEmpty());
}

void Tlesverdelingvervangingform::WijzigUren()
{
    if (!CDSLesverdelingVervanging->Active() || CDSLesverdelingVervanging->IsEmpty())
        return;
    // Read once up front, so the timetable query and the job use the same substitution whatever
    // happens to the current row while the dialog is open.
    const int ltvID = CDSLesverdelingVervanging->FieldByName(S("LTV_ID"))->AsInteger();
    // Closed first so that the reopening fetches the lines for the new ID.
    CDSUurroosterVervanging->Close();
    CDSUurroosterVervanging->ParamByName(S("ID"))->SetAsInteger(ltvID);
    CDSUurroosterVervanging->Open();
    // Closes the timetable lines on every way out: no lines, cancel, accept or an exception.
    // Because the dialog is declared later it is destroyed first, so its data is still open while
    // it is being torn down.
    struct TSluiten
    {
        TQumoClientDataSet* Data;
        ~TSluiten() { Data->Close(); }
    } sluiten{CDSUurroosterVervanging};
    if (CDSUurroosterVervanging->IsEmpty()) {
        Qumodlg::QumoMessage(S(cGeenLijnen));
        return;
    }
    auto dialoog = std::make_unique<TUurroosterVervangingDialoog>(this);
    dialoog->SetDataSource(DSUurroosterVervanging);
    if (dialoog->exec() != QDialog::Accepted)
        return;
    // Reached only after the dialog is accepted; cancelling leaves without starting the job.
    ExecuteJob(cJobVervangingTaken, -1, CreateJobData({ltvID}));
}
