#include "bankfiles/Frmdomicilsepa.h"

#include "bankfiles/Bankschermvelden.h"
#include "bankfiles/Sepadomicilbestand.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Bankiban.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Velden::Paar;

constexpr int cJobDomicil = 206;
constexpr int cRecordKandidaat = 1;
constexpr int cWaarden = 19;
constexpr int cModeVoorbereiden = 1;
constexpr int cModeBoeken = 2;
constexpr int cModeNietBoeken = 3;
constexpr auto cResultaatProvider = "DSPJBResDomicilSepa";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cSchuldeiserProvider = "DSPSelSchuldeiser";
constexpr auto cFinLastProvider = "DSPFinLast";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cSectie = "Domiciliering";
constexpr auto cRapport = "Domiciliëringsopdracht";
constexpr auto cRapportBestand = "Domicil.arf";
constexpr auto cFormaat = "##,###,###,##0.00";
constexpr int cJa = 0;
constexpr int cNee = 1;
constexpr int cOpPrinter = 0;
constexpr int cGeenAfdruk = 2;

using namespace Bankschermvelden;

void DetailboekFilter(TQumoClientDataSet* boeken)
{
    boeken->AddNamedFilter(S("Detailboeken"),
                           S("(DB_SalesPurch = 'C') and ((TypeDetailBoek = '5') or (TypeDetailboek = '9'))"), false, 0,
                           true);
}

} // namespace

// --- the browses

ToDomicilDbkForm::ToDomicilDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("9"), S("9"))
{
    SetCaption(S("Overzicht detailboeken facturen en financieel"));
    DetailboekFilter(CDSDetailboeken);
}

ToDomicilDbkSCForm::ToDomicilDbkSCForm(QWidget* parent)
    : ToDomicilDbkForm(parent)
{
    SetCaption(S("Fact : Betalingen-Domiciliëringsopdrachten : overzicht detailboeken"));
    SetGroup(S("Domiciliëringsopdrachten"));
    SetTabCaption(S("Detailboeken"));
}

ToDomicilDbkSepaForm::ToDomicilDbkSepaForm(QWidget* parent)
    : ToDomicilDbkForm(parent)
{
    SetCaption(S("Fact : Betalingen-Europese domiciliëringsopdrachten : overzicht detailboeken"));
    AddFormLink(S("Verwerking"), S("&Verwerking"), S("TDomicilSepaForm"), false);
}

// --- the batch

