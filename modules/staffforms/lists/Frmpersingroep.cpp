/*
 * Lists the staff of one institution who qualify for a PERS 4 or PERS 5 and runs a job for each
 * ticked row. The base constructor builds the shared widgets; a derived constructor then calls
 * MaakKandidaten, which makes the lists and has the derived class add its own selection fields.
 * Choosing an institution reloads the mandated persons and closes the lists. One action button
 * serves both steps: with the list closed it opens it, with the list open it creates the forms.
 * Whether CDSKandidaten is open is therefore the state that the buttons and actions go by.
 */
#include "Frmpersingroep.h"

#include "Adminprefs.h"
#include "Frmperslijsten.h"
#include "Perslijsten.h"
#include "Perswizard.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cGemandateerdeProvider = "DSPSelectInstellingCP";
constexpr auto cVoorbereiden = "Voorberei&den";
constexpr auto cAanmaken = "Aanma&ken";

QString Tekst(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

} // namespace

TPersInGroepForm::TPersInGroepForm(QWidget* parent, int job) : TQumoDBForm(parent), FJob(job)
{
    SetDefaultBrowserForm(TPersBrowseInstellingenForm::StaticClassName());
    CDSGemandateerde = CreateClientDataSet(S(cGemandateerdeProvider), S("CDSGemandateerde"));
    CDSGemandateerde->SetReadOnly(true);
    // ReloadGemandateerde relies on this order when it takes the first row as the proposal.
    CDSGemandateerde->SetIndexFieldNames(S("IC_NAAM;IC_VOORNAAM"));
    DSKandidaten = CreateDataSource(nullptr);
    // The institutions until the master browser's list takes their place.
    CDSInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);

    auto* top = new QFormLayout;
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", CDSInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    LUInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };
    auto* lInstelling = new QLabel(S("&Instelling"), this);
    lInstelling->setBuddy(LUInstelling);
    top->addRow(lInstelling, LUInstelling);
    LUGemandateerde = Schermdelen::Keuze(this, "LUGemandateerde", CDSGemandateerde, "IC_ID", "IC_NAAM");
    LUGemandateerde->setEnabled(false);
    LUGemandateerde->OnChange = [this] { iCP_ID = LUGemandateerde->GetLookupID(); };
    auto* lGemandateerde = new QLabel(S("&Gemandateerde"), this);
    lGemandateerde->setBuddy(LUGemandateerde);
    top->addRow(lGemandateerde, LUGemandateerde);
    // Kept because the derived fields go into this same layout later, when MaakKandidaten calls
    // BouwSelectie.
    FSelectie = top;

    GRKandidaten = Schermdelen::Grid(this, "GRKandidaten", DSKandidaten);
    GRKandidaten->SetCheckField(S("PS_SELECTED"));

    BAlles = new QPushButton(S("Selecteer &alles"), this);
    BAlles->setObjectName(S("BAlles"));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    BNiets = new QPushButton(S("Se&lecteer niets"), this);
    BNiets->setObjectName(S("BNiets"));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    BActie = new QPushButton(S(cVoorbereiden), this);
    BActie->setObjectName(S("BActie"));
    // The choice depends on whether the list is open, not on the button's text, so the text is for
    // the user alone.
    connect(BActie, &QPushButton::clicked, this, Guarded([this] {
                if (Voorbereid())
                    Aanmaken();
                else
                    Voorbereiden();
            }));
    BAnnuleren = new QPushButton(S("A&nnuleren"), this);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    knoppen->addStretch();
    knoppen->addWidget(BActie);
    knoppen->addWidget(BAnnuleren);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GRKandidaten, 1);
    layout->addLayout(knoppen);
    // CDSKandidaten is still null here; Voorbereid tests for that, so the select buttons start
    // disabled and the action button enabled.
    UpdateKnoppen();
}

TPersInGroepForm::~TPersInGroepForm() = default;

