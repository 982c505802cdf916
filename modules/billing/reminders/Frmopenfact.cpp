#include "reminders/Frmopenfact.h"
#include "Screenrights.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "reminders/Aanmaningregels.h"
#include "documents/Documentregels.h"
#include "printing/Afdrukregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int cJobSelectie = 202;
constexpr int cJobOpenstaande = 212;
constexpr int cJobAfdruk = 200;
constexpr int cModeLijst = 1;
constexpr int cModePerIdentificatie = 2;
constexpr int cModeHerinnering = 3;
constexpr int cModePom = 4;
constexpr auto cMeegeleverd = ":/billing/reports";
constexpr auto cInstellingen = "Aanmaning";

constexpr int cPaginaAlgemeen = 0;
constexpr int cPaginaGroepen = 1;
constexpr int cPaginaIdentificaties = 2;
constexpr int cPaginaResultaten = 3;

// The positions of the choices, as the jobs get them.
constexpr int cJa = 0;
constexpr int cNee = 1;
constexpr int cHuidige = 0;

constexpr auto cVoorwaardeGewijzigd = "Een voorwaarde met betrekking tot het ophalen van identificaties is gewijzigd. "
                                      "Uw huidige selecties worden ongedaan gemaakt.";
constexpr auto cGeenMededeling = "Er is geen bijkomende mededeling gekozen in het scherm Algemeen. Verder ?";

const QDate cNuldatum(1899, 12, 30);

using Velden::Datum;
using Velden::Keuze;
using Velden::Knop;

QString Param(const QString& text)
{
    return Omrekening::MakeReportParam(text) + S(" ");
}

QString Veld(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* veld = dataSet->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

} // namespace

