#include "bankfiles/Frmbetopdracht.h"

#include "bankfiles/Bankschermvelden.h"
#include "bankfiles/Betopdrachtbestand.h"
#include "bankfiles/Frmdomicilsepa.h"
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
#include <QDateEdit>
#include <QDir>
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

constexpr int cJobVoorbereiding = 224;
constexpr int cJobBetalingen = 206;
constexpr int cWaarden224 = 12;
constexpr int cWaarden206 = 19;
constexpr int cModeBetaalopdrachten = 4;
constexpr int cRecordBetaling = 1;
constexpr auto cResultaatProvider = "DSPResBetOpdracht";
constexpr auto cAdresProvider = "DSPABetOpdrachtAdres";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cFinLastProvider = "DSPFinLast";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cSectie = "Betalingsopdracht";
constexpr auto cRapport = "Betalingsopdracht";
constexpr auto cRapportBestand = "BetOpdracht.arf";
constexpr auto cFormaat = "##,###,###,##0.00";
constexpr int cJa = 0;
constexpr int cOpPrinter = 0;
constexpr int cOpScherm = 1;
constexpr int cGeenAfdruk = 2;

using namespace Bankschermvelden;

} // namespace

ToDetailboekSelBetOpdrachtForm::ToDetailboekSelBetOpdrachtForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("9"))
{
    SetCaption(S("Fact : Betalingen-Betalingsopdrachten : Detailboeken"));
    SetGroup(S("Betalingsopdrachten"));
    SetTabCaption(S("Detailboeken"));
}

