#include "invoicing/Frmverzamelsc.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cLaatsteProvider = "DSPDetLast2";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cCriteriaProvider = "DSPCriterias";
constexpr auto cGroepenProvider = "DSPJBGroepen";
constexpr auto cGroepen2Provider = "DSPJBGroepen2";
constexpr auto cIdentificatiesProvider = "DSPJBIdentificaties";
constexpr int cJobSelectie = 202;
constexpr int cJobFacturen = 203;
constexpr int cPaginaAlgemeen = 0;
constexpr int cPaginaGroepen = 1;
constexpr int cPaginaIdentificaties = 2;
constexpr auto cVanFilter = "(TypeDetailBoek = '3')";
constexpr auto cNaarFilter = "(TypeDetailBoek = '5') or (TypeDetailBoek = '6')";
constexpr auto cDoelgroepenMelding = "Selectie detailboeken niet aanvaard : de doelgroepen zijn niet gelijk !";
constexpr auto cRekeningVergrendeld = "De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                      "De gekozen selectie wordt leeg gemaakt.";
constexpr auto cHuidigeGewijzigd = "Een voorwaarde met betrekking tot het ophalen van leerlingen is gewijzigd. "
                                   "Uw huidige selecties worden ongedaan gemaakt.";
constexpr auto cVraag = "Aan de hand van uw selecties zullen nu nieuwe documenten worden aangemaakt. Verder ?";

QLineEdit* Edit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(S(name));
    return edit;
}

QWidget* Paar(QWidget* parent, QWidget* links, QWidget* rechts)
{
    auto* rij = new QWidget(parent);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(links);
    layout->addWidget(rechts, 1);
    return rij;
}

QPushButton* Knop(QWidget* parent, const char* name, const char* caption)
{
    auto* knop = new QPushButton(S(caption), parent);
    knop->setObjectName(S(name));
    return knop;
}

QDateEdit* Datum(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(S(name));
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

int Getal(const QLineEdit* edit)
{
    bool ok = false;
    const int waarde = edit->text().trimmed().toInt(&ok);
    return ok ? waarde : 0;
}

qint64 IdOf(const TDataSet& dataSet, const char* field)
{
    const TField* veld = dataSet.FindField(S(field));
    if (!veld || veld->IsNull())
        return -1;
    bool ok = false;
    const qint64 waarde = veld->AsString().trimmed().toLongLong(&ok);
    return ok ? waarde : -1;
}

} // namespace

