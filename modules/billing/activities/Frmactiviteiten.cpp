#include "activities/Frmactiviteiten.h"

#include "activities/Activiteitinstellingen.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"

#include "Adminprefs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPJobInstellingen";
constexpr auto cTotalenProvider = "DSPJBActiviteitTotalen";
constexpr int cJobActiviteiten = 221;
constexpr int cWaarden = 36;
constexpr int cModusInstellingen = 1;
constexpr int cModusAantallen = 2;
constexpr auto cSectie = "Activiteit";
constexpr auto cRapport = "Totalen per activiteit";
constexpr auto cRapportBestand = "TotaalPerActiviteit.arf";
constexpr auto cMeegeleverd = ":/billing/reports";
// The flag boxes follow eleven other controls on the page "Andere
// selecties"; their settings keys count from there.
constexpr int cEersteVlagPositie = 11;

QString Positie(const QComboBox* combo)
{
    return QString::number(combo->currentIndex() + 1);
}

void ZetPositie(QComboBox* combo, const QString& positie)
{
    bool ok = false;
    const int index = positie.trimmed().toInt(&ok) - 1;
    combo->setCurrentIndex(ok && index >= 0 && index < combo->count() ? index : 1);
}

} // namespace

TActiviteitenForm::TActiviteitenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Afdruk-Activiteiten-Aantallen per activiteit"));
    SetGroup(S("Activiteiten"));
    SetTabCaption(S("Aantallen per activiteit"));
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetIDField(S("IS_ID"));
    CDSInstellingen->Sort(S("IS_CODE"));
    Activiteitinstellingen::Zet(*CDSInstellingen);
    TDataSource* instellingen = CreateDataSource(CDSInstellingen);
    SetMainDataSource(instellingen);
    SetStatusFields({S("IS_CODE"), S("IS_NAAMGEBRUIKER")});
    CDSNamen = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    CDSTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    CDSTotalen->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* instellingenPagina = new QWidget(PCMain);
    instellingenPagina->setObjectName(S("TSInstellingen"));
    auto* instellingenLayout = new QVBoxLayout(instellingenPagina);
    GRInstellingen = new TQumoDBgrid(instellingenPagina);
    GRInstellingen->setObjectName(S("GRInstellingen"));
    GRInstellingen->SetDataSource(instellingen);
    GRInstellingen->SetCheckField(S("J_BOOLEAN1"));
    Iscolor::UseISColorScheme(*GRInstellingen);
    instellingenLayout->addWidget(GRInstellingen, 1);
    auto* knoppen = new QHBoxLayout;
    BTAlles = Velden::Knop(instellingenPagina, "BTAlles", "Selectie &alles");
    BTNiets = Velden::Knop(instellingenPagina, "BTNiets", "Selectie &niets");
    knoppen->addWidget(BTAlles);
    knoppen->addWidget(BTNiets);
    knoppen->addStretch(1);
    instellingenLayout->addLayout(knoppen);
    PCMain->addTab(instellingenPagina, S("Instellingen"));

    auto* andere = new QWidget(PCMain);
    andere->setObjectName(S("TSAndereSelecties"));
    auto* form = new QFormLayout;
    EDDatumAfdruk = Velden::Edit(andere, "EDDatumAfdruk");
    form->addRow(S("Datum afdruk"), EDDatumAfdruk);
    CBRegime = Velden::Keuze(andere, "CBRegime",
                             {S("1 = Detaillering per regime zonder totaal"), S("2 = Detaillering per regime met totaal"),
                              S("3 = Geen detaillering")},
                             1);
    form->addRow(S("Regime"), CBRegime);
    CBLeerjaar = Velden::Keuze(andere, "CBLeerjaar",
                               {S("1 = Detaillering per klas"), S("2 = Detaillering per leerjaar"),
                                S("3 = Geen detaillering")},
                               1);
    form->addRow(S("Leerjaar/Klas"), CBLeerjaar);
    CBDoelgroep = Velden::Keuze(andere, "CBDoelgroep",
                                {S("1 = Leerlingen"), S("2 = Personeel"), S("3 = Leerlingen en Personeel")}, 1);
    form->addRow(S("Leerlingen/Personeel"), CBDoelgroep);
    EDTitel = Velden::Edit(andere, "EDTitel");
    form->addRow(S("Titel afdruk"), EDTitel);
    LBSelectie = new QLabel(S("Selectie activiteiten (max 24 kolommen op afdruk) :"), andere);
    LBSelectie->setObjectName(S("LBSelectie"));
    auto* vlaggen = new QGridLayout;
    for (int i = 0; i < AantalVlaggen; ++i) {
        auto* box = new QCheckBox(S("Vlag ") + QString::number(i + 1), andere);
        box->setObjectName(S("CBVlag") + QString::number(i + 1));
        box->setProperty("Tag", i + 1);
        vlaggen->addWidget(box, i % 11, i / 11);
        CBVlaggen << box;
        FArrCaptions << box->text();
    }
    auto* andereLayout = new QVBoxLayout(andere);
    andereLayout->addLayout(form);
    andereLayout->addWidget(LBSelectie);
    andereLayout->addLayout(vlaggen);
    andereLayout->addStretch(1);
    PCMain->addTab(andere, S("Andere selecties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain, 1);

    connect(BTAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSInstellingen, true); }));
    connect(BTNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSInstellingen, false); }));
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] {
                if (PCMain->currentIndex() == pAndereSelecties)
                    AndereSelectiesGetoond();
            }));
}

void TActiviteitenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    InitInstellingen();
}

void TActiviteitenForm::InitInstellingen()
{
    if (FJobId == -1) {
        FJobId = GetJobID();
        FJobData = QVariantList(cWaarden);
    } else {
        FJobData[35] = cModusInstellingen;
        CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    }
    FJobData[35] = cModusInstellingen;
    ExecuteJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    CDSInstellingen->Close();
    CDSInstellingen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSInstellingen->Open();
}

void TActiviteitenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    EDDatumAfdruk->setText(QDateTime::currentDateTime().toString(S("dd/MM/yyyy HH:mm:ss")));
}

qint64 TActiviteitenForm::EersteInstelling()
{
    if (!CDSInstellingen->Active())
        return -1;
    // Without moving the list: the first ticked row in the order shown.
    qint64 eerste = -1;
    const qint64 huidig = CDSInstellingen->IsEmpty() ? -1 : CDSInstellingen->FieldByName(S("IS_ID"))->AsLargeInt();
    for (CDSInstellingen->First(); !CDSInstellingen->Eof(); CDSInstellingen->Next())
        if (CDSInstellingen->FieldByName(S("J_BOOLEAN1"))->AsString().trimmed() == QLatin1String("+")) {
            eerste = CDSInstellingen->FieldByName(S("IS_ID"))->AsLargeInt();
            break;
        }
    if (huidig != -1)
        CDSInstellingen->Locate(S("IS_ID"), huidig);
    return eerste;
}

void TActiviteitenForm::AndereSelectiesGetoond()
{
    const qint64 eerste = EersteInstelling();
    if (eerste != FSavIS_ID)
        FSavIS_ID = eerste;
    HaalCaptions();
}