TBetOpdrachtForm::TBetOpdrachtForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Betalingsopdrachten : aanmaak"));
    SetGroup(S("Betalingsopdrachten"));
    SetTabCaption(S("Aanmaak"));
    SetDefaultBrowserForm(S("ToDetailboekSelBetOpdrachtForm"));
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };

    {
        // There is no drive C here: the print manager's export folder.
        Appqumoglue::MaybeInitAppPrint();
        const TPrintManager* manager = Printmanager::PrintManager();
        const QString export_ = manager ? manager->ExportDir() : QString();
        FExportMap = MetScheiding(!export_.isEmpty() ? export_ : QDir::homePath());
    }

    CDSResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    CDSResultaat->SetIDField(S("J_ID"));
    CDSResultaat->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "S"},
                             {"J_TEXT1", "Naam"},
                             {"J_TEXT2", "Voornaam"},
                             {"J_CURRENCY2", "Over te schrijven"},
                             {"J_TEXT7", "Totaal document"},
                             {"J_CURRENCY3", "Betaald"},
                             {"J_CURRENCY5", "Verschil"},
                             {"J_CURRENCY4", "Openstaande"},
                             {"J_LONGTEXT3", "Mededeling"},
                             {"J_TEXT3", "Gestructureerde mededeling"},
                             {"J_TEXT5", "Bankrekening"},
                             {"J_TEXT8", "Bic"},
                             {"CD_YEAR", "Jaar"},
                             {"CD_MONTH", "Maand"},
                             {"CD_DOCUMENT", "Document"},
                             {"J_LONGTEXT1", "Klasgroep"},
                             {"DB_CODE", "Detailboek"},
                             {"J_CURRENCY1", "Bedrag"},
                             {"J_INTEGER1", "CD_ID"},
                             {"J_INTEGER2", "ID_ID"},
                             {"J_TEXT6", "Naam sortering"},
                             {"J_TEXT4", "Voornaam sortering"}});
        const QStringList getoond{S("J_BOOLEAN1"), S("J_TEXT1"),    S("J_TEXT2"),     S("J_CURRENCY2"),
                                  S("J_TEXT7"),    S("J_CURRENCY3"), S("J_CURRENCY5"), S("J_LONGTEXT3"),
                                  S("J_TEXT3"),    S("J_TEXT5"),    S("J_TEXT8"),     S("CD_YEAR"),
                                  S("CD_MONTH"),   S("CD_DOCUMENT"), S("J_LONGTEXT1"), S("DB_CODE")};
        const QStringList bewerkbaar{S("J_BOOLEAN1"), S("J_CURRENCY2"), S("J_LONGTEXT3"),
                                     S("J_TEXT3"),    S("J_TEXT5"),     S("J_TEXT8")};
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* field = ds.Fields(i);
            field->SetVisible(getoond.contains(field->FieldName(), Qt::CaseInsensitive));
            if (!bewerkbaar.contains(field->FieldName(), Qt::CaseInsensitive))
                field->SetReadOnly(true);
        }
        for (const char* bedrag : {"J_CURRENCY1", "J_CURRENCY2", "J_CURRENCY3", "J_CURRENCY4", "J_CURRENCY5"})
            if (TField* field = ds.FindField(S(bedrag)))
                field->SetDisplayFormat(S("0.00;'-'0.00;0"));
    };
    DSResultaat = CreateDataSource(CDSResultaat);

    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"},
                                  {"AC_LOCKED", "Vergrendeld"}});
    };
    CDSAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    CDSAdres->SetReadOnly(true);
    CDSFinLast = CreateClientDataSet(S(cFinLastProvider), S("CDSFinLast"));
    CDSFinLast->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* algemeen = new QWidget(PCMain);
    algemeen->setObjectName(S("TSAlgemeen"));
    auto* form = new QFormLayout(algemeen);

    CDetailboek = new TQumoLookupEdit(algemeen);
    CDetailboek->setObjectName(S("CDetailboek"));
    CDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    CDetailboek->OnChange = [this] { CDetailboekChange(); };
    form->addRow(S("Detailboek facturen/creditnota's"), CDetailboek);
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
    cbBeperkenTotDetailboek =
        new QCheckBox(S("Facturen en betalingen beperken tot geselecteerde detailboeken"), algemeen);
    cbBeperkenTotDetailboek->setObjectName(S("cbBeperkenTotDetailboek"));
    cbBeperkenTotDetailboek->setToolTip(
        S("Indien dit vinkje niet aangevinkt is worden de facturen en betalingen in de hoofdgroep bekeken"));
    cbBeperkenTotDetailboek->setChecked(true);
    form->addRow(QString(), cbBeperkenTotDetailboek);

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
    CFinancieelboek->OnChange = [this] { CFinancieelBoekChange(); };
    LDBankrekening = new QLabel(algemeen);
    LDBankrekening->setObjectName(S("LDBankrekening"));
    form->addRow(S("Detailboek financieel"), Paar(algemeen, CFinancieelboek, LDBankrekening));
    CFinancieel = Velden::Keuze(algemeen, "CFinancieel", {S("Ja"), S("Nee")}, cJa);
    form->addRow(S("Boeken in financieel"), CFinancieel);
    connect(CFinancieel, &QComboBox::currentIndexChanged, this, Guarded([this] { CFinancieelChange(); }));
    EJaar = Velden::Edit(algemeen, "EJaar", true);
    EJaar->setMaxLength(4);
    EMaand = Velden::Edit(algemeen, "EMaand", true);
    EMaand->setMaxLength(2);
    form->addRow(S("Jaar en maand"), Paar(algemeen, EJaar, EMaand));
    for (QLineEdit* veld : {EJaar, EMaand})
        connect(veld, &QLineEdit::textChanged, this, Guarded([this] { LaatsteDocument(); }));
    EDocument = Velden::Edit(algemeen, "EDocument", true);
    form->addRow(S("Eerstvolgende document"), EDocument);
    DEDatumOpmaak = Velden::Datum(algemeen, "DEDatumOpmaak");
    form->addRow(S("Datum opmaak"), DEDatumOpmaak);
    DEDatumUitvoering = Velden::Datum(algemeen, "DEDatumUitvoering");
    form->addRow(S("Datum uitvoering"), DEDatumUitvoering);
    CAfdruk = Velden::Keuze(algemeen, "CAfdruk", {S("Op printer"), S("Op scherm"), S("Geen afdruk")}, cOpScherm);
    form->addRow(S("Afdruk na verwerking"), CAfdruk);
    EBestand = Velden::Edit(algemeen, "EBestand");
    form->addRow(S("Bestandsnaam"), EBestand);
    connect(EBestand, &QLineEdit::textChanged, this, [this](const QString& tekst) { FBestand = ZonderMap(tekst); });

    LDBoodschap = new QLabel(algemeen);
    LDBoodschap->setObjectName(S("LDBoodschap"));
    BVoorbereid = Velden::Knop(algemeen, "BVoorbereid", "Voorbereiding");
    BVoorbereid->setEnabled(false);
    form->addRow(BVoorbereid, LDBoodschap);
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { AVoorbereidExecute(); }));
    PCMain->addTab(algemeen, S("Algemeen"));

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
    BEuropees = Velden::Knop(resultaat, "BEuropees", "Aanmaak E&uropees");
    BBelgisch = Velden::Knop(resultaat, "BBelgisch", "Aanmaak Bel&gisch");
    BBelgisch->setEnabled(false);
    LAantal = new QLabel(resultaat);
    LAantal->setObjectName(S("LAantal"));
    knoppen->addWidget(new QLabel(S("Documenten"), resultaat));
    knoppen->addWidget(LAantal);
    knoppen->addStretch(1);
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    knoppen->addWidget(BEuropees);
    knoppen->addWidget(BBelgisch);
    resultaatLayout->addLayout(knoppen);
    PCMain->addTab(resultaat, S("Resultaat"));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, true); }));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, false); }));
    connect(BEuropees, &QPushButton::clicked, this, Guarded([this] { BEuropeesClick(); }));
    connect(BBelgisch, &QPushButton::clicked, this, Guarded([this] { BBelgischClick(); }));

    for (QLineEdit* veld : {EJaarFrom, EMaandFrom, EJaarTo, EMaandTo, EJaar, EMaand, EDocument, EBestand})
        connect(veld, &QLineEdit::textChanged, this, [this] { AVoorbereidUpdate(); });
    for (QDateEdit* veld : {DEDatumOpmaak, DEDatumUitvoering})
        connect(veld, &QDateEdit::dateChanged, this, [this] { AVoorbereidUpdate(); });

    AddReportDef(S(cRapport), S(cRapportBestand), true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);
    resize(860, 600);
}