TDomicilSepaForm::TDomicilSepaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Europese domiciliëringsopdrachten : verwerking"));
    SetGroup(S("Europese domiciliëringsopdrachten"));
    SetTabCaption(S("Verwerking"));
    SetDefaultBrowserForm(S("ToDomicilDbkSepaForm"));
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };

    {
        Appqumoglue::MaybeInitAppPrint();
        const TPrintManager* manager = Printmanager::PrintManager();
        const QString export_ = manager ? manager->ExportDir() : QString();
        FExportMap = MetScheiding(!export_.isEmpty() && QDir(export_).exists() ? export_
                                                                               : QCoreApplication::applicationDirPath());
    }

    CDSResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    CDSResultaat->SetIDField(S("J_ID"));
    CDSResultaat->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                             {"JD_DOCUMENT", "Document"},
                             {"JD_DATUM", "Datum"},
                             {"JD_BEDRAG", "Bedrag"},
                             {"JD_BETAALD", "Betaald"},
                             {"JD_KLASGROEP", "Klasgroep"},
                             {"JD_NAAM", "Naam"},
                             {"JD_DOMNR", "Mandaat"}});
        const QStringList getoond{S("J_BOOLEAN1"), S("JD_DOCUMENT"), S("JD_DATUM"),   S("JD_BEDRAG"),
                                  S("JD_BETAALD"), S("JD_KLASGROEP"), S("JD_NAAM"), S("JD_DOMNR")};
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* field = ds.Fields(i);
            const bool zichtbaar = getoond.contains(field->FieldName(), Qt::CaseInsensitive);
            field->SetVisible(zichtbaar);
            // Only the tick changes.
            if (field->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                field->SetReadOnly(true);
        }
        for (const char* bedrag : {"JD_BEDRAG", "JD_BETAALD"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        ds.FieldByName(S("JD_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Not the screen's main data: a tick saved would have the list of books
    // read again, and that forgets the chosen books.
    DSResultaat = CreateDataSource(CDSResultaat);

    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"},
                                  {"AC_LOCKED", "Vergrendeld"}});
    };
    CDSSchuldeiser = CreateClientDataSet(S(cSchuldeiserProvider), S("CDSSchuldeiser"));
    CDSSchuldeiser->SetReadOnly(true);
    CDSFinLast = CreateClientDataSet(S(cFinLastProvider), S("CDSFinLast"));
    CDSFinLast->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    // "Algemeen"
    auto* algemeen = new QWidget(PCMain);
    algemeen->setObjectName(S("TSAlgemeen"));
    auto* form = new QFormLayout(algemeen);

    CDetailboek = new TQumoLookupEdit(algemeen);
    CDetailboek->setObjectName(S("CDetailboek"));
    CDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    CDetailboek->OnChange = [this] { DetailboekGekozen(); };
    form->addRow(S("Detailboek facturen"), CDetailboek);

    EJaarFrom = Velden::Edit(algemeen, "EJaarFrom", true);
    EJaarFrom->setMaxLength(4);
    EMaandFrom = Velden::Edit(algemeen, "EMaandFrom", true);
    EMaandFrom->setMaxLength(2);
    form->addRow(S("Vanaf jaar en maand"), Paar(algemeen, EJaarFrom, EMaandFrom));
    EJaarTo = Velden::Edit(algemeen, "EJaarTo", true);
    EJaarTo->setMaxLength(4);
    EMaandTo = Velden::Edit(algemeen, "EMaandTo", true);
    EMaandTo->setMaxLength(2);
    form->addRow(S("Tot met jaar en maand"), Paar(algemeen, EJaarTo, EMaandTo));
    CHVerwerkt = new QCheckBox(S("Ook de reeds verwerkte facturen"), algemeen);
    CHVerwerkt->setObjectName(S("CHVerwerkt"));
    form->addRow(QString(), CHVerwerkt);

    ESchooljaar = Velden::Edit(algemeen, "ESchooljaar", true);
    ESchooljaar->setMaxLength(4);
    CRekening = new TQumoLookupEdit(algemeen);
    CRekening->setObjectName(S("CRekening"));
    CRekening->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    CRekening->SetRecordForm(S("TfRekeningForm"));
    form->addRow(S("Rekeningperiode"), Paar(algemeen, ESchooljaar, CRekening));
    connect(ESchooljaar, &QLineEdit::textChanged, this, Guarded([this] {
                Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, CRekening, ESchooljaar->text());
            }));

    CFinancieelboek = new TQumoLookupEdit(algemeen);
    CFinancieelboek->setObjectName(S("CFinancieelboek"));
    CFinancieelboek->SetRecordForm(S("TfDetailboekSCForm"));
    CFinancieelboek->OnChange = [this] { FinancieelboekGekozen(); };
    LDBankrekening = new QLabel(algemeen);
    LDBankrekening->setObjectName(S("LDBankrekening"));
    form->addRow(S("Detailboek financieel"), Paar(algemeen, CFinancieelboek, LDBankrekening));
    CFinancieel = Velden::Keuze(algemeen, "CFinancieel", {S("Ja"), S("Nee")}, cNee);
    form->addRow(S("Boeken in financieel"), CFinancieel);
    connect(CFinancieel, &QComboBox::currentIndexChanged, this, Guarded([this] { FinancieelGekozen(); }));
    EJaar = Velden::Edit(algemeen, "EJaar", true);
    EJaar->setMaxLength(4);
    EMaand = Velden::Edit(algemeen, "EMaand", true);
    EMaand->setMaxLength(2);
    form->addRow(S("Jaar en maand"), Paar(algemeen, EJaar, EMaand));
    for (QLineEdit* veld : {EJaar, EMaand})
        connect(veld, &QLineEdit::textChanged, this, Guarded([this] { LaatsteDocument(); }));
    EDocument = Velden::Edit(algemeen, "EDocument", true);
    form->addRow(S("Eerstvolgende document"), EDocument);
    DEDatumUitvoering = Velden::Datum(algemeen, "DEDatumUitvoering");
    form->addRow(S("Datum uitvoering"), DEDatumUitvoering);
    connect(DEDatumUitvoering, &QDateEdit::dateChanged, this, [this] { DatumGewijzigd(); });
    CAfdruk = Velden::Keuze(algemeen, "CAfdruk", {S("Op printer"), S("Op scherm"), S("Geen afdruk")}, cOpPrinter);
    form->addRow(S("Afdruk na verwerking"), CAfdruk);
    EBestand = Velden::Edit(algemeen, "EBestand");
    form->addRow(S("Bestandsnaam"), EBestand);
    connect(EBestand, &QLineEdit::textChanged, this, [this](const QString& tekst) { FBestand = ZonderMap(tekst); });

    LDBoodschap = new QLabel(algemeen);
    LDBoodschap->setObjectName(S("LDBoodschap"));
    BVoorbereid = Velden::Knop(algemeen, "BVoorbereid", "Voorbereiding");
    BVoorbereid->setEnabled(false);
    form->addRow(BVoorbereid, LDBoodschap);
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { Voorbereid(); }));
    PCMain->addTab(algemeen, S("Algemeen"));

    // "Resultaat"
    auto* resultaat = new QWidget(PCMain);
    resultaat->setObjectName(S("TSResultaat"));
    auto* resultaatLayout = new QVBoxLayout(resultaat);
    GRResultaat = new TQumoDBgrid(resultaat);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(DSResultaat);
    GRResultaat->SetCheckField(S("J_BOOLEAN1"));
    resultaatLayout->addWidget(GRResultaat, 1);
    auto* knoppen = new QHBoxLayout;
    BAlles = Velden::Knop(resultaat, "BAlles", "Selectie &alles");
    BNiets = Velden::Knop(resultaat, "BNiets", "Selectie &niets");
    BVerwerk = Velden::Knop(resultaat, "BVerwerk", "Start aanmaak");
    BVerwerk->setEnabled(false);
    LFacturen = new QLabel(resultaat);
    LFacturen->setObjectName(S("LFacturen"));
    knoppen->addWidget(new QLabel(S("Facturen"), resultaat));
    knoppen->addWidget(LFacturen);
    knoppen->addStretch(1);
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    knoppen->addWidget(BVerwerk);
    resultaatLayout->addLayout(knoppen);
    PCMain->addTab(resultaat, S("Resultaat"));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, true); }));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, false); }));
    connect(BVerwerk, &QPushButton::clicked, this, Guarded([this] { Verwerk(); }));

    // "Voorbereiding" follows every choice.
    for (QLineEdit* veld : {EJaarFrom, EMaandFrom, EJaarTo, EMaandTo, EJaar, EMaand, EDocument, EBestand})
        connect(veld, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    connect(DEDatumUitvoering, &QDateEdit::dateChanged, this, [this] { WerkBij(); });

    AddReportDef(S(cRapport), S(cRapportBestand), true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);
    resize(760, 560);
}

