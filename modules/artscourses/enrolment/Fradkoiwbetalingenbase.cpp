/*
 * Runs the payments step of the enrolment wizard for both decrees: it works out what a pupil owes,
 * shows it beside what has been paid, and writes the amounts due into the enrolment model. Loading
 * opens the fee list before calculating; the results land in the amount boxes, which are read back
 * for the total and for saving. A change to an amount, the reduction or the academy box ends in
 * CalcTebetalen, which refreshes total and balance. Payments enter the pupil's model as soon as a
 * dialog is accepted, whereas the amounts due are rebuilt there only on SaveData.
 */
#include "Fradkoiwbetalingenbase.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoiwbetalingregels.h"
#include "Dlgdkoiwbetaling.h"
#include "Dlgdkoiwbetalingandere.h"
#include "Dlgdkoiwbetalingbedrag.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Dlgdkoiwbetalingspcuchk.h"
#include "Dlgdkoiwtebetalenandere.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkobedragberekening.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Screendata.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Dkoinschrijving::TTypeBedrag;

constexpr auto cInschrijfgeldenProvider = "DSPDKOSelectInschrijfgelden";
constexpr auto cVestigingsplaatsProvider = "DSPSelectVPPerIS";
constexpr auto cSchoolProvider = "DSPSelectDKOSchool";
// The four-letter codes choose which parameter list a TQumoParamClientDataset holds; the names
// above are dataset providers.
constexpr auto cReductieType = "DKKA";
constexpr auto cRedenType = "DKRE";
constexpr auto cBetalingswijzeType = "BETW";

QDate Datum(TDateTime waarde)
{
    return Sysutils::DateTimeToQDate(waarde);
}

QLineEdit* Box(QWidget* parent, const char* naam)
{
    auto* box = Named<QLineEdit>(S(naam), parent);
    return box;
}

// Formats the read-only figures: official amount, total and balance. Amounts that BoxBedrag reads
// back are written by ZetBedrag instead, which uses the near-namesake
// Dlgdkoiwbetaling::BedragTekst.
QString Bedragtekst(Currency bedrag)
{
    return Sysutils::Format(S("%f"), {bedrag});
}

} // namespace

// Creates the datasets first, then the list of other amounts, then the widgets. Bouw hands the
// datasets and data sources to lookups and grids, so they have to exist by then. The adopted
// datasets are owned by FData; the CDS members only point at them and must not be deleted here.
template <class B>
TDKOBetalingenBase<B>::TDKOBetalingenBase(bool nieuwDecreet, QWidget* parent)
    : B(parent), FNieuwDecreet(nieuwDecreet), FData(std::make_unique<TScreenData>(this))
{
    CDSInschrijvingsgelden = FData->CreateClientDataSet(S(cInschrijfgeldenProvider), S("CDSInschrijvingsgelden"));
    CDSreductie = FData->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cReductieType)));
    CDSreductie->SetName(S("CDSreductie"));
    // Same parameter list as CDSreductie but a dataset of its own, so the calculator can move
    // through it without moving the list behind LEReductie.
    CDSCalcReductie = FData->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cReductieType)));
    CDSCalcReductie->SetName(S("CDSCalcReductie"));
    CDSSelectReden = FData->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cRedenType)));
    CDSSelectReden->SetName(S("CDSSelectReden"));
    DSSelectReden = FData->CreateDataSource(CDSSelectReden);
    CDSBetalingswijze = FData->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cBetalingswijzeType)));
    CDSBetalingswijze->SetName(S("CDSBetalingswijze"));
    DSBetalingswijze = FData->CreateDataSource(CDSBetalingswijze);
    CDSSelectVestigingsplaats =
        FData->CreateClientDataSet(S(cVestigingsplaatsProvider), S("CDSSelectVestigingsplaats"));
    CDSSelectSchool = FData->AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchoolProvider)));
    CDSSelectSchool->SetName(S("CDSSelectSchool"));
    MaakAndereLijst();
    Bouw();
}

// Defaulted here, where Screendata.h is included, because destroying the unique_ptr in FData needs
// the complete TScreenData type.
template <class B>
TDKOBetalingenBase<B>::~TDKOBetalingenBase() = default;

template <class B>
void TDKOBetalingenBase<B>::MaakAndereLijst()
{
    // The other amounts live in the page only, until they are saved.
    cdsAndereTeBetalen = FData->AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    cdsAndereTeBetalen->SetName(S("cdsAndereTeBetalen"));
    cdsAndereTeBetalen->FieldDefs().Add(S("Bedrag"), TFieldType::ftCurrency);
    // AddAnderBedrag cuts a description to this same width of 150 before storing it, so change
    // both together.
    cdsAndereTeBetalen->FieldDefs().Add(S("Reden"), TFieldType::ftString, 150);
    // Stays null when AddAnderBedrag cannot find the reason in the list; SaveTeBetalen turns that
    // null into -1.
    cdsAndereTeBetalen->FieldDefs().Add(S("RedenID"), TFieldType::ftInteger);
    // Separates lines made from the chosen options from lines the user entered. LeegAndereLijst
    // uses it to decide what a recalculation may remove, and the delete action to decide whether
    // to ask first.
    cdsAndereTeBetalen->FieldDefs().Add(S("AutoAdded"), TFieldType::ftBoolean);
    // Makes the empty in-memory list from the definitions above, so a new field has to be added
    // before this call.
    cdsAndereTeBetalen->CreateDataSet();
    cdsAndereTeBetalen->HideFields({"RedenID", "AutoAdded"});
    DSAndereTeBetalen = FData->CreateDataSource(cdsAndereTeBetalen);
}