TOpenFactForm::TOpenFactForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Afdruk-Aanmaningen : algemeen"));
    SetGroup(S("Aanmaningen"));
    SetTabCaption(S("Algemeen"));
    SetDefaultBrowserForm(S("ToOpenFactDbkForm"));
    SetSaveOnPrint(true);
    FMailer = Screenmailer::Create(*this);

    CDSRekeningen = CreateClientDataSet(S("DSPRekeningen"), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_YEAR", "Jaar"}, {"AC_CODE", "Code"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    CDSRekeningen->SetIndexFieldNames(S("AC_YEAR;AC_CODE"));
    CDSDossier = CreateClientDataSet(S("DSPSelDossier"), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSBoeken = CreateClientDataSet(S("DSPDetailBoeken"), S("CDSBoeken"));
    CDSBoeken->SetReadOnly(true);
    CDSBoeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    CDSBoeken->SetFilter(S("(DB_SalesPurch = 'C')"));
    CDSBoeken->SetFiltered(true);
    CDSBoeken->AfterOpen = [this](TDataSet&) { OpenstaandeBetalingen(); };
    CDSTeksten = CreateClientDataSet(S("DSPTextInvoicesType"), S("CDSTeksten"));
    CDSTeksten->SetReadOnly(true);
    CDSTeksten->ParamByName(S("P_CODE"))->SetValue(S("V"));
    CDSTeksten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TX_CODE", "Code"}, {"TX_DESCRIPTION", "Omschrijving"}});
    };
    CDSCriteria = CreateClientDataSet(S("DSPCriterias"), S("CDSCriteria"));
    CDSCriteria->SetReadOnly(true);
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSGroepen = CreateClientDataSet(S("DSPJBGroepen"), S("CDSGroepen"));
    CDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IG_ID"});
    };
    CDSGroepen->AfterPost = [this](TDataSet& dataSet) { GroepGewijzigd(dataSet); };
    CDSGroepen->SetIndexFieldNames(S("IG_CODE;IG_DESCRIPTION"));
    CDSGroepen2 = CreateClientDataSet(S("DSPJBGroepen2"), S("CDSGroepen2"));
    CDSGroepen2->SetReadOnly(true);
    CDSIdentificaties = CreateClientDataSet(S("DSPJBIdentificaties"), S("CDSIdentificaties"));
    CDSIdentificaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"ID_CODE", "Code"},
                                  {"ID_NAME", "Naam"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"IG_CODE", "Groep"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "ID_ID", "SORTEERNAAM",
                            "SORTEERVOORNAAM", "LB_KLASNUMMER"});
    };
    CDSIdentificaties->AfterPost = [this](TDataSet&) { FRefreshResultaat = true; };
    CDSIdentificaties->SetIndexFieldNames(S("IG_CODE;ID_NAME;ID_FIRSTNAME"));
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSGroepen2, CDSIdentificaties})
        rijen->ParamByName(S("J_TYPERECORD"))->SetValue(rijen == CDSIdentificaties ? 2 : 1);

    CDSResultaat = CreateClientDataSet(S("DSPJBResRappel"), S("CDSResultaat"));
    CDSResultaat->SetIDField(S("J_ID"));
    CDSResultaat->AddCalcField(S("Vervaldatum"), TFieldType::ftDate, 0);
    CDSResultaat->AddCalcField(S("Adres"), TFieldType::ftString, 100);
    CDSResultaat->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Vervaldatum"))->SetValue(Aanmaningregels::Vervaldatum(ds.FieldByName(S("J_DATE2"))->AsDate()));
        ds.FieldByName(S("Adres"))->SetValue(Aanmaningregels::Adres(
            ds.FieldByName(S("LA_STRAAT"))->AsString(), ds.FieldByName(S("LA_STRAATNR"))->AsString(),
            ds.FieldByName(S("LA_STRAATBUS"))->AsString(), ds.FieldByName(S("GM_POSTNUMMER"))->AsString(),
            ds.FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
    };
    CDSResultaat->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                             {"J_TEXT1", "Detailboek"},
                             {"J_INTEGER4", "Jaar"},
                             {"J_INTEGER5", "Maand"},
                             {"J_INTEGER6", "Document"},
                             {"J_DATE1", "Datum"},
                             {"J_CURRENCY1", "Bedrag"},
                             {"J_CURRENCY2", "Betaald"},
                             {"J_CURRENCY3", "Saldo"},
                             {"J_LONGTEXT1", "Naam"},
                             {"J_TEXT2", "Rekening"},
                             {"J_SHORTTEXT5", "Instelling"},
                             {"J_SHORTTEXT1", "Vestigingsplaats"},
                             {"J_SHORTTEXT2", "Schooljaar"},
                             {"J_SHORTTEXT3", "Klas"},
                             {"J_SHORTTEXT4", "Klasgroep"},
                             {"J_INTEGER7", "Klasnr"},
                             {"J_BOOLEAN2", "Stopgezet"},
                             {"Vervaldatum", "Vervaldatum"},
                             {"Adres", "Adres"},
                             {"LL_MAILRECIPIENT2", "E-mail vader"},
                             {"LL_MAILRECIPIENT3", "E-mail moeder"},
                             {"LL_MAILRECIPIENT4", "E-mail voogd"}});
        ds.HideFields({"J_INTEGER1", "J_INTEGER2", "J_INTEGER3", "J_INTEGER8", "J_INTEGER12", "J_TYPERECORD",
                       "J_JOBID", "J_JOBTYPE", "J_ID", "J_DATE2", "LL_NAAM", "LL_VOORNAAM", "LL_MAILRECIPIENT1",
                       "PS_NAAM", "PS_VOORNAAM", "PS_MAILRECIPIENT", "LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS",
                       "GM_POSTNUMMER", "GM_DEELGEMEENTE", "DB_TYPEIDEN"});
        for (const char* bedrag : {"J_CURRENCY1", "J_CURRENCY2", "J_CURRENCY3"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        ds.FieldByName(S("J_DATE1"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("Vervaldatum"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Only the tick changes.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    SetMainDataSource(CreateDataSource(CDSResultaat));
    CDSAfgepunt = CreateClientDataSet(S("DSPAllesAfgepunt2"), S("CDSAfgepunt"));
    CDSAfgepunt->SetReadOnly(true);
    CDSRappelIden = CreateClientDataSet(S("DSPJBRappelIden"), S("CDSRappelIden"));
    CDSRappelIden->SetReadOnly(true);
    CDSRappelIden->AfterOpen = [](TDataSet& ds) {
        for (const char* bedrag : {"J_CURRENCY1", "J_CURRENCY2", "J_CURRENCY3", "J_CURRENCY4"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("0.00"));
        ds.FieldByName(S("J_DATE1"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    CDSDocument = CreateClientDataSet(S("DSPSelectFact"), S("CDSDocument"));
    CDSDocument->SetReadOnly(true);
    CDSDocument->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen = CreateClientDataSet(S("DSPCommDet"), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->SetReadOnly(true);
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen->SetMasterdataSource(CreateDataSource(CDSDocument), S("CD_ID=TN_COMMDOCUMENT_FK"));

    // No row is added or removed in any list of the screen.
    Screenrights::NoInsertOrDelete(*this);
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties, CDSResultaat}) {
        rijen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
        rijen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    }

    AddReportDef(S(Aanmaningregels::OverzichtDoc), S("OpenstaandeDoc.arf"), true);
    AddReportDef(S(Aanmaningregels::OverzichtIden), S("OpenstaandeIdn.arf"));
    AddReportDef(S(Aanmaningregels::HerinneringFactuur), S("RekIban.arf"));
    AddReportDef(S(Aanmaningregels::HerinneringCredit), S("RekIban.arf"));
    AddReportDef(S(Aanmaningregels::PerIdentificatie), S("AanmaningIdnOvrIban.arf"));
    AddReportDef(S(Aanmaningregels::PerIdentificatieIban), S("AanmaningIdnOvrIban.arf"));

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Algemeen"
    auto* algemeen = new QWidget(PCMain);
    auto* form = new QFormLayout;
    LUFactuurboek = new TQumoLookupEdit(algemeen);
    LUFactuurboek->setObjectName(S("LUFactuurboek"));
    LUFactuurboek->SetRecordForm(S("TfDetailboekSCForm"));
    LUFactuurboek->OnChange = [this] { BoekGekozen(true); };
    form->addRow(S("Detailboek facturen"), LUFactuurboek);
    LUCreditboek = new TQumoLookupEdit(algemeen);
    LUCreditboek->setObjectName(S("LUCreditboek"));
    LUCreditboek->SetRecordForm(S("TfDetailboekSCForm"));
    LUCreditboek->OnChange = [this] { BoekGekozen(false); };
    form->addRow(S("Detailboek creditnota's"), LUCreditboek);
    EDSchooljaar = new QLineEdit(algemeen);
    EDSchooljaar->setObjectName(S("EDSchooljaar"));
    EDSchooljaar->setMaxLength(4);
    form->addRow(S("Documenten van schooljaar"), EDSchooljaar);
    LURekeningperiode = new TQumoLookupEdit(algemeen);
    LURekeningperiode->setObjectName(S("LURekeningperiode"));
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    LURekeningperiode->SetRecordForm(S("TfRekeningForm"));
    LURekeningperiode->OnChange = [this] { FRefreshResultaat = true; };
    form->addRow(S("Rekeningperiode"), LURekeningperiode);
    CBVervaldatum = Keuze(algemeen, "CBVervaldatum", {S("Ja"), S("Nee")}, cNee);
    form->addRow(S("Selectie op vervaldatum"), CBVervaldatum);
    LBVan = new QLabel(S("Van"), algemeen);
    DEVan = Datum(algemeen, "DEVan");
    LBTot = new QLabel(S("Tot"), algemeen);
    DETot = Datum(algemeen, "DETot");
    auto* vervaldata = new QWidget(algemeen);
    auto* vervalLayout = new QHBoxLayout(vervaldata);
    vervalLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{LBVan, DEVan, LBTot, DETot})
        vervalLayout->addWidget(w);
    vervalLayout->addStretch(1);
    form->addRow(QString(), vervaldata);
    CBDocumentenVan = Keuze(algemeen, "CBDocumentenVan",
                            {S("Enkel de huidige leerlingen"), S("Enkel de vertrokken leerlingen"), S("Alle leerlingen")}, 2);
    form->addRow(S("Documenten van"), CBDocumentenVan);
    CBSelectief = Keuze(algemeen, "CBSelectief", {S("Ja"), S("Nee")}, cNee);
    CBSelectief->setEnabled(false);
    form->addRow(S("Selectief"), CBSelectief);
    DEAfdruk = Datum(algemeen, "DEAfdruk");
    form->addRow(S("Datum afdruk"), DEAfdruk);
    CBVolgorde = Keuze(algemeen, "CBVolgorde",
                       {S("Factuurnummer"), S("Naam + Factuurnummer"), S("Naam + Schooljaar + Rekening + Factuurnummer"),
                        S("Klas + Naam + Factuurnummer"), S("Klas + Naam + Schooljaar + Rekening + Factuurnummer"),
                        S("Klas + Klasnummer + Factuurnummer"),
                        S("Klas + Klasnummer + Schooljaar + Rekening + Factuurnummer"),
                        S("Schooljaar + Rekening + Factuurnummer"),
                        S("Schooljaar + Rekening + Klas + Naam + Factuurnummer"),
                        S("Schooljaar + Rekening + Klas + Klasnummer + Factuurnummer")},
                       1);
    form->addRow(S("Volgorde afdruk"), CBVolgorde);
    LUMededeling = new TQumoLookupEdit(algemeen);
    LUMededeling->setObjectName(S("LUMededeling"));
    LUMededeling->SetLookupDataSet(CDSTeksten, S("TX_ID"), S("TX_CODE"));
    LUMededeling->SetRecordForm(S("TfTextInvoiceForm"));
    form->addRow(S("Bijkomende mededeling"), LUMededeling);
    LUCriteria = new TQumoLookupEdit(algemeen);
    LUCriteria->setObjectName(S("LUCriteria"));
    LUCriteria->SetLookupDataSet(CDSCriteria, S("CI_ID"), S("CI_OMSCHRIJVING"));
    LUCriteria->SetRecordForm(S("TfCriteriaForm"));
    LUCriteria->OnChange = [this] {
        if (FOpladen)
            Verwijder();
    };
    LBCriteria = new QLabel(S("Bijkomende criteria"), algemeen);
    form->addRow(LBCriteria, LUCriteria);
    CBBetaalplan = Keuze(algemeen, "CBBetaalplan", {S("Ja"), S("Nee")}, cJa);
    form->addRow(S("Inclusief lln met betaalplan"), CBBetaalplan);
    EDDetaillijnen = new QLineEdit(algemeen);
    EDDetaillijnen->setObjectName(S("EDDetaillijnen"));
    auto* lijnen = new QWidget(algemeen);
    auto* lijnenLayout = new QHBoxLayout(lijnen);
    lijnenLayout->setContentsMargins(0, 0, 0, 0);
    lijnenLayout->addWidget(EDDetaillijnen);
    lijnenLayout->addWidget(
        new QLabel(S("(Bedoeld voor de afdruk 'Aanmaning per identificatie met overschrijving')"), lijnen), 1);
    form->addRow(S("Detaillijnen per pagina"), lijnen);
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    algemeenLayout->addLayout(form);
    algemeenLayout->addStretch(1);
    PCMain->addTab(algemeen, S("Algemeen"));

    // "Groepen"
    const Groepselectie::TGroepenPagina groepen = Groepselectie::MaakGroepenPagina(PCMain, CreateDataSource(CDSGroepen));
    LBAantalGroepen = groepen.Aantal;
    GRGroepen = groepen.Grid;
    BTGroepenAlles = groepen.Alles;
    BTGroepenNiets = groepen.Niets;
    PCMain->addTab(groepen.Pagina, S("Groepen"));

    // "Identificaties"
    auto* idens = new QWidget(PCMain);
    auto* idenLayout = new QVBoxLayout(idens);
    auto* idenKop = new QHBoxLayout;
    idenKop->addWidget(new QLabel(S("Overzicht"), idens));
    LUOverzicht = new TQumoLookupEdit(idens);
    LUOverzicht->setObjectName(S("LUOverzicht"));
    LUOverzicht->SetLookupDataSet(CDSGroepen2, S("IG_ID"), S("IG_CODE"));
    LUOverzicht->OnChange = [this] {
        if (!CDSIdentificaties->Active())
            return;
        const qint64 groep = LUOverzicht->GetLookupID();
        CDSIdentificaties->SetFilter(groep != -1 ? S("J_Integer1 = %1").arg(groep) : QString());
        CDSIdentificaties->SetFiltered(groep != -1);
    };
    idenKop->addWidget(LUOverzicht, 1);
    idenLayout->addLayout(idenKop);
    GRIdentificaties = new TQumoDBgrid(idens);
    GRIdentificaties->setObjectName(S("GRIdentificaties"));
    GRIdentificaties->SetDataSource(CreateDataSource(CDSIdentificaties));
    GRIdentificaties->SetCheckField(S("J_BOOLEAN1"));
    idenLayout->addWidget(GRIdentificaties, 1);
    auto* idenKnoppen = new QHBoxLayout;
    BTIdenAlles = Knop(idens, "BTIdenAlles", "Selectie &alles");
    BTIdenNiets = Knop(idens, "BTIdenNiets", "Selectie &niets");
    LBAantalIdentificaties = new QLabel(idens);
    LBAantalIdentificaties->setObjectName(S("LBAantalIdentificaties"));
    idenKnoppen->addWidget(BTIdenAlles);
    idenKnoppen->addWidget(BTIdenNiets);
    idenKnoppen->addStretch(1);
    idenKnoppen->addWidget(LBAantalIdentificaties);
    idenLayout->addLayout(idenKnoppen);
    PCMain->addTab(idens, S("Identificaties"));

    // "Resultaten"
    auto* resultaten = new QWidget(PCMain);
    auto* resultaatLayout = new QVBoxLayout(resultaten);
    GRResultaat = new TQumoDBgrid(resultaten);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(MainDataSource());
    GRResultaat->SetCheckField(S("J_BOOLEAN1"));
    resultaatLayout->addWidget(GRResultaat, 1);
    auto* resultaatKnoppen = new QHBoxLayout;
    BTResultaatAlles = Knop(resultaten, "BTResultaatAlles", "Selectie &alles");
    BTResultaatNiets = Knop(resultaten, "BTResultaatNiets", "Selectie &niets");
    BTMail = Knop(resultaten, "BTMail", "Mail aanmaning");
    PBMail = new QProgressBar(resultaten);
    PBMail->setObjectName(S("PBMail"));
    PBMail->setVisible(false);
    LBDetaillijnen = new QLabel(resultaten);
    LBDetaillijnen->setObjectName(S("LBDetaillijnen"));
    resultaatKnoppen->addWidget(BTResultaatAlles);
    resultaatKnoppen->addWidget(BTResultaatNiets);
    resultaatKnoppen->addWidget(BTMail);
    resultaatKnoppen->addWidget(PBMail, 1);
    resultaatKnoppen->addWidget(new QLabel(S("Detaillijnen"), resultaten));
    resultaatKnoppen->addWidget(LBDetaillijnen);
    resultaatLayout->addLayout(resultaatKnoppen);
    PCMain->addTab(resultaten, S("Resultaten"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    connect(BTGroepenAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSGroepen, true); }));
    connect(BTGroepenNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSGroepen, false); }));
    connect(BTIdenAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSIdentificaties, true); }));
    connect(BTIdenNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSIdentificaties, false); }));
    connect(BTResultaatAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSResultaat, true); }));
    connect(BTResultaatNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(CDSResultaat, false); }));
    connect(BTMail, &QPushButton::clicked, this, Guarded([this] { SendMail(); }));
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] { PaginaGetoond(PCMain->currentIndex()); }));
    connect(LUFactuurboek->Editor(), &QLineEdit::editingFinished, this, Guarded([this] { BoekVerlaten(true); }));
    connect(LUCreditboek->Editor(), &QLineEdit::editingFinished, this, Guarded([this] { BoekVerlaten(false); }));
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    connect(CBDocumentenVan, &QComboBox::currentIndexChanged, this, Guarded([this] { DocumentenVanGewijzigd(); }));
    connect(CBSelectief, &QComboBox::currentIndexChanged, this, Guarded([this] {
                SelectieSchermen();
                FRefreshResultaat = true;
                ActieUpdate();
            }));
    for (QComboBox* combo : {CBVolgorde, CBVervaldatum, CBBetaalplan})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            FRefreshResultaat = true;
            ActieUpdate();
        });
    for (QDateEdit* datum : {DEVan, DETot})
        connect(datum, &QDateEdit::dateChanged, this, [this] { FRefreshResultaat = true; });
    ActieUpdate();
}

