/*
 * Maintains the certificate types of one institution in a grid with edit fields below it, and adds
 * standard types that are missing. The IS_ID parameter of the data set ties the list to its
 * institution and is copied into new rows. Opening an empty list asks whether to create the
 * standard types; a yes and the tool bar button both end in StandaardAttesten, whose rows pass the
 * same checks as typed ones. The master browser supplies the flags that select the standard types
 * and the institution for the printed overview.
 */
#include "Frmdkostudiebewijzen.h"

#include "Schermdelen.h"
#include "Dkostudiebewijsregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAttestenProvider = "DSPDKOAttesten";
constexpr auto cBrowser = "TDKOStructBrowseInstellingenForm";

} // namespace

TDKOStudiebewijzenForm::TDKOStudiebewijzenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Studiebewijzen"));
    SetTabCaption(S("Studiebewijzen"));
    SetGroup(S("DKO Structuur"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));

    FAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSDKOAttesten"));
    FAttesten->SetIDField(S("AT_ID"));
    FAttesten->SetChangedByField(S("AT_VERANDERDDOOR"));
    FAttesten->SetChangedOnField(S("AT_VERANDERDOP"));
    FAttesten->AfterOpen = [this](TDataSet& dataSet) { AttestenGeopend(dataSet); };
    // Runs for rows appended by StandaardAttesten as well, which is why that method sets neither
    // field. The key comes from the parameter the list was opened with, so a new row belongs to
    // the list it appears in.
    FAttesten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AT_INSTELLING_FK"))->SetValue(FAttesten->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("AT_OPTIES"))->SetAsInteger(0);
    };
    // Stops at the first required field that is empty; spaces alone count as empty. AT_NAAMAFDRUK
    // is not in the list and may stay blank. The message uses the label set in AttestenGeopend,
    // for instance "Formulier is verplicht."
    FAttesten->BeforePost = [](TDataSet& dataSet) {
        for (const char* veld : {"AT_CODE", "AT_NAAMOFFICIEEL", "AT_FORMULIER", "AT_GELDIGVAN", "AT_GELDIGTOT"})
            if (dataSet.FieldByName(S(veld))->AsString().trimmed().isEmpty())
                Qumoutils::RaiseClientError(S("%s is verplicht."),
                                            {dataSet.FieldByName(S(veld))->DisplayLabel()});
        // Comes after the loop, so both dates are known to be filled in when they are compared.
        Dkostudiebewijsregels::CheckGeldigheid(dataSet.FieldByName(S("AT_GELDIGVAN"))->AsDate(),
                                               dataSet.FieldByName(S("AT_GELDIGTOT"))->AsDate());
        Dkostudiebewijsregels::CheckFormulier(dataSet.FieldByName(S("AT_FORMULIER"))->AsString());
    };
    FDSAttesten = CreateDataSource(FAttesten);
    SetMainDataSource(FDSAttesten);
    SetMasterKey(FAttesten, S("IS_ID"));

    AddReportDef(S("Overzicht gedefiniëerde attesten"), S("dkooattesten.arf"), true);
    SetSaveOnPrint(true);

    FAStandaard = Basescreens::NewAction(this, S("&Standaard attesten"), S("AStandaardAttesten"),
                                         [this] { StandaardAttesten(); });

    auto* bar = Named<QToolBar>(S("TBAttesten"), this);
    bar->addActions(RecordActions());
    bar->addSeparator();
    auto* standaard = Basescreens::ActionButton(bar, FAStandaard, S("BStandaardStudiebewijzen"));
    standaard->setText(S("&Standaard studiebewijzen"));
    bar->addWidget(standaard);

    FGrid = Schermdelen::Grid(this, "GRAttesten", FDSAttesten);

    auto* panel = new QWidget(this);
    auto* rooster = new QGridLayout(panel);
    int rij = 0;
    // Adds one labelled row to the panel. rij is captured by reference, so the order of the calls
    // below is the order on screen: code in row 0, name in 1, form in 2, the two dates in 3 and 4,
    // the print name in 5.
    const auto plaats = [&](const char* veld, QWidget* editor) {
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(FDSAttesten, S(veld));
        label->setBuddy(editor);
        rooster->addWidget(label, rij, 0);
        rooster->addWidget(editor, rij, 1);
        ++rij;
    };
    const auto edit = [&](const char* veld, const char* naam) {
        auto* editor = Schermdelen::Veld<TQumoDBEdit>(panel, naam, FDSAttesten, veld);
        plaats(veld, editor);
        return editor;
    };
    const auto datum = [&](const char* veld, const char* naam) {
        auto* editor = Basescreens::DateBox(panel, S(naam));
        editor->Bind(FDSAttesten, S(veld));
        plaats(veld, editor);
    };
    edit("AT_CODE", "EDCode")->setMaxLength(10);
    edit("AT_NAAMOFFICIEEL", "EDNaam")->setMaxLength(200);
    // The edit and its button share one container, because plaats puts a single widget in the
    // cell. Its margins are zero so that the edit lines up with the other fields.
    auto* formulier = new QWidget(panel);
    auto* formulierRij = new QHBoxLayout(formulier);
    formulierRij->setContentsMargins(0, 0, 0, 0);
    auto* formulierEdit =
        Schermdelen::Veld<TQumoDBEdit>(formulier, "EDFormulier", FDSAttesten, "AT_FORMULIER");
    formulierEdit->setMaxLength(50);
    FBFormulier = Named<QPushButton>(S("BFormulier"), S("..."), formulier);
    // Printing is initialised first because the report folder is where the dialog starts; without
    // a print manager it gets an empty path. An empty file name is ignored by KiesFormulier.
    connect(FBFormulier, &QPushButton::clicked, this, Guarded([this] {
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        KiesFormulier(Qumodlg::OpenFileName(S("Formulier"), manager ? manager->ReportDir() : QString(),
                                            S("Formulieren (*.arf);;Alle bestanden (*.*)")));
    }));
    formulierRij->addWidget(formulierEdit, 1);
    formulierRij->addWidget(FBFormulier);
    plaats("AT_FORMULIER", formulier);
    datum("AT_GELDIGVAN", "EDGeldigVan");
    datum("AT_GELDIGTOT", "EDGeldigTot");
    edit("AT_NAAMAFDRUK", "EDNaamAfdruk")->setMaxLength(200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(FGrid, 1);
    layout->addWidget(panel);
}

void TDKOStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both fields belong to the browser's data sets. They are cleared first, so that a null
    // master, or one lacking a field, leaves no pointer into the previous browser.
    FISFlags = nullptr;
    FISID = nullptr;
    if (master) {
        if (TDataSource* flags = FindDataSourceWithField(master, S("IS_FLAGS")))
            FISFlags = flags->DataSet()->FindField(S("IS_FLAGS"));
        if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID")))
            FISID = instelling->DataSet()->FindField(S("IS_ID"));
    }
    // Called last, so that anything the base class sets off already finds the new fields, such as
    // the flags StandaardAttesten needs.
    TQumoDBForm::DoSetMasterBrowser(master);
}

int TDKOStudiebewijzenForm::InstellingFlags() const
{
    // Without a master, without the field or with a null value the flags count as 0, and the
    // standard types are chosen for 0.
    return FISFlags && !FISFlags->IsNull() ? FISFlags->AsInteger() : 0;
}

int TDKOStudiebewijzenForm::InstellingID() const
{
    return FAttesten->ParamByName(S("IS_ID"))->AsInteger();
}

void TDKOStudiebewijzenForm::AttestenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"AT_CODE", "Code"},
                              {"AT_NAAMOFFICIEEL", "Naam"},
                              {"AT_NAAMAFDRUK", "Naam afdruk"},
                              {"AT_FORMULIER", "Formulier"},
                              {"AT_GELDIGVAN", "Geldig van"},
                              {"AT_GELDIGTOT", "Geldig tot"},
                              {"AT_OPTIES", "Opties"}});
    dataSet.HideFields({"AT_ID", "AT_INSTELLING_FK", "AT_OPTIES", "AT_VERANDERDDOOR", "AT_VERANDERDOP"});
    for (const char* veld : {"AT_GELDIGVAN", "AT_GELDIGTOT"})
        dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    // The question is for an empty list of a real institution only, so an id of 0 or below is
    // passed over. FVraagBezig covers the time the dialog is open: events still run then, and a
    // list reopened meanwhile would otherwise ask a second time.
    if (!dataSet.IsEmpty() || FVraagBezig || FAttesten->ParamByName(S("IS_ID"))->AsInteger() <= 0)
        return;
    FVraagBezig = true;
    const TModalResult antwoord = Qumodlg::MessageDlg(S("Standaard attesten aanmaken?"), mtConfirmation,
                                                      {mbYes, mbNo});
    FVraagBezig = false;
    if (antwoord == mrYes)
        StandaardAttesten();
}