QDate TDomicilSepaForm::Vandaag() const
{
    return Adminprefs::WerkDatum().date();
}

void TDomicilSepaForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    CDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    CFinancieelboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    FBoeken.Hook(master, [this](TDataSet&) { BoekenGeopend(); });
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, CRekening, ESchooljaar->text());
}

void TDomicilSepaForm::BoekenGeopend()
{
    // The look-ups read the list again; the invoice book is chosen anew,
    // the financial book stays when the list still holds it.
    CDetailboek->SetLookupID(-1);
    FFactuurboekId = -1;
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 financieel = CFinancieelboek->GetLookupID();
    if (financieel != -1 && !(boeken && boeken->Locate(S("DB_ID"), financieel)))
        CFinancieelboek->SetLookupID(-1);
    else
        FinancieelboekGekozen();
    WerkBij();
}

void TDomicilSepaForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    PCMain->setTabVisible(1, false);
    FJobId = GetJobID();
    FJobData = QVariantList(cWaarden);

    const QDate vandaag = Vandaag();
    const int schooljaar = vandaag.month() < 9 ? vandaag.year() - 1 : vandaag.year();
    EMaandFrom->setText(S("9"));
    EMaandTo->setText(S("8"));
    EJaarFrom->setText(QString::number(schooljaar));
    EJaarTo->setText(QString::number(schooljaar + 1));
    FinancieelGekozen();
    if (CFinancieel->currentIndex() == cJa) {
        EJaar->setText(QString::number(vandaag.year()));
        EMaand->setText(QString::number(vandaag.month()));
    }
    ESchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(vandaag)));
    if (!FUitvoeringGezet)
        ZetUitvoering();

    if (TDataSet* boeken = FBoeken.DataSet()) {
        if (!boeken->Active())
            boeken->Open();
        qint64 factuur = -1;
        qint64 financieel = -1;
        for (boeken->First(); !boeken->Eof(); boeken->Next()) {
            const int type = TypeVan(*boeken);
            if (type == 5 && factuur == -1)
                factuur = IdVan(*boeken, "DB_ID");
            if (type == 9 && financieel == -1)
                financieel = IdVan(*boeken, "DB_ID");
        }
        CDetailboek->SetLookupID(factuur);
        CFinancieelboek->SetLookupID(financieel);
    }
    LaatsteDocument();
    WerkBij();
}

