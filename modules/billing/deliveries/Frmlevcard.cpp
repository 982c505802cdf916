/*
 * Lets a user turn card reader registrations into deliveries in two steps, behind a browser form
 * that picks the book. Preparing checks the input, packs the parameters into FJobData and has the
 * server job select the persons, who are then shown in a grid; starting executes the same job with
 * the same values and reports its result rows. Whether a list is prepared is read from the two
 * person datasets being open, and that one fact drives the buttons and the locking of the
 * parameters. The book decides between pupils ("L") and staff ("P"), and with it the person list,
 * the activity type and the use of regimes. Settings come back in two stages, partly on restore
 * and the rest at the first show.
 */
#include "deliveries/Frmlevcard.h"
#include "Screenrights.h"
#include "deliveries/Leveringkeuze.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

using Velden::Knop;
using Velden::Paar;

constexpr auto cKaartlezersProvider = "DSPSelCardreader";
constexpr auto cInstellingenProvider = "DSPInstellingSel";
constexpr auto cParametersProvider = "DSPInstellingParmtab";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cLaatsteLeveringProvider = "DSPDateDelivery";
constexpr auto cLeerlingenProvider = "DSPSelectLevCardLeerlingen";
constexpr auto cPersoneelProvider = "DSPSelectLevCardPersoneel";
constexpr auto cResultaatProvider = "DSPResCardData";
// The one job number that is prepared, executed and cleaned; the calls are tied together by
// FJobId.
constexpr int cJobKaartlezer = 219;
// The size of FJobData. VulJobData fills positions 0 to 12, so a value added there needs a higher
// count here as well.
constexpr int cWaarden = 13;
constexpr auto cSectie = "Card";
// The values for IP_TYPE: pupil activities, staff activities and regimes come from the same
// provider and differ by this parameter alone.
constexpr auto cActiviteitLeerlingen = "LAVC";
constexpr auto cActiviteitPersoneel = "PAVC";
constexpr auto cRegime = "REGI";
constexpr auto cDatumFormaat = "dd/MM/yyyy";
constexpr auto cTijdMasker = "00:00; ";

using Leveringkeuze::IdOf;

// The "0" positions of the mask may stay empty and the blank is a space, so text() can return
// "8:30" or just ":" and an untouched field is not an empty string. Users of the field have to
// check the content, as WerkBij does with CheckTime.
QLineEdit* Tijd(QWidget* parent, const char* name)
{
    QLineEdit* edit = Velden::Edit(parent, name);
    edit->setInputMask(S(cTijdMasker));
    edit->setMaximumWidth(80);
    return edit;
}

