/*
 * Prints totals per activity for the ticked institutions, using one job in two modes that the last
 * job value selects. At start-up the job fills the list of institutions; before a print it runs
 * again under the same id to compute the totals, which DoPrint then opens for the report. Opening
 * the second tab renames the flag boxes after the first ticked institution. FJobId and FJobData
 * are shared by all these steps, and CanClose cleans up the job.
 */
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
#include "rtl/Named.h"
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

constexpr auto cTotalenProvider = "DSPJBActiviteitTotalen";
constexpr int cJobActiviteiten = 221;
// The job values occupy slots 0 to 35, and slot 35 holds the mode. A smaller size would put the
// fixed indexes below out of range.
constexpr int cWaarden = 36;
constexpr int cModusInstellingen = 1;
constexpr int cModusAantallen = 2;
constexpr auto cSectie = "Activiteit";
constexpr auto cRapport = "Totalen per activiteit";
constexpr auto cRapportBestand = "TotaalPerActiviteit.arf";
// The flag boxes follow eleven other controls on the page "Andere
// selecties"; their settings keys count from there.
constexpr int cEersteVlagPositie = 11;

// Positions are stored counting from 1, so the first choice is "1"; a box without a choice gives
// "0".
QString Positie(const QComboBox* combo)
{
    return QString::number(combo->currentIndex() + 1);
}

// Reverses Positie: "3" selects index 2. Text that is no number, or a position outside the list
// such as "0", falls back to index 1, the second choice.
void ZetPositie(QComboBox* combo, const QString& positie)
{
    bool ok = false;
    const int index = positie.trimmed().toInt(&ok) - 1;
    combo->setCurrentIndex(ok && index >= 0 && index < combo->count() ? index : 1);
}

} // namespace

TActiviteitenForm::TActiviteitenForm(QWidget* parent)
    : TActiviteitAfdrukForm(parent, S("Fact : Afdruk-Activiteiten-Aantallen per activiteit"),
                            S("Aantallen per activiteit"), S(cRapport), S(cRapportBestand), S("IS_ID"))
{
    CDSNamen = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    CDSTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    CDSTotalen->SetReadOnly(true);

    MaakInstellingenPagina();

    QFormLayout* form = nullptr;
    QWidget* andere = MaakAnderePagina(form);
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
    // Boxes fill the grid column by column, eleven to a column: box 12 (i = 11) lands in row 0 of
    // column 1. The tag is the flag number HaalCaptions searches for, and FArrCaptions keeps the
    // default text it puts back.
    for (int i = 0; i < AantalVlaggen; ++i) {
        auto* box = Named<QCheckBox>(S("CBVlag") + QString::number(i + 1),
                                     S("Vlag ") + QString::number(i + 1), andere);
        box->setProperty("Tag", i + 1);
        vlaggen->addWidget(box, i % 11, i / 11);
        CBVlaggen << box;
        FArrCaptions << box->text();
    }
    auto* andereLayout = new QVBoxLayout(andere);
    andereLayout->addLayout(form);
    andereLayout->addWidget(LBSelectie);
    andereLayout->addLayout(vlaggen);
    VoegAnderePaginaToe(andere, andereLayout);

    // The ticks may have changed on the first page, so the captions are fetched again whenever
    // this tab becomes current.
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] {
                if (PCMain->currentIndex() == pAndereSelecties)
                    AndereSelectiesGetoond();
            }));
}

void TActiviteitenForm::InitDataModule()
{
    TActiviteitAfdrukForm::InitDataModule();
    InitInstellingen();
}

// The first call obtains a job id and 36 empty values. A later call keeps the id and cleans the
// job before filling it again. Either way the list is reopened on that id.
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

