/*
 * Collects an institution, a period and a set of RL types, has the server job work out the
 * possible RL documents and shows the rows that job left under this screen's job id. Choosing an
 * institution reloads the main structures and contact persons that go with it; these two are only
 * defaults for the wizard and play no part in the search. UpdateActions keeps the search button in
 * step with the input. Opening the wizard from a row copies the choices and the row's values into
 * it. Closing the screen cleans up the job's rows, so the job id has to stay the same from the
 * first search until then.
 */
#include "Frmrlverzamelen.h"

#include "Adminprefs.h"
#include "Frmrlwizard.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The type numbers double as bit positions in TypeFilter, so a new number here also changes what
// the job is asked. With all boxes ticked the filter is 1+2+16+32+64+128+256 = 499.
constexpr int cTypes[] = {1, 2, 5, 6, 7, 8, 9};

// A missing edit counts as no choice, -1, the same value the id members start with.
int IdOf(TQumoLookupEdit* edit)
{
    return edit ? int(edit->GetLookupID()) : -1;
}

} // namespace

TRLVerzamelenForm::TRLVerzamelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Zerozu Verzamelen mogelijke RLs per instelling"));
    SetTabCaption(S("RLs verzamelen"));
    SetGroup(S("Personeel"));
    SetHelpContext(900210);
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});

    FInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstelling"));
    FInstelling->SetReadOnly(true);
    FHoofdStructuur = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofdStructuur"));
    FHoofdStructuur->SetReadOnly(true);
    FContactPersoon = CreateClientDataSet(S("DSPSelectInstellingCP"), S("CDSContactPersoon"));
    FContactPersoon->SetReadOnly(true);
    FContactPersoon->ParamByName(S("TypeCP"))->SetValue(S("EDIS"));
    FMogelijk = CreateClientDataSet(S("DSPSelectMogelijkeRL"), S("CDSMogelijk"));
    FMogelijk->SetReadOnly(true);
    // The job's rows carry their ids in general-purpose columns. These calculated fields repeat
    // the staff member and the institution under the names PS_ID and IS_ID, and are hidden again
    // in AfterOpen.
    FMogelijk->AddCalcField(S("PS_ID"), TFieldType::ftInteger);
    FMogelijk->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FMogelijk->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_ID"))->SetValue(ds.FieldByName(S("J_INTEGER3"))->Value());
        ds.FieldByName(S("IS_ID"))->SetValue(ds.FieldByName(S("J_INTEGER4"))->Value());
    };
    FMogelijk->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_ID", "ID"},
                             {"J_INTEGER1", "ID Aangemaakte RL"},
                             {"J_INTEGER2", "Type RL"},
                             {"J_INTEGER3", "ID Personeelslid"},
                             {"J_INTEGER4", "ID instelling"},
                             {"J_INTEGER5", "ID Laatste RL"},
                             {"J_LONGTEXT1", "Naam en voornaam personeelslid"},
                             {"J_LONGTEXT2", "Opmerkingen"},
                             {"J_TEXT1", "Type RL"},
                             {"J_TEXT2", "Code"},
                             {"J_TEXT3", "Stamboeknummer"},
                             {"J_TEXT4", "Status laatste zending"},
                             {"J_TEXT5", "Referentie zending"},
                             {"J_DATE1", "Datum laatste wijziging"},
                             {"J_DATE2", "Datum laatste zending"},
                             {"J_DATE3", "Hint datum geldigheid"}});
        ds.SetGridCaptions({{"J_LONGTEXT1", "Voornaam en naam personeelslid"},
                            {"J_DATE1", "Datum wijziging"},
                            {"J_INTEGER2", "Type"}});
        ds.HideFields({"J_ID", "J_INTEGER1", "J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "J_DATE3", "PS_ID", "IS_ID"});
    };
    SetMainDataSource(CreateDataSource(FMogelijk));

    AddFormLink(S("RL aanmaken"), S("RL aanmaken"), TRLWizardForm::StaticClassName(), true);
    FindFormLink(S("RL aanmaken"))->Snapshot = true;
    AddFormLink(S("Personeelsfiche"), S("Personeelsfiche"), S("TPersoneelFicheForm"));
    AddFormLink(S("Opdrachten"), S("Opdrachten"), S("TPersoneelOpdrachtenForm"));
    AddFormLink(S("Adressen"), S("Adressen"), S("TPersoneelAdresForm"));
    AddFormLink(S("Cumul"), S("Cumul"), S("TPersoneelCumulForm"));
    AddFormLink(S("Gezin"), S("Gezin"), S("TPersoneelGezinForm"));

    // The C-string names are captured by no one after the call, so string literals can be passed
    // for the id and display fields.
    const auto lookup = [this](const char* name, TDataSet* ds, const char* id, const char* display) {
        auto* le = Named<TQumoLookupEdit>(S(name), this);
        le->SetLookupDataSet(ds, S(id), S(display));
        return le;
    };
    FLEInstelling = lookup("LEInstelling", FInstelling, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FLEHoofdStructuur = lookup("LEHoofdStructuur", FHoofdStructuur, "P_ID", "P_CODE");
    FLEHoofdStructuur->OnChange = [this] { FHSID = IdOf(FLEHoofdStructuur); };
    FLEContactPersoon = lookup("LEContactPersoon", FContactPersoon, "IC_ID", "IC_NAAM");
    FLEContactPersoon->OnChange = [this] { FCPID = IdOf(FLEContactPersoon); };

    // Builds a date edit with its two buttons and returns the edit together with its row. The
    // button names come from the edit's name without its first two letters: "DEVan" gives
    // "BWisVan" and "BVandaagVan".
    const auto datum = [this](const char* name) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), this);
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        auto* wis = Named<QPushButton>(S("BWis") + S(name).mid(2), S("Wissen"), this);
        auto* vandaag = Named<QPushButton>(S("BVandaag") + S(name).mid(2), S("Vandaag"), this);
        connect(wis, &QPushButton::clicked, this, Guarded([edit] { edit->SetDate(QDate()); }));
        connect(vandaag, &QPushButton::clicked, this, Guarded([edit] { edit->SetDate(QDate::currentDate()); }));
        row->addWidget(wis);
        row->addWidget(vandaag);
        return std::pair{edit, row};
    };
    auto [van, vanRij] = datum("DEVan");
    auto [tot, totRij] = datum("DETot");
    FDEVan = van;
    FDETot = tot;

    auto* zoeken = new QGroupBox(S("Opzoeken "), this);
    auto* zoekForm = new QFormLayout(zoeken);
    const auto rij = [](QFormLayout* form, const QString& caption, QWidget* buddy, QLayout* inhoud) {
        auto* label = new QLabel(caption, form->parentWidget());
        label->setBuddy(buddy);
        if (inhoud)
            form->addRow(label, inhoud);
        else
            form->addRow(label, buddy);
    };
    rij(zoekForm, S("&Instelling"), FLEInstelling, nullptr);
    rij(zoekForm, S("&Van"), FDEVan, vanRij);
    rij(zoekForm, S("&Tot"), FDETot, totRij);
    auto* typeRij = new QHBoxLayout;
    for (int type : cTypes) {
        auto* box = Named<QCheckBox>(S("CBType%1").arg(type), S("&%1").arg(type), zoeken);
        // Ticked before the signal is connected, so building the boxes does not run UpdateActions.
        // The type number travels as a property, which TypeFilter reads back.
        box->setChecked(true);
        box->setProperty("RLType", type);
        connect(box, &QCheckBox::toggled, this, [this] { UpdateActions(); });
        typeRij->addWidget(box);
        FTypes.append(box);
    }
    typeRij->addStretch(1);
    zoekForm->addRow(S("Type RL"), typeRij);

    auto* standaard = new QGroupBox(S("Standaard aanmaken m&et"), this);
    auto* standaardForm = new QFormLayout(standaard);
    rij(standaardForm, S("&Hoofdstructuur"), FLEHoofdStructuur, nullptr);
    rij(standaardForm, S("&Contactpersoon"), FLEContactPersoon, nullptr);

    FBZoeken = Named<QPushButton>(S("BZoeken"), S("&Zoeken"), this);
    FBZoeken->setDefault(true);
    connect(FBZoeken, &QPushButton::clicked, this, Guarded([this] { Zoeken(); }));

    FGrid = Named<TQumoDBgrid>(S("GRMogelijk"), this);
    FGrid->SetDataSource(MainDataSource());
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* gridLabel = new QLabel(S("Mogelijk aan te maken &RL documenten:"), this);
    gridLabel->setBuddy(FGrid);

    auto* boven = new QHBoxLayout;
    boven->addWidget(zoeken, 2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(standaard);
    rechts->addWidget(FBZoeken, 0, Qt::AlignRight);
    rechts->addStretch(1);
    boven->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(gridLabel);
    layout->addWidget(FGrid, 1);
    resize(900, 560);

    FInstelling->Open();
    // No institution is chosen yet at this point, so this leaves the search button disabled until
    // one is.
    UpdateActions();
}