void TDKOStudiebewijzenForm::StandaardAttesten()
{
    if (!FAttesten->Active())
        return;
    for (const Dkostudiebewijsregels::TStandaardAttest& attest :
         Dkostudiebewijsregels::StandaardAttesten(InstellingFlags())) {
        // Exactly this code: a type stored in another case is another type.
        bool bestaat = false;
        // The whole list is searched again for each standard type, including rows posted earlier
        // in this run, so a second run adds nothing. On a match Next still runs once before the
        // loop ends; the row it stops on does not matter, as Append follows or the next search
        // starts at First.
        for (FAttesten->First(); !FAttesten->Eof() && !bestaat; FAttesten->Next())
            bestaat = FAttesten->FieldByName(S("AT_CODE"))->AsString() == attest.Code;
        if (bestaat)
            continue;
        // Every required field has to be filled before Post, which runs the BeforePost checks on
        // each row separately.
        FAttesten->Append();
        FAttesten->FieldByName(S("AT_CODE"))->SetAsString(attest.Code);
        FAttesten->FieldByName(S("AT_NAAMOFFICIEEL"))->SetAsString(attest.Naam);
        FAttesten->FieldByName(S("AT_NAAMAFDRUK"))->SetAsString(attest.Naam);
        FAttesten->FieldByName(S("AT_FORMULIER"))->SetAsString(attest.Formulier);
        FAttesten->FieldByName(S("AT_GELDIGVAN"))->SetAsDate(Dkostudiebewijsregels::StandaardGeldigVan());
        FAttesten->FieldByName(S("AT_GELDIGTOT"))->SetAsDate(Dkostudiebewijsregels::StandaardGeldigTot());
        FAttesten->Post();
    }
    FAttesten->First();
}

void TDKOStudiebewijzenForm::KiesFormulier(const QString& bestand)
{
    if (bestand.isEmpty() || !FAttesten->Active())
        return;
    // A row already being edited or inserted keeps its state, and with it the values typed so far.
    // Emptiness is therefore tested in browse state only: a first row still being inserted can
    // receive a form, while an empty list has no row to edit.
    if (FAttesten->State() == dsBrowse) {
        if (FAttesten->IsEmpty())
            return;
        FAttesten->Edit();
    }
    // Only the name: the form is a file of the report folder.
    FAttesten->FieldByName(S("AT_FORMULIER"))->SetAsString(Dkostudiebewijsregels::FormulierNaam(bestand));
}

void TDKOStudiebewijzenForm::DoOnGetPrintParams(QStringList& params)
{
    // The browser's institution takes precedence; the list's own parameter serves when the master
    // has no IS_ID field.
    params << S("IS_ID=%1").arg(FISID ? FISID->AsInteger() : InstellingID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