TVerzamelSCForm::TVerzamelSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Facturen/creditnota's-Voorbereiding facturen vanuit leveringen : verwerking"));
    SetTabCaption(S("Verwerking"));
    SetGroup(S("Voorbereiding facturen vanuit leveringen"));
    SetDefaultBrowserForm(S("ToVerzamelSCDbkform"));
    FDatum = Adminprefs::WerkDatum().date();

    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSVan = CreateClientDataSet(S(cBoekenProvider), S("CDSVan"));
    CDSNaar = CreateClientDataSet(S(cBoekenProvider), S("CDSNaar"));
    for (auto [lijst, filter] : {std::pair{CDSVan, cVanFilter}, std::pair{CDSNaar, cNaarFilter}}) {
        lijst->SetReadOnly(true);
        lijst->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
        lijst->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("3"));
        lijst->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("5"));
        lijst->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
        lijst->SetFilter(S(filter));
        lijst->SetFiltered(true);
        lijst->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"DB_CODE", "Code"}, {"DB_DESCRIPTION", "Omschrijving"}});
        };
    }
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    CDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    CDSLaatste->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->SetReadOnly(true);
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    CDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IG_ID"});
    };
    CDSGroepen->AfterPost = [this](TDataSet& dataSet) { GroepGewijzigd(dataSet); };
    CDSGroepen2 = CreateClientDataSet(S(cGroepen2Provider), S("CDSGroepen2"));
    CDSGroepen2->SetReadOnly(true);
    CDSGroepen2->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
    };
    CDSIdentificaties = CreateClientDataSet(S(cIdentificatiesProvider), S("CDSIdentificaties"));
    CDSIdentificaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"ID_CODE", "Code"},
                                  {"ID_NAME", "Naam"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"IG_CODE", "Groep"},
                                  {"SORTEERNAAM", "Sorteernaam"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "ID_ID", "SORTEERVOORNAAM",
                            "LB_KLASNUMMER"});
    };
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSGroepen2, CDSIdentificaties})
        rijen->ParamByName(S("J_TYPERECORD"))->SetValue(rijen == CDSIdentificaties ? 2 : 1);
    // Only the ticks change: no row is added or removed.
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties}) {
        rijen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
        rijen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    }

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Algemeen"
    auto* algemeen = new QWidget(PCMain);
    auto* form = new QFormLayout;
    LUVanDetailboek = new TQumoLookupEdit(algemeen);
    LUVanDetailboek->setObjectName(S("LUVanDetailboek"));
    LUVanDetailboek->SetLookupDataSet(CDSVan, S("DB_ID"), S("DB_CODE"));
    LUVanDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    LBVanDetailboek = new QLabel(algemeen);
    LBVanDetailboek->setObjectName(S("LBVanDetailboek"));
    LUVanDetailboek->OnChange = [this] { VanGekozen(); };
    form->addRow(S("Vanaf detailboek"), Paar(algemeen, LUVanDetailboek, LBVanDetailboek));
    EDJaarVan = Edit(algemeen, "EDJaarVan");
    EDMaandVan = Edit(algemeen, "EDMaandVan");
    EDJaarTot = Edit(algemeen, "EDJaarTot");
    EDMaandTot = Edit(algemeen, "EDMaandTot");
    form->addRow(S("Vanaf jaar en maand"), Paar(algemeen, EDJaarVan, EDMaandVan));
    form->addRow(S("Tot met jaar en maand"), Paar(algemeen, EDJaarTot, EDMaandTot));
    LUNaarDetailboek = new TQumoLookupEdit(algemeen);
    LUNaarDetailboek->setObjectName(S("LUNaarDetailboek"));
    LUNaarDetailboek->SetLookupDataSet(CDSNaar, S("DB_ID"), S("DB_CODE"));
    LUNaarDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    LBNaarDetailboek = new QLabel(algemeen);
    LBNaarDetailboek->setObjectName(S("LBNaarDetailboek"));
    LUNaarDetailboek->OnChange = [this] { NaarGekozen(); };
    form->addRow(S("Naar detailboek"), Paar(algemeen, LUNaarDetailboek, LBNaarDetailboek));
    EDJaar = Edit(algemeen, "EDJaar");
    EDMaand = Edit(algemeen, "EDMaand");
    form->addRow(S("Jaar en maand"), Paar(algemeen, EDJaar, EDMaand));
    DEDatum = Datum(algemeen, "DEDatum");
    form->addRow(S("Datum document"), DEDatum);
    EDEersteDocument = Edit(algemeen, "EDEersteDocument");
    form->addRow(S("Eerste document"), EDEersteDocument);
    CBVolgorde = new QComboBox(algemeen);
    CBVolgorde->setObjectName(S("CBVolgorde"));
    CBVolgorde->addItems({S("Per groep, per sorteernaam"), S("Per groep, per code"), S("Per sorteernaam"),
                          S("Per code")});
    form->addRow(S("Volgorde aanmaak"), CBVolgorde);
    CBSelectief = new QComboBox(algemeen);
    CBSelectief->setObjectName(S("CBSelectief"));
    CBSelectief->addItems({S("Ja"), S("Nee")});
    form->addRow(S("Selectief"), CBSelectief);
    LUCriteria = new TQumoLookupEdit(algemeen);
    LUCriteria->setObjectName(S("LUCriteria"));
    LUCriteria->SetLookupDataSet(CDSCriteria, S("CI_ID"), S("CI_CODE"));
    LUCriteria->SetRecordForm(S("TfCriteriaForm"));
    LUCriteria->OnChange = [this] { CriteriumGewijzigd(); };
    LBCriteria = new QLabel(S("Bijkomende criteria"), algemeen);
    form->addRow(LBCriteria, LUCriteria);
    DEVervaldatum = Datum(algemeen, "DEVervaldatum");
    form->addRow(S("Vervaldatum"), DEVervaldatum);
    EDSchooljaar = Edit(algemeen, "EDSchooljaar");
    form->addRow(S("Schooljaar"), EDSchooljaar);
    LURekeningperiode = new TQumoLookupEdit(algemeen);
    LURekeningperiode->setObjectName(S("LURekeningperiode"));
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    LURekeningperiode->SetRecordForm(S("TfRekeningForm"));
    LURekeningperiode->OnChange = [this] { RekeningGekozen(); };
    form->addRow(S("Rekeningperiode"), LURekeningperiode);
    CBHuidige = new QCheckBox(S("Huidige leerlingen"), algemeen);
    CBHuidige->setObjectName(S("CBHuidige"));
    form->addRow(QString(), CBHuidige);
    LBMelding = new QLabel(algemeen);
    LBMelding->setObjectName(S("LBMelding"));
    LBUitleg = new QLabel(algemeen);
    LBUitleg->setObjectName(S("LBUitleg"));
    AStart = new QAction(S("Start verwerking"), this);
    AStart->setObjectName(S("AStart"));
    connect(AStart, &QAction::triggered, this, Guarded([this] { StartVerwerking(); }));
    BTStart = Knop(algemeen, "BTStart", "Start verwerking");
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    algemeenLayout->addLayout(form);
    algemeenLayout->addWidget(LBMelding);
    algemeenLayout->addWidget(LBUitleg);
    algemeenLayout->addWidget(BTStart);
    algemeenLayout->addStretch(1);
    PCMain->addTab(algemeen, S("Algemeen"));

    // "Groepen"
    auto* groepen = new QWidget(PCMain);
    auto* groepenLayout = new QVBoxLayout(groepen);
    LBAantalGroepen = new QLabel(groepen);
    LBAantalGroepen->setObjectName(S("LBAantalGroepen"));
    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(S("Groepen"), groepen));
    kop->addWidget(LBAantalGroepen, 1);
    groepenLayout->addLayout(kop);
    GRGroepen = new TQumoDBgrid(groepen);
    GRGroepen->setObjectName(S("GRGroepen"));
    GRGroepen->SetDataSource(CreateDataSource(CDSGroepen));
    GRGroepen->SetCheckField(S("J_BOOLEAN1"));
    groepenLayout->addWidget(GRGroepen, 1);
    auto* groepKnoppen = new QHBoxLayout;
    BTGroepenAlles = Knop(groepen, "BTGroepenAlles", "Selectie &alles");
    BTGroepenNiets = Knop(groepen, "BTGroepenNiets", "Selectie &niets");
    BTStartGroepen = Knop(groepen, "BTStartGroepen", "Start verwerking");
    groepKnoppen->addWidget(BTGroepenAlles);
    groepKnoppen->addWidget(BTGroepenNiets);
    groepKnoppen->addStretch(1);
    groepKnoppen->addWidget(BTStartGroepen);
    groepenLayout->addLayout(groepKnoppen);
    PCMain->addTab(groepen, S("Groepen"));

    // "Identificaties"
    auto* idens = new QWidget(PCMain);
    auto* idenLayout = new QVBoxLayout(idens);
    auto* idenKop = new QHBoxLayout;
    LBAantalIdentificaties = new QLabel(idens);
    LBAantalIdentificaties->setObjectName(S("LBAantalIdentificaties"));
    idenKop->addWidget(new QLabel(S("Identificaties"), idens));
    idenKop->addWidget(LBAantalIdentificaties);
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
    BTStartIdentificaties = Knop(idens, "BTStartIdentificaties", "Start verwerking");
    idenKnoppen->addWidget(BTIdenAlles);
    idenKnoppen->addWidget(BTIdenNiets);
    idenKnoppen->addStretch(1);
    idenKnoppen->addWidget(BTStartIdentificaties);
    idenLayout->addLayout(idenKnoppen);
    PCMain->addTab(idens, S("Identificaties"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    for (QPushButton* knop : {BTStart, BTStartGroepen, BTStartIdentificaties})
        connect(knop, &QPushButton::clicked, AStart, &QAction::trigger);
    connect(BTGroepenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, true); }));
    connect(BTGroepenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSGroepen, false); }));
    connect(BTIdenAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, true); }));
    connect(BTIdenNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(CDSIdentificaties, false); }));
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] { PaginaGetoond(PCMain->currentIndex()); }));
    connect(CBSelectief, &QComboBox::currentIndexChanged, this, Guarded([this] { SelectiefGewijzigd(); }));
    connect(CBHuidige, &QCheckBox::clicked, this, Guarded([this] { HuidigeGeklikt(); }));
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    connect(DEDatum, &QDateEdit::dateChanged, this, [this] {
        BerekenVervaldatum();
        WerkBij();
    });
    connect(DEDatum, &QDateEdit::editingFinished, this, [this] {
        if (Documentregels::DatumVerschiltVanPeriode(DEDatum->date(), Getal(EDJaar), Getal(EDMaand)))
            Qumodlg::ShowMessage(S("Opgelet, datum verschilt van periode"));
    });
    connect(EDJaar, &QLineEdit::textChanged, this, [this] { LaatsteDocument(); });
    for (QLineEdit* edit : {EDJaar, EDMaand})
        connect(edit, &QLineEdit::editingFinished, this, Guarded([this] { CheckVergrendeling(); }));
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDJaar, EDMaand, EDEersteDocument})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    SelectiefGewijzigd();
    WerkBij();
}