TOpenFactForm::~TOpenFactForm() = default;

QString TOpenFactForm::SettingsSection() const
{
    return S(cInstellingen);
}

QString TOpenFactForm::DossierVeld(const char* field)
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    return Veld(CDSDossier, field).trimmed();
}

void TOpenFactForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    PCMain->setTabVisible(cPaginaGroepen, false);
    PCMain->setTabVisible(cPaginaIdentificaties, false);
    FJobId = GetJobID();
    FJobData = QVariantList(9);
    FJobData2 = QVariantList(17);
    FJobData3 = QVariantList(19);
    FOpladen = FRefreshIden = false;
    FRefreshResultaat = true;
    FFac = FCrd = TBoek{};
    if (!CDSBoeken->Active())
        CDSBoeken->Open();
    KiesStandaardBoeken();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    EDSchooljaar->setText(QString::number(werkdatum.month() < 9 ? werkdatum.year() - 1 : werkdatum.year()));
    LURekeningperiode->SetLookupID(-1);
    CBVervaldatum->setCurrentIndex(cNee);
    DEVan->setDate(werkdatum);
    DETot->setDate(werkdatum.addDays(1));
    CBDocumentenVan->setCurrentIndex(2);
    CBSelectief->setCurrentIndex(cNee);
    DEAfdruk->setDate(werkdatum);
    CBVolgorde->setCurrentIndex(1);
    LUMededeling->SetLookupID(-1);
    LUCriteria->SetLookupID(-1);
    CBBetaalplan->setCurrentIndex(cJa);
    FRefreshResultaat = true;
    ActieUpdate();
    LUFactuurboek->setFocus();
}