// To be called from the derived constructor: BouwSelectie is pure virtual here and reaches the
// derived version only once that constructor runs. The list of providers must not be empty, and
// its order fixes the numbers that KandidatenLijst returns.
void TPersInGroepForm::MaakKandidaten(std::initializer_list<const char*> providers)
{
    for (const char* provider : providers) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(provider), S(provider));
        lijst->SetIDField(S("PS_ID"));
        // The ticks are the screen's own: nothing goes back to the server.
        lijst->SetLogChanges(false);
        lijst->AfterOpen = [](TDataSet& ds) {
            ds.SetDisplayLabels({{"PS_SELECTED", "?"},
                                 {"PS_CODE", "Code "},
                                 {"PS_STAMBOEKNUMMER", "Stamboeknummer "},
                                 {"PS_NAAM", "Naam "},
                                 {"PS_VOORNAAM", "Voornaam "},
                                 {"PS_GEBOORTEDATUM", "Geboortedatum "}});
            ds.HideFields({"PS_ID", "PS_NAAMSORT", "PS_VOORNAAMSORT"});
            // These columns are for reading; PS_SELECTED is left out so that the user can tick it.
            for (const char* veld : {"PS_CODE", "PS_STAMBOEKNUMMER", "PS_NAAM", "PS_VOORNAAM", "PS_GEBOORTEDATUM"})
                ds.FieldByName(S(veld))->SetReadOnly(true);
        };
        lijst->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
        FLijsten << lijst;
    }
    // The first list is the starting one, so that the grid has a data set before anything is
    // prepared. Voorbereiden may replace it.
    CDSKandidaten = FLijsten.constFirst();
    DSKandidaten->SetDataSet(CDSKandidaten);
    SetMainDataSource(DSKandidaten);
    BouwSelectie(FSelectie);
}

void TPersInGroepForm::InitDataModule()
{
    CDSInstellingen->Open();
}

bool TPersInGroepForm::Voorbereid() const
{
    return CDSKandidaten && CDSKandidaten->Active();
}

void TPersInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The look-up is set up on the master browser first, because InstellingChanged reads the
    // chosen institution from it.
    Adminprefs::InitInstellingLookup(LUInstelling, master);
    RunUserAction([this] { InstellingChanged(); });
}

void TPersInGroepForm::InstellingChanged()
{
    const qint64 id = LUInstelling->GetLookupID();
    if (id == -1)
        iSC_ID = -1;
    // A repeated call for the same institution stops here, so it does not close a list that is
    // already open or reload the mandated persons.
    if (id == iIS_ID)
        return;
    // Set before the steps below, since ReloadGemandateerde reads iIS_ID and the PERS 5 override
    // of InstellingGewijzigd reads it through ISID().
    iIS_ID = id;
    iSC_ID = -1;
    if (id != -1 && LUInstelling->LookupDataSet()) {
        // SC_ID is what the candidates' query needs. It comes from the data set the look-up uses
        // at this moment, which need not be CDSInstellingen. When it is null, iSC_ID becomes -1
        // and Voorbereiden does nothing.
        const QVariant sc = LUInstelling->LookupDataSet()->Lookup(S("IS_ID"), id, S("SC_ID"));
        iSC_ID = sc.isNull() ? -1 : sc.toLongLong();
    }
    ReloadGemandateerde();
    InstellingGewijzigd();
    SelectieGewijzigd();
}

// Opens the mandated persons of the current institution and settles which one is chosen: the
// present one if the new list holds it too, else the first by name, else none (-1).
void TPersInGroepForm::ReloadGemandateerde()
{
    LUGemandateerde->setEnabled(iIS_ID != -1);
    CDSGemandateerde->Close();
    CDSGemandateerde->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    CDSGemandateerde->ParamByName(S("TypeCP"))->SetValue(S("VOLMIM"));
    CDSGemandateerde->Open();
    if (iIS_ID == -1) {
        iCP_ID = -1;
        LUGemandateerde->SetLookupID(-1);
        return;
    }
    // A person who also appears under the new institution stays chosen, so the user does not lose
    // the choice by switching.
    if (iCP_ID != -1 && CDSGemandateerde->Locate(S("IC_ID"), iCP_ID)) {
        const qint64 id = iCP_ID;
        LUGemandateerde->SetLookupID(id);
        return;
    }
    // Otherwise the first in name order.
    if (CDSGemandateerde->IsEmpty()) {
        iCP_ID = -1;
        LUGemandateerde->SetLookupID(-1);
        return;
    }
    CDSGemandateerde->First();
    // iCP_ID is not assigned on this path; it is left to the OnChange handler of LUGemandateerde.
    LUGemandateerde->SetLookupID(CDSGemandateerde->FieldByName(S("IC_ID"))->AsLargeInt());
}

void TPersInGroepForm::SelectieGewijzigd()
{
    // All lists are closed, not just the current one. Rows fetched for an earlier selection must
    // not be used to create forms with the new one.
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten))
        lijst->Close();
    BActie->setText(S(cVoorbereiden));
    UpdateKnoppen();
}