QDate TBetOpdrachtForm::Vandaag() const
{
    return Adminprefs::WerkDatum().date();
}

QString TBetOpdrachtForm::Bban(const QString& iban)
{
    if (iban.size() == 12)
        return iban;
    if (iban.size() == 16)
        return iban.mid(4, 12);
    return QString();
}

void TBetOpdrachtForm::DoSetMasterBrowser(TDataSource* master)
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

void TBetOpdrachtForm::BoekenGeopend()
{
    CDetailboek->SetLookupID(-1);
    FFactuurboekId = -1;
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 financieel = CFinancieelboek->GetLookupID();
    if (financieel != -1 && !(boeken && boeken->Locate(S("DB_ID"), financieel)))
        CFinancieelboek->SetLookupID(-1);
    else
        CFinancieelBoekChange();
    AVoorbereidUpdate();
}

void TBetOpdrachtForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    PCMain->setTabVisible(1, false);
    FJobId = GetJobID();
    FJobData224 = QVariantList(cWaarden224);
    FJobData206 = QVariantList(cWaarden206);

    const QDate vandaag = Vandaag();
    const int schooljaar = Omrekening::ZoekSchooljaar(vandaag);
    EMaandFrom->setText(S("9"));
    EMaandTo->setText(S("8"));
    EJaarFrom->setText(QString::number(schooljaar));
    // The school year runs on to August of the next calendar year.
    EJaarTo->setText(QString::number(schooljaar + 1));
    ESchooljaar->setText(EJaarFrom->text());
    CFinancieelChange();
    EJaar->setText(QString::number(vandaag.year()));
    EMaand->setText(QString::number(vandaag.month()));
    DEDatumOpmaak->setDate(vandaag);
    DEDatumUitvoering->setDate(vandaag);

    if (TDataSet* boeken = FBoeken.DataSet()) {
        if (!boeken->Active())
            boeken->Open();
        qint64 factuur = -1;
        qint64 financieel = -1;
        for (boeken->First(); !boeken->Eof(); boeken->Next()) {
            const int type = TypeVan(*boeken);
            if (type == 6 && factuur == -1)
                factuur = IdVan(*boeken, "DB_ID");
            if (type == 9 && financieel == -1)
                financieel = IdVan(*boeken, "DB_ID");
        }
        CDetailboek->SetLookupID(factuur);
        CFinancieelboek->SetLookupID(financieel);
    }
    LaatsteDocument();
    AVoorbereidUpdate();
}