// A date and an "hh:mm" time with the seconds, as one moment.
QDateTime Moment(const QDate& datum, const QString& tijd, const char* seconden)
{
    // With 03/02/2024, "8:30" and "59" the text becomes "03/02/2024 8:30:59".
    const QString tekst = datum.toString(S(cDatumFormaat)) + QLatin1Char(' ') + tijd.trimmed() + QLatin1Char(':')
                          + S(seconden);
    // The format with a single hour digit comes first, because the mask lets through a time such
    // as "8:30". If both formats fail, the result is an invalid QDateTime.
    QDateTime moment = QDateTime::fromString(tekst, S("dd/MM/yyyy H:mm:ss"));
    return moment.isValid() ? moment : QDateTime::fromString(tekst, S("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

// --- ToDetailboekSelCardForm

ToDetailboekSelCardForm::ToDetailboekSelCardForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Groepsgewijs-Aanmaak via kaartlezer : Detailboeken"),
           S("Aanmaak via kaartlezer"));
    NaOpenen([](TDataSet& dataSet) {
        dataSet.HideFields({"BF_ACCOUNT", "TYPEDETAILBOEK", "DB_TYPEIDEN", "DSA_CODE"});
    });
}

// Hiding the field has to follow the base call, which would otherwise undo it.
void ToDetailboekSelCardForm::showEvent(QShowEvent* event)
{
    // The base shows the sub-dossier again where the dossier has them.
    ToDetailboekSelForm::showEvent(event);
    if (CDSDetailboeken->Active())
        CDSDetailboeken->HideFields({"DSA_CODE"});
}

// --- TLevCardForm

TLevCardForm::TLevCardForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Aanmaak via kaartlezer : Aanmaak"));
    SetTabCaption(S("Aanmaak"));
    SetGroup(S("Aanmaak via kaartlezer"));
    SetDefaultBrowserForm(S("ToDetailboekSelCardForm"));
    Screenrights::NoRecordChanges(*this);

    CDSKaartlezers = CreateClientDataSet(S(cKaartlezersProvider), S("CDSKaartlezers"));
    CDSKaartlezers->SetReadOnly(true);
    CDSKaartlezers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RC_CODE", "Code"},
                                  {"RC_OMSCHRIJVING", "Omschrijving"},
                                  {"GK_CODE", "Lokaal"},
                                  {"GK_OMSCHRIJVING", "Omschrijving lokaal"},
                                  {"GB_NAAM", "Gebouw"}});
        dataSet.HideFields({"RC_ID"});
    };
    // The account period and article lists are built by Leveringkeuze, which also gets them again
    // in DoSetMasterBrowser, RekeningGekozen and LaadArtikelen.
    CDSRekeningen = Leveringkeuze::MaakRekeningen(*this);
    std::tie(CDSArtikelenDoelgroep, CDSArtikelenAlle) = Leveringkeuze::MaakArtikelen(*this);
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSInstellingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Instelling"}});
        dataSet.HideFields({"IS_ID"});
    };
    // Shared by the activities and the regimes, which have the same columns.
    const auto parameterLabels = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IP_CODE", "Code"}, {"IP_OMSCHRIJVING", "Omschrijving"}, {"IP_EXTRA", "Extra"}});
        dataSet.HideFields({"IP_ID"});
    };
    CDSActiviteiten = CreateClientDataSet(S(cParametersProvider), S("CDSActiviteiten"));
    CDSActiviteiten->SetReadOnly(true);
    CDSActiviteiten->AfterOpen = parameterLabels;
    CDSRegimes = CreateClientDataSet(S(cParametersProvider), S("CDSRegimes"));
    CDSRegimes->SetReadOnly(true);
    CDSRegimes->AfterOpen = parameterLabels;
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSLaatsteLevering = CreateClientDataSet(S(cLaatsteLeveringProvider), S("CDSLaatsteLevering"));
    CDSLaatsteLevering->SetReadOnly(true);
    // One routine serves the pupil list and the staff list. It looks fields up with FindField and
    // tests for null, so a column that one of the lists lacks is passed over.
    const auto overzichtLabels = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"NAAM", "Naam"}, {"VOORNAAM", "Voornaam"}, {"AANTAL", "Aantal"}, {"TOTAAL", "Totaal"}});
        for (const char* veld : {"J_ID", "LL_ID", "PS_ID"})
            if (TField* f = dataSet.FindField(S(veld)))
                f->SetVisible(false);
        if (TField* totaal = dataSet.FindField(S("TOTAAL")))
            totaal->SetDisplayFormat(S("#,##0.00"));
    };
    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);
    CDSLeerlingen->AfterOpen = overzichtLabels;
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSPersoneel->AfterOpen = overzichtLabels;
    CDSResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    CDSResultaat->SetReadOnly(true);
    // The grid and the form share this data source. It starts on the pupils; Voorbereiden points
    // it at the list that fits the book, and the grid follows without being touched.
    TDataSource* overzicht = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(overzicht);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Aanmaak": the parameters.
    auto* aanmaak = Named<QWidget>(S("TSAanmaak"), PCMain);
    auto* form = new QFormLayout;

    LUKaartlezer = new TQumoLookupEdit(aanmaak);
    LUKaartlezer->setObjectName(S("LUKaartlezer"));
    LUKaartlezer->SetLookupDataSet(CDSKaartlezers, S("RC_ID"), S("RC_CODE"));
    LBKaartlezer = new QLabel(aanmaak);
    LBKaartlezer->setObjectName(S("LBKaartlezer"));
    // LocateID moves the dataset to the chosen row, and the description is read from there. No
    // choice, a closed list or an unknown ID gives an empty label.
    LUKaartlezer->OnChange = [this] {
        const qint64 id = LUKaartlezer->GetLookupID();
        LBKaartlezer->setText(id != -1 && CDSKaartlezers->Active() && CDSKaartlezers->LocateID(id, S("RC_ID"))
                                  ? CDSKaartlezers->FieldByName(S("RC_OMSCHRIJVING"))->AsString()
                                  : QString());
        WerkBij();
    };
    form->addRow(S("Kaartlezer"), Paar(aanmaak, LUKaartlezer, LBKaartlezer));

    DEVanaf = Velden::Datum(aanmaak, "DEVanaf");
    DETot = Velden::Datum(aanmaak, "DETot");
    form->addRow(S("Vanaf datum"), DEVanaf);
    form->addRow(S("Tot datum"), DETot);
    EDVanafTijd = Tijd(aanmaak, "EDVanafTijd");
    EDTotTijd = Tijd(aanmaak, "EDTotTijd");
    form->addRow(S("Vanaf tijdstip (Uur:Minuut)"), EDVanafTijd);
    form->addRow(S("Tot tijdstip (Uur:Minuut)"), EDTotTijd);

    LUDetailboek = new TQumoLookupEdit(aanmaak);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LUDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    LBDetailboek = new QLabel(aanmaak);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    // DetailboekGekozen goes first, since it sets the type that WerkBij needs through Overzicht().
    LUDetailboek->OnChange = [this] {
        DetailboekGekozen();
        WerkBij();
    };
    form->addRow(S("Detailboek"), Paar(aanmaak, LUDetailboek, LBDetailboek));

    EDJaar = Velden::Edit(aanmaak, "EDJaar", true);
    EDJaar->setMaxLength(4);
    EDMaand = Velden::Edit(aanmaak, "EDMaand", true);
    EDMaand->setMaxLength(2);
    auto* jaarMaand = Named<QWidget>(S("PNJaarMaand"), aanmaak);
    auto* jaarMaandLayout = new QHBoxLayout(jaarMaand);
    jaarMaandLayout->setContentsMargins(0, 0, 0, 0);
    jaarMaandLayout->addWidget(EDJaar);
    jaarMaandLayout->addWidget(EDMaand);
    jaarMaandLayout->addStretch(1);
    form->addRow(S("Jaar en maand"), jaarMaand);

    EDSchooljaar = Velden::Edit(aanmaak, "EDSchooljaar", true);
    EDSchooljaar->setMaxLength(4);
    form->addRow(S("Schooljaar"), EDSchooljaar);

    std::tie(LURekeningperiode, LBRekeningperiode) = Leveringkeuze::RekeningKeuze(aanmaak, CDSRekeningen);
    LURekeningperiode->OnChange = [this] {
        RekeningGekozen();
        WerkBij();
    };
    form->addRow(S("Rekeningperiode"), Paar(aanmaak, LURekeningperiode, LBRekeningperiode));

    std::tie(LUArtikel, LBArtikel) = Leveringkeuze::ArtikelKeuze(aanmaak, CDSArtikelenAlle);
    // Artikelen() is asked at each change and not kept, because the list in use depends on the
    // dossier.
    LUArtikel->OnChange = [this] {
        Leveringkeuze::ToonArtikel(LUArtikel, LBArtikel, Artikelen());
        WerkBij();
    };
    form->addRow(S("Artikel"), Paar(aanmaak, LUArtikel, LBArtikel));

    LUInstelling1 = new TQumoLookupEdit(aanmaak);
    LUInstelling1->setObjectName(S("LUInstelling1"));
    LUInstelling1->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LUActiviteit = new TQumoLookupEdit(aanmaak);
    LUActiviteit->setObjectName(S("LUActiviteit"));
    LUActiviteit->SetLookupDataSet(CDSActiviteiten, S("IP_ID"), S("IP_OMSCHRIJVING"));
    LBActiviteit = new QLabel(aanmaak);
    LBActiviteit->setObjectName(S("LBActiviteit"));
    // The activities belong to an institution and to the type of the book, so another institution
    // drops the chosen activity and reloads the list.
    LUInstelling1->OnChange = [this] {
        LaadParameters(CDSActiviteiten, LUActiviteit, LUInstelling1->GetLookupID(), FActiviteitType);
    };
    // The label is more than display: it holds IP_CODE, from which VulJobData takes the activity
    // number. Showing another text here would change what is sent to the server.
    LUActiviteit->OnChange = [this] {
        const qint64 id = LUActiviteit->GetLookupID();
        LBActiviteit->setText(id != -1 && CDSActiviteiten->Active() && CDSActiviteiten->LocateID(id, S("IP_ID"))
                                  ? CDSActiviteiten->FieldByName(S("IP_CODE"))->AsString()
                                  : QString());
    };
    auto* activiteit = Named<QWidget>(S("PNActiviteit"), aanmaak);
    auto* activiteitLayout = new QHBoxLayout(activiteit);
    activiteitLayout->setContentsMargins(0, 0, 0, 0);
    activiteitLayout->addWidget(LUInstelling1);
    activiteitLayout->addWidget(LUActiviteit);
    activiteitLayout->addWidget(LBActiviteit, 1);
    form->addRow(S("Personen beperken tot activiteit"), activiteit);

    LUInstelling2 = new TQumoLookupEdit(aanmaak);
    LUInstelling2->setObjectName(S("LUInstelling2"));
    LUInstelling2->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LURegime = new TQumoLookupEdit(aanmaak);
    LURegime->setObjectName(S("LURegime"));
    // The regime lookup shows IP_CODE, the reverse of the activity lookup, because VulJobData
    // sends the text of this control itself.
    LURegime->SetLookupDataSet(CDSRegimes, S("IP_ID"), S("IP_CODE"));
    LBRegime = new QLabel(aanmaak);
    LBRegime->setObjectName(S("LBRegime"));
    LUInstelling2->OnChange = [this] { LaadParameters(CDSRegimes, LURegime, LUInstelling2->GetLookupID(), S(cRegime)); };
    LURegime->OnChange = [this] {
        const qint64 id = LURegime->GetLookupID();
        LBRegime->setText(id != -1 && CDSRegimes->Active() && CDSRegimes->LocateID(id, S("IP_ID"))
                              ? CDSRegimes->FieldByName(S("IP_OMSCHRIJVING"))->AsString()
                              : QString());
    };
    auto* regime = Named<QWidget>(S("PNRegime"), aanmaak);
    auto* regimeLayout = new QHBoxLayout(regime);
    regimeLayout->setContentsMargins(0, 0, 0, 0);
    regimeLayout->addWidget(LUInstelling2);
    regimeLayout->addWidget(LURegime);
    regimeLayout->addWidget(LBRegime, 1);
    form->addRow(S("Personen beperken tot regime"), regime);

    // The index is what goes to the server and into the settings: 0 is "Ja", 1 is "Nee". Changing
    // the order of the items would change the meaning of both.
    CBRegistratie = Velden::Keuze(aanmaak, "CBRegistratie", {S("Ja"), S("Nee")}, 1);
    form->addRow(S("Detaillijn per registratie"), CBRegistratie);
    CBDubbels = Velden::Keuze(aanmaak, "CBDubbels", {S("Ja"), S("Nee")}, 1);
    form->addRow(S("Overname dubbele registraties tijdsspanne"), CBDubbels);

    BTVoorbereiden = Knop(aanmaak, "BTVoorbereiden", "&Voorbereiden");
    auto* aanmaakLayout = new QVBoxLayout(aanmaak);
    aanmaakLayout->addLayout(form);
    auto* voorbereiden = new QHBoxLayout;
    voorbereiden->addWidget(BTVoorbereiden);
    voorbereiden->addStretch(1);
    aanmaakLayout->addLayout(voorbereiden);
    aanmaakLayout->addStretch(1);
    PCMain->addTab(aanmaak, S("Aanmaak"));

    // "Overzicht": the prepared persons.
    auto* overzichtPagina = Named<QWidget>(S("TSOverzicht"), PCMain);
    auto* overzichtLayout = new QVBoxLayout(overzichtPagina);
    GROverzicht = new TQumoDBgrid(overzichtPagina);
    GROverzicht->setObjectName(S("GROverzicht"));
    GROverzicht->SetDataSource(overzicht);
    GROverzicht->SetReadOnly(true);
    overzichtLayout->addWidget(GROverzicht, 1);
    auto* overzichtKnoppen = new QHBoxLayout;
    BTStart = Knop(overzichtPagina, "BTStart", "&Start aanmaak");
    BTAnnuleren = Knop(overzichtPagina, "BTAnnuleren", "&Annuleren");
    overzichtKnoppen->addStretch(1);
    overzichtKnoppen->addWidget(BTStart);
    overzichtKnoppen->addWidget(BTAnnuleren);
    overzichtLayout->addLayout(overzichtKnoppen);
    PCMain->addTab(overzichtPagina, S("Overzicht"));

    // "Meldingen": the notes per person.
    auto* meldingen = Named<QWidget>(S("TSMeldingen"), PCMain);
    auto* meldingenLayout = new QVBoxLayout(meldingen);
    MEMeldingen = new QPlainTextEdit(meldingen);
    MEMeldingen->setObjectName(S("MEMeldingen"));
    MEMeldingen->setReadOnly(true);
    meldingenLayout->addWidget(MEMeldingen, 1);
    PCMain->addTab(meldingen, S("Meldingen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain, 1);

    // The controls that ZetParameters locks while a list is prepared, so that the screen keeps
    // showing the values the list was made with. A new parameter control belongs in here too.
    FParameters = {LUKaartlezer,   DEVanaf,  DETot,        EDVanafTijd,   EDTotTijd,     LUDetailboek,
                   EDJaar,         EDMaand,  EDSchooljaar, LURekeningperiode, LUArtikel, LUInstelling1,
                   LUActiviteit,   LUInstelling2, LURegime, CBRegistratie, CBDubbels};

    connect(BTVoorbereiden, &QPushButton::clicked, this, Guarded([this] { Voorbereiden(); }));
    connect(BTStart, &QPushButton::clicked, this, Guarded([this] { StartAanmaak(); }));
    connect(BTAnnuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    // Another school year moves the account period along with it. The year itself is not among the
    // fields WerkBij requires.
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] {
                Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
            }));
    for (QDateEdit* datum : {DEVanaf, DETot})
        connect(datum, &QDateEdit::dateChanged, this, [this] { WerkBij(); });
    for (QLineEdit* edit : {EDVanafTijd, EDTotTijd, EDJaar, EDMaand})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    // Both are called once by hand, so that the controls and buttons have the right state before
    // any change event arrives.
    ZetRegimeControls();
    WerkBij();
}