// Lays out the page from top to bottom and connects its signals. The decree matters twice: the old
// page gets the extra grid GTeBetalenTypeAndere, and the Uitpas button shows on the new page only.
// Later methods test the GTeBetalenTypeAndere pointer to tell the two pages apart.
template <class B>
void TDKOBetalingenBase<B>::Bouw()
{
    QWidget* inhoud = this->Inhoud;
    auto* layout = new QVBoxLayout(inhoud);

    auto* academie = new QHBoxLayout;
    CBAndere = Named<QCheckBox>(S("CBAndere"), S("Betaald in andere academie"), inhoud);
    // Qt emits clicked for a user's click but not for setChecked, so LoadTebetalen and ResetData
    // have to call ZetAndere themselves.
    QObject::connect(CBAndere, &QCheckBox::clicked, this, TQumoForm::Guarded([this] { CBAndereClick(); }));
    ESchool = Schermdelen::Keuze(inhoud, "ESchool", CDSSelectSchool, "SC_ID", "SC_INSTELLINGSNUMMER");
    ESchool->setEnabled(false);
    LSchool = new QLabel(inhoud);
    LSchool->setObjectName(S("LSchool"));
    // Shows name and municipality of the chosen school, and blanks the label when nothing is
    // chosen (a negative ID), the list is not open or the ID is not in it. The lookup itself shows
    // only the institution number.
    ESchool->OnChange = [this] {
        TDataSet* lijst = ESchool->LookupDataSet();
        const qint64 id = ESchool->GetLookupID();
        LSchool->setText(id >= 0 && lijst && lijst->Active() && lijst->Locate(S("SC_ID"), QVariant(id))
                             ? lijst->FieldByName(S("SC_NAAM"))->AsString() + S(" - ")
                                   + lijst->FieldByName(S("GM_DEELGEMEENTE"))->AsString()
                             : QString());
    };
    academie->addWidget(CBAndere);
    academie->addWidget(ESchool, 1);
    academie->addWidget(LSchool, 2);
    layout->addLayout(academie);

    auto* keuzes = new QFormLayout;
    LEReductie = Schermdelen::Keuze(inhoud, "LEReductie", CDSreductie, "P_ID", "P_CODE");
    LEReductie->OnChange = [this] { LEReductieChange(); };
    keuzes->addRow(S("Recht op &reductie"), LEReductie);
    LEVestigingsPlaats =
        Schermdelen::Keuze(inhoud, "LEVestigingsPlaats", CDSSelectVestigingsplaats, "VP_ID", "VP_CODE");
    keuzes->addRow(S("Ve&stigingsplaats"), LEVestigingsPlaats);
    layout->addLayout(keuzes);

    // The five amounts that make the total.
    auto* bedragen = new QGroupBox(S("Te betalen"), inhoud);
    auto* rij = new QHBoxLayout(bedragen);
    // Puts a caption above its box and, when asked, a plus sign after it, so the row reads as a
    // sum. The last term takes no plus because the equals sign follows it.
    const auto kolom = [bedragen, rij](const char* caption, QLineEdit* box, bool plus) {
        auto* vak = new QVBoxLayout;
        vak->addWidget(new QLabel(S(caption), bedragen));
        vak->addWidget(box);
        rij->addLayout(vak);
        if (plus)
            rij->addWidget(new QLabel(S("+"), bedragen));
    };
    ELOfficieel = Box(bedragen, "ELOfficieel");
    ELOfficieel->setReadOnly(true);
    EExtraBedrag = Box(bedragen, "EExtraBedrag");
    EExtraDMW = Box(bedragen, "EExtraDMW");
    EHuurgeld = Box(bedragen, "EHuurgeld");
    ETotaalBedragAndere = Box(bedragen, "ETotaalBedragAndere");
    ETotaalBedragAndere->setEnabled(false);
    ELTotaal = Box(bedragen, "ELTotaal");
    ELTotaal->setReadOnly(true);
    kolom("Officieel bedrag", ELOfficieel, true);
    kolom("Extra bedrag", EExtraBedrag, true);
    kolom("&Extra voor d/m/w", EExtraDMW, true);
    kolom("&Huurgeld", EHuurgeld, true);
    kolom("Bedrag '&Andere'", ETotaalBedragAndere, false);
    rij->addWidget(new QLabel(S("="), bedragen));
    kolom("Totaal te betalen", ELTotaal, false);
    // Qt emits editingFinished on Enter or loss of focus, not on setText. Filling the boxes from
    // code therefore starts no recalculation, and the code that fills them has to reach
    // CalcTebetalen itself.
    for (QLineEdit* box : {EExtraBedrag, EExtraDMW, EHuurgeld, ETotaalBedragAndere})
        QObject::connect(box, &QLineEdit::editingFinished, this, TQumoForm::Guarded([this, box] { EExtraExit(box); }));
    layout->addWidget(bedragen);

    auto* andere = new QHBoxLayout;
    BTBAndereToevoegen =
        Named<QPushButton>(S("BTBAndereToevoegen"), S("'Andere' te betalen bedragen toevoegen"), inhoud);
    QObject::connect(BTBAndereToevoegen, &QPushButton::clicked, this,
                     TQumoForm::Guarded([this] { BTBAndereToevoegenClick(); }));
    ADeleteTBAndere = new QAction(S("Verwijderen"), this);
    ADeleteTBAndere->setObjectName(S("ADeleteTBAndere"));
    QObject::connect(ADeleteTBAndere, &QAction::triggered, this,
                     TQumoForm::Guarded([this] { ADeleteTBAndereExecute(); }));
    BVerwijderAndereTB = new QPushButton(ADeleteTBAndere->text(), inhoud);
    BVerwijderAndereTB->setObjectName(S("BVerwijderAndereTB"));
    BVerwijderAndereTB->setVisible(false);
    // The click goes through the action, so it does nothing while ToonAndereLijst keeps the action
    // disabled.
    QObject::connect(BVerwijderAndereTB, &QPushButton::clicked, ADeleteTBAndere, &QAction::trigger);
    andere->addWidget(BTBAndereToevoegen);
    andere->addWidget(BVerwijderAndereTB);
    andere->addStretch(1);
    layout->addLayout(andere);
    DBGTeBetalenAndere = Schermdelen::Grid(inhoud, "DBGTeBetalenAndere", DSAndereTeBetalen);
    DBGTeBetalenAndere->setVisible(false);
    layout->addWidget(DBGTeBetalenAndere);
    // The other page shows its lines in DBGTeBetalenAndere, which is bound to the dataset; this
    // grid has to be filled by hand in ToonAndereLijst.
    if (!FNieuwDecreet) {
        GTeBetalenTypeAndere = new QTableWidget(0, 2, inhoud);
        GTeBetalenTypeAndere->setObjectName(S("GTeBetalenTypeAndere"));
        GTeBetalenTypeAndere->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GTeBetalenTypeAndere->setSelectionBehavior(QAbstractItemView::SelectRows);
        GTeBetalenTypeAndere->verticalHeader()->hide();
        // Not a dataset: the other amounts of the old page, amount and reason.
        GTeBetalenTypeAndere->setHorizontalHeaderLabels({S("Bedrag"), S("Reden")});
        GTeBetalenTypeAndere->setColumnWidth(0, 75);
        GTeBetalenTypeAndere->setColumnWidth(1, 150);
        GTeBetalenTypeAndere->setVisible(false);
        layout->addWidget(GTeBetalenTypeAndere);
    }

    // The payments.
    GBetalingen = new QTableWidget(1, 4, inhoud);
    GBetalingen->setObjectName(S("GBetalingen"));
    GBetalingen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GBetalingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GBetalingen->verticalHeader()->hide();
    layout->addWidget(GBetalingen, 1);
    auto* saldo = new QHBoxLayout;
    LLNogTeBetalen = new QLabel(S("Nog te betalen"), inhoud);
    LLNogTeBetalen->setObjectName(S("LLNogTeBetalen"));
    LNogTeBetalen = new QLabel(inhoud);
    LNogTeBetalen->setObjectName(S("LNogTeBetalen"));
    EBetaaldOp = Basescreens::DateBox(inhoud, S("EBetaaldOp"));
    QObject::connect(EBetaaldOp, &QLineEdit::textChanged, this, TQumoForm::Guarded([this] { EBetaaldOpChange(); }));
    saldo->addWidget(LLNogTeBetalen);
    saldo->addWidget(LNogTeBetalen);
    saldo->addStretch(1);
    saldo->addWidget(new QLabel(S("Betaald op"), inhoud));
    saldo->addWidget(EBetaaldOp);
    layout->addLayout(saldo);

    auto* knoppen = new QHBoxLayout;
    // Makes an action with a button that triggers it. The button's object name swaps the first
    // letter of the action's name for a B: AContant gives BContant. A name passed in should
    // therefore start with its one-letter prefix.
    const auto actie = [this, inhoud, knoppen](const char* naam, const char* caption,
                                               std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(caption), this);
        QObject::connect(a, &QAction::triggered, this, TQumoForm::Guarded(std::move(doe)));
        auto* knop = Named<QPushButton>(S("B") + S(naam).mid(1), a->text(), inhoud);
        QObject::connect(knop, &QPushButton::clicked, a, &QAction::trigger);
        // Carries the action's enabled and visible state over to the button. It is connected
        // before the action is returned, so the setVisible and setEnabled calls further down
        // already reach the button.
        QObject::connect(a, &QAction::changed, knop, [knop, a] {
            knop->setEnabled(a->isEnabled());
            knop->setVisible(a->isVisible());
        });
        knoppen->addWidget(knop);
        return a;
    };
    // Dialog factory shared by the four methods that ask for a plain amount; the code passed along
    // with it tells BedragToevoegen which method is meant.
    const auto bedrag = [](QWidget* parent) -> TDKOIWbetalingDialog* { return new TDKOIWBetalingBedragDialog(parent); };
    AContant = actie("AContant", "Contant", [this, bedrag] { BedragToevoegen(S("CONT"), bedrag); });
    ABancontact = actie("ABancontact", "Bankkaart", [this, bedrag] { BedragToevoegen(S("CARD"), bedrag); });
    AOverschrijving = actie("AOverschrijving", "Overschrijving", [this, bedrag] { BedragToevoegen(S("OVER"), bedrag); });
    AUitpas = actie("AUitpas", "Uitpas", [this, bedrag] { BedragToevoegen(S("UITPAS"), bedrag); });
    AUitpas->setVisible(FNieuwDecreet);
    AOpleidingscheques = actie("AOpleidingscheques", "Opleidingscheque(s)", [this] {
        BedragToevoegen(S("OPLCHK"), [](QWidget* p) -> TDKOIWbetalingDialog* { return new TDKOIWbetalingOplChequeDialog(p); });
    });
    ASportCultuurCheques = actie("ASportCultuurCheques", "Sport- en cultuurcheque(s)", [this] {
        BedragToevoegen(S("SPCUCHK"), [](QWidget* p) -> TDKOIWbetalingDialog* { return new TDKOIWBetalingSpCuChkDialog(p); });
    });
    // The empty code makes BedragToevoegen filter the list of methods instead of looking one up.
    // The extra callback then gives the dialog that filtered list to choose from.
    AAndere = actie("AAndere", "Andere", [this] {
        BedragToevoegen(
            QString(), [](QWidget* p) -> TDKOIWbetalingDialog* { return new TDKOIWBetalingAndereDialog(p); },
            [this](TDKOIWbetalingDialog& dialog) {
                if (auto* andere = dynamic_cast<TDKOIWBetalingAndereDialog*>(&dialog))
                    andere->SetSource(DSBetalingswijze);
            });
    });
    ADelete = actie("ADelete", "Verwijderen", [this] { ADeleteExecute(); });
    ADelete->setEnabled(false);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
}