void TBetOpdrachtForm::CDetailboekChange()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CDetailboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    if (!gevonden) {
        FFactuurboekId = -1;
        AVoorbereidUpdate();
        return;
    }
    if (id != FFactuurboekId) {
        FFactuurboekId = id;
        FFactuurboekType = TypeVan(*boeken);
        FFactuurboekCode = Tekst(*boeken, "DB_CODE");
        FTypeIden = Tekst(*boeken, "DB_TYPEIDEN");
        ZetBestandsnaam();
    }
    AVoorbereidUpdate();
}

void TBetOpdrachtForm::ZetBestandsnaam()
{
    const QString naam =
        QString(FFactuurboekCode + Vandaag().toString(S("yyyyMMdd"))).remove(QLatin1Char('"')) + S(".XML");
    EBestand->setText(MetScheiding(FExportMap) + naam);
}

void TBetOpdrachtForm::CFinancieelBoekChange()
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
        TDomicilSepaForm::SplitsRekening(Tekst(*boeken, "BF_ACCOUNT"), FIban, FBic);
    FBban = Bban(FIban);
    FCreditor = gevonden ? Tekst(*boeken, "DB_CREDITOR") : QString();
    FCreditorStreet = gevonden ? Tekst(*boeken, "DB_CREDITORSTREET") : QString();
    FCreditorTown = gevonden ? Tekst(*boeken, "DB_CREDITORTOWN") : QString();
    LaatsteDocument();
    AVoorbereidUpdate();
}

void TBetOpdrachtForm::CFinancieelChange()
{
    const bool boeken = CFinancieel->currentIndex() == cJa;
    for (QLineEdit* veld : {EJaar, EMaand, EDocument})
        veld->setEnabled(boeken);
    AVoorbereidUpdate();
}

void TBetOpdrachtForm::LaatsteDocument()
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

void TBetOpdrachtForm::AVoorbereidUpdate()
{
    LDBankrekening->setText((FIban + QLatin1Char(' ') + FBic).trimmed());
    const bool boeken = CFinancieel->currentIndex() == cJa;
    const auto leeg = [](const QLineEdit* veld) { return veld->text().trimmed().isEmpty(); };
    bool mogelijk = false;
    const bool ingevuld = FFactuurboekId != -1 && !leeg(EJaarFrom) && !leeg(EMaandFrom) && !leeg(EJaarTo)
                          && !leeg(EMaandTo) && FFinancieelboekId != -1
                          && (!boeken || (!leeg(EJaar) && !leeg(EMaand) && !leeg(EDocument)))
                          && DEDatumOpmaak->date().isValid() && DEDatumUitvoering->date().isValid()
                          && !leeg(EBestand);
    if (ingevuld) {
        QString melding;
        if (FFactuurboekType != 5 && FFactuurboekType != 6)
            melding = S("Wil een detailboek facturen of creditnota's selecteren !!!");
        else if (FFinancieelboekType != 9)
            melding = S("Wil een detailboek financieel selecteren !!!");
        else if (FIban.isEmpty())
            melding = S("Bankrekening financieel detailboek ontbreekt !!!");
        LDBoodschap->setText(melding);
        mogelijk = melding.isEmpty();
    }
    FVoorbereidMogelijk = mogelijk;
    BVoorbereid->setEnabled(mogelijk);
    BBelgisch->setEnabled(mogelijk);
}

void TBetOpdrachtForm::Vernieuw()
{
    if (CDSResultaat->Active() && CDSResultaat->State() != dsBrowse)
        CDSResultaat->Cancel();
    if (FJobId != 0)
        CleanJob(cJobVoorbereiding, FJobId, CreateJobData(FJobData224));
}

void TBetOpdrachtForm::PasToe()
{
    if (!CDSResultaat->Active())
        return;
    if (CDSResultaat->State() != dsBrowse)
        CDSResultaat->Post();
    if (CDSResultaat->ChangeCount() > 0)
        CDSResultaat->ApplyUpdates(0);
}