// Owns: the after-open handler chained into the browse's book list.
TVerzamelSCForm::~TVerzamelSCForm()
{
    if (FAfterOpenGeketend)
        if (TDataSet* boeken = FBoeken.DataSet())
            boeken->AfterOpen = FVorigeAfterOpen;
}

QString TVerzamelSCForm::DossierVeld(const char* field) const
{
    if (!CDSADossier->Active() || CDSADossier->IsEmpty())
        return {};
    const TField* veld = CDSADossier->FindField(S(field));
    return veld ? veld->AsString().trimmed() : QString();
}

bool TVerzamelSCForm::DoelgroepenIden() const
{
    return DossierVeld("DS_USETARGETGROUPIG") == QLatin1String("+");
}

bool TVerzamelSCForm::DoelgroepenArt() const
{
    return DossierVeld("DS_USETARGETGROUPAR") == QLatin1String("+");
}

void TVerzamelSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    FJobId = GetJobID();
    FJobData = QVariantList(9);
    FJobData2 = QVariantList(24);
    FOpladen = FGroepenGewijzigd = FVergrendeld = false;
    FVanType = FNaarType = 0;
    CDSADossier->Close();
    CDSADossier->Open();
    // The school year of the work date, September to August.
    const bool voorSeptember = FDatum.month() < 9;
    EDMaandVan->setText(S("9"));
    EDMaandTot->setText(S("8"));
    EDJaarVan->setText(QString::number(voorSeptember ? FDatum.year() - 1 : FDatum.year()));
    EDJaarTot->setText(QString::number(voorSeptember ? FDatum.year() : FDatum.year() + 1));
    FTypeTerm.clear();
    CBSelectief->setCurrentIndex(0);
    EDJaar->setText(QString::number(FDatum.year()));
    EDMaand->setText(QString::number(FDatum.month()));
    DEDatum->setDate(FDatum);
    LijstenLaden();
    CBVolgorde->setCurrentIndex(0);
    LUVanDetailboek->setFocus();
    WerkBij();
}

void TVerzamelSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    if (FAfterOpenGeketend && FBoeken.DataSet())
        FBoeken.DataSet()->AfterOpen = FVorigeAfterOpen;
    FAfterOpenGeketend = false;
    FBoeken.SetSource(master);
    if (boeken) {
        FVorigeAfterOpen = boeken->AfterOpen;
        boeken->AfterOpen = [this](TDataSet& dataSet) { BoekenGeopend(dataSet); };
        FAfterOpenGeketend = true;
    }
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    for (TQumoClientDataSet* dataSet : {CDSRekeningen, CDSVan, CDSNaar, CDSCriteria}) {
        if (hoofdgroep) {
            dataSet->SetMasterdataSource(hoofdgroep, S("MG_ID"));
        } else {
            dataSet->SetMasterdataSource(nullptr, QString());
            dataSet->ParamByName(S("MG_ID"))->SetValue(0);
        }
        dataSet->Close();
        dataSet->Open();
    }
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    if (FGetoond)
        LijstenLaden();
}

void TVerzamelSCForm::BoekenGeopend(TDataSet& dataSet)
{
    if (FVorigeAfterOpen)
        FVorigeAfterOpen(dataSet);
    for (TQumoClientDataSet* lijst : {CDSVan, CDSNaar}) {
        lijst->Close();
        lijst->Open();
    }
    LijstenLaden();
}