void TDomicilSepaForm::DetailboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CDetailboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    if (!gevonden) {
        FFactuurboekId = -1;
        WerkBij();
        return;
    }
    if (id != FFactuurboekId) {
        FFactuurboekId = id;
        FFactuurboekType = TypeVan(*boeken);
        FFactuurboekCode = Tekst(*boeken, "DB_CODE");
        FTypeIden = Tekst(*boeken, "DB_TYPEIDEN");
        FDomicil = Tekst(*boeken, "DB_DOMICIL");
        FSchuldeiserId = IdVan(*boeken, "DB_SCHULDEISER_FK");
        ZetBestandsnaam();
    }
    WerkBij();
}

void TDomicilSepaForm::ZetBestandsnaam()
{
    EBestand->setText(MetScheiding(FExportMap) + FFactuurboekCode + Vandaag().toString(S("yyyyMMdd")) + S(".XML"));
}

void TDomicilSepaForm::SplitsRekening(const QString& account, QString& iban, QString& bic)
{
    const QString rekening = account.trimmed();
    const int blank = rekening.indexOf(QLatin1Char(' '));
    const QString deel = blank >= 0 ? rekening.left(blank) : rekening;
    iban.clear();
    for (QChar c : deel)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            iban += c;
    bic = blank >= 0 ? rekening.mid(blank).trimmed() : QString();
}

void TDomicilSepaForm::FinancieelboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CFinancieelboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    FFinancieelboekId = gevonden ? id : -1;
    FFinancieelboekType = gevonden ? TypeVan(*boeken) : 0;
    FFinancieelboekCode = gevonden ? Tekst(*boeken, "DB_CODE") : QString();
    FIban.clear();
    FBic.clear();
    if (gevonden)
        SplitsRekening(Tekst(*boeken, "BF_ACCOUNT"), FIban, FBic);
    LaatsteDocument();
    WerkBij();
}

void TDomicilSepaForm::FinancieelGekozen()
{
    const bool boeken = CFinancieel->currentIndex() == cJa;
    for (QLineEdit* veld : {EJaar, EMaand, EDocument}) {
        if (!boeken)
            veld->clear();
        veld->setEnabled(boeken);
    }
    if (boeken && EJaar->text().isEmpty() && FGetoond) {
        EJaar->setText(QString::number(Vandaag().year()));
        EMaand->setText(QString::number(Vandaag().month()));
    }
    WerkBij();
}

void TDomicilSepaForm::DatumGewijzigd()
{
    if (FDatumZetten || !DEDatumUitvoering->date().isValid())
        return;
    FTermijn = int(Vandaag().daysTo(DEDatumUitvoering->date()));
}

void TDomicilSepaForm::LaatsteDocument()
{
    if (EJaar->text().trimmed().isEmpty() || EMaand->text().trimmed().isEmpty() || FFinancieelboekId == -1)
        return;
    EDocument->setText(S("1"));
    CDSFinLast->Close();
    CDSFinLast->ParamByName(S("DB_ID"))->SetValue(FFinancieelboekId);
    CDSFinLast->ParamByName(S("PD_YEAR"))->SetValue(Getal(EJaar));
    CDSFinLast->ParamByName(S("PD_MONTH"))->SetValue(Getal(EMaand));
    CDSFinLast->Open();
    const qint64 laatste = CDSFinLast->IsEmpty() ? 0 : CDSFinLast->FieldByName(S("PD_DOCUMENT"))->AsLargeInt();
    CDSFinLast->Close();
    if (laatste != 0)
        EDocument->setText(QString::number(laatste + 1));
}