void TBetOpdrachtForm::AVoorbereidExecute()
{
    AVoorbereidUpdate();
    if (!FVoorbereidMogelijk)
        return;
    if (FVoorbereid
        && Qumodlg::MessageDlg(S("Wat zopas is voorbereid, is nog niet verwerkt. Verder ?"), mtWarning, mbYesNo)
               != mrYes)
        return;
    if (!FBban.isEmpty())
        Controles::ControleBankrekening(FBban, S("BE"), S("B"), true);
    if (FCreditor.isEmpty() || FCreditorStreet.isEmpty() || FCreditorTown.isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve de adresgegevens van de opdrachtgever volledig in te vullen (zie "
                               "titularisgegevens in definitie detailboek financieel)"));
        return;
    }
    Vernieuw();
    PCMain->setTabVisible(1, false);
    FJobData224[0] = FFactuurboekId;
    FJobData224[1] = Getal(EJaarFrom);
    FJobData224[2] = Getal(EMaandFrom);
    FJobData224[3] = Getal(EJaarTo);
    FJobData224[4] = Getal(EMaandTo);
    FJobData224[5] = CRekening->GetLookupID() != -1 ? CRekening->GetLookupID() : 0;
    FJobData224[6] = FFactuurboekType;
    FJobData224[7] = FTypeIden;
    FJobData224[8] = CDSRekeningen->ParamByName(S("MG_ID"))->AsInteger();
    FJobData224[9] = 1;
    FJobData224[10] = cbBeperkenTotDetailboek->isChecked() ? -1 : 0;
    FJobData224[11] = FFinancieelboekId;
    {
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobVoorbereiding, FJobId, CreateJobData(FJobData224));
        CDSResultaat->Close();
        CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSResultaat->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordBetaling);
        CDSResultaat->Open();
    }
    if (!CDSResultaat->IsEmpty()) {
        FVoorbereid = true;
        PCMain->setTabVisible(1, true);
        PCMain->setCurrentIndex(1);
        LAantal->setText(QString::number(CDSResultaat->RecordCount()));
    } else {
        LAantal->setText(S("0"));
        Qumodlg::ShowMessage(
            S("Er zijn geen documenten gevonden die in aanmerking komen voor een betalingsopdracht."));
    }
}

bool TBetOpdrachtForm::Afgesloten()
{
    if (!Documentregels::IsAfgesloten(Getal(EJaar), Getal(EMaand),
                                      Boekafsluiting::VanBoek(*CDSSlot, FFinancieelboekId)))
        return false;
    Qumodlg::ShowMessage(
        S("Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is afgesloten"));
    return true;
}

TBetOpdrachtAdres TBetOpdrachtForm::HaalLeerlingAdres(int iden, const QString& typeIden)
{
    TBetOpdrachtAdres adres;
    CDSAdres->Close();
    CDSAdres->ParamByName(S("LL_ID"))->SetValue(iden);
    CDSAdres->ParamByName(S("TYPEIDEN"))->SetValue(typeIden.isEmpty() ? S("L") : typeIden);
    CDSAdres->Open();
    for (CDSAdres->First(); !CDSAdres->Eof(); CDSAdres->Next()) {
        if (Tekst(*CDSAdres, "TYPEADRES") != QLatin1String("O"))
            continue;
        adres.Lijn = (Tekst(*CDSAdres, "LA_STRAAT") + QLatin1Char(' ') + Tekst(*CDSAdres, "LA_STRAATNR")
                      + QLatin1Char(' ') + Tekst(*CDSAdres, "LA_STRAATBUS"))
                         .simplified();
        adres.Postnummer = Tekst(*CDSAdres, "POSTNUMMER");
        adres.Gemeente = Tekst(*CDSAdres, "GEMEENTE");
        adres.Land = Tekst(*CDSAdres, "LN_ISOCODE");
        break;
    }
    CDSAdres->Close();
    return adres;
}