// Returns the IS_ID of the first ticked row, or -1 when the dataset is closed or nothing is
// ticked. Callers use -1 as the sign that there is no selection.
qint64 TActiviteitenForm::EersteInstelling()
{
    if (!CDSInstellingen->Active())
        return -1;
    // Without moving the list: the first ticked row in the order shown.
    qint64 eerste = -1;
    // The loop below moves the cursor, so the current row is remembered and located again
    // afterwards. An empty list has no row to go back to.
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
    // Restores the default captions first; otherwise a flag without a name at this institution
    // would keep the name from the previous one.
    for (int i = 0; i < CBVlaggen.size() && i < FArrCaptions.size(); ++i)
        CBVlaggen.at(i)->setText(FArrCaptions.at(i));
    // The destructor closes the dataset however the method is left, also when opening it or
    // reading a field throws.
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
        // The flag number follows the first three characters of the code: three characters and
        // then "07" give 7, which renames the box with tag 7. A code without a number there is
        // skipped.
        const int nummer = CDSNamen->FieldByName(S("P_CODE"))->AsString().mid(3).toInt(&ok);
        if (!ok)
            continue;
        for (QCheckBox* box : std::as_const(CBVlaggen))
            if (box->property("Tag").toInt() == nummer)
                box->setText(CDSNamen->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// Checks the selection, fills the job values and runs the job, so the totals exist before DoPrint
// opens them. Each failed check returns false before the job is touched, though FJobData may
// already hold the new values.
bool TActiviteitenForm::DoBeforePrint(const QString& reportName)
{
    if (!TActiviteitAfdrukForm::DoBeforePrint(reportName))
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
    // Flag i goes to slot i + 1, after the regime in slot 0. Slots 32 to 35 have other uses, so
    // more than 31 flags would overwrite them.
    for (int i = 0; i < AantalVlaggen; ++i) {
        FJobData[i + 1] = CBVlaggen.at(i)->isChecked();
        aangevinkt += CBVlaggen.at(i)->isChecked() ? 1 : 0;
    }
    FJobData[35] = cModusAantallen;
    if (aangevinkt > MaxKolommen) {
        Qumodlg::ShowMessage(S("Meer dan %1 kolommen geselecteerd").arg(MaxKolommen));
        return false;
    }
    // At least one flag and a title that is not blank are required; both cases share one message.
    if (aangevinkt == 0 || EDTitel->text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve de verplichte velden in te vullen"));
        return false;
    }
    Qumostatus::TCursorGuard cursor;
    // Each print reuses the job id, so the clean-up has to come before the new run. Both calls get
    // the same values, with slot 35 set to the totals mode.
    CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    ExecuteJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    return true;
}

void TActiviteitenForm::DoOnGetPrintParams(QStringList& params)
{
    TActiviteitAfdrukForm::DoOnGetPrintParams(params);
    // Title and date are passed as they stand in the edit boxes; the date is not parsed or checked
    // here.
    params << S("Titel=") + EDTitel->text();
    params << S("Datum=") + EDDatumAfdruk->text();
    params << S("J_JobId=") + QString::number(FJobId);
    params << S("FrmAmt=###0");
}

void TActiviteitenForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                const QString& fileName)
{
    // Closing first makes the query run again with the job id, so a second print doesn't show the
    // rows read for the first.
    CDSTotalen->Close();
    CDSTotalen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSTotalen->Open();
    TActiviteitAfdrukForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TActiviteitenForm::ExtraReportDataSets() const
{
    return {CDSTotalen};
}

bool TActiviteitenForm::CanClose()
{
    // Without a job id FJobData may still be empty, and writing slot 35 would then be out of
    // range.
    if (FJobId != -1) {
        FJobData[35] = cModusInstellingen;
        RunUserAction([this] { CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData)); });
    }
    return TActiviteitAfdrukForm::CanClose();
}

QString TActiviteitenForm::SettingsSection() const
{
    return S(cSectie);
}

void TActiviteitenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TActiviteitAfdrukForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Titel"), EDTitel->text());
    ini.WriteString(section, S("Regime"), Positie(CBRegime));
    ini.WriteString(section, S("Leerjaar"), Positie(CBLeerjaar));
    ini.WriteString(section, S("Doelgroep"), Positie(CBDoelgroep));
    // The keys continue from position 11: the first flag is saved as CB11, the second as CB12.
    // Changing the order of the boxes would attach saved ticks to other flags.
    for (int i = 0; i < CBVlaggen.size(); ++i)
        ini.WriteString(section, S("CB") + QString::number(cEersteVlagPositie + i),
                        CBVlaggen.at(i)->isChecked() ? S("+") : S("-"));
}

// Missing settings get defaults: a standard title, the second choice in the three lists and no
// ticked flags. Only "+" ticks a box; other text leaves it clear.
void TActiviteitenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TActiviteitAfdrukForm::DoRestoreQumoFormSettings(ini, section);
    EDTitel->setText(ini.ReadString(section, S("Titel"), S("Overzicht middagmaal")));
    ZetPositie(CBRegime, ini.ReadString(section, S("Regime"), S("2")));
    ZetPositie(CBLeerjaar, ini.ReadString(section, S("Leerjaar"), S("2")));
    ZetPositie(CBDoelgroep, ini.ReadString(section, S("Doelgroep"), S("2")));
    for (int i = 0; i < CBVlaggen.size(); ++i)
        CBVlaggen.at(i)->setChecked(
            ini.ReadString(section, S("CB") + QString::number(cEersteVlagPositie + i), S("-")).trimmed()
            == QLatin1String("+"));
}