void TDomicilSepaForm::WerkBij()
{
    LDBankrekening->setText(FIban);
    const bool boeken = CFinancieel->currentIndex() == cJa;
    const auto leeg = [](const QLineEdit* veld) { return veld->text().trimmed().isEmpty(); };
    bool mogelijk = false;
    const bool ingevuld = FFactuurboekId != -1 && !leeg(EJaarFrom) && !leeg(EMaandFrom) && !leeg(EJaarTo)
                          && !leeg(EMaandTo) && FFinancieelboekId != -1
                          && (!boeken || (!leeg(EJaar) && !leeg(EMaand) && !leeg(EDocument)))
                          && DEDatumUitvoering->date().isValid() && !leeg(EBestand);
    if (ingevuld) {
        QString melding;
        if (FFactuurboekType != 5)
            melding = S("Wil een detailboek facturen selecteren !!!");
        else if (FFinancieelboekType != 9)
            melding = S("Wil een detailboek financieel selecteren !!!");
        else if (FIban.isEmpty())
            melding = S("Bankrekening financieel detailboek ontbreekt !!!");
        else if (FTypeIden == QLatin1String("O"))
            melding = S("Domiciliëring nog niet voorzien voor CVO !");
        else if (FTypeIden == QLatin1String("V"))
            melding = S("Domiciliëring nog niet voorzien voor VWO !");
        else if (FTypeIden == QLatin1String("D"))
            melding = S("Domiciliëring nog niet voorzien voor DKO !");
        LDBoodschap->setText(melding);
        mogelijk = melding.isEmpty();
    }
    // "Start aanmaak" keeps its own state until "Voorbereiding" changes.
    if (mogelijk != FVoorbereidMogelijk) {
        FVoorbereidMogelijk = mogelijk;
        BVoorbereid->setEnabled(mogelijk);
        BVerwerk->setEnabled(mogelijk);
    }
}

void TDomicilSepaForm::Vernieuw()
{
    if (CDSResultaat->Active() && CDSResultaat->State() != dsBrowse)
        CDSResultaat->Cancel();
    if (FJobId != 0)
        CleanJob(cJobDomicil, FJobId);
}

void TDomicilSepaForm::PasToe()
{
    if (!CDSResultaat->Active())
        return;
    if (CDSResultaat->State() != dsBrowse)
        CDSResultaat->Post();
    if (CDSResultaat->ChangeCount() > 0)
        CDSResultaat->ApplyUpdates(0);
}

void TDomicilSepaForm::Voorbereid()
{
    WerkBij();
    if (!FVoorbereidMogelijk)
        return;
    Bankiban::CheckIban(FIban);
    Controles::ControleBic(FBic, FFinancieelboekCode, true);
    if (FDomicil == QLatin1String("-")) {
        Qumodlg::ShowMessage(
            S("In de definitie van het detailboek facturen is geen domiciliëring voorzien (zie Voet)"));
        return;
    }
    if (FSchuldeiserId == -1) {
        Qumodlg::ShowMessage(S("In de definitie van het detailboek facturen is geen schuldeiser voorzien (zie Voet)"));
        return;
    }
    Vernieuw();
    PCMain->setTabVisible(1, false);

    const bool boeken = CFinancieel->currentIndex() == cJa;
    FJobData[0] = FFactuurboekId;
    FJobData[1] = Getal(EJaarFrom);
    FJobData[2] = Getal(EMaandFrom);
    FJobData[3] = Getal(EJaarTo);
    FJobData[4] = Getal(EMaandTo);
    FJobData[5] = CRekening->GetLookupID() != -1 ? CRekening->GetLookupID() : 0;
    FJobData[7] = FFinancieelboekId;
    FJobData[8] = boeken ? Getal(EJaar) : 0;
    FJobData[9] = boeken ? Getal(EMaand) : 0;
    FJobData[10] = DEDatumUitvoering->date();
    FJobData[11] = boeken ? Getal(EDocument) : 0;
    FJobData[12] = CHVerwerkt->isChecked();
    FJobData[16] = FTypeIden;
    FJobData[17] = FSchuldeiserId;
    FJobData[18] = cModeVoorbereiden;
    {
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobDomicil, FJobId, CreateJobData(FJobData));
        CDSResultaat->Close();
        CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSResultaat->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordKandidaat);
        CDSResultaat->Open();
    }
    if (!CDSResultaat->IsEmpty()) {
        PCMain->setTabVisible(1, true);
        PCMain->setCurrentIndex(1);
        LFacturen->setText(QString::number(CDSResultaat->RecordCount()));
    } else {
        LFacturen->setText(S("0"));
        Qumodlg::ShowMessage(
            S("Er zijn geen facturen gevonden die in aanmerking komen voor betaling via domiciliëring."));
    }
    BVerwerk->setEnabled(true);
}