// The later invoice and credit-note book of pupils (or arts-school pupils)
// in the browse's list.
void TOpenFactForm::KiesStandaardBoeken()
{
    TDataSet* boeken = FBoekenBron.DataSet();
    if (!boeken || !boeken->Active())
        return;
    qint64 factuur = -1, credit = -1;
    QString typeFactuur, typeCredit;
    for (boeken->First(); !boeken->Eof(); boeken->Next()) {
        const QString type = boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed();
        const QString iden = boeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed();
        if (iden != QLatin1String("L") && iden != QLatin1String("D"))
            continue;
        if (type == QLatin1String("5")) {
            factuur = boeken->FieldByName(S("DB_ID"))->AsLargeInt();
            typeFactuur = iden;
        } else if (type == QLatin1String("6")) {
            credit = boeken->FieldByName(S("DB_ID"))->AsLargeInt();
            typeCredit = iden;
        }
    }
    LUFactuurboek->SetLookupID(factuur);
    LUCreditboek->SetLookupID(credit);
    FFac.TypeIden = typeFactuur;
    FCrd.TypeIden = typeCredit;
    FSavTypeIden = FFac.TypeIden;
}

void TOpenFactForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    LUFactuurboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    LUCreditboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    FBoekenBron.Hook(master, [this](TDataSet& dataSet) { BoekenGeopend(dataSet); });
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen, CDSBoeken, CDSTeksten, CDSCriteria});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    InitValues();
}

void TOpenFactForm::BoekenGeopend(TDataSet& dataSet)
{
    LUFactuurboek->SetLookupDataSet(&dataSet, S("DB_ID"), S("DB_CODE"));
    LUCreditboek->SetLookupDataSet(&dataSet, S("DB_ID"), S("DB_CODE"));
}

void TOpenFactForm::InitValues()
{
    LUCriteria->SetLookupID(-1);
    FMeldingConfirmed = false;
    FMailenActive = false;
}

void TOpenFactForm::BoekGekozen(bool factuur)
{
    TQumoLookupEdit* lookup = factuur ? LUFactuurboek : LUCreditboek;
    TBoek& boek = factuur ? FFac : FCrd;
    const qint64 id = lookup->GetLookupID();
    TDataSet* boeken = FBoekenBron.DataSet();
    if (id == -1 || !boeken || !boeken->Active() || !boeken->Locate(S("DB_ID"), id)) {
        boek.Id = 0;
        boek.Doelgroep = -1;
        // The texts of the reminder mails are the invoice book's only.
        if (factuur) {
            FMailTitel.clear();
            FMailInhoud.clear();
        }
        FRefreshResultaat = true;
        ActieUpdate();
        return;
    }
    const auto veld = [boeken](const char* naam) {
        TField* f = boeken->FindField(S(naam));
        return f ? f->AsString() : QString();
    };
    bool ok = false;
    boek.Type = veld("TYPEDETAILBOEK").trimmed().toInt(&ok);
    if (!ok)
        boek.Type = 0;
    boek.Id = id;
    boek.Code = veld("DB_CODE");
    const QString doelgroep = veld("DB_TARGETGROUPI_FK").trimmed();
    boek.Doelgroep = doelgroep.isEmpty() ? -1 : doelgroep.toLongLong();
    boek.NameWrp = veld("DB_RAPPELWRP").trimmed();
    boek.Overschrijving = veld("OVERSCHRIJVING").trimmed();
    boek.DecPrice = veld("DB_DECPRICE").toInt();
    boek.DecQty = veld("DB_DECQTY").toInt();
    boek.PrintPrice = veld("DB_PRINTPRICE");
    boek.PrintReduction = veld("DB_PRINTREDUCTION");
    boek.PrintDate = veld("DB_PRINTDATE");
    if (factuur) {
        FMailTitel = veld("DB_MAILTITEL_AM");
        FMailInhoud = veld("DB_MAILINHOUD_AM");
    }
    const Documentregels::Bankteksten bank = Documentregels::BanktekstenVan(veld("BF_ACCOUNT").trimmed());
    boek.Bankrekening = bank.Bankrekening;
    boek.Iban = bank.Iban;
    boek.Bic = bank.Bic;
    boek.Creditor = veld("DB_CREDITOR");
    boek.CreditorStreet = veld("DB_CREDITORSTREET");
    boek.CreditorTown = veld("DB_CREDITORTOWN");
    boek.SalesPurch = veld("DB_SALESPURCH");
    boek.PomSender = veld("DB_POMSENDER_FK").toInt();
    boek.TypeIden = veld("DB_TYPEIDEN").trimmed();
    if (factuur || LUFactuurboek->GetLookupID() == -1)
        WijzigingDoelgroep();
    FRefreshResultaat = true;
    ActieUpdate();
}