// Both look-ups start on the first book of their list.
void TVerzamelSCForm::LijstenLaden()
{
    for (auto [lijst, lookup] : {std::pair{CDSVan, LUVanDetailboek}, std::pair{CDSNaar, LUNaarDetailboek}}) {
        lookup->SetLookupID(-1);
        if (!lijst->Active())
            lijst->Open();
        lijst->First();
        if (!lijst->IsEmpty())
            lookup->SetLookupID(lijst->FieldByName(S("DB_ID"))->AsLargeInt());
    }
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
}

void TVerzamelSCForm::VanGekozen()
{
    const qint64 id = LUVanDetailboek->GetLookupID();
    const bool gevonden = id != -1 && CDSVan->LocateID(id, S("DB_ID"));
    LBVanDetailboek->setText(gevonden ? CDSVan->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    if (id != FVanId) {
        FVanId = id;
        FVanType = gevonden ? CDSVan->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt() : 0;
        FVanDoelgroepI = gevonden ? IdOf(*CDSVan, "DB_TARGETGROUPI_FK") : -1;
        FVanDoelgroepA = gevonden ? IdOf(*CDSVan, "DB_TARGETGROUPA_FK") : -1;
        FVanTypeIden = gevonden ? CDSVan->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    }
    WerkBij();
}

void TVerzamelSCForm::NaarGekozen()
{
    const qint64 id = LUNaarDetailboek->GetLookupID();
    const bool gevonden = id != -1 && CDSNaar->LocateID(id, S("DB_ID"));
    LBNaarDetailboek->setText(gevonden ? CDSNaar->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    FTypeTerm = gevonden ? CDSNaar->FieldByName(S("TYPETERM"))->AsString().trimmed() : QString();
    FDagen = gevonden ? CDSNaar->FieldByName(S("TO_DUEDATEDAYS"))->AsInteger() : 0;
    FMaanden = gevonden ? CDSNaar->FieldByName(S("TO_DUEDATEMONTHS"))->AsInteger() : 0;
    BerekenVervaldatum();
    if (id == FNaarId) {
        WerkBij();
        return;
    }
    FNaarId = id;
    FNaarType = gevonden ? CDSNaar->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt() : 0;
    FNaarDoelgroepI = gevonden ? IdOf(*CDSNaar, "DB_TARGETGROUPI_FK") : -1;
    FNaarDoelgroepA = gevonden ? IdOf(*CDSNaar, "DB_TARGETGROUPA_FK") : -1;
    FNaarTypeIden = gevonden ? CDSNaar->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    FKengetal = gevonden ? CDSNaar->FieldByName(S("DB_NUMBER"))->AsInteger() : 0;
    LaatsteDocument();
    if (FSavTypeIden.isEmpty())
        FSavTypeIden = FNaarTypeIden;
    if (FOpladen && (DoelgroepenIden() || FNaarTypeIden != FSavTypeIden))
        ResetSelectie();
    FSavTypeIden = FNaarTypeIden;
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(FNaarId);
    CDSSlot->Open();
    WerkBij();
}

void TVerzamelSCForm::BerekenVervaldatum()
{
    const QDate datum = DEDatum->date();
    DEVervaldatum->setDate(FTypeTerm.isEmpty() ? datum : Omrekening::Vervaldatum(FTypeTerm, FDagen, FMaanden, datum));
}

void TVerzamelSCForm::LaatsteDocument()
{
    if (FNaarId == -1 || LUNaarDetailboek->Text().trimmed().isEmpty())
        return;
    const int jaar = Getal(EDJaar);
    CDSLaatste->Close();
    CDSLaatste->ParamByName(S("DB_ID"))->SetValue(FNaarId);
    CDSLaatste->ParamByName(S("CD_YEAR"))->SetValue(jaar);
    CDSLaatste->Open();
    const qint64 hoogste = CDSLaatste->IsEmpty() ? 0 : CDSLaatste->FieldByName(S("CD_DOCUMENT"))->AsLargeInt();
    CDSLaatste->Close();
    EDEersteDocument->setText(QString::number(
        Documentregels::NieuwDocumentNr(FKengetal, hoogste, jaar, DossierVeld("DS_TYPENUMBERINVOICE"))));
}

void TVerzamelSCForm::CheckVergrendeling()
{
    if (EDJaar->text().trimmed().isEmpty() || EDMaand->text().trimmed().isEmpty() || !CDSSlot->Active())
        return;
    QList<Documentregels::Afsluiting> rijen;
    for (CDSSlot->First(); !CDSSlot->Eof(); CDSSlot->Next())
        rijen.append({CDSSlot->FieldByName(S("OS_LASTYEAR"))->AsInteger(),
                      CDSSlot->FieldByName(S("OS_LASTMONTH"))->AsInteger()});
    const Documentregels::Afsluiting laatste = Documentregels::LaatsteAfsluiting(rijen);
    const int jaar = Getal(EDJaar);
    const int maand = Getal(EDMaand);
    FVergrendeld = jaar < laatste.Jaar || (jaar == laatste.Jaar && laatste.Maand >= maand);
    WerkBij();
    if (FVergrendeld)
        Qumoutils::RaiseClientError(S("Deze periode %1 is vergrendeld, er mogen geen nieuwe facturen in aangemaakt "
                                      "worden.\rKies een andere periode.")
                                        .arg(EDMaand->text() + S("/") + EDJaar->text()));
}

void TVerzamelSCForm::SchooljaarGewijzigd()
{
    const QString jaar = EDSchooljaar->text().trimmed();
    if (!jaar.isEmpty() && jaar.size() != 4)
        return;
    const QString filter = jaar.isEmpty() ? QString() : S("AC_Year = %1").arg(jaar);
    if (filter == CDSRekeningen->Filter() && CDSRekeningen->Filtered() == !jaar.isEmpty())
        return;
    CDSRekeningen->SetFilter(filter);
    CDSRekeningen->SetFiltered(!jaar.isEmpty());
    LURekeningperiode->SetLookupID(-1);
}

void TVerzamelSCForm::RekeningGekozen()
{
    const qint64 id = LURekeningperiode->GetLookupID();
    if (id != -1 && CDSRekeningen->LocateID(id, S("AC_ID"))
        && CDSRekeningen->FieldByName(S("AC_LOCKED"))->AsString() == QLatin1String("+")) {
        FRekeningPeriodeId = -1;
        Qumodlg::ShowMessage(S(cRekeningVergrendeld));
        LURekeningperiode->SetLookupID(-1);
        LURekeningperiode->setFocus();
        return;
    }
    FRekeningPeriodeId = id;
}

void TVerzamelSCForm::SelectiefGewijzigd()
{
    const bool selectief = CBSelectief->currentIndex() == 0;
    PCMain->setTabVisible(cPaginaGroepen, selectief);
    PCMain->setTabVisible(cPaginaIdentificaties, selectief);
    LBCriteria->setEnabled(selectief);
    LUCriteria->setEnabled(selectief);
    if (!selectief && LUCriteria->GetLookupID() != -1)
        LUCriteria->SetLookupID(-1);
    WerkBij();
}

void TVerzamelSCForm::PaginaGetoond(int index)
{
    if (index == cPaginaGroepen && !FOpladen && !FSavTypeIden.isEmpty()) {
        LaadGroepen();
    } else if (index == cPaginaIdentificaties && FGroepenGewijzigd) {
        TCursorGuard cursor;
        PasToe();
        CDSGroepen2->Close();
        CDSGroepen2->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSGroepen2->Open();
        CDSIdentificaties->Close();
        CDSIdentificaties->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSIdentificaties->Open();
        FGroepenGewijzigd = false;
        LBAantalIdentificaties->setText(QString::number(CDSIdentificaties->RecordCount()));
    }
}

void TVerzamelSCForm::LaadGroepen()
{
    TCursorGuard cursor;
    FJobData[0] = FSavTypeIden;
    FJobData[2] = DoelgroepenIden() ? FNaarDoelgroepI : 0;
    FJobData[3] = FDatum;
    FJobData[4] = CBHuidige->isChecked();
    FJobData[5] = -1;
    FJobData[7] = 2;
    FJobData[8] = QDate(1899, 12, 30);
    ExecuteJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties}) {
        rijen->Close();
        rijen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        rijen->Open();
    }
    FOpladen = true;
    LBAantalGroepen->setText(QString::number(CDSGroepen->RecordCount()));
    WerkBij();
}