namespace {

// Every row of the result, the payable ones with their payee's address.
QList<TBetOpdrachtRij> Rijen(TQumoClientDataSet& ds, TBetOpdrachtForm& form)
{
    QList<TBetOpdrachtRij> rijen;
    if (!ds.Active())
        return rijen;
    const TBookmark plaats = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next())
        rijen.append(TBetOpdrachtRij::Lees(ds));
    ds.GotoBookmark(plaats);
    for (TBetOpdrachtRij& rij : rijen)
        if (rij.Betaalbaar())
            rij.Adres = form.HaalLeerlingAdres(rij.Iden, rij.TypeIden);
    return rijen;
}

QString Doc(const TBetOpdrachtRij& rij)
{
    return S(" (Doc ") + QString::number(rij.Document) + QLatin1Char(')');
}

} // namespace

void TBetOpdrachtForm::BEuropeesClick()
{
    PasToe();
    Bankiban::CheckIban(FIban);
    Controles::ControleBic(FBic, FFinancieelboekCode, true);
    const bool boeken = CFinancieel->currentIndex() == cJa;
    if (boeken && Afgesloten())
        return;
    QList<TBetOpdrachtRij> rijen = Rijen(*CDSResultaat, *this);
    FTelDetail = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(rijen)) {
        if (rij.Betaalbaar())
            ++FTelDetail;
        if (!rij.Geselecteerd)
            continue;
        Bankiban::CheckIban(rij.Rekening.trimmed());
        const QString structured = rij.Gestructureerd.trimmed();
        if (!structured.isEmpty() && !TBetOpdrachtBestand::Belgisch(TBetOpdrachtBestand::Cijfers(structured))) {
            Qumodlg::ShowMessage(S("Gestructureerde mededeling niet correct") + Doc(rij));
            return;
        }
        Controles::ControleBic(rij.Bic.trimmed(), rij.Naam.trimmed() + QLatin1Char(' ') + rij.Voornaam.trimmed(),
                               true);
    }
    const QString pad = EBestand->text();
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FUniek = TSepaDomicilBestand::BatchNaam(FBestand);
    FVoorbereid = false;
    TBetOpdrachtBestand bestand;
    bestand.Uniek = FUniek;
    bestand.TelDetail = FTelDetail;
    bestand.Creditor = FCreditor;
    bestand.CreditorStreet = FCreditorStreet;
    bestand.CreditorTown = FCreditorTown;
    bestand.BankrekeningIBAN = FIban;
    bestand.BIC = FBic;
    bestand.Uitvoering = DEDatumUitvoering->date();
    bestand.Rijen = rijen;
    {
        Qumostatus::TCursorGuard cursor;
        GRResultaat->SetDataSource(nullptr);
        try {
            bestand.CreateXML(pad);
        } catch (...) {
            GRResultaat->SetDataSource(DSResultaat);
            throw;
        }
        GRResultaat->SetDataSource(DSResultaat);
    }
    Boek();
}

void TBetOpdrachtForm::BBelgischClick()
{
    PasToe();
    const bool boeken = CFinancieel->currentIndex() == cJa;
    if (boeken && Afgesloten())
        return;
    QList<TBetOpdrachtRij> rijen = Rijen(*CDSResultaat, *this);
    FTelDetail = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(rijen)) {
        if (rij.Betaalbaar())
            ++FTelDetail;
        if (!rij.Geselecteerd)
            continue;
        const QString tekst = rij.Rekening.trimmed();
        const QString digits = TBetOpdrachtBestand::Cijfers(tekst);
        QString rekening;
        if (digits.size() == 12)
            rekening = digits;
        else if (tekst.startsWith(QLatin1String("BE")))
            rekening = digits.mid(2, 12);
        if (rekening.isEmpty() || !TBetOpdrachtBestand::Belgisch(rekening)) {
            Qumodlg::ShowMessage(S("Bankrekening niet correct") + Doc(rij));
            return;
        }
        const QString structured = rij.Gestructureerd.trimmed();
        if (!structured.isEmpty() && !TBetOpdrachtBestand::Belgisch(TBetOpdrachtBestand::Cijfers(structured))) {
            Qumodlg::ShowMessage(S("Gestructureerde mededeling niet correct") + Doc(rij));
            return;
        }
    }
    QString pad = QString(EBestand->text()).remove(QLatin1Char('"'));
    if (pad.endsWith(QLatin1String("XML"), Qt::CaseInsensitive)) {
        // Only the extension: a point in a folder name stays.
        const int punt = pad.lastIndexOf(QLatin1Char('.'));
        if (punt > pad.size() - 1 - ZonderMap(pad).size())
            pad = pad.left(punt) + S(".B01");
    }
    EBestand->setText(pad);
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FVoorbereid = false;
    TBetOpdrachtBestand bestand;
    bestand.Creditor = FCreditor;
    bestand.CreditorStreet = FCreditorStreet;
    bestand.CreditorTown = FCreditorTown;
    bestand.BankrekeningIBAN = FIban;
    bestand.BankrekeningBBAN = FBban;
    bestand.Uitvoering = DEDatumUitvoering->date();
    bestand.Opmaak = DEDatumOpmaak->date();
    bestand.Bestand = FBestand;
    bestand.Rijen = rijen;
    {
        Qumostatus::TCursorGuard cursor;
        GRResultaat->SetDataSource(nullptr);
        try {
            bestand.MaakBestandBBAN(pad);
        } catch (...) {
            GRResultaat->SetDataSource(DSResultaat);
            throw;
        }
        GRResultaat->SetDataSource(DSResultaat);
    }
    Boek();
}