// --- the page base's operations

template <class B>
void TDKOBetalingenBase<B>::GetNextCaption(QString& text)
{
    text = S("Volgende");
}

template <class B>
void TDKOBetalingenBase<B>::GetPreviousCaption(QString& text)
{
    text = S("Vorige");
}

// Next is blocked only while the other-academy box is on and no school is chosen. A lookup ID of
// -1 stands for no choice.
template <class B>
bool TDKOBetalingenBase<B>::GetNextOK()
{
    return !(FNeedSchool && ESchool->GetLookupID() == -1);
}

template <class B>
bool TDKOBetalingenBase<B>::GetPreviousOK()
{
    return true;
}

template <class B>
void TDKOBetalingenBase<B>::InitFrame()
{
    B::InitFrame();
    // Not a dataset: the payments of the pupil in the enrolment model.
    GBetalingen->setHorizontalHeaderLabels({S("Bedrag"), S("Betalingswijze"), S("Aantal"), S("Nummer/Referentie")});
}

// Fills the page from the enrolment and the pupil. On the new page a missing current option is an
// error, while a missing enrolment or pupil on either page just ends the load. LoadTebetalen goes
// first because the balance needs Tebetalen and CheckJongVolwassene looks at the reduction set
// there.
template <class B>
void TDKOBetalingenBase<B>::LoadData()
{
    B::LoadData();
    if (FNieuwDecreet && !HuidigeOptie())
        Qumoutils::RaiseClientError(S("Interne fout: CurrentOptie not assigned"));
    if (!this->FInschrijving || !this->FCurrentLeerling)
        return;
    LoadTebetalen();
    ReloadBetalingen();
    EBetaaldOp->SetDate(Adminprefs::WerkDatum().date());
    MaybeFilterReductie();
    CheckJongVolwassene();
}

// Empties the page for another load. It clears only what the page shows and remembers; the
// payments and amounts in the model are left alone.
template <class B>
void TDKOBetalingenBase<B>::ResetData()
{
    B::ResetData();
    GBetalingen->setRowCount(1);
    GBetalingen->clearContents();
    CBAndere->setChecked(false);
    // Turns off the need for a school and makes the reduction available again, which unticking the
    // box from code does not do.
    ZetAndere(false);
    ESchool->SetLookupID(-1);
    FLaden = true;
    // FLaden is on around this call so that LEReductieChange returns at once and does not
    // calculate on a half-cleared page.
    LEReductie->SetLookupID(-1);
    FLaden = false;
    LEVestigingsPlaats->SetLookupID(-1);
    for (QLineEdit* box : {EExtraBedrag, EExtraDMW, EHuurgeld, ETotaalBedragAndere})
        box->clear();
    // True also removes the lines entered by hand; a recalculation passes false and keeps them.
    LeegAndereLijst(true);
    LaatsteChequeNr.clear();
}

// Writes the amounts due into the model after a check on the payments. The question comes up
// whenever the pupil has no payments, even if nothing is owed. Any answer but Yes throws EAbort
// before SaveTeBetalen, so the amounts in the model stay as they were; the base class has already
// done its own saving by then.
template <class B>
void TDKOBetalingenBase<B>::SaveData()
{
    B::SaveData();
    if (!this->FCurrentLeerling || !this->FInschrijving)
        return;
    if (this->FCurrentLeerling->Betalingen()->Count() == 0
        && Qumodlg::MessageDlg(S("Er zijn geen betalingen ingegeven. Toch verdergaan?"), mtWarning, {mbYes, mbNo})
               != mrYes)
        throw EAbort();
    SaveTeBetalen();
}