void TPersInGroepForm::Voorbereiden()
{
    // Without an SC_ID there is nothing to query, so the list stays closed and the button keeps
    // its text.
    if (iSC_ID < 0)
        return;
    for (TQumoClientDataSet* lijst : std::as_const(FLijsten))
        lijst->Close();
    // The data source moves to the chosen list before the opening, so the grid shows the list that
    // Aanmaken will walk through. KandidatenLijst must give a valid index in FLijsten.
    CDSKandidaten = FLijsten.at(KandidatenLijst());
    DSKandidaten->SetDataSet(CDSKandidaten);
    // The parameters have to be filled before Open, as they decide which rows are fetched. SC_ID
    // is common to both screens; KandidatenParameters adds the dates.
    CDSKandidaten->ParamByName(S("SC_ID"))->SetValue(iSC_ID);
    KandidatenParameters();
    CDSKandidaten->Open();
    BActie->setText(S(cAanmaken));
    UpdateKnoppen();
}

void TPersInGroepForm::Annuleren()
{
    SelectieGewijzigd();
}

void TPersInGroepForm::Selecteer(bool alles)
{
    if (!Voorbereid())
        return;
    const QString waarde = alles ? S("+") : S("-");
    const TBookmark hier = CDSKandidaten->GetBookmark();
    CDSKandidaten->DisableControls();
    // Runs on each way out, also when Edit or Post throws: the user returns to the row he was on
    // and the grid is switched on again. The bookmark is tested first because it may no longer be
    // valid.
    const auto terug = qScopeGuard([this, hier] {
        if (CDSKandidaten->BookmarkValid(hier))
            CDSKandidaten->GotoBookmark(hier);
        CDSKandidaten->EnableControls();
    });
    for (CDSKandidaten->First(); !CDSKandidaten->Eof(); CDSKandidaten->Next()) {
        CDSKandidaten->Edit();
        CDSKandidaten->FieldByName(S("PS_SELECTED"))->SetAsString(waarde);
        CDSKandidaten->Post();
    }
}

void TPersInGroepForm::UpdateKnoppen()
{
    const bool rijen = Voorbereid() && !CDSKandidaten->IsEmpty();
    BAlles->setEnabled(rijen);
    BNiets->setEnabled(rijen);
    // An open list without rows disables the action button, since there is nothing to create. The
    // way back is then Annuleren or a change in the selection, both of which close the list.
    BActie->setEnabled(!Voorbereid() || rijen);
}

qint64 TPersInGroepForm::NieuwPersID()
{
    const std::shared_ptr<TCustomQumoConnection> connection = FindConnection();
    // The error has to leave the method here, because the connection is used right after it.
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID Pers op te vragen?"));
    return connection->GetNewID(S(Perswizard::PersGenerator));
}

QString TPersInGroepForm::GemandateerdeNaam()
{
    // Locate moves CDSGemandateerde to the chosen person, whose name fields are then read. No
    // choice, a closed list or an unknown ID gives an empty name.
    if (iCP_ID == -1 || !CDSGemandateerde->Active() || !CDSGemandateerde->Locate(S("IC_ID"), iCP_ID))
        return QString();
    return Tekst(CDSGemandateerde, "IC_NAAM") + u' ' + Tekst(CDSGemandateerde, "IC_VOORNAAM");
}

// Walks through the open list and runs one job per ticked row, with a new ID for each form. The
// header is filled once for the institution and the mandated person; the staff member and the form
// ID are replaced per row.
void TPersInGroepForm::Aanmaken()
{
    if (!Voorbereid() || CDSKandidaten->IsEmpty())
        return;
    int aangemaakt = 0;
    int gezien = 0;
    CDSKandidaten->DisableControls();
    // The counts reached are shown also when a creation fails.
    const auto klaar = qScopeGuard([&] {
        // The counters are declared before this guard, so they still exist when it runs. The grid
        // is switched on again before the message, so the list is live while the dialog is open.
        // With nothing ticked the message appears too, with 0 created.
        CDSKandidaten->First();
        CDSKandidaten->EnableControls();
        Qumodlg::MessageDlg(Perslijsten::Resultaat(FJob, aangemaakt, gezien), mtInformation, {mbOK}, 0);
    });
    Perslijsten::TGroepKop kop;
    kop.ISID = iIS_ID;
    kop.Gemandateerde = GemandateerdeNaam();
    for (CDSKandidaten->First(); !CDSKandidaten->Eof(); CDSKandidaten->Next()) {
        ++gezien;
        // Unticked rows count as seen but not as created. The value is the same "+" that Selecteer
        // writes.
        if (Tekst(CDSKandidaten, "PS_SELECTED") != S("+"))
            continue;
        kop.PSID = CDSKandidaten->FieldByName(S("PS_ID"))->AsLargeInt();
        kop.PersID = NieuwPersID();
        FPersID = kop.PersID;
        FPersIDs << kop.PersID;
        FArg = JobData(kop);
        ExecuteJob(FJob, -1, CreateJobData(FArg));
        // Counted after the job, so a job that throws is left out. With rows 1, 2 and 4 ticked and
        // the job of row 4 failing, the message gets 2 created and 4 seen.
        ++aangemaakt;
    }
}