TRLVerzamelenForm::~TRLVerzamelenForm() = default;

int TRLVerzamelenForm::TypeFilter() const
{
    int filter = 0;
    // isHidden() is true only for a box that was itself hidden, not for one whose form has not
    // been shown yet, so the filter is already right before the screen appears. Boxes 1, 2 and 5
    // alone give 1+2+16 = 19.
    for (const QCheckBox* box : FTypes)
        if (box->isChecked() && !box->isHidden())
            filter += 1 << (box->property("RLType").toInt() - 1);
    return filter;
}

void TRLVerzamelenForm::UpdateActions()
{
    // The button is made after the date edits, so testing it also protects the two date pointers
    // below against signals that arrive while the constructor is still running.
    if (FBZoeken)
        FBZoeken->setEnabled(FISID != -1 && FDEVan->Date().isValid() && FDETot->Date().isValid()
                             && TypeFilter() != 0);
}

void TRLVerzamelenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the institution edit keeps what it had; the button is brought up to date
    // either way.
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TRLVerzamelenForm::InstellingChange()
{
    // FISID is set first because both reloads and the button test use it. When the choice is
    // cleared, -1 goes to the two lists as their parameter.
    FISID = IdOf(FLEInstelling);
    FHoofdStructuur->RefreshParam(S("IS_ID"), FISID);
    FContactPersoon->RefreshParam(S("IS_ID"), FISID);
    UpdateActions();
}