// Anything but "P" gives the pupils, an empty type included. Voorbereiden therefore turns away
// types other than "L" and "P" before it uses this list.
TQumoClientDataSet* TLevCardForm::Overzicht() const
{
    return FTypeIden == QLatin1String("P") ? CDSPersoneel : CDSLeerlingen;
}

// There is no separate flag: an open person list, even one without rows, means prepared. Closing
// both lists in SluitOverzicht is what ends that state.
bool TLevCardForm::Voorbereid() const
{
    return CDSLeerlingen->Active() || CDSPersoneel->Active();
}

void TLevCardForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The rest runs at the first show only. Showing the screen again keeps the job ID, the entered
    // values and a prepared list.
    if (FGetoond)
        return;
    FGetoond = true;
    // This ID stays the same for as long as the screen lives, so successive preparations all use
    // it and have to clean up after each other.
    FJobId = GetJobID();
    FJobData = QVariantList(cWaarden);
    // A work date of 15/03/2024 fills in 2024 and 3. Year and month are not kept in the settings,
    // so they start from the work date.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    EDJaar->setText(QString::number(werkdatum.year()));
    EDMaand->setText(QString::number(werkdatum.month()));
    // A school year that is already there, such as one put back by DoRestoreQumoFormSettings, is
    // kept.
    if (EDSchooljaar->text().isEmpty())
        EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(werkdatum)));
    // Read before the articles, since Artikelen() uses the dossier to pick between the two article
    // lists.
    CDSDossier->Close();
    CDSDossier->Open();
    if (!CDSRekeningen->Active())
        CDSRekeningen->Open();
    for (TQumoClientDataSet* rijen : {CDSKaartlezers, CDSInstellingen})
        if (!rijen->Active())
            rijen->Open();
    // Put back the book, account period, article and institutions of the
    // last session when the lists still hold them.
    if (TDataSet* boeken = FBoeken.DataSet())
        if (FBewaardBoek != -1 && boeken->Active() && boeken->Locate(S("DB_ID"), FBewaardBoek))
            LUDetailboek->SetLookupID(FBewaardBoek);
    if (FBewaardRekening != -1 && CDSRekeningen->Active() && CDSRekeningen->LocateID(FBewaardRekening, S("AC_ID")))
        LURekeningperiode->SetLookupID(FBewaardRekening);
    // Choosing the book above may already have loaded the articles; loading them again would be
    // double work. Without a saved book they are loaded here.
    if (!Artikelen()->Active())
        LaadArtikelen();
    if (FBewaardArtikel != -1 && Artikelen()->LocateID(FBewaardArtikel, S("AR_ID")))
        LUArtikel->SetLookupID(FBewaardArtikel);
    if (FBewaardInstelling1 != -1 && CDSInstellingen->LocateID(FBewaardInstelling1, S("IS_ID")))
        LUInstelling1->SetLookupID(FBewaardInstelling1);
    // The second institution serves the regimes, so it is put back only when the book chosen above
    // has left the control enabled, which takes a pupil book.
    if (FBewaardInstelling2 != -1 && LUInstelling2->isEnabled()
        && CDSInstellingen->LocateID(FBewaardInstelling2, S("IS_ID")))
        LUInstelling2->SetLookupID(FBewaardInstelling2);
    MEMeldingen->clear();
    LUKaartlezer->setFocus();
    WerkBij();
}