// --- PERS 4 in group

TPers04InGroepForm::TPers04InGroepForm(QWidget* parent) : TPersInGroepForm(parent, Perslijsten::JobPers4)
{
    SetCaption(S("PS Pers 4 in groep aanmaken"));
    SetTabCaption(S("Pers 4 in groep aanmaken"));
    // The order matters: KandidatenLijst returns 0 for the permanent staff and 1 for the temporary
    // staff.
    MaakKandidaten({"DSPSelectVastPersoneelForPers4", "DSPSelectTijdelijkPersoneelForPers4"});
}

TPers04InGroepForm::~TPers04InGroepForm() = default;

void TPers04InGroepForm::BouwSelectie(QFormLayout* layout)
{
    CBTypePersoneel = new QComboBox(this);
    CBTypePersoneel->setObjectName(S("CBTypePersoneel"));
    CBTypePersoneel->addItems({S("Vast"), S("Tijdelijk")});
    // Filling an empty combo box selects its first item, so the choice is taken away again. This
    // happens before the connect, so ZetPeriode is not called for it.
    CBTypePersoneel->setCurrentIndex(-1);
    connect(CBTypePersoneel, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { ZetPeriode(); }); });
    auto* lType = new QLabel(S("T&ype personeel"), this);
    lType->setBuddy(CBTypePersoneel);
    layout->addRow(lType, CBTypePersoneel);
    EDBegindatum = new TQumoDBDateEdit(this);
    EDBegindatum->setObjectName(S("EDBegindatum"));
    auto* lBegin = new QLabel(S("Beginda&tum"), this);
    lBegin->setBuddy(EDBegindatum);
    layout->addRow(lBegin, EDBegindatum);
    EDEinddatum = new TQumoDBDateEdit(this);
    EDEinddatum->setObjectName(S("EDEinddatum"));
    auto* lEind = new QLabel(S("Einddat&um"), this);
    lEind->setBuddy(EDEinddatum);
    layout->addRow(lEind, EDEinddatum);
    // The dates are parameters of the candidates' query, so a list opened with the old dates may
    // not stay open.
    for (TQumoDBDateEdit* edit : {EDBegindatum, EDEinddatum})
        connect(edit, &QLineEdit::textChanged, this, [this] { SelectieGewijzigd(); });
}

void TPers04InGroepForm::showEvent(QShowEvent* event)
{
    TPersInGroepForm::showEvent(event);
    ZetPeriode();
}

void TPers04InGroepForm::ZetPeriode()
{
    const int index = CBTypePersoneel->currentIndex();
    // No kind of staff chosen yet, as at the first showing: there is no period to propose and the
    // dates stay as they are.
    if (index < 0)
        return;
    // Index 0 is the first item added in BouwSelectie. A change in the order of the items has to
    // be followed here.
    const Perslijsten::TPeriode periode = Perslijsten::Pers4Periode(
        index == 0 ? Perslijsten::TPersoneelType::Vast : Perslijsten::TPersoneelType::Tijdelijk,
        Adminprefs::WerkDatum().date());
    EDBegindatum->SetDate(periode.Begin);
    EDEinddatum->SetDate(periode.Eind);
}

int TPers04InGroepForm::KandidatenLijst() const
{
    // Compares the item's text, which must therefore stay equal to the one added in BouwSelectie.
    return CBTypePersoneel->currentText() == S("Vast") ? 0 : 1;
}

void TPers04InGroepForm::KandidatenParameters()
{
    // Each date fills two parameters of the query, and both must get the same value.
    CDSKandidaten->ParamByName(S("Begindatum1"))->SetValue(EDBegindatum->Date());
    CDSKandidaten->ParamByName(S("Begindatum2"))->SetValue(EDBegindatum->Date());
    CDSKandidaten->ParamByName(S("EindDatum1"))->SetValue(EDEinddatum->Date());
    CDSKandidaten->ParamByName(S("EindDatum2"))->SetValue(EDEinddatum->Date());
}