void TRLVerzamelenForm::Zoeken()
{
    TCursorGuard wacht;
    // The screen keeps one job id. The first search requests it; a later search first removes the
    // rows stored under it, since the new results go under the same id and would otherwise be
    // listed together with the old ones.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobMogelijkeRL, FJobID, QVariant());
    // Reset before the job runs, so that CanClose still cleans up when the job fails halfway.
    FOpgeruimd = false;
    // The job reads its values by position: institution, begin, end, type bits.
    ExecuteJob(JobMogelijkeRL, FJobID,
               CreateJobData({FISID, FDEVan->Date(), FDETot->Date(), TypeFilter()}));
    FMogelijk->Close();
    FMogelijk->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FMogelijk->Open();
    if (FMogelijk->IsEmpty())
        Qumodlg::MessageDlg(S("Geen mogelijke RLs gevonden."), mtInformation, {mbOK});
}

void TRLVerzamelenForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The staff record screens are opened through the same links and need no more than the base
    // class gives them; only the wizard is filled in here.
    auto* wizard = dynamic_cast<TRLWizardForm*>(&form);
    if (!wizard)
        return;
    wizard->SetISID(FISID);
    // SetHSID and SetCPID also lock their choice, so the calls that unlock it must come after
    // them. The institution and the staff member stay locked, while the main structure and contact
    // person remain suggestions the user may change.
    wizard->SetHSID(FHSID);
    wizard->SetDisableHS(false);
    wizard->SetCPID(FCPID);
    wizard->SetDisableCP(false);
    wizard->SetPSID(FMogelijk->FieldByName(S("J_INTEGER3"))->AsInteger());
    // Through its property, so that an opened wizard takes the date over.
    wizard->setProperty("DatumGeldigHeid", FMogelijk->FieldByName(S("J_DATE3"))->AsDate());
    wizard->SetTypeRL(FMogelijk->FieldByName(S("J_INTEGER2"))->AsInteger());
}

bool TRLVerzamelenForm::CanClose()
{
    // The base class may refuse to close, and then the rows must stay, because the grid and a next
    // search still use them.
    if (!TQumoDBForm::CanClose())
        return false;
    // The rows of the last search go with the screen.
    if (FJobID != -1 && !FOpgeruimd) {
        // Set before the cleaning, so a second call of CanClose does not clean the same job again.
        // A new search clears the flag.
        FOpgeruimd = true;
        RunUserAction([this] { CleanJob(JobMogelijkeRL, FJobID, QVariant()); });
    }
    return true;
}