void TVerzamelSCForm::GroepGewijzigd(TDataSet& groep)
{
    if (FVergrendeld || FBezigMetGroep)
        return;
    FJobData[1] = groep.FieldByName(S("IG_ID"))->AsLargeInt();
    FJobData[3] = FDatum;
    FJobData[4] = CBHuidige->isChecked();
    FJobData[5] = LUCriteria->GetLookupID() != -1 ? LUCriteria->GetLookupID() : -1;
    FJobData[6] = groep.FieldByName(S("IG_CODE"))->AsString();
    FJobData[7] = groep.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") ? 3 : 4;
    FJobData[8] = QDate(1899, 12, 30);
    ExecuteJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    LUOverzicht->SetLookupID(-1);
    FGroepenGewijzigd = true;
}

void TVerzamelSCForm::HuidigeGeklikt()
{
    if (!FOpladen || FSavTypeIden != QLatin1String("L"))
        return;
    if (CBSelectief->currentIndex() == 0)
        Qumodlg::ShowMessage(S(cHuidigeGewijzigd));
    ZetAlles(CDSGroepen, false);
}

void TVerzamelSCForm::CriteriumGewijzigd()
{
    if (FOpladen)
        ResetSelectie();
}

void TVerzamelSCForm::ResetSelectie()
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (rijen->State() != TDataSetState::dsBrowse && rijen->Active())
            rijen->Cancel();
    if (FJobId != -1)
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties}) {
        rijen->Close();
        rijen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        rijen->Open();
    }
    CDSGroepen2->Close();
    FOpladen = false;
    FGroepenGewijzigd = false;
    LBAantalGroepen->clear();
    LBAantalIdentificaties->clear();
}