QVariantList TPers04InGroepForm::JobData(const Perslijsten::TGroepKop& kop) const
{
    // The dates are read from the fields again. They still match the listed candidates, because a
    // change in either field closes the list.
    return Perslijsten::Pers4Data(kop, EDBegindatum->Date(), EDEinddatum->Date());
}

// --- PERS 5 in group

TPers05InGroepForm::TPers05InGroepForm(QWidget* parent) : TPersInGroepForm(parent, Perslijsten::JobPers5)
{
    SetCaption(S("PS Pers 5 in groep aanmaken"));
    SetTabCaption(S("Pers 5 in groep aanmaken"));
    // Must exist before MaakKandidaten, which calls BouwSelectie, where the look-up is tied to
    // this data set.
    CDSHoofdstructuur = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofdstructuur"));
    CDSHoofdstructuur->SetReadOnly(true);
    MaakKandidaten({"DSPSelectPersoneelForPers5"});
}

TPers05InGroepForm::~TPers05InGroepForm() = default;

void TPers05InGroepForm::BouwSelectie(QFormLayout* layout)
{
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    connect(EDDatum, &QLineEdit::textChanged, this, [this] { SelectieGewijzigd(); });
    auto* lDatum = new QLabel(S("Da&tum"), this);
    lDatum->setBuddy(EDDatum);
    layout->addRow(lDatum, EDDatum);
    LUHoofdstructuur = Schermdelen::Keuze(this, "LUHoofdstructuur", CDSHoofdstructuur, "P_ID", "P_CODE");
    // Unlike the date, the main structure does not close the list: it goes into the job data and
    // not into the candidates' query.
    LUHoofdstructuur->OnChange = [this] { HoofdstructuurChanged(); };
    auto* lHoofd = new QLabel(S("&Hoofdstructuur"), this);
    lHoofd->setBuddy(LUHoofdstructuur);
    layout->addRow(lHoofd, LUHoofdstructuur);
    CBVermeldAdmGroep = new QCheckBox(S("Vermeld adm. groep"), this);
    CBVermeldAdmGroep->setObjectName(S("CBVermeldAdmGroep"));
    CBVermeldEenheid = new QCheckBox(S("Vermeld eenheid"), this);
    CBVermeldEenheid->setObjectName(S("CBVermeldEenheid"));
    CBVermeldAdmGroep->setEnabled(false);
    CBVermeldEenheid->setEnabled(false);
    layout->addRow(CBVermeldAdmGroep);
    layout->addRow(CBVermeldEenheid);
}

void TPers05InGroepForm::showEvent(QShowEvent* event)
{
    TPersInGroepForm::showEvent(event);
    // Proposes the work date only when no valid date is filled in, so a date the user typed
    // survives a new showing.
    if (!EDDatum->Date().isValid())
        EDDatum->SetDate(Adminprefs::WerkDatum().date());
}

void TPers05InGroepForm::InstellingGewijzigd()
{
    // A parameter takes effect at the next opening, hence close, set, open. ISID() already gives
    // the new institution here.
    CDSHoofdstructuur->Close();
    CDSHoofdstructuur->ParamByName(S("IS_ID"))->SetValue(ISID());
    CDSHoofdstructuur->Open();
}

void TPers05InGroepForm::HoofdstructuurChanged()
{
    const qint64 id = LUHoofdstructuur->GetLookupID();
    FHoofdstructuur = id;
    QString code;
    // With no main structure chosen the code stays empty, and VermeldMogelijk decides on that
    // empty text.
    if (id != -1 && CDSHoofdstructuur->Active())
        code = CDSHoofdstructuur->Lookup(S("P_ID"), id, S("P_CODE")).toString();
    const bool mogelijk = Perswizard::VermeldMogelijk(code);
    for (QCheckBox* box : {CBVermeldAdmGroep, CBVermeldEenheid}) {
        // The tick is removed as well as the box disabled, because JobData reads isChecked()
        // without looking at whether the box is enabled.
        if (!mogelijk)
            box->setChecked(false);
        box->setEnabled(mogelijk);
    }
}

void TPers05InGroepForm::KandidatenParameters()
{
    CDSKandidaten->ParamByName(S("WerkDatum"))->SetValue(EDDatum->Date());
}

QVariantList TPers05InGroepForm::JobData(const Perslijsten::TGroepKop& kop) const
{
    return Perslijsten::Pers5Data(kop, EDDatum->Date(), FHoofdstructuur, CBVermeldAdmGroep->isChecked(),
                                  CBVermeldEenheid->isChecked());
}