void TOpenFactForm::BoekVerlaten(bool factuur)
{
    TQumoLookupEdit* lookup = factuur ? LUFactuurboek : LUCreditboek;
    const TBoek& boek = factuur ? FFac : FCrd;
    if (lookup->GetLookupID() != -1 && boek.Type != (factuur ? 5 : 6))
        lookup->SetLookupID(-1);
}

bool TOpenFactForm::TestDetailboek()
{
    const bool fac = LUFactuurboek->GetLookupID() != -1;
    const bool crd = LUCreditboek->GetLookupID() != -1;
    if (!fac && !crd) {
        Qumodlg::ShowMessage(S("Gelieve een detailboek te selecteren"));
        return false;
    }
    if (fac != crd || FFac.TypeIden == FCrd.TypeIden)
        return true;
    Qumodlg::ShowMessage(
        S("De detailboeken dienen beide ofwel van het type leerlingen, cursisten ofwel personeelsleden te zijn"));
    return false;
}

void TOpenFactForm::WijzigingDoelgroep()
{
    const QString huidig = Veld(FBoekenBron.DataSet(), "DB_TYPEIDEN").trimmed();
    if (FSavTypeIden.isEmpty())
        FSavTypeIden = huidig;
    const bool gevuld = LUFactuurboek->GetLookupID() != -1 || LUCreditboek->GetLookupID() != -1;
    const bool blijft = DossierVeld("DS_USETARGETGROUPIG") != QLatin1String("+") && huidig == FSavTypeIden && gevuld;
    if (!blijft && FOpladen)
        Verwijder();
    FSavTypeIden = huidig;
}

// The selection of groups and identifications dropped: the job's rows go
// and both lists are read again (empty).
void TOpenFactForm::Verwijder()
{
    Vernieuw();
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        Groepselectie::Heropen(rijen, FJobId);
    CDSGroepen2->Close();
    FOpladen = false;
    LBAantalGroepen->clear();
    LBAantalIdentificaties->clear();
}

void TOpenFactForm::Vernieuw()
{
    for (TQumoClientDataSet* rijen : {CDSIdentificaties, CDSGroepen, CDSResultaat})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    if (FJobId != -1)
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
}

qint64 TOpenFactForm::Doelgroep() const
{
    if (const_cast<TOpenFactForm*>(this)->DossierVeld("DS_USETARGETGROUPIG") != QLatin1String("+"))
        return 0;
    return FFac.Doelgroep != -1 ? FFac.Doelgroep : FCrd.Doelgroep;
}

void TOpenFactForm::ActieUpdate()
{
    const bool leerlingen = FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D");
    CBDocumentenVan->setEnabled(leerlingen);
    const bool anderen = FSavTypeIden == QLatin1String("P") || FSavTypeIden == QLatin1String("O")
                         || FSavTypeIden == QLatin1String("V");
    if (!anderen && FSavTypeIden != QLatin1String("D")) {
        VeldSelectief();
        CBBetaalplan->setEnabled(true);
    }
    if (anderen)
        CBSelectief->setEnabled(true);
    if (anderen || FSavTypeIden == QLatin1String("D")) {
        if (CBBetaalplan->currentIndex() == cJa)
            CBBetaalplan->setCurrentIndex(cNee);
        CBBetaalplan->setEnabled(false);
    }
    const bool opVervaldatum = CBVervaldatum->currentIndex() == cJa;
    for (QWidget* w : std::initializer_list<QWidget*>{LBVan, DEVan, LBTot, DETot})
        w->setVisible(opVervaldatum);
    const bool selectief = CBSelectief->currentIndex() == cJa;
    if (LUCriteria->isEnabled() && !selectief)
        LUCriteria->SetLookupID(-1);
    LUCriteria->setEnabled(selectief);
    LBCriteria->setEnabled(selectief);
}

void TOpenFactForm::VeldSelectief()
{
    const bool aan = CBDocumentenVan->currentIndex() == cHuidige;
    if (!aan && CBSelectief->currentIndex() == cJa) {
        CBSelectief->setEnabled(false);
        CBSelectief->setCurrentIndex(cNee);
        SelectieSchermen();
    }
    CBSelectief->setEnabled(aan);
}

void TOpenFactForm::SelectieSchermen()
{
    const bool tonen = CBSelectief->currentIndex() != cNee;
    PCMain->setTabVisible(cPaginaGroepen, tonen);
    PCMain->setTabVisible(cPaginaIdentificaties, tonen);
}

void TOpenFactForm::DocumentenVanGewijzigd()
{
    VeldSelectief();
    if (FOpladen) {
        if (CBSelectief->currentIndex() == cJa)
            Qumodlg::ShowMessage(S(cVoorwaardeGewijzigd));
        SelecteerAlles(CDSGroepen, false);
    }
    FRefreshResultaat = true;
    ActieUpdate();
}

void TOpenFactForm::SchooljaarGewijzigd()
{
    FRefreshResultaat = true;
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
}

void TOpenFactForm::PaginaGetoond(int index)
{
    if (index == cPaginaGroepen) {
        if (!FOpladen && TestDetailboek())
            OpbouwGroepen();
    } else if (index == cPaginaIdentificaties) {
        PasToe();
        if (FRefreshIden) {
            TCursorGuard cursor;
            Groepselectie::LeesIdentificaties({CDSGroepen, CDSGroepen2, CDSIdentificaties}, FJobId);
            FRefreshIden = false;
        }
        LBAantalIdentificaties->setText(
            QString::number(CDSIdentificaties->Active() ? CDSIdentificaties->RecordCount() : 0));
    } else if (index == cPaginaResultaten) {
        TResultaatShow();
    }
}

void TOpenFactForm::OpbouwGroepen()
{
    TCursorGuard cursor;
    Groepselectie::TVoorwaarden v;
    v.TypeIden = FSavTypeIden;
    v.Doelgroep = Doelgroep();
    v.Werkdatum = Adminprefs::WerkDatum().date();
    v.OpWerkdatum = CBDocumentenVan->currentIndex() == cHuidige;
    v.Datum = cNuldatum;
    Groepselectie::LaadGroepen(*this, FJobId, {CDSGroepen, CDSGroepen2, CDSIdentificaties}, FJobData, v);
    FOpladen = true;
    LBAantalGroepen->setText(QString::number(CDSGroepen->RecordCount()));
}