void TActiviteitenForm::HaalCaptions()
{
    for (int i = 0; i < CBVlaggen.size() && i < FArrCaptions.size(); ++i)
        CBVlaggen.at(i)->setText(FArrCaptions.at(i));
    struct TSluiten
    {
        TQumoClientDataSet* Namen;
        ~TSluiten() { Namen->Close(); }
    } sluiten{CDSNamen};
    CDSNamen->Close();
    CDSNamen->ParamByName(S("P_TYPE"))->SetValue(S("LAVC"));
    CDSNamen->ParamByName(S("IS_ID"))->SetValue(FSavIS_ID);
    CDSNamen->Open();
    for (CDSNamen->First(); !CDSNamen->Eof(); CDSNamen->Next()) {
        bool ok = false;
        const int nummer = CDSNamen->FieldByName(S("P_CODE"))->AsString().mid(3).toInt(&ok);
        if (!ok)
            continue;
        for (QCheckBox* box : std::as_const(CBVlaggen))
            if (box->property("Tag").toInt() == nummer)
                box->setText(CDSNamen->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

bool TActiviteitenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (EersteInstelling() == -1) {
        Qumodlg::ShowMessage(S("Gelieve minstens één instelling te selecteren"));
        return false;
    }
    if (FJobData.size() != cWaarden)
        FJobData = QVariantList(cWaarden);
    FJobData[0] = CBRegime->currentIndex() + 1;
    FJobData[32] = CBLeerjaar->currentIndex() + 1;
    FJobData[33] = CBDoelgroep->currentIndex() + 1;
    FJobData[34] = Adminprefs::WerkDatum().date();
    int aangevinkt = 0;
    for (int i = 0; i < AantalVlaggen; ++i) {
        FJobData[i + 1] = CBVlaggen.at(i)->isChecked();
        aangevinkt += CBVlaggen.at(i)->isChecked() ? 1 : 0;
    }
    FJobData[35] = cModusAantallen;
    if (aangevinkt > MaxKolommen) {
        Qumodlg::ShowMessage(S("Meer dan %1 kolommen geselecteerd").arg(MaxKolommen));
        return false;
    }
    if (aangevinkt == 0 || EDTitel->text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve de verplichte velden in te vullen"));
        return false;
    }
    Qumostatus::TCursorGuard cursor;
    CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    ExecuteJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    return true;
}

void TActiviteitenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("Titel=") + EDTitel->text();
    params << S("Datum=") + EDDatumAfdruk->text();
    params << S("J_JobId=") + QString::number(FJobId);
    params << S("FrmAmt=###0");
}

void TActiviteitenForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                const QString& fileName)
{
    CDSTotalen->Close();
    CDSTotalen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSTotalen->Open();
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

QString TActiviteitenForm::GetReportFileName(const QString& reportName)
{
    // The layout of the report folder, else the one shipped with the package.
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

QList<TDataSet*> TActiviteitenForm::ExtraReportDataSets() const
{
    return {CDSTotalen};
}

bool TActiviteitenForm::CanClose()
{
    if (FJobId != -1) {
        FJobData[35] = cModusInstellingen;
        RunUserAction([this] { CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData)); });
    }
    return TQumoDBForm::CanClose();
}

QString TActiviteitenForm::SettingsSection() const
{
    return S(cSectie);
}

void TActiviteitenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Titel"), EDTitel->text());
    ini.WriteString(section, S("Regime"), Positie(CBRegime));
    ini.WriteString(section, S("Leerjaar"), Positie(CBLeerjaar));
    ini.WriteString(section, S("Doelgroep"), Positie(CBDoelgroep));
    for (int i = 0; i < CBVlaggen.size(); ++i)
        ini.WriteString(section, S("CB") + QString::number(cEersteVlagPositie + i),
                        CBVlaggen.at(i)->isChecked() ? S("+") : S("-"));
}

void TActiviteitenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EDTitel->setText(ini.ReadString(section, S("Titel"), S("Overzicht middagmaal")));
    ZetPositie(CBRegime, ini.ReadString(section, S("Regime"), S("2")));
    ZetPositie(CBLeerjaar, ini.ReadString(section, S("Leerjaar"), S("2")));
    ZetPositie(CBDoelgroep, ini.ReadString(section, S("Doelgroep"), S("2")));
    for (int i = 0; i < CBVlaggen.size(); ++i)
        CBVlaggen.at(i)->setChecked(
            ini.ReadString(section, S("CB") + QString::number(cEersteVlagPositie + i), S("-")).trimmed()
            == QLatin1String("+"));
}