// Every row of the grid ticked or cleared; each group's change runs job 202.
void TVerzamelSCForm::ZetAlles(TQumoClientDataSet* dataSet, bool aan)
{
    if (!dataSet->Active())
        return;
    TCursorGuard cursor;
    const QString waarde = aan ? S("+") : S("-");
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        if (dataSet->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
            continue;
        dataSet->Edit();
        dataSet->FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
        dataSet->Post();
    }
    dataSet->First();
}

void TVerzamelSCForm::PasToe()
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (rijen->Active() && (rijen->State() == TDataSetState::dsEdit || rijen->State() == TDataSetState::dsInsert))
            rijen->Post();
}

QString TVerzamelSCForm::Melding() const
{
    if (FVanDoelgroepI == -1 || FNaarDoelgroepI == -1 || FVanDoelgroepA == -1 || FNaarDoelgroepA == -1)
        return {};
    if ((DoelgroepenIden() && FVanDoelgroepI != FNaarDoelgroepI)
        || (DoelgroepenArt() && FVanDoelgroepA != FNaarDoelgroepA))
        return S(cDoelgroepenMelding);
    return {};
}

bool TVerzamelSCForm::StartToegelaten() const
{
    if (FVergrendeld)
        return false;
    if (LUVanDetailboek->Text().trimmed().isEmpty() || LUNaarDetailboek->Text().trimmed().isEmpty())
        return false;
    for (const QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDJaar, EDMaand, EDEersteDocument})
        if (edit->text().trimmed().isEmpty())
            return false;
    if (!DEDatum->date().isValid())
        return false;
    if (!(FNaarType > FVanType && FVanType == 3 && FNaarType != 3))
        return false;
    if (FVanTypeIden != FNaarTypeIden)
        return false;
    if (DoelgroepenIden() || DoelgroepenArt()) {
        if (FVanDoelgroepI != FNaarDoelgroepI && DoelgroepenIden())
            return false;
        if (FVanDoelgroepA != FNaarDoelgroepA && DoelgroepenArt())
            return false;
    }
    return true;
}