// The books are not a dataset of this screen but that of the browser it was opened from. Without a
// master the book lookup gets no dataset and stays empty.
void TLevCardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    LUDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    // The hook holds a lambda with this form in it, which is why CanClose releases it.
    FBoeken.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    Leveringkeuze::VolgBoeken(*this, master, CDSRekeningen, CDSArtikelenDoelgroep, CDSArtikelenAlle, LURekeningperiode,
                              EDSchooljaar);
}

// A newly opened book list may no longer hold the chosen book, so the book is cleared together
// with the article and the account period, which depend on it.
void TLevCardForm::BoekenGeopend(TDataSet&)
{
    for (TQumoLookupEdit* lookup : {LUArtikel, LUDetailboek, LURekeningperiode})
        lookup->SetLookupID(-1);
}

void TLevCardForm::DetailboekGekozen()
{
    const qint64 waarde = LUDetailboek->GetLookupID();
    // The change event can come again with the same value. Stopping here prevents the articles
    // from being closed and reloaded for nothing.
    if (waarde == FBoekWaarde)
        return;
    FBoekWaarde = waarde;
    TDataSet* boeken = FBoeken.DataSet();
    const bool gevonden = boeken && waarde != -1 && boeken->Locate(S("DB_ID"), waarde);
    LBDetailboek->setText(gevonden ? boeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    // Without a book there is no target group (-1) and no type. The empty type then counts as
    // staff for the activities, as only "L" gives the pupil type, and so the regimes are switched
    // off as well.
    FDoelgroepA = gevonden ? IdOf(*boeken, "DB_TARGETGROUPA_FK") : -1;
    FTypeIden = gevonden ? boeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    const QString vorigType = FActiviteitType;
    FActiviteitType = FTypeIden == QLatin1String("L") ? S(cActiviteitLeerlingen) : S(cActiviteitPersoneel);
    ZetRegimeControls();
    // Going from one pupil book to another keeps the chosen activity; only a change between the
    // two types reloads the list.
    if (FActiviteitType != vorigType)
        LaadParameters(CDSActiviteiten, LUActiviteit, LUInstelling1->GetLookupID(), FActiviteitType);
    LaadArtikelen();
}

// Depends on FActiviteitType and on Voorbereid(), so it has to be called after either of them
// changes. The regimes apply to pupils only.
void TLevCardForm::ZetRegimeControls()
{
    const bool regimes = FActiviteitType == QLatin1String(cActiviteitLeerlingen);
    const bool aan = regimes && !Voorbereid();
    LUInstelling2->setEnabled(aan);
    LURegime->setEnabled(aan);
    // For staff the choice is wiped, so that no regime from an earlier pupil book goes along in
    // the job data. While a pupil list is prepared the controls are just disabled and keep their
    // choice for after the cancel.
    if (!regimes) {
        LUInstelling2->SetLookupID(-1);
        LURegime->SetLookupID(-1);
        CDSRegimes->Close();
        LBRegime->clear();
    }
}

// Clears the choice before the list closes, as its ID belongs to the old rows. Without an
// institution (-1) the list stays closed, and the label handlers allow for that by testing
// Active().
void TLevCardForm::LaadParameters(TQumoClientDataSet* rijen, TQumoLookupEdit* lookup, qint64 instelling,
                                  const QString& type)
{
    lookup->SetLookupID(-1);
    rijen->Close();
    if (instelling == -1)
        return;
    rijen->ParamByName(S("IP_INSTELLING_FK"))->SetValue(instelling);
    rijen->ParamByName(S("IP_TYPE"))->SetValue(type);
    rijen->Open();
}

TQumoClientDataSet* TLevCardForm::Artikelen() const
{
    return Leveringkeuze::Artikelen(CDSDossier, CDSArtikelenDoelgroep, CDSArtikelenAlle);
}

// Both lists are closed, whichever is in use, so that no rows of the previous target group remain.
void TLevCardForm::LaadArtikelen()
{
    for (TQumoClientDataSet* rijen : {CDSArtikelenDoelgroep, CDSArtikelenAlle})
        rijen->Close();
    Leveringkeuze::OpenArtikelen(LUArtikel, Artikelen(), CDSArtikelenAlle, FDoelgroepA);
}

void TLevCardForm::RekeningGekozen()
{
    Leveringkeuze::RekeningGekozen(LURekeningperiode, LBRekeningperiode, CDSRekeningen);
}

void TLevCardForm::WerkBij()
{
    // Activity, regime and school year are optional and therefore not tested. The dates go to
    // CheckDate as dd/MM/yyyy text.
    const bool ingevuld = LUKaartlezer->GetLookupID() != -1 && LUArtikel->GetLookupID() != -1
                          && LUDetailboek->GetLookupID() != -1 && LURekeningperiode->GetLookupID() != -1
                          && Controles::CheckDate(DEVanaf->date().toString(S(cDatumFormaat)))
                          && Controles::CheckDate(DETot->date().toString(S(cDatumFormaat)))
                          && Controles::CheckTime(EDVanafTijd->text()) && Controles::CheckTime(EDTotTijd->text())
                          && !EDJaar->text().trimmed().isEmpty() && !EDMaand->text().trimmed().isEmpty();
    BTVoorbereiden->setEnabled(ingevuld && !Voorbereid());
    // Start needs at least one person, while cancel also works on an empty list; otherwise an
    // empty result would leave the parameters locked.
    BTStart->setEnabled(Voorbereid() && !Overzicht()->IsEmpty());
    BTAnnuleren->setEnabled(Voorbereid());
}

bool TLevCardForm::Afgesloten()
{
    return Leveringkeuze::Afgesloten(*CDSSlot, LUDetailboek->GetLookupID(), EDJaar, EDMaand);
}

// The question is asked in both cases, with the last delivery date or with the notice that the
// article is new to the book. Any answer other than yes stops the preparation.
bool TLevCardForm::LaatsteLeveringAanvaard()
{
    CDSLaatsteLevering->Close();
    CDSLaatsteLevering->ParamByName(S("CD_DETAILBOOK_FK"))->SetValue(LUDetailboek->GetLookupID());
    CDSLaatsteLevering->ParamByName(S("CDD_ARTICLE_FK"))->SetValue(LUArtikel->GetLookupID());
    CDSLaatsteLevering->Open();
    QDate laatste;
    if (!CDSLaatsteLevering->IsEmpty()) {
        const TField* veld = CDSLaatsteLevering->FieldByName(S("CDD_DATEDELIVERY"));
        if (!veld->IsNull()) {
            // The first ten characters are read as an ISO date: "2024-03-15T00:00:00" gives 15
            // March 2024. When that fails, the field's own date conversion is used.
            laatste = QDate::fromString(veld->AsString().trimmed().left(10), Qt::ISODate);
            if (!laatste.isValid())
                laatste = veld->AsDate();
        }
    }
    CDSLaatsteLevering->Close();
    const QString vraag =
        laatste.isValid() && laatste.year() > 1899
            ? S("In het detailboek %1 is de laatste leveringsdatum van het artikel %2 %3. Verder ? ")
                  .arg(LUDetailboek->Text(), LUArtikel->Text(), laatste.toString(S(cDatumFormaat)))
            : S("Het artikel %1 wordt voor de eerste maal gebruikt in het detailboek %2. Verder ? ")
                  .arg(LUArtikel->Text(), LUDetailboek->Text());
    return Qumodlg::MessageDlg(vraag, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
}

// The position of each value is the agreement with the server job, so the order must not change.
// PrepareJob, ExecuteJob and CleanJob all get this same list.
void TLevCardForm::VulJobData()
{
    // The list normally gets its size at the first show; this makes sure that the assignments by
    // index below stay within it.
    if (FJobData.size() != cWaarden)
        FJobData = QVariantList(cWaarden);
    FJobData[0] = LUKaartlezer->GetLookupID();
    // The seconds make the span include the last minute: from 8:30 to 16:30 runs from 8:30:00 up
    // to 16:30:59.
    FJobData[1] = Moment(DEVanaf->date(), EDVanafTijd->text(), "00");
    FJobData[2] = Moment(DETot->date(), EDTotTijd->text(), "59");
    FJobData[3] = LUArtikel->GetLookupID();
    FJobData[4] = LUDetailboek->GetLookupID();
    FJobData[5] = EDJaar->text().trimmed().toInt();
    FJobData[6] = EDMaand->text().trimmed().toInt();
    FJobData[7] = LURekeningperiode->GetLookupID();
    FJobData[8] = CBRegistratie->currentIndex();
    bool ok = false;
    // The number starts after the first three characters of the code: "ABC12" gives 12. An empty
    // label, or a rest that is not a number, gives -1.
    const int activiteit = LBActiviteit->text().trimmed().mid(3).toInt(&ok);
    FJobData[9] = ok ? activiteit : -1;
    FJobData[10] = LURegime->Text().trimmed();
    FJobData[11] = CBDubbels->currentIndex();
    FJobData[12] = 1;
}

void TLevCardForm::ZetParameters(bool aan)
{
    for (QWidget* control : std::as_const(FParameters))
        control->setEnabled(aan);
    // Has to come last: the loop also enables the regime controls, which must stay off for a staff
    // book.
    ZetRegimeControls();
}

// Removes the job's rows on the server and closes both person lists, after which Voorbereid() is
// false. It can be called without a prepared list. FJobId is -1 when there is no job yet, and then
// there is nothing to clean.
void TLevCardForm::SluitOverzicht()
{
    if (FJobId != -1)
        CleanJob(cJobKaartlezer, FJobId, CreateJobData(FJobData));
    CDSLeerlingen->Close();
    CDSPersoneel->Close();
}

// The checks and questions come before anything is changed, so a refusal leaves the screen as it
// was.
void TLevCardForm::Voorbereiden()
{
    if (Leveringkeuze::NogNietBeschikbaar(FTypeIden))
        return;
    // For another type Overzicht() would fall back on the pupils, so the preparation stops here.
    if (FTypeIden != QLatin1String("L") && FTypeIden != QLatin1String("P"))
        return;
    if (DETot->date() < DEVanaf->date()) {
        Qumodlg::ShowMessage(S("Einddatum is kleiner dan begindatum"));
        DETot->setFocus();
        return;
    }
    if (Afgesloten()) {
        Qumodlg::ShowMessage(S("Er is een periode gekozen die reeds is afgesloten"));
        return;
    }
    if (!LaatsteLeveringAanvaard())
        return;

    // Set only after the last question, so the wait cursor does not stand over a dialog.
    Qumostatus::TCursorGuard cursor;
    // Goes before VulJobData, so that CleanJob still gets the values of the previous preparation.
    // It also keeps old rows under the same job ID out of the new list.
    SluitOverzicht();
    VulJobData();
    PrepareJob(cJobKaartlezer, FJobId, CreateJobData(FJobData));
    TQumoClientDataSet* overzicht = Overzicht();
    overzicht->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    overzicht->Open();
    MainDataSource()->SetDataSet(overzicht);
    // Comes after the list has been opened, because ZetRegimeControls inside it looks at
    // Voorbereid().
    ZetParameters(false);
    PCMain->setCurrentIndex(pOverzicht);
    WerkBij();
}

// Works with the FJobData of the preparation and does not read the controls again, so what is
// created matches the list the user saw.
void TLevCardForm::Aanmaken()
{
    {
        // The inner block ends the wait cursor before the result message appears.
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobKaartlezer, FJobId, CreateJobData(FJobData));
    }
    MEMeldingen->clear();
    QString bericht = S("Detailboek") + QLatin1Char(' ') + LUDetailboek->Text() + QLatin1Char('\n');
    bool personen = false;
    CDSResultaat->Close();
    CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSResultaat->Open();
    for (CDSResultaat->First(); !CDSResultaat->Eof(); CDSResultaat->Next()) {
        const auto tekst = [this](const char* veld) { return CDSResultaat->FieldByName(S(veld))->AsString().trimmed(); };
        const QString leerling = (tekst("LL_NAAM") + QLatin1Char(' ') + tekst("LL_VOORNAAM")).trimmed();
        const QString personeel = (tekst("PS_NAAM") + QLatin1Char(' ') + tekst("PS_VOORNAAM")).trimmed();
        const QString regel = CDSResultaat->FieldByName(S("J_LONGTEXT1"))->AsString();
        // A row without a name is a line for the closing message; a row with a pupil or staff name
        // goes to the notes tab.
        if (leerling.isEmpty() && personeel.isEmpty()) {
            bericht += regel;
            const TField* aantal = CDSResultaat->FieldByName(S("J_INTEGER1"));
            // A count of 12 turns the text into "text : 12". A null or -1 means there is no count,
            // and the text stands alone.
            if (!aantal->IsNull() && aantal->AsInteger() != -1)
                bericht += S(" : ") + QString::number(aantal->AsInteger());
            bericht += QLatin1Char('\n');
        } else {
            // Pupil and staff names are joined and trimmed, so if one of them is empty no stray
            // space is left behind.
            MEMeldingen->appendPlainText(S("- ") + (leerling + QLatin1Char(' ') + personeel).trimmed() + S(" : ")
                                         + regel);
            personen = true;
        }
    }
    CDSResultaat->Close();
    if (personen)
        bericht += S("\n\nZie ook detail op tabblad Meldingen");
    Qumodlg::ShowMessage(bericht);
    // Cleaning has to wait until the result rows have been read, as those are fetched by the same
    // job ID. It also has to precede ZetParameters(true), since the regime controls stay disabled
    // while a list is still open.
    SluitOverzicht();
    ZetParameters(true);
    PCMain->setCurrentIndex(pAanmaak);
    WerkBij();
}

void TLevCardForm::StartAanmaak()
{
    // The same condition as for the button, tested again so that no job is executed without a
    // prepared list that has rows.
    if (!Voorbereid() || Overzicht()->IsEmpty())
        return;
    Aanmaken();
}

// Follows the same order as the end of Aanmaken: first close the list, then unlock the parameters
// and update the buttons.
void TLevCardForm::Annuleren()
{
    SluitOverzicht();
    ZetParameters(true);
    PCMain->setCurrentIndex(pAanmaak);
    WerkBij();
}

bool TLevCardForm::CanClose()
{
    // Closing is never refused; the prepared list is offered for creation
    // first and the job's rows go with the screen.
    if (Voorbereid() && !Overzicht()->IsEmpty()
        && Qumodlg::MessageDlg(S("De selectie is nog niet verwerkt. Nu Verwerken?"), mtConfirmation,
                               TMsgDlgButtons{mbYes, mbNo})
               == mrYes)
        RunUserAction([this] { Aanmaken(); });
    // Also runs after "Nee" and when nothing was prepared. After a successful creation the lists
    // are already closed and this is just a second clean.
    if (FJobId != -1)
        RunUserAction([this] { SluitOverzicht(); });
    // From here on the opening of the books no longer calls into this form.
    FBoeken.Release();
    return TQumoDBForm::CanClose();
}

QString TLevCardForm::SettingsSection() const
{
    return S(cSectie);
}

// The keys and the date format must match those in DoRestoreQumoFormSettings. A lookup without a
// choice is stored as "-1". Year, month, activity and regime are not stored.
void TLevCardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Kaartlezer"), QString::number(LUKaartlezer->GetLookupID()));
    ini.WriteString(section, S("VanafDatum"), DEVanaf->date().toString(S(cDatumFormaat)));
    ini.WriteString(section, S("TotDatum"), DETot->date().toString(S(cDatumFormaat)));
    ini.WriteString(section, S("VanafTijd"), EDVanafTijd->text());
    ini.WriteString(section, S("TotTijd"), EDTotTijd->text());
    ini.WriteString(section, S("Artikel"), QString::number(LUArtikel->GetLookupID()));
    ini.WriteString(section, S("Detailboek"), QString::number(LUDetailboek->GetLookupID()));
    ini.WriteString(section, S("Rekening"), QString::number(LURekeningperiode->GetLookupID()));
    ini.WriteString(section, S("Instelling 1"), QString::number(LUInstelling1->GetLookupID()));
    ini.WriteString(section, S("Instelling 2"), QString::number(LUInstelling2->GetLookupID()));
    ini.WriteString(section, S("Schooljaar"), EDSchooljaar->text().trimmed());
    ini.WriteString(section, S("Registratie"), QString::number(CBRegistratie->currentIndex()));
    ini.WriteString(section, S("Dubbels"), QString::number(CBDubbels->currentIndex()));
}

void TLevCardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The card readers are needed at once to check the saved ID; the institutions are opened along
    // with them for showEvent.
    for (TQumoClientDataSet* rijen : {CDSKaartlezers, CDSInstellingen})
        if (!rijen->Active())
            rijen->Open();
    // A missing key or a text that is not a number becomes -1, the value for no choice.
    const auto id = [&ini, &section](const char* key) {
        bool ok = false;
        const qint64 waarde = ini.ReadString(section, S(key), S("-1")).trimmed().toLongLong(&ok);
        return ok ? waarde : -1;
    };
    const qint64 kaartlezer = id("Kaartlezer");
    if (kaartlezer != -1 && CDSKaartlezers->LocateID(kaartlezer, S("RC_ID")))
        LUKaartlezer->SetLookupID(kaartlezer);
    const QDate vandaag = Adminprefs::WerkDatum().date();
    // A missing or unreadable date becomes the work date.
    const auto datum = [&ini, &section, &vandaag](const char* key) {
        const QDate gelezen = QDate::fromString(ini.ReadString(section, S(key), QString()).trimmed(), S(cDatumFormaat));
        return gelezen.isValid() ? gelezen : vandaag;
    };
    DEVanaf->setDate(datum("VanafDatum"));
    DETot->setDate(datum("TotDatum"));
    EDVanafTijd->setText(ini.ReadString(section, S("VanafTijd"), QString()));
    EDTotTijd->setText(ini.ReadString(section, S("TotTijd"), QString()));
    // These five are only remembered here. The books come from the master browser, and the other
    // lists are opened or checked in showEvent, which puts each ID back if its list still holds
    // it.
    FBewaardArtikel = id("Artikel");
    FBewaardBoek = id("Detailboek");
    FBewaardRekening = id("Rekening");
    FBewaardInstelling1 = id("Instelling 1");
    FBewaardInstelling2 = id("Instelling 2");
    const QString schooljaar = ini.ReadString(section, S("Schooljaar"), QString()).trimmed();
    if (!schooljaar.isEmpty())
        EDSchooljaar->setText(schooljaar);
    const auto index = [&ini, &section](const char* key, QComboBox* combo) {
        bool ok = false;
        const int waarde = ini.ReadString(section, S(key), S("1")).trimmed().toInt(&ok);
        // Only an existing item is accepted: "0" selects "Ja", while "5", "-1" or a text without a
        // number falls back on 1, "Nee", the same default as in the constructor.
        combo->setCurrentIndex(ok && waarde >= 0 && waarde < combo->count() ? waarde : 1);
    };
    index("Registratie", CBRegistratie);
    index("Dubbels", CBDubbels);
}