template <class B>
void TDKOBetalingenBase<B>::ReloadFromServer()
{
    B::ReloadFromServer();
    // The casts give the list a single element type, since these datasets are of different classes
    // and the loop's type could not be deduced otherwise.
    for (TQumoClientDataSet* ds : {static_cast<TQumoClientDataSet*>(CDSInschrijvingsgelden),
                                   static_cast<TQumoClientDataSet*>(CDSCalcReductie),
                                   static_cast<TQumoClientDataSet*>(CDSSelectSchool),
                                   static_cast<TQumoClientDataSet*>(CDSreductie), CDSSelectVestigingsplaats,
                                   static_cast<TQumoClientDataSet*>(CDSBetalingswijze)})
        this->Reload(ds);
    if (FNieuwDecreet)
        this->Reload(CDSSelectReden);
}

// --- own operations

template <class B>
void TDKOBetalingenBase<B>::LoadTebetalen()
{
    // 1. and 2.
    const Dkoiwbetalingregels::TLijnen lijnen = Dkoiwbetalingregels::LeesLijnen(*this->FInschrijving);
    const int andereID = this->FInschrijving->AndereAcademie()->ID();
    // Either sign is enough: a line that says so or an academy with a real ID. With only the line,
    // the box is ticked but no school is filled in here.
    const bool andere = lijnen.AndereAcademie || andereID > 0;
    CBAndere->setChecked(andere);
    ZetAndere(andere);
    if (andere && andereID > 0) {
        // The list is open before the ID is set, because the OnChange of ESchool can only show a
        // name from an active list.
        CDSSelectSchool->Open();
        ESchool->SetLookupID(andereID);
    }
    // 3. and 4.
    FLaden = true;
    const TDKOOptie* optie = HuidigeOptie();
    int voorstel = -1;
    if (FNieuwDecreet
        && Dkoiwbetalingregels::StelTweedeDomeinVoor(andere, optie && optie->TweedeDomein(), Leeftijd()))
        voorstel = static_cast<int>(CDSreductie->IDFromCode(S("I")));
    CDSreductie->Open();
    // FLaden is on here, so LEReductieChange does not start a calculation before the fee list is
    // open. The calculation follows once, at the end of this method.
    LEReductie->SetLookupID(voorstel);
    FLaden = false;
    // 5.
    if (lijnen.Vestigingsplaats >= 0)
        LEVestigingsPlaats->SetLookupID(lijnen.Vestigingsplaats);
    OpenDatasets();
    BerekenBedragen();
}