bool TDomicilSepaForm::Afgesloten(qint64 boek, int jaar, int maand)
{
    return Documentregels::IsAfgesloten(jaar, maand, Boekafsluiting::VanBoek(*CDSSlot, boek));
}

void TDomicilSepaForm::Verwerk()
{
    PasToe();
    const bool boeken = CFinancieel->currentIndex() == cJa;
    if (boeken && Afgesloten(FFinancieelboekId, Getal(EJaar), Getal(EMaand))) {
        Qumodlg::ShowMessage(
            S("Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is afgesloten"));
        return;
    }
    if (Vandaag().daysTo(DEDatumUitvoering->date()) < 7
        && Qumodlg::MessageDlg(S("Uitvoeringsdatum ligt best 6 werkdagen verder vooral indien er bij mandaten voor de "
                                 "eerste keer wordt ingevorderd. Verder ?"),
                               mtWarning, mbYesNo)
               != mrYes)
        return;

    FTelDetail = 0;
    FMandaten.clear();
    FLatereFacturen.clear();
    TSepaDomicilBestand bestand;
    if (CDSResultaat->Active()) {
        const TBookmark plaats = CDSResultaat->GetBookmark();
        for (CDSResultaat->First(); !CDSResultaat->Eof(); CDSResultaat->Next())
            bestand.Rijen.append(TDomicilRij::Lees(*CDSResultaat));
        CDSResultaat->GotoBookmark(plaats);
    }
    const TDomicilTelling telling = TDomicilTelling::Tel(bestand.Rijen);
    FTelDetail = telling.TelDetail;
    FMandaten = telling.Mandaten;
    FLatereFacturen = telling.LatereFacturen;
    if (!telling.Ontbrekend.isEmpty())
        Qumoutils::RaiseClientError(S("Geen iban of bic gevonden bij : \r\n") + telling.Ontbrekend.join(S("\r\n")));
    if (telling.TelDetail == 0)
        return;

    CDSSchuldeiser->Close();
    CDSSchuldeiser->ParamByName(S("SH_ID"))->SetValue(FSchuldeiserId);
    CDSSchuldeiser->Open();
    bestand.Schuldeiser.Identificatie = Tekst(*CDSSchuldeiser, "SH_IDENTIFICATIE");
    bestand.Schuldeiser.Naam = Tekst(*CDSSchuldeiser, "SH_NAAM");
    bestand.Schuldeiser.Straat = Tekst(*CDSSchuldeiser, "SH_STRAAT");
    bestand.Schuldeiser.Straatnr = Tekst(*CDSSchuldeiser, "SH_STRAATNR");
    bestand.Schuldeiser.Straatbus = Tekst(*CDSSchuldeiser, "SH_STRAATBUS");
    bestand.Schuldeiser.Postnummer = Tekst(*CDSSchuldeiser, "GM_POSTNUMMER");
    bestand.Schuldeiser.Deelgemeente = Tekst(*CDSSchuldeiser, "GM_DEELGEMEENTE");
    bestand.Schuldeiser.Isocode = Tekst(*CDSSchuldeiser, "LN_ISOCODE");
    CDSSchuldeiser->Close();

    const QString pad = QString(EBestand->text()).remove(QLatin1Char('"'));
    EBestand->setText(pad);
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FUniek = TSepaDomicilBestand::BatchNaam(FBestand);
    bestand.Uniek = FUniek;
    bestand.TelDetail = telling.TelDetail;
    bestand.ControleSom = telling.ControleSom;
    bestand.LatereFacturen = telling.LatereFacturen;
    bestand.BankrekeningIBAN = FIban;
    bestand.BIC = FBic;
    bestand.Uitvoering = DEDatumUitvoering->date();
    bestand.CreateXML(pad);

    FJobData[7] = FFinancieelboekId;
    FJobData[8] = boeken ? Getal(EJaar) : 0;
    FJobData[9] = boeken ? Getal(EMaand) : 0;
    FJobData[10] = DEDatumUitvoering->date();
    FJobData[11] = boeken ? Getal(EDocument) : 0;
    FJobData[13] = FBestand;
    FJobData[16] = FTypeIden;
    FJobData[17] = FSchuldeiserId;
    FJobData[18] = boeken ? cModeBoeken : cModeNietBoeken;
    try {
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobDomicil, FJobId, CreateJobData(FJobData));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& fout) {
        // No file of a batch the server did not take may reach the bank.
        QFile::remove(pad);
        if (boeken)
            LaatsteDocument();
        PCMain->setCurrentIndex(0);
        Qumoutils::RaiseQumoError(S("De domiciliëringsopdracht werd niet verwerkt en het bestand %s werd verwijderd.\r\n%s"),
                                  {QDir::toNativeSeparators(pad), QString::fromUtf8(fout.what())});
    }
    if (boeken)
        LaatsteDocument();
    PCMain->setCurrentIndex(0);
    if (CAfdruk->currentIndex() != cGeenAfdruk)
        Afdruk();
    BVerwerk->setEnabled(false);
}

