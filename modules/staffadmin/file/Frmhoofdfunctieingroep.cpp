/*
 * Edits in bulk, in two states that follow whether the contracts dataset is open. Ophalen opens it
 * for the chosen institution and date and locks those two inputs; Leegmaken closes it and frees
 * them again. In between, Selecteer writes the marks in DV_SELECTED, and ZetHoofdfunctie walks the
 * marked rows, sets or clears DV_HOOFDFUNCTIE_FKP in each, applies them together and reads the
 * list again. The change handlers of the inputs and the dataset's open and close events lead to
 * UpdateActions, which works out from the current state which actions and buttons are enabled.
 */
#include "Frmhoofdfunctieingroep.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cHoofdfunctieProvider = "DSPDVHoofdfunctie";
// The dataset and the grid both take this field as their check field, and ZetHoofdfunctie reads
// the marks from it, so the three uses must keep the same name.
constexpr auto cSelectField = "DV_SELECTED";

} // namespace

TPSHoofdfunctieInGroepForm::TPSHoofdfunctieInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Hoofdfunctie koppelen in groep"));
    SetTabCaption(S("Toekennen hoofdfunctie aan personeelsleden"));
    SetGroup(S("Personeel"));
    Screenrights::NoInsertOrDelete(*this);

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FHoofdFunctie = CreateClientDataSet(S(cHoofdfunctieProvider), S("CDSHoofdFunctie"));
    Recordkeys::SetKeyAndStamp(FHoofdFunctie, "DV_");
    FHoofdFunctie->SetCheckField(S(cSelectField));
    // Runs at every open, so also when ZetHoofdfunctie reopens the list. The key
    // DV_HOOFDFUNCTIE_FKP is hidden and its description P_OMSCHRIJVING stands in the grid under
    // the same caption.
    FHoofdFunctie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DV_SELECTED", "?"},
                                  {"PS_NAAMVOORNAAM", "Naam personeelslid"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"DV_VAN", "Van"},
                                  {"DV_TOT", "Tot"},
                                  {"DV_ACTIEF", "Actief"},
                                  {"DV_HOOFDINSTELLING", "Hoofdinstelling"},
                                  {"DV_HOOFDFUNCTIE_FKP", "Hoofdfunctie"},
                                  {"P_OMSCHRIJVING", "Hoofdfunctie"}});
        dataSet.HideFields({"DV_ID", "DV_SCHOOL_FK", "DV_HOOFDFUNCTIE_FKP", "PS_ID", "PS_NAAM", "PS_VOORNAAM",
                            "DV_VERANDERDDOOR", "DV_VERANDERDOP", "DV_SELECTED"});
        dataSet.FieldByName(S("DV_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DV_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    // Closing changes what is allowed just as opening does: fetching becomes possible again and
    // the row buttons go grey.
    FHoofdFunctie->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSHoofdFunctie = CreateDataSource(FHoofdFunctie);
    SetMainDataSource(FDSHoofdFunctie);
    AddFormLink(S("Fiche"), S("Fiche"), S("TPersoneelFicheForm"), true);
    AddFormLink(S("Dienstverband"), S("Dienstverband"), S("TDienstVerbandForm"));
    AddFormLink(S("Opdrachten"), S("Opdrachten"), S("TPersoneelOpdrachtenForm"));
    AddFormLink(S("Dienstonderbrekingen"), S("Dienstonderbrekingen"), S("TPersoneelDOForm"));

    auto* top = Named<QWidget>(S("PTop"), this);
    FLEInstelling = Schermdelen::Keuze(top, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { UpdateActions(); };
    auto* isLabel = new QLabel(S("&Instelling"), top);
    isLabel->setBuddy(FLEInstelling);
    FDEDatum = Basescreens::DateBox(top, S("DEDatum"));
    auto* datumLabel = new QLabel(S("Op &datum"), top);
    datumLabel->setBuddy(FDEDatum);
    // Reacts to each change of the text, since a half-typed date must disable fetching and a
    // completed one enable it.
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FLCHoofdfunctie = Named<TQumoParamLookupCombo>(S("LCHoofdfunctie"), top);
    FLCHoofdfunctie->SetParamType(S("DVHF"));
    auto* hfLabel = new QLabel(S("&Hoofdfunctie"), top);
    hfLabel->setBuddy(FLCHoofdfunctie);
    FCBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("Hoofdfunctie leegmaken"), top);
    // The combo and the check box exclude each other. Picking a function with ID 12 removes the
    // tick. Ticking the box sets the combo to -1, which can bring control back here; the test on >
    // 0 then leaves the tick alone, and without it the box would untick itself.
    connect(FLCHoofdfunctie, &QComboBox::currentIndexChanged, this, [this] {
        if (FLCHoofdfunctie->GetLookupID() > 0)
            FCBLeegmaken->setChecked(false);
        UpdateActions();
    });
    connect(FCBLeegmaken, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            FLCHoofdfunctie->SetLookupID(-1);
        UpdateActions();
    });
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    // One tool button serves both actions: it starts with "Ophalen", and SwitchAction exchanges
    // the action when the list is opened or emptied.
    FBOphalen = Basescreens::ActionButton(top, FAOphalen, S("BOphalen"));
    auto* rij = new QHBoxLayout(top);
    rij->addWidget(isLabel);
    rij->addWidget(FLEInstelling);
    rij->addWidget(datumLabel);
    rij->addWidget(FDEDatum);
    rij->addWidget(hfLabel);
    rij->addWidget(FLCHoofdfunctie, 1);
    rij->addWidget(FCBLeegmaken);
    rij->addWidget(FBOphalen);

    FGrid = Schermdelen::Grid(this, "GRHoofdfunctie", FDSHoofdFunctie);
    FGrid->SetCheckField(S(cSelectField));

    FBInstellen = Named<QPushButton>(S("BHoofdfunctieInstellen"), S("Hoofdfunctie instellen"), this);
    connect(FBInstellen, &QPushButton::clicked, this, Guarded([this] { ZetHoofdfunctie(false); }));
    FBLeegmaken = Named<QPushButton>(S("BHoofdfunctieLeegmaken"), S("Hoofdfunctie leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { ZetHoofdfunctie(true); }));
    FBAlles = Named<QPushButton>(S("BSelecteerAlles"), S("Selecteer &alles"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    FBNiets = Named<QPushButton>(S("BSelecteerNiets"), S("Selecteer &niets"), this);
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);
    knoppen->addWidget(FBInstellen);
    knoppen->addWidget(FBLeegmaken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    resize(900, 560);
    // The date is filled in after the buttons are made, because the change of its text runs
    // UpdateActions, which uses them.
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    FBInstellen->setVisible(false);
    FBLeegmaken->setVisible(false);
    FCBLeegmaken->setVisible(false);
    UpdateActions();
}

// The institutions are opened once and kept; a later call just sorts them again by code.
void TPSHoofdfunctieInGroepForm::InitDataModule()
{
    if (!FInstellingen->Active())
        FInstellingen->Open();
    FInstellingen->Sort(S("IS_CODE"));
}

void TPSHoofdfunctieInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

// Takes an ID above 0 as a choice and -1 as none. With an open list and an institution, function
// 12 enables "instellen" and disables "leegmaken"; no function with the box ticked does the
// reverse; no function and no tick disables both, so clearing needs an explicit tick.
void TPSHoofdfunctieInGroepForm::UpdateActions()
{
    // Covers calls made before the tool button exists. The push buttons are created after it, so
    // no step between them in the constructor may trigger this method.
    if (!FBOphalen)
        return;
    const bool instelling = FLEInstelling->GetLookupID() > 0;
    const bool open = FHoofdFunctie->Active();
    const bool hoofdfunctie = FLCHoofdfunctie->GetLookupID() > 0;
    FAOphalen->setEnabled(instelling && !open && FDEDatum->Date().isValid());
    FALeegmaken->setEnabled(open);
    FBInstellen->setEnabled(instelling && hoofdfunctie && open);
    FBLeegmaken->setEnabled(instelling && !hoofdfunctie && open && FCBLeegmaken->isChecked());
    FBAlles->setEnabled(open && !FHoofdFunctie->IsEmpty());
    FBNiets->setEnabled(open && !FHoofdFunctie->IsEmpty());
}

void TPSHoofdfunctieInGroepForm::Ophalen()
{
    // A changed parameter takes effect at the next open, hence the close first. FetchParams comes
    // before ParamByName, which looks the parameters up by name.
    FHoofdFunctie->Close();
    FHoofdFunctie->FetchParams();
    FHoofdFunctie->ParamByName(S("IS_ID"))->SetValue(FLEInstelling->GetLookupID());
    FHoofdFunctie->ParamByName(S("Werkdatum"))->SetValue(FDEDatum->Date());
    FHoofdFunctie->Open();
    // Institution and date stay locked while the list is open, so they keep matching the rows
    // shown and the parameters that ZetHoofdfunctie reuses when it reopens.
    FLEInstelling->setEnabled(false);
    FDEDatum->setEnabled(false);
    FBInstellen->setVisible(true);
    FBLeegmaken->setVisible(true);
    FCBLeegmaken->setVisible(true);
    Basescreens::SwitchAction(FBOphalen, FALeegmaken);
    UpdateActions();
}

void TPSHoofdfunctieInGroepForm::Leegmaken()
{
    FHoofdFunctie->Close();
    FLEInstelling->setEnabled(true);
    FDEDatum->setEnabled(true);
    FBInstellen->setVisible(false);
    FBLeegmaken->setVisible(false);
    FCBLeegmaken->setVisible(false);
    // A function chosen for the previous list is dropped, so the next list starts without one.
    FLCHoofdfunctie->SetLookupID(-1);
    Basescreens::SwitchAction(FBOphalen, FAOphalen);
    UpdateActions();
}

void TPSHoofdfunctieInGroepForm::ZetHoofdfunctie(bool leegmaken)
{
    const qint64 hoofdfunctie = FLCHoofdfunctie->GetLookupID();
    // The current row's ID is kept because the loop moves the cursor and the reopening loses it.
    // An empty list gives an invalid value, and then no row is looked up afterwards.
    const QVariant huidig = FHoofdFunctie->IsEmpty() ? QVariant() : FHoofdFunctie->FieldByName(S("DV_ID"))->Value();
    // The marks are the screen's; only the main functions go to the server,
    // in one call.
    FHoofdFunctie->DisableControls();
    // With auto commit off, each Post stays in the client dataset until ApplyUpdates sends the
    // changes together.
    FHoofdFunctie->SetAutoCommit(false);
    // Called on the normal path and from the catch block, so an error can't leave the grid frozen
    // or auto commit off.
    const auto herstel = [this] {
        FHoofdFunctie->SetAutoCommit(true);
        FHoofdFunctie->EnableControls();
    };
    try {
        for (FHoofdFunctie->First(); !FHoofdFunctie->Eof(); FHoofdFunctie->Next()) {
            // "+" is the value of a marked row; a row with another value is passed over without an
            // edit.
            if (FHoofdFunctie->FieldByName(S(cSelectField))->AsString() != S("+"))
                continue;
            FHoofdFunctie->Edit();
            if (leegmaken)
                FHoofdFunctie->FieldByName(S("DV_HOOFDFUNCTIE_FKP"))->Clear();
            else
                FHoofdFunctie->FieldByName(S("DV_HOOFDFUNCTIE_FKP"))->SetAsLargeInt(hoofdfunctie);
            FHoofdFunctie->Post();
        }
        // A count above 0 means that the apply had errors. The first reported message is raised,
        // or a general one if there is none. The exception skips the reopening, so the list isn't
        // read again after a failure.
        if (FHoofdFunctie->ApplyUpdates(0) > 0)
            Qumoutils::RaiseClientError(FHoofdFunctie->LastApplyErrors().isEmpty()
                                            ? S("De hoofdfuncties werden niet bewaard.")
                                            : FHoofdFunctie->LastApplyErrors().first().Message);
        // The loop changes just the key, so the description in P_OMSCHRIJVING is right again after
        // the rows are read anew, with the parameters from Ophalen.
        FHoofdFunctie->Close();
        FHoofdFunctie->Open();
        if (huidig.isValid() && !huidig.isNull())
            FHoofdFunctie->LocateID(huidig.toLongLong(), S("DV_ID"));
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
    UpdateActions();
}

void TPSHoofdfunctieInGroepForm::Selecteer(bool alles)
{
    // Auto commit is off while the marks are written, so marking rows sends nothing to the server,
    // and afterwards it gets back the value it had.
    const bool autoCommit = FHoofdFunctie->AutoCommit();
    FHoofdFunctie->SetAutoCommit(false);
    FHoofdFunctie->SetSelectedField(S(cSelectField), alles);
    FHoofdFunctie->SetAutoCommit(autoCommit);
}