// Opens the fee list and the locations for the enrolment's institution; the fees also depend on
// the school year that holds the start date. An unknown school year or an empty fee list raises an
// error, since no amount can be worked out without them.
template <class B>
void TDKOBetalingenBase<B>::OpenDatasets()
{
    const QDate van = Datum(this->FInschrijving->Van());
    const QString datum = Sysutils::DateToStr(this->FInschrijving->Van());
    const int schooljaar = Dbchecks::GetSchooljaarIDFrom(van);
    if (schooljaar == -1)
        Qumoutils::RaiseClientError(S("Kon het schooljaar ID voor datum %s niet bepalen !"), {datum});
    // Closed before the parameters change and opened after, so that the list is read with the new
    // institution and school year.
    CDSInschrijvingsgelden->Close();
    CDSInschrijvingsgelden->ParamByName(S("IS_ID"))->SetAsInteger(this->FInschrijving->Instelling()->ID());
    CDSInschrijvingsgelden->ParamByName(S("SJ_ID"))->SetAsInteger(schooljaar);
    CDSInschrijvingsgelden->Open();
    if (CDSInschrijvingsgelden->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon de inschrijvingsgelden voor datum %s niet bepalen !"), {datum});
    CDSSelectVestigingsplaats->Close();
    CDSSelectVestigingsplaats->ParamByName(S("IS_ID"))->SetAsInteger(this->FInschrijving->Instelling()->ID());
    CDSSelectVestigingsplaats->Open();
    // A single location leaves nothing to choose, so it is filled in, replacing whatever
    // LoadTebetalen had set.
    if (CDSSelectVestigingsplaats->RecordCount() == 1) {
        CDSSelectVestigingsplaats->First();
        LEVestigingsPlaats->SetLookupID(CDSSelectVestigingsplaats->FieldByName(S("VP_ID"))->AsInteger());
    } else if (LEVestigingsPlaats->GetLookupID() >= 0) {
        // The list was read again: show the chosen location's code.
        LEVestigingsPlaats->SetLookupID(LEVestigingsPlaats->GetLookupID());
    }
}

// Works out all amounts again from the options and the chosen reduction. The three boxes are
// cleared first, so values typed into them are lost when another reduction is picked. The steps
// build on each other: the base amounts, then the non-official ones on top, then the offer's extra
// lines on the new page, and the total last.
template <class B>
void TDKOBetalingenBase<B>::BerekenBedragen()
{
    // The lines the training offer gave are made again in the form the
    // reduction asks; the lines the user added stay.
    LeegAndereLijst(false);
    for (QLineEdit* box : {EExtraBedrag, EExtraDMW, EHuurgeld})
        box->clear();
    // Stays zero when the test below skips CalcBasisBedragen, so that no fee from an earlier
    // calculation remains.
    inschrijfgeld = Currency();
    if (this->FInschrijving->Opties()->GetHeeftNtOfficieleOpties())
        CalcBasisBedragen();
    AddNietOfficieleBedragen();
    if (FNieuwDecreet)
        AddExtraBedragAdmGroep();
    CalcTebetalen();
}

// Gives the calculator the fee list, reduction, dates, age and domain, and takes the registration
// fee and the extra amounts from it. CDSInschrijvingsgelden must already be open for this
// enrolment. The fee goes to inschrijfgeld and not to a box, because CalcTebetalen still decides
// how much of it is due.
template <class B>
void TDKOBetalingenBase<B>::CalcBasisBedragen()
{
    if (this->FInschrijving->Opties()->Count() == 0)
        Qumoutils::RaiseClientError(S("Geen optie om sectie uit te bepalen"));
    CDSCalcReductie->Open();
    TDKOteBetalenBerekening berekening;
    berekening.GetReductieAttestIDs(CDSCalcReductie);
    berekening.GetBedragen(CDSInschrijvingsgelden);
    berekening.SetAttestReductieID(ReductieID());
    berekening.SetInschrijfdatum(Datum(this->FInschrijving->Van()));
    berekening.Setgeboortedatum(Datum(this->FCurrentLeerling->GeboorteDatum()));
    // The old decree lets the calculator count the age itself.
    berekening.SetLeeftijd(FNieuwDecreet ? Leeftijd() : 0);
    bool getal = false;
    const int domein = DomeinCode().trimmed().toInt(&getal);
    // A code that is not a whole number counts as no domain: "3" gives 3, while an empty code or
    // "A" gives -1.
    berekening.SetDomein(getal ? domein : -1);
    berekening.Calculate();
    inschrijfgeld = berekening.Inschrijvingsgeld();
    ZetBedrag(EExtraBedrag, berekening.ExtraBedrag());
    ZetBedrag(EExtraDMW, berekening.ExtraDMW());
    // The rent comes from FHuurgeld and not from the calculator.
    ZetBedrag(EHuurgeld, FHuurgeld);
    EExtraDMW->setEnabled(DomeinCode() != S("1"));
}

// Adds the price of each non-official option to the extra amount, at the reduced or the full rate.
// It starts from what the box holds: with 10.00 there and two such options of 25.00 and 30.00, the
// box becomes 65.00. Running it twice without clearing the box in between would count the options
// double, which is why BerekenBedragen clears it first.
template <class B>
void TDKOBetalingenBase<B>::AddNietOfficieleBedragen()
{
    const bool reductie = Dkoiwbetalingregels::ReductieGekozen(ReductieID(), ReductieStandaard());
    Currency som = BoxBedrag(EExtraBedrag);
    const TDKOOpties* opties = this->FInschrijving->Opties();
    for (int i = 0; i < opties->Count(); ++i) {
        const TDKOOptie* optie = opties->GetOptie(i);
        if (optie->NietOfficieel())
            som += reductie ? optie->BedragNtOfficieelRed() : optie->BedragNtOfficieel();
    }
    ZetBedrag(EExtraBedrag, som);
}

// Adds a line to the other amounts for each option that names a reason for an extra charge; a
// reason ID of 0 or lower means none. The lines are marked as automatic, so the next
// BerekenBedragen removes them before making them again.
template <class B>
void TDKOBetalingenBase<B>::AddExtraBedragAdmGroep()
{
    const bool reductie = Dkoiwbetalingregels::ReductieGekozen(ReductieID(), ReductieStandaard());
    const TDKOOpties* opties = this->FInschrijving->Opties();
    for (int i = 0; i < opties->Count(); ++i) {
        const TDKOOptie* optie = opties->GetOptie(i);
        if (optie->RedenExtraBedrag() > 0)
            AddAnderBedrag(optie->RedenExtraBedrag(),
                           reductie ? optie->ExtraBedragReductie() : optie->ExtraBedragVolledig(), true);
    }
}

// Adds one line to the other amounts and refreshes the list and its sum. A reason that is not in
// the list does not stop it: the amount is still added, with reason and reason ID left empty. The
// caller has to run CalcTebetalen afterwards to bring the total up to date.
template <class B>
void TDKOBetalingenBase<B>::AddAnderBedrag(int redenID, Currency bedrag, bool autoAdded)
{
    CDSSelectReden->Open();
    cdsAndereTeBetalen->Append();
    cdsAndereTeBetalen->FieldByName(S("Bedrag"))->SetAsCurrency(bedrag);
    cdsAndereTeBetalen->FieldByName(S("AutoAdded"))->SetAsBoolean(autoAdded);
    if (CDSSelectReden->Locate(S("P_ID"), redenID)) {
        cdsAndereTeBetalen->FieldByName(S("Reden"))
            ->SetAsString(CDSSelectReden->FieldByName(S("P_OMSCHRIJVING"))->AsString().left(150));
        cdsAndereTeBetalen->FieldByName(S("RedenID"))->SetAsInteger(redenID);
    }
    // Posted before the two calls below, because both walk through the list from its first record.
    cdsAndereTeBetalen->Post();
    ToonAndereLijst();
    ZetBedrag(ETotaalBedragAndere, TotaalAndere());
}

// Adds up the official amount and the four boxes into Tebetalen and shows the balance again. With
// 60.00 official, 10.00 extra, 0.00 for d/m/w, 25.00 rent and 5.00 other, the total is 100.00. It
// does not recalculate the boxes, so amounts typed by hand count as they stand.
template <class B>
void TDKOBetalingenBase<B>::CalcTebetalen()
{
    const TDKOOpties* opties = this->FInschrijving ? this->FInschrijving->Opties() : nullptr;
    if (!opties)
        return;
    // FAantalExp and FIGOfficieel go along in this call; SaveTeBetalen uses the same two to decide
    // how many official lines it writes.
    const Currency officieel =
        Dkoiwbetalingregels::OfficieelBedrag(CBAndere->isChecked(), Dkoiwbetalingregels::Officieel(*opties),
                                             Dkoiwbetalingregels::IsVrijeLL(*opties), inschrijfgeld, FAantalExp,
                                             FIGOfficieel);
    ELOfficieel->setText(Bedragtekst(officieel));
    Tebetalen = BoxBedrag(EExtraBedrag) + officieel + BoxBedrag(EExtraDMW) + BoxBedrag(EHuurgeld)
                + BoxBedrag(ETotaalBedragAndere);
    ELTotaal->setText(Bedragtekst(Tebetalen));
    ReloadBetalingen();
}

// Fills the grid again from the pupil's payments and compares their sum with Tebetalen. Row i
// shows payment i, and ADeleteExecute relies on that to find the payment to remove.
template <class B>
void TDKOBetalingenBase<B>::ReloadBetalingen()
{
    if (!this->FCurrentLeerling)
        return;
    const TDKOBetalingen* betalingen = this->FCurrentLeerling->Betalingen();
    GBetalingen->clearContents();
    // Without payments one empty row remains. It stands for no payment, so code that uses a row
    // number has to check it against the count.
    GBetalingen->setRowCount(std::max(1, betalingen->Count()));
    Currency betaald;
    for (int i = 0; i < betalingen->Count(); ++i) {
        const TDKOBetaling* b = betalingen->GetBetaling(i);
        // Not a dataset: one row per payment of the model.
        GBetalingen->setItem(i, 0, new QTableWidgetItem(Dlgdkoiwbetaling::BedragTekst(b->Bedrag())));
        GBetalingen->setItem(i, 1, new QTableWidgetItem(b->Wijze()->Description()));
        if (b->Aantal() > 0) {
            GBetalingen->setItem(i, 2, new QTableWidgetItem(Dkoiwbetalingregels::AantalKolom(b->Aantal(), b->Bedrag())));
            // Ends up as the reference of the last payment that has a count; BedragToevoegen
            // offers it to the next dialog.
            LaatsteChequeNr = b->Referentie();
        }
        GBetalingen->setItem(i, 3, new QTableWidgetItem(b->Referentie()));
        betaald += b->Bedrag();
    }
    // Paying exactly the total or more counts as settled: 100.00 paid on 100.00 is enough, 99.99
    // is not. With nothing owed and nothing paid it is also true.
    FAllesBetaald = betaald >= Tebetalen;
    LLNogTeBetalen->setText(Dkoiwbetalingregels::SaldoCaption(betaald, Tebetalen));
    LNogTeBetalen->setText(Bedragtekst(Dkoiwbetalingregels::SaldoVerschil(betaald, Tebetalen)));
    ADelete->setEnabled(betalingen->Count() > 0);
}

// Asks for one payment and adds it to the pupil. A code fixes the method, which must exist in the
// list; an empty code lets the dialog offer the methods that have no button. The payment is in the
// model once the dialog is accepted, without waiting for SaveData, and a cancelled dialog leaves
// the payments unchanged. A current pupil is required.
template <class B>
void TDKOBetalingenBase<B>::BedragToevoegen(const QString& code, const TDialogMaker& maak, const TDialogInit& init)
{
    TReference wijze;
    QString omschrijving = S("Andere");
    if (!code.isEmpty()) {
        CDSBetalingswijze->Open();
        if (!CDSBetalingswijze->Locate(S("P_CODE"), code))
            Qumoutils::RaiseClientError(S("Betalingswijze %s niet gevonden"), {code});
        wijze.SetID(CDSBetalingswijze->FieldByName(S("P_ID"))->AsInteger());
        wijze.SetCode(CDSBetalingswijze->FieldByName(S("P_CODE"))->AsString());
        wijze.SetDescription(CDSBetalingswijze->FieldByName(S("P_OMSCHRIJVING"))->AsString());
        omschrijving = wijze.Description();
    } else {
        // The methods without a button of their own.
        const QStringList eigen = Dkoiwbetalingregels::EigenBetalingswijzen(FNieuwDecreet);
        CDSBetalingswijze->Open();
        // The codes are captured by value because the filter stays in use while the dialog is
        // open, after this block and its local list have ended.
        CDSBetalingswijze->OnFilterRecord = [eigen](TDataSet& ds, bool& accept) {
            accept = !eigen.contains(ds.FieldByName(S("P_CODE"))->AsString());
        };
        CDSBetalingswijze->SetFiltered(true);
        CDSBetalingswijze->RefreshFilter();
    }
    // Takes the filter off again. If it stayed on, the next button with a code of its own would
    // search a list from which such codes are left out. It does nothing for a payment with a code,
    // which set no filter.
    const auto filterWeg = [this, &code] {
        if (code.isEmpty()) {
            CDSBetalingswijze->SetFiltered(false);
            CDSBetalingswijze->OnFilterRecord = nullptr;
        }
    };
    try {
        // The dialog lives inside the try block, so it is destroyed before the filter on its list
        // is removed, on success as well as on an exception.
        std::unique_ptr<TDKOIWbetalingDialog> dialog(maak(this));
        if (auto* bedrag = dynamic_cast<TDKOIWBetalingBedragDialog*>(dialog.get()))
            bedrag->SetIsUitpas(code == S("UITPAS"));
        dialog->SetTotaal(Tebetalen);
        // What is still open: a total of 100.00 with 40.00 already paid gives 60.00.
        dialog->SetSaldo(Tebetalen - this->FCurrentLeerling->Betalingen()->GetTotaal());
        dialog->SetWijze(omschrijving);
        dialog->FNummer = LaatsteChequeNr;
        if (init)
            init(*dialog);
        if (dialog->exec() == QDialog::Accepted) {
            TDKOBetaling* betaling = this->FCurrentLeerling->Betalingen()->Add();
            betaling->SetDKOInschrijving(this->FInschrijving);
            if (!code.isEmpty())
                betaling->SetWijze(&wijze);
            dialog->FillBetaling(*betaling);
            betaling->SetBetaaldOp(Sysutils::QDateToDateTime(EBetaaldOp->Date()));
            ReloadBetalingen();
        }
    } catch (...) {
        filterWeg();
        throw;
    }
    filterWeg();
}

// Builds the pupil's amounts due again from the page and sets location and other academy on the
// enrolment. Emptying the amounts first means that a second save writes the same lines and does
// not add to them.
template <class B>
void TDKOBetalingenBase<B>::SaveTeBetalen()
{
    TDKOInschrijving* inschrijving = this->FInschrijving;
    // 1.
    this->FCurrentLeerling->Bedragen()->Clear();
    // 2.
    TReference vestiging;
    vestiging.SetID(static_cast<int>(LEVestigingsPlaats->GetLookupID()));
    // Code and description are filled in only when the location is in the open list; otherwise the
    // reference holds just the ID, which is -1 when nothing was chosen.
    if (CDSSelectVestigingsplaats->Active() && CDSSelectVestigingsplaats->Locate(S("VP_ID"), vestiging.ID())) {
        vestiging.SetCode(CDSSelectVestigingsplaats->FieldByName(S("VP_CODE"))->AsString());
        vestiging.SetDescription(CDSSelectVestigingsplaats->FieldByName(S("VP_NAAM"))->AsString());
    }
    inschrijving->SetVestigingsplaats(&vestiging);
    // 3.
    const int reductie = ReductieID();
    // With another academy no official line is written, because the fee was paid there. Without
    // one, an academy set earlier is cleared from the enrolment.
    if (CBAndere->isChecked()) {
        TReference academie;
        academie.SetID(static_cast<int>(ESchool->GetLookupID()));
        CDSSelectSchool->Open();
        if (CDSSelectSchool->Locate(S("SC_ID"), academie.ID()))
            academie.SetDescription(CDSSelectSchool->FieldByName(S("SC_NAAM"))->AsString());
        inschrijving->SetAndereAcademie(&academie);
    } else {
        inschrijving->AndereAcademie()->Clear();
        if (OfficieelVerschuldigd()) {
            if (FIGOfficieel)
                AddTeBetalen(TTypeBedrag::tbInschrijvingsgeld, inschrijfgeld, reductie, -1);
            // Each one is charged the full inschrijfgeld on a line of its own: with FIGOfficieel
            // set and FAantalExp at 2, three lines of the same amount are written.
            for (int i = 0; i < FAantalExp; ++i)
                AddTeBetalen(TTypeBedrag::tbExperiment, inschrijfgeld, reductie, -1);
        }
    }
    // 4.
    if (BoxBedrag(EExtraBedrag) != Currency())
        AddTeBetalen(TTypeBedrag::tbExtrabedrag, BoxBedrag(EExtraBedrag), reductie, -1);
    // This amount and the rent carry no reduction, hence the -1; the fee lines and the extra
    // amount do. Boxes that hold zero give no line.
    if (BoxBedrag(EExtraDMW) != Currency())
        AddTeBetalen(TTypeBedrag::tbExtraDMW, BoxBedrag(EExtraDMW), -1, -1);
    if (BoxBedrag(EHuurgeld) != Currency())
        AddTeBetalen(TTypeBedrag::tbHuurgeld, BoxBedrag(EHuurgeld), -1, -1);
    CDSSelectReden->Open();
    for (cdsAndereTeBetalen->First(); !cdsAndereTeBetalen->Eof(); cdsAndereTeBetalen->Next()) {
        int reden = cdsAndereTeBetalen->FieldByName(S("RedenID"))->IsNull()
                        ? -1
                        : cdsAndereTeBetalen->FieldByName(S("RedenID"))->AsInteger();
        if (!FNieuwDecreet) {
            // The old page knows a line's reason by its description only.
            const QString omschrijving = cdsAndereTeBetalen->FieldByName(S("Reden"))->AsString();
            if (!CDSSelectReden->Locate(S("P_OMSCHRIJVING"), omschrijving))
                continue;
            reden = CDSSelectReden->FieldByName(S("P_ID"))->AsInteger();
        }
        AddTeBetalen(TTypeBedrag::tbAndereReden, cdsAndereTeBetalen->FieldByName(S("Bedrag"))->AsCurrency(), -1,
                     reden);
    }
}

// Adds one line to the pupil's amounts and links it to the enrolment. An attest or reason of -1
// means that it does not apply.
template <class B>
void TDKOBetalingenBase<B>::AddTeBetalen(TTypeBedrag soort, Currency bedrag, int attestID, int redenID)
{
    TDKOBedrag* lijn = this->FCurrentLeerling->Bedragen()->Add();
    lijn->SetDKOInschrijving(this->FInschrijving);
    lijn->SetBedrag(bedrag);
    lijn->SetTypeBedrag(soort);
    // Fills a reference only when the ID is positive and found in the list, and clears it in all
    // other cases, so no half-filled reference remains.
    const auto ref = [](TQumoParamClientDataset* lijst, int id, TReference* doel) {
        if (id > 0) {
            lijst->Open();
            if (lijst->Locate(S("P_ID"), id)) {
                doel->SetID(id);
                doel->SetCode(lijst->FieldByName(S("P_CODE"))->AsString());
                doel->SetDescription(lijst->FieldByName(S("P_OMSCHRIJVING"))->AsString());
                return;
            }
        }
        doel->Clear();
    };
    ref(CDSreductie, attestID, lijn->Attest());
    ref(CDSSelectReden, redenID, lijn->RedenBedragAndere());
}

// Only warns; the chosen reduction and the amounts stay as they are. It goes by the text shown in
// LEReductie, so the choice has to be in place before it is called.
template <class B>
void TDKOBetalingenBase<B>::CheckAttestKinderbijslag()
{
    if (Dkoiwbetalingregels::WaarschuwJongVolwassene(Leeftijd(), LEReductie->Text()))
        Qumodlg::MessageDlg(Dkoiwbetalingregels::JongVolwasseneWaarschuwing(), mtWarning, {mbOK});
}

// Proposes reduction code G when the rule accepts the school year, the current reduction and the
// age. FLaden is off here, so a change of the lookup is treated like a choice by the user and the
// amounts are calculated again.
template <class B>
void TDKOBetalingenBase<B>::CheckJongVolwassene()
{
    const int schooljaar = Dbchecks::GetSchooljaarFrom(Datum(this->FInschrijving->Van()));
    if (Dkoiwbetalingregels::StelJongVolwasseneVoor(schooljaar, ReductieID(), Leeftijd())) {
        CDSreductie->Open();
        LEReductie->SetLookupID(CDSreductie->IDFromCode(S("G")));
    }
}

// --- events

template <class B>
void TDKOBetalingenBase<B>::CBAndereClick()
{
    ZetAndere(CBAndere->isChecked());
    CalcTebetalen();
}

// Ignores changes made while loading or resetting, and those without an enrolment to calculate
// for. The warning follows the calculation, so the new amounts are already in place when it
// appears.
template <class B>
void TDKOBetalingenBase<B>::LEReductieChange()
{
    if (FLaden || !this->FInschrijving)
        return;
    BerekenBedragen();
    CheckAttestKinderbijslag();
}

// Checks the box that was just left and then counts the total again. An empty box is accepted;
// text that is not an amount raises an error before the total is touched.
template <class B>
void TDKOBetalingenBase<B>::EExtraExit(QLineEdit* box)
{
    Currency bedrag;
    if (!box->text().trimmed().isEmpty() && !Dlgdkoiwbetaling::LeesBedrag(box->text(), bedrag))
        Qumoutils::RaiseClientError(S("Ingegeven waarde is geen getal"));
    CalcTebetalen();
}

// Gives all payments of the pupil the new date, also those added earlier under another one. It
// runs on each change of the text, so a half-typed date is not valid yet and is skipped.
template <class B>
void TDKOBetalingenBase<B>::EBetaaldOpChange()
{
    const QDate datum = EBetaaldOp->Date();
    if (!datum.isValid() || !this->FCurrentLeerling)
        return;
    TDKOBetalingen* betalingen = this->FCurrentLeerling->Betalingen();
    for (int i = 0; i < betalingen->Count(); ++i)
        betalingen->GetBetaling(i)->SetBetaaldOp(Sysutils::QDateToDateTime(datum));
}

// Lets the user add an other amount. It is stored as not automatic, so it stays when the reduction
// changes and the offer's lines are rebuilt.
template <class B>
void TDKOBetalingenBase<B>::BTBAndereToevoegenClick()
{
    if (GTeBetalenTypeAndere) {
        // The old page shows its grid before the first amount.
        GTeBetalenTypeAndere->setVisible(true);
        BVerwijderAndereTB->setVisible(true);
    }
    TDKOIWTeBetalenAndereDialog dialog(this);
    CDSSelectReden->Open();
    dialog.SetSource(DSSelectReden);
    if (dialog.exec() == QDialog::Accepted)
        AddAnderBedrag(dialog.GetBedragTBAndereReden(), dialog.GetBedragTBAndere(), false);
    CalcTebetalen();
}

// Removes one line from the other amounts. The old page finds it through the selected row, the new
// page takes the dataset's current record. An automatic line is removed only after a confirmation,
// and it comes back with the next BerekenBedragen, which makes the offer's lines again.
template <class B>
void TDKOBetalingenBase<B>::ADeleteTBAndereExecute()
{
    if (cdsAndereTeBetalen->IsEmpty())
        return;
    if (GTeBetalenTypeAndere) {
        // The old page removes the row selected in its grid, only that.
        const int rij = GTeBetalenTypeAndere->currentRow();
        if (rij < 0 || rij >= cdsAndereTeBetalen->RecordCount())
            return;
        // ToonAndereLijst fills the grid in dataset order, so the row number is the number of
        // steps from the first record: row 2 takes two steps and ends on the third line.
        cdsAndereTeBetalen->First();
        for (int i = 0; i < rij; ++i)
            cdsAndereTeBetalen->Next();
    }
    if (cdsAndereTeBetalen->FieldByName(S("AutoAdded"))->AsBoolean()
        && Qumodlg::MessageDlg(S("Dit bedrag werd automatisch toegevoegd vanuit het opleidingsaanbod. Verwijderen?"),
                               mtConfirmation, {mbYes, mbNo})
               != mrYes)
        return;
    cdsAndereTeBetalen->Delete();
    ZetBedrag(ETotaalBedragAndere, TotaalAndere());
    ToonAndereLijst();
    CalcTebetalen();
}

template <class B>
void TDKOBetalingenBase<B>::ADeleteExecute()
{
    TDKOBetalingen* betalingen = this->FCurrentLeerling->Betalingen();
    // Nothing selected gives -1, and the empty row shown without payments gives 0 with a count of
    // 0; both fail the test below and delete nothing.
    const int rij = GBetalingen->currentRow();
    if (rij >= 0 && rij < betalingen->Count())
        betalingen->Delete(rij);
    ReloadBetalingen();
}

// --- helpers

template <class B>
int TDKOBetalingenBase<B>::Leeftijd() const
{
    if (!this->FCurrentLeerling || !this->FInschrijving)
        return 0;
    const QDate geboorte = Datum(this->FCurrentLeerling->GeboorteDatum());
    const QDate van = Datum(this->FInschrijving->Van());
    if (!FNieuwDecreet)
        return van.year() - geboorte.year();
    return Dkocommon::GetLeeftijdOp3112(geboorte, van);
}

// Adds up the list by walking through it, which leaves the dataset at its end even though the
// method is const. Do not rely on the current record after calling it.
template <class B>
Currency TDKOBetalingenBase<B>::TotaalAndere() const
{
    Currency totaal;
    for (cdsAndereTeBetalen->First(); !cdsAndereTeBetalen->Eof(); cdsAndereTeBetalen->Next())
        totaal += cdsAndereTeBetalen->FieldByName(S("Bedrag"))->AsCurrency();
    return totaal;
}

// Asks the shared rule whether the registration fee is due, with the academy box and inschrijfgeld
// as they now stand. It needs an enrolment, which SaveData checks before SaveTeBetalen gets here.
template <class B>
bool TDKOBetalingenBase<B>::OfficieelVerschuldigd() const
{
    const TDKOOpties* opties = this->FInschrijving->Opties();
    return Dkoiwbetalingregels::OfficieelVerschuldigd(CBAndere->isChecked(), inschrijfgeld,
                                                       Dkoiwbetalingregels::Officieel(*opties),
                                                       Dkoiwbetalingregels::IsVrijeLL(*opties));
}

// Removes the automatic lines, or every line when ookHandmatig is true, and updates the sum and
// the list. The total is left to the caller.
template <class B>
void TDKOBetalingenBase<B>::LeegAndereLijst(bool ookHandmatig)
{
    cdsAndereTeBetalen->First();
    // Delete makes the following record current, so Next is called only for a line that stays;
    // calling it after a delete as well would skip a line.
    while (!cdsAndereTeBetalen->Eof()) {
        if (ookHandmatig || cdsAndereTeBetalen->FieldByName(S("AutoAdded"))->AsBoolean())
            cdsAndereTeBetalen->Delete();
        else
            cdsAndereTeBetalen->Next();
    }
    ZetBedrag(ETotaalBedragAndere, TotaalAndere());
    ToonAndereLijst();
}

// Switches the page between paying here and having paid elsewhere: a school becomes required and
// the reduction is locked, or the reverse. It clears neither lookup, so a locked reduction still
// counts in ReductieID.
template <class B>
void TDKOBetalingenBase<B>::ZetAndere(bool andere)
{
    FNeedSchool = andere;
    ESchool->setEnabled(andere);
    if (andere)
        CDSSelectSchool->Open();
    LEReductie->setEnabled(!andere);
}

// Shows the list and its delete button only while there are lines. The new page's grid follows the
// dataset by itself; the old page's grid is emptied and filled again from the records.
template <class B>
void TDKOBetalingenBase<B>::ToonAndereLijst()
{
    const bool zichtbaar = !cdsAndereTeBetalen->IsEmpty();
    ADeleteTBAndere->setEnabled(zichtbaar);
    BVerwijderAndereTB->setVisible(zichtbaar);
    if (!GTeBetalenTypeAndere) {
        DBGTeBetalenAndere->setVisible(zichtbaar);
        return;
    }
    // Not a dataset: the old page's grid shows the lines of the list.
    GTeBetalenTypeAndere->setRowCount(0);
    // The loop below moves the dataset, so the record number is kept and put back afterwards. An
    // empty list gives -1 and nothing to go back to.
    const int huidig = cdsAndereTeBetalen->IsEmpty() ? -1 : cdsAndereTeBetalen->RecNo();
    for (cdsAndereTeBetalen->First(); !cdsAndereTeBetalen->Eof(); cdsAndereTeBetalen->Next()) {
        const int rij = GTeBetalenTypeAndere->rowCount();
        GTeBetalenTypeAndere->insertRow(rij);
        GTeBetalenTypeAndere->setItem(rij, 0, new QTableWidgetItem(Dlgdkoiwbetaling::BedragTekst(
                                                  cdsAndereTeBetalen->FieldByName(S("Bedrag"))->AsCurrency())));
        GTeBetalenTypeAndere->setItem(rij, 1, new QTableWidgetItem(cdsAndereTeBetalen->FieldByName(S("Reden"))->AsString()));
    }
    if (huidig > 0)
        cdsAndereTeBetalen->SetRecNo(huidig);
    GTeBetalenTypeAndere->setVisible(zichtbaar);
}

template <class B>
void TDKOBetalingenBase<B>::ZetBedrag(QLineEdit* box, Currency bedrag)
{
    box->setText(Dlgdkoiwbetaling::BedragTekst(bedrag));
}

// Parses the text of a box each time it is asked, so the boxes themselves are the only place where
// these amounts are kept.
template <class B>
Currency TDKOBetalingenBase<B>::BoxBedrag(const QLineEdit* box) const
{
    return Dlgdkoiwbetaling::Bedrag(box->text());
}

// Gives -1 when no reduction is chosen, as ResetData sets it.
template <class B>
int TDKOBetalingenBase<B>::ReductieID() const
{
    return static_cast<int>(LEReductie->GetLookupID());
}

template <class B>
int TDKOBetalingenBase<B>::ReductieStandaard() const
{
    return static_cast<int>(CDSreductie->GetDefaultID());
}

template <class B>
QString TDKOBetalingenBase<B>::DomeinCode() const
{
    return this->FInschrijving ? this->FInschrijving->Domein()->Code() : QString();
}

// The two page bases keep the current option in different members. With if constexpr only the
// branch that fits B is instantiated, so a base does not need both members; an ordinary if would
// require them.
template <class B>
TDKOOptie* TDKOBetalingenBase<B>::HuidigeOptie() const
{
    if constexpr (std::is_base_of_v<TDKOInschrijvingNDFrame, B>)
        return this->FCurrentOptie;
    else
        return this->FOptie;
}

// The method bodies are in this source file, so the page exists only for the bases instantiated
// here. Another base class needs a line of its own, or linking fails.
template class TDKOBetalingenBase<TDKOInschrijvingNDFrame>;
template class TDKOBetalingenBase<TDKOInschrijvingFrame>;