void TDomicilSepaForm::Afdruk()
{
    Qumostatus::TCursorGuard cursor;
    if (CAfdruk->currentIndex() == cOpPrinter)
        Print(S(cRapport));
    else
        Preview(S(cRapport));
}

bool TDomicilSepaForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    PasToe();
    return true;
}

void TDomicilSepaForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    QString titel = S("Domiciliëringsopdracht ") + FBestand;
    if (!FBestand.startsWith(FFactuurboekCode))
        titel += S(" - ") + FFactuurboekCode;
    params << S("J_JOBID=") + QString::number(FJobId) << S("Formaat=") + S(cFormaat) << S("Titel=") + titel;
}

TDataSet* TDomicilSepaForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSResultaat;
}

QString TDomicilSepaForm::ListReportFilter(const QString& reportName) const
{
    Q_UNUSED(reportName);
    return S("J_BOOLEAN1 = '+'");
}

bool TDomicilSepaForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobId != 0)
        RunUserAction([this] { Vernieuw(); });
    return true;
}

QString TDomicilSepaForm::SettingsSection() const
{
    return S(cSectie);
}

void TDomicilSepaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString pad = EBestand->text().trimmed();
    if (!pad.isEmpty()) {
        const QString map = MetScheiding(pad.left(pad.size() - ZonderMap(pad).size()));
        if (!map.isEmpty() && map != FGelezenMap)
            ini.WriteString(section, S("ExportPath"), map);
    }
    ini.WriteString(section, S("Financieel"), QString::number(CFinancieel->currentIndex()));
    ini.WriteString(section, S("Afdruk"), QString::number(CAfdruk->currentIndex()));
    ini.WriteInteger(section, S("Uitvoeringstermijn"), FTermijn);
}

void TDomicilSepaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FGelezenMap = MetScheiding(ini.ReadString(section, S("ExportPath"), FExportMap));
    if (!FGelezenMap.isEmpty())
        FExportMap = FGelezenMap;
    CFinancieel->setCurrentIndex(std::clamp(ini.ReadString(section, S("Financieel"), S("1")).toInt(), 0, 1));
    CAfdruk->setCurrentIndex(std::clamp(ini.ReadString(section, S("Afdruk"), S("0")).toInt(), 0, 2));
    FTermijn = ini.ReadInteger(section, S("Uitvoeringstermijn"), 8);
    ZetUitvoering();
}

void TDomicilSepaForm::ZetUitvoering()
{
    FDatumZetten = true;
    DEDatumUitvoering->setDate(TSepaDomicilBestand::Bankwerkdag(Vandaag().addDays(FTermijn)));
    FDatumZetten = false;
    FUitvoeringGezet = true;
}