void TOpenFactForm::GroepGewijzigd(TDataSet& groep)
{
    FJobData[1] = groep.FieldByName(S("IG_ID"))->AsLargeInt();
    FJobData[3] = Adminprefs::WerkDatum().date();
    FJobData[8] = cNuldatum;
    FJobData[4] = CBDocumentenVan->currentIndex() == cHuidige;
    FJobData[5] = LUCriteria->GetLookupID() != -1 ? LUCriteria->GetLookupID() : -1;
    FJobData[7] = groep.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") ? 3 : 4;
    ExecuteJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    LUOverzicht->SetLookupID(-1);
    FRefreshIden = true;
    FRefreshResultaat = true;
}

void TOpenFactForm::PasToe()
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties, CDSResultaat})
        if (rijen->Active() && (rijen->State() == TDataSetState::dsEdit || rijen->State() == TDataSetState::dsInsert))
            rijen->Post();
}

void TOpenFactForm::SelecteerAlles(TQumoClientDataSet* dataSet, bool aan)
{
    Groepselectie::ZetAlles(*dataSet, aan);
}

void TOpenFactForm::ToonAantal()
{
    LBDetaillijnen->setText(QString::number(CDSResultaat->Active() ? CDSResultaat->RecordCount() : 0));
}

// The selection's values 0 to 9 of job 212 (the open documents).
void TOpenFactForm::VulSelectie(int doelgroep)
{
    bool ok = false;
    const int jaar = EDSchooljaar->text().trimmed().toInt(&ok);
    FJobData2[0] = LUFactuurboek->GetLookupID() != -1 ? FFac.Id : 0;
    FJobData2[1] = LUCreditboek->GetLookupID() != -1 ? FCrd.Id : 0;
    FJobData2[2] = ok ? jaar : 0;
    FJobData2[3] = LURekeningperiode->GetLookupID() != -1 ? LURekeningperiode->GetLookupID() : 0;
    FJobData2[4] = CBDocumentenVan->currentIndex();
    FJobData2[5] = doelgroep;
    FJobData2[6] = CBSelectief->currentIndex();
    FJobData2[7] = Adminprefs::WerkDatum().date();
    FJobData2[8] = CBVolgorde->currentIndex();
    FJobData2[9] = FSavTypeIden;
}

void TOpenFactForm::TResultaatShow()
{
    if (!TestDetailboek() || !FRefreshResultaat)
        return;
    TCursorGuard cursor;
    PasToe();
    VulSelectie(Doelgroep());
    FJobData2[11] = CBBetaalplan->currentIndex();
    FJobData2[12] = 0;
    FJobData2[13] = CBVervaldatum->currentIndex() == cJa;
    FJobData2[14] = DEVan->date();
    FJobData2[16] = DETot->date();
    FJobData2[15] = cModeLijst;
    ExecuteJob(cJobOpenstaande, FJobId, CreateJobData(FJobData2));
    CDSResultaat->Close();
    CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSResultaat->Open();
    ToonAantal();
    FRefreshResultaat = false;
}

void TOpenFactForm::OpenstaandeBetalingen()
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    const QVariant hoofdgroep = CDSBoeken->ParamByName(S("MG_ID"))->Value();
    const QString code = Veld(CDSBoeken, "MG_CODE");
    CDSAfgepunt->Close();
    CDSAfgepunt->ParamByName(S("DB_MAINGROUP_FK"))->SetValue(hoofdgroep);
    CDSAfgepunt->Open();
    QString lijnen;
    Currency totaal;
    for (CDSAfgepunt->First(); !CDSAfgepunt->Eof(); CDSAfgepunt->Next()) {
        const Currency bedrag = CDSAfgepunt->FieldByName(S("TOTAAL"))->AsCurrency();
        lijnen += S("(") + CDSAfgepunt->FieldByName(S("DB_CODE"))->AsString() + S(" : ") + Sysutils::CurrToStr(bedrag) + S(")\r\n");
        totaal += bedrag;
    }
    CDSAfgepunt->Close();
    if (lijnen.isEmpty())
        return;
    Qumodlg::ShowMessage(
        Aanmaningregels::Waarschuwing(DossierVeld("DS_USEMAINGROUP") != QLatin1String("-"), code, lijnen, totaal));
}

void TOpenFactForm::KopieerWerkwaarden(const TBoek& boek)
{
    FWerk = boek;
}

bool TOpenFactForm::VoorAfdruk(const QString& reportName)
{
    if (!TestDetailboek())
        return false;
    const bool perIden = Aanmaningregels::IsPerIdentificatie(reportName);
    if (perIden && !FMeldingConfirmed && LUMededeling->GetLookupID() == -1) {
        if (Qumodlg::MessageDlg(S(cGeenMededeling), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes)
            return false;
        FMeldingConfirmed = true;
    }
    TResultaatShow();
    PasToe();
    if (perIden && !FMailJobInitialized) {
        TCursorGuard cursor;
        VulSelectie(-1);
        FJobData2[10] = LUMededeling->GetLookupID() != -1 ? LUMededeling->GetLookupID() : -1;
        FJobData2[12] = Aanmaningregels::Detaillijnen(EDDetaillijnen->text());
        FJobData2[15] = cModePerIdentificatie;
        ExecuteJob(cJobOpenstaande, FJobId, CreateJobData(FJobData2));
        KopieerWerkwaarden(LUFactuurboek->GetLookupID() != -1 ? FFac : FCrd);
        FMailJobInitialized = FMailenActive;
    }
    if (Aanmaningregels::IsDocumentHerinnering(reportName)) {
        const bool credit = Aanmaningregels::IsCreditHerinnering(reportName);
        const TBoek& boek = credit ? FCrd : FFac;
        FFormulier = boek.NameWrp.isEmpty() ? S("RekIban.arf") : boek.NameWrp;
        FTypeDetailboek = credit ? S("6") : S("5");
        TCursorGuard cursor;
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
        const qint64 boekId = credit ? (LUCreditboek->GetLookupID() != -1 ? FCrd.Id : 0)
                                     : (LUFactuurboek->GetLookupID() != -1 ? FFac.Id : 0);
        const bool pom = !credit && FFac.SalesPurch == QLatin1String("C") && FFac.PomSender != 0;
        if (CDSResultaat->Active()) {
            const TBookmark plaats = CDSResultaat->GetBookmark();
            for (CDSResultaat->First(); !CDSResultaat->Eof(); CDSResultaat->Next()) {
                if (CDSResultaat->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("+")
                    || CDSResultaat->FieldByName(S("J_INTEGER8"))->AsLargeInt() != boekId)
                    continue;
                const qint64 document = CDSResultaat->FieldByName(S("J_INTEGER1"))->AsLargeInt();
                FJobData3[0] = FTypeDetailboek;
                FJobData3[1] = CDSResultaat->FieldByName(S("J_INTEGER8"))->AsLargeInt();
                for (int i = 2; i <= 7; ++i)
                    FJobData3[i] = 0;
                FJobData3[8] = -1;
                FJobData3[9] = 1;
                FJobData3[10] = document;
                FJobData3[11] = CDSResultaat->FieldByName(S("J_CURRENCY2"))->AsCurrency().ToDouble();
                FJobData3[12] = LUMededeling->GetLookupID() != -1 ? LUMededeling->GetLookupID() : -1;
                FJobData3[13] = Adminprefs::WerkDatum().date();
                FJobData3[14] = DEAfdruk->date();
                FJobData3[15] = 0;
                FJobData3[16] = -1;
                FJobData3[18] = cModeHerinnering;
                ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
                if (pom) {
                    FJobData3[17] = QString::number(document);
                    FJobData3[18] = cModePom;
                    ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
                }
            }
            CDSResultaat->GotoBookmark(plaats);
        }
        KopieerWerkwaarden(boek);
        FMailJobInitialized = FMailenActive;
    }
    return true;
}

bool TOpenFactForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    return VoorAfdruk(reportName);
}

void TOpenFactForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    if (!FMailenActive)
        Qumodlg::ShowMessage(S("Einde afdruk"));
}

QString TOpenFactForm::GetReportFileName(const QString& reportName)
{
    QString bestand;
    if (Aanmaningregels::IsDocumentHerinnering(reportName))
        bestand = FFormulier.isEmpty() ? S("RekIban.arf") : FFormulier;
    else if (reportName == S(Aanmaningregels::PerIdentificatieIndiv))
        bestand = S("AanmaningIdnOvrIbanIndiv.arf");
    else
        bestand = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

QStringList TOpenFactForm::AfdrukParameters(const QString& reportName)
{
    QStringList params;
    params << S("JOBID=") + QString::number(FJobId);
    params << S("FrmAmt=##,###,###,##0.00");
    const auto bank = [this, &params] {
        params << S("Overschrijving=") + FWerk.Overschrijving;
        params << S("Bankrekening=") + FWerk.Bankrekening;
        params << S("Bic=") + FWerk.Bic;
        params << S("Iban=") + FWerk.Iban;
        params << S("Begunstigde=") + Param(FWerk.Creditor);
        params << S("BegunstigdeAdres=") + Param(FWerk.CreditorStreet);
        params << S("BegunstigdeGemeente=") + Param(FWerk.CreditorTown);
    };
    const QString instelling = Param(!FFac.Creditor.isEmpty() && LUFactuurboek->GetLookupID() != -1 ? FFac.Creditor
                                                                                                    : FCrd.Creditor);
    if (Aanmaningregels::IsDocumentHerinnering(reportName)) {
        params << S("FrmPrc=") + Afdrukregels::Formaat(FWerk.DecPrice);
        params << S("FrmQty=") + Afdrukregels::Formaat(FWerk.DecQty);
        params << S("TypeDetailboek=") + FTypeDetailboek;
        params << S("VerkoopAankoop=C");
        params << S("PrintPrice=") + FWerk.PrintPrice;
        params << S("PrintReduction=") + FWerk.PrintReduction;
        params << S("PrintDate=") + FWerk.PrintDate;
        bank();
        params << S("TN_CommDocument_FK=") + Veld(CDSResultaat, "J_INTEGER1");
        params << S("RapportFilter= AND 1=1");
        params << S("db_typeiden=") + FSavTypeIden;
    } else if (reportName == S(Aanmaningregels::OverzichtIden)) {
        params << S("Datum=") + DEAfdruk->text();
        params << S("Instelling=") + instelling;
        params << S("Titel=Overzicht openstaande facturen");
    } else {
        params << S("Datum=") + DEAfdruk->text();
        params << S("Instelling=") + instelling;
        QStringList delen;
        if (LUFactuurboek->GetLookupID() != -1)
            delen << FFac.Code;
        if (LUCreditboek->GetLookupID() != -1)
            delen << FCrd.Code;
        delen << EDSchooljaar->text().trimmed();
        if (LURekeningperiode->GetLookupID() != -1)
            delen << LURekeningperiode->Text();
        if (FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D"))
            delen << CBDocumentenVan->currentText();
        params << S("Titel=") + Param(Aanmaningregels::Titel(delen));
        bank();
        const QString overschrijving = Aanmaningregels::Overschrijving(reportName, FWerk.Overschrijving);
        for (QString& p : params)
            if (p.startsWith(S("Overschrijving=")))
                p = S("Overschrijving=") + overschrijving;
        params << S("db_id=") + QString::number(LUFactuurboek->GetLookupID() != -1 ? FFac.Id : 0);
        params << S("db_typeiden=") + FSavTypeIden;
        params << S("J_INTEGER3=") + Veld(CDSResultaat, "J_INTEGER3");
        if (reportName == S(Aanmaningregels::PerIdentificatieIndiv))
            params << S("J_INTEGER12=") + Veld(CDSResultaat, "J_INTEGER12");
    }
    return params;
}

void TOpenFactForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << AfdrukParameters(FRapport);
}

void TOpenFactForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    FRapport = reportName;
    // The lists print the ticked rows only; the grid gets its rows back.
    const QString filter = CDSResultaat->Filter();
    const bool gefilterd = CDSResultaat->Filtered();
    const qint64 rij = CDSResultaat->Active() && !CDSResultaat->IsEmpty()
                           ? CDSResultaat->FieldByName(S("J_ID"))->AsLargeInt()
                           : -1;
    struct THerstel
    {
        TOpenFactForm* Form;
        QString Filter;
        bool Gefilterd;
        qint64 Rij;
        ~THerstel()
        {
            TQumoClientDataSet* ds = Form->CDSResultaat;
            if (!ds->Active())
                return;
            ds->Sort(QString());
            ds->SetFilter(Filter);
            ds->SetFiltered(Gefilterd);
            if (Rij != -1)
                ds->Locate(S("J_ID"), Rij);
        }
    } herstel{this, filter, gefilterd, rij};

    if (Aanmaningregels::IsDocumentHerinnering(reportName)) {
        CDSDocument->Close();
        CDSDocument->ParamByName(S("JOBID"))->SetValue(FJobId);
        CDSDocument->Open();
        CDSDocument->First();
        if (!CDSAfdrukLijnen->Active())
            CDSAfdrukLijnen->Open();
    } else if (Aanmaningregels::IsPerIdentificatie(reportName)) {
        CDSRappelIden->Close();
        CDSRappelIden->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        if (reportName == S(Aanmaningregels::PerIdentificatieIndiv)) {
            CDSRappelIden->SetFilter(S("J_INTEGER3 = %1 and J_INTEGER12 = %2")
                                         .arg(Veld(CDSResultaat, "J_INTEGER3").toLongLong())
                                         .arg(Veld(CDSResultaat, "J_INTEGER12").toLongLong()));
            CDSRappelIden->SetFiltered(true);
        } else {
            CDSRappelIden->SetFiltered(false);
        }
        CDSRappelIden->Open();
        CDSRappelIden->First();
    } else if (CDSResultaat->Active()) {
        if (filter.isEmpty() || !gefilterd) {
            CDSResultaat->SetFilter(S("J_BOOLEAN1 = '+'"));
            CDSResultaat->SetFiltered(true);
        }
        if (reportName == S(Aanmaningregels::OverzichtIden))
            CDSResultaat->Sort(S("J_LONGTEXT1;J_INTEGER3;J_INTEGER12;J_ID"));
        CDSResultaat->First();
    }
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TOpenFactForm::ExtraReportDataSets() const
{
    return {CDSRappelIden, CDSDocument, CDSAfdrukLijnen};
}

void TOpenFactForm::SendMail()
{
    if (FMailer->Sending())
        return;
    if (!TestDetailboek())
        return;
    TResultaatShow();
    if (!CDSResultaat->Active())
        return;
    FMailenActive = true;
    FMailJobInitialized = false;
    struct TEinde
    {
        TOpenFactForm* Form;
        bool Gestart = false;
        ~TEinde()
        {
            Form->FMeldingConfirmed = false;
            Form->FMailenActive = false;
            Form->FMailJobInitialized = false;
            if (Gestart) {
                Form->CDSResultaat->SetFilter(QString());
                Form->CDSResultaat->SetFiltered(false);
                Form->CDSResultaat->EnableControls();
                Form->PBMail->setVisible(false);
                Form->FMailer->StopSending();
                Qumostatus::PopCursor();
            }
        }
    } einde{this};
    Qumostatus::PushCursor();
    FMailer->StartSending();
    einde.Gestart = true;
    PasToe();
    CDSResultaat->DisableControls();
    CDSResultaat->SetFilter(S("J_BOOLEAN1 = '+'"));
    CDSResultaat->SetFiltered(true);
    CDSResultaat->Last();
    CDSResultaat->First();
    PBMail->setMaximum(CDSResultaat->RecordCount());
    PBMail->setValue(0);
    PBMail->setVisible(true);

    QList<qint64> rijen;
    for (CDSResultaat->First(); !CDSResultaat->Eof(); CDSResultaat->Next())
        rijen << CDSResultaat->FieldByName(S("J_ID"))->AsLargeInt();
    QSet<QPair<qint64, qint64>> gemaild;
    QStringList nietVerzonden;
    for (const qint64 id : std::as_const(rijen)) {
        if (!CDSResultaat->Locate(S("J_ID"), id))
            continue;
        const auto veld = [this](const char* naam) { return CDSResultaat->FieldByName(S(naam))->AsString(); };
        const QPair<qint64, qint64> sleutel{CDSResultaat->FieldByName(S("J_INTEGER3"))->AsLargeInt(),
                                            CDSResultaat->FieldByName(S("J_INTEGER12"))->AsLargeInt()};
        if (!gemaild.contains(sleutel)) {
            gemaild.insert(sleutel);
            QString naam, voornaam;
            if (FSavTypeIden == QLatin1String("L")) {
                naam = veld("LL_NAAM");
                voornaam = veld("LL_VOORNAAM");
                FMailer->Addrecipient(veld("LL_MAILRECIPIENT1"), voornaam, naam, true);
                for (const char* adres : {"LL_MAILRECIPIENT2", "LL_MAILRECIPIENT3", "LL_MAILRECIPIENT4"})
                    FMailer->Addrecipient(veld(adres), voornaam, naam, false);
            } else if (FSavTypeIden == QLatin1String("P")) {
                naam = veld("PS_NAAM");
                voornaam = veld("PS_VOORNAAM");
                FMailer->Addrecipient(veld("PS_MAILRECIPIENT"), voornaam, naam, true);
            }
            if (FSavTypeIden != QLatin1String("L") && FSavTypeIden != QLatin1String("P")) {
                // Participants and arts-school pupils have no mail addresses
                // here: no mail is made, the result names them.
                nietVerzonden << S("%1 (document %2): niet verzonden, geen e-mailadres")
                                     .arg(veld("J_LONGTEXT1"), veld("J_INTEGER6"));
            } else {
                FMailer->SetSubject(Aanmaningregels::Onderwerp(FMailTitel, voornaam, naam));
                FMailer->SetBody(Aanmaningregels::Inhoud(FMailInhoud, voornaam, naam));
                FMailer->CreateAtt(S(Aanmaningregels::PerIdentificatieIndiv), S("PDF"), false, S("fac"),
                                   Aanmaningregels::Bijlage(veld("J_INTEGER6")));
                if (!FMailer->ExampleConfirmed())
                    FMailer->ShowExample(true, true);
                if (!FMailer->ExampleConfirmed())
                    break;
                FMailer->SendMail();
            }
        }
        PBMail->setValue(PBMail->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const auto toon = FMailer->OnShowResult;
    FMailer->OnShowResult = [toon, nietVerzonden](const QString& title, const QStringList& lines) {
        if (toon)
            toon(title, lines + nietVerzonden);
    };
    FMailer->ShowMailResult(S("Aanmaningen_") + (LUFactuurboek->GetLookupID() != -1 ? FFac.Code : QString()));
    FMailer->OnShowResult = toon;
    Qumodlg::ShowMessage(S("Einde versturen aanmaningen"));
}

bool TOpenFactForm::CanClose()
{
    if (FMailer->Sending())
        return false;
    // What the three jobs left on the server goes with the screen.
    if (FJobId != -1) {
        Vernieuw();
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData3));
        CleanJob(cJobOpenstaande, FJobId, CreateJobData(FJobData2));
    }
    return TQumoDBForm::CanClose();
}

void TOpenFactForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Detaillijnen"), EDDetaillijnen->text());
}

void TOpenFactForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EDDetaillijnen->setText(ini.ReadString(section, S("Detaillijnen"), S("24")));
}