void TBetOpdrachtForm::Boek()
{
    if (CFinancieel->currentIndex() == cJa) {
        FJobData206[7] = FFinancieelboekId;
        FJobData206[8] = Getal(EJaar);
        FJobData206[9] = Getal(EMaand);
        FJobData206[10] = DEDatumUitvoering->date();
        FJobData206[11] = Getal(EDocument);
        FJobData206[13] = FBestand;
        FJobData206[14] = false;
        FJobData206[15] = false;
        FJobData206[16] = FTypeIden;
        FJobData206[18] = cModeBetaalopdrachten;
        try {
            Qumostatus::TCursorGuard cursor;
            ExecuteJob(cJobBetalingen, FJobId, CreateJobData(FJobData206));
        } catch (...) {
            LaatsteDocument();
            PCMain->setCurrentIndex(0);
            throw;
        }
        LaatsteDocument();
        PCMain->setCurrentIndex(0);
    }
    if (CAfdruk->currentIndex() != cGeenAfdruk)
        Afdruk();
}

void TBetOpdrachtForm::Afdruk()
{
    Qumostatus::TCursorGuard cursor;
    if (CAfdruk->currentIndex() == cOpPrinter)
        Print(S(cRapport));
    else
        Preview(S(cRapport));
}

bool TBetOpdrachtForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    PasToe();
    return true;
}

void TBetOpdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    QString titel = S("Betalingsopdracht ") + FBestand + S(" - ") + FFinancieelboekCode + QLatin1Char(' ')
                    + LDBankrekening->text();
    if (!FBestand.startsWith(FFactuurboekCode))
        titel += S(" - ") + FFactuurboekCode;
    params << S("J_JOBID=") + QString::number(FJobId) << S("Formaat=") + S(cFormaat)
           << S("Titel=") + Omrekening::VervangAccent(titel);
}

TDataSet* TBetOpdrachtForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSResultaat;
}

QString TBetOpdrachtForm::ListReportFilter(const QString& reportName) const
{
    Q_UNUSED(reportName);
    return S("J_BOOLEAN1 = '+'");
}

bool TBetOpdrachtForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobId != 0)
        RunUserAction([this] { Vernieuw(); });
    return true;
}

QString TBetOpdrachtForm::SettingsSection() const
{
    return S(cSectie);
}

void TBetOpdrachtForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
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
}

void TBetOpdrachtForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FGelezenMap = MetScheiding(ini.ReadString(section, S("ExportPath"), QString()));
    if (!FGelezenMap.isEmpty())
        FExportMap = FGelezenMap;
    CFinancieel->setCurrentIndex(std::clamp(ini.ReadString(section, S("Financieel"), S("0")).toInt(), 0, 1));
    CAfdruk->setCurrentIndex(std::clamp(ini.ReadString(section, S("Afdruk"), S("1")).toInt(), 0, 2));
}