void TVerzamelSCForm::WerkBij()
{
    const bool aan = StartToegelaten();
    AStart->setEnabled(aan);
    for (QPushButton* knop : {BTStart, BTStartGroepen, BTStartIdentificaties})
        knop->setEnabled(aan);
    LBMelding->setText(Melding());
    CBHuidige->setVisible(FSavTypeIden == QLatin1String("L") && CBSelectief->currentIndex() == 0);
}

void TVerzamelSCForm::StartVerwerking()
{
    if (!StartToegelaten())
        return;
    CheckVergrendeling();
    Controles::TestDocumentNr(FKengetal, Getal(EDJaar), EDEersteDocument->text().trimmed(),
                              DossierVeld("DS_TYPENUMBERINVOICE"), true);
    if (Qumodlg::MessageDlg(S(cVraag), mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    PasToe();
    FJobData2 = QVariantList(24);
    FJobData2[0] = FVanId;
    FJobData2[1] = Getal(EDJaarVan);
    FJobData2[2] = Getal(EDMaandVan);
    FJobData2[3] = Getal(EDJaarTot);
    FJobData2[4] = Getal(EDMaandTot);
    FJobData2[5] = FRekeningPeriodeId;
    FJobData2[6] = FNaarId;
    FJobData2[7] = FNaarType;
    FJobData2[8] = Getal(EDJaar);
    FJobData2[9] = Getal(EDMaand);
    FJobData2[10] = DEDatum->date();
    FJobData2[11] = EDEersteDocument->text().trimmed().toLongLong();
    FJobData2[12] = CBVolgorde->currentIndex();
    FJobData2[13] = DoelgroepenIden() ? FNaarDoelgroepI : -1;
    FJobData2[14] = FSavTypeIden;
    FJobData2[15] = true;
    FJobData2[16] = true;
    FJobData2[17] = true;
    FJobData2[18] = FDatum;
    FJobData2[19] = CBHuidige->isChecked();
    FJobData2[20] = CBSelectief->currentIndex();
    FJobData2[21] = -1;
    FJobData2[22] = DEVervaldatum->date();
    FJobData2[23] = 1;
    const qint64 docVanaf = FJobData2[11].toLongLong();
    // The next proposal follows whatever the server made, also after an error.
    const auto daarna = [this] {
        LaatsteDocument();
        PCMain->setCurrentIndex(cPaginaAlgemeen);
        return EDEersteDocument->text().trimmed().toLongLong();
    };
    try {
        TCursorGuard cursor;
        ExecuteJob(cJobFacturen, FJobId, CreateJobData(FJobData2));
    } catch (...) {
        daarna();
        throw;
    }
    const qint64 docTot = daarna();
    if (docVanaf < docTot)
        Qumodlg::ShowMessage(S("Documenten %1 tot en met %2 zijn nieuw aangemaakt").arg(docVanaf).arg(docTot - 1));
    else
        Qumodlg::ShowMessage(S("Er zijn geen nieuwe documenten aangemaakt"));
}

bool TVerzamelSCForm::CanClose()
{
    for (TQumoClientDataSet* rijen : {CDSGroepen, CDSIdentificaties})
        if (rijen->Active() && rijen->State() != TDataSetState::dsBrowse)
            rijen->Cancel();
    if (FJobId != -1)
        CleanJob(cJobSelectie, FJobId, CreateJobData(FJobData));
    return TQumoDBForm::CanClose();
}
