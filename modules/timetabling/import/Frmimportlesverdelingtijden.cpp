/*
 * Runs the import in two stages that share one object: reading builds a run in FRun, feeds it the
 * data sets and the export file and logs a preview, and saving writes that same run to the tables.
 * Whether FRun is set is also the state of the screen: the import button starts a run when it is
 * empty and discards the run when it is set. DoSetMasterBrowser has to deliver the distribution's
 * values first, because Inlezen refuses to go on without an agenda. Saving becomes possible only
 * after a run that reached its end, and progress and errors go through Log to a numbered file
 * beside the export and, if wanted, to the screen.
 */
#include "Frmimportlesverdelingtijden.h"

#include "Schermdelen.h"
#include "Importlesverdelingtijden.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Importlesverdelingtijden;

namespace {

constexpr auto cRights = "TImportLesverdelingTijdenForm";
constexpr auto cVakkenProvider = "DSPiEDTvakken";
constexpr auto cKlassenProvider = "DSPiEDTklassen";
constexpr auto cPersoneelProvider = "DSPiEDTpersoneel";
constexpr auto cLokalenProvider = "DSPiEDTlokalen";
constexpr auto cLeseenhedenProvider = "DSPiEDTleseenheden";
constexpr auto cKlasgroepenProvider = "DSPiEDTklasgroepen";
constexpr auto cLesgroepenProvider = "DSPiEDTlesgroepen";
constexpr auto cVervangingProvider = "DSPiEDTLesverdelingVervanging";
constexpr auto cAgendaPuntenProvider = "DSPiEDTAgendaPunten";
constexpr auto cAgendaItemProvider = "DSPiEDTAgendaItem";
constexpr auto cPuntenAanPuntProvider = "DSPiEDTAgendaPuntAanPunt";
constexpr auto cLesdataProvider = "DSPiEDTAgendaLesdata";
constexpr auto cAgendaPSProvider = "DSPAgendaPS";
constexpr auto cPersoneelGroepenProvider = "DSPiEDTPersoneelGroepen";
constexpr auto cPersoneelGroepDetailsProvider = "DSPiEDTPersoneelGroepDetails";

// The two captions of the same button, BInlezen. The caption follows the state of the run, but the
// click handler decides by FRun and not by the text.
constexpr auto cInlezen = "Inlezen";
constexpr auto cAnnuleren = "Annuleren";

// The keys the screen keeps; an older version kept them in "Settings".
constexpr auto cOudeSectie = "Settings";
// These names are used for saving, for restoring and for moving the keys out of the old section.
// Renaming one makes the screen fall back to its default for every user who has a saved value.
constexpr auto cBestand = "bestand";
constexpr auto cLogOpScherm = "LogOpScherm";
constexpr auto cPakketIsEDT = "PakketIsEDT";

// Reads a whole number without failing: a missing data set, a missing field and a null value all
// give 0. The caller can't tell these from a stored 0, which suits LT_Agenda_FK, where Inlezen
// takes 0 as "no agenda linked".
qint64 Groot(TDataSet* data, const char* veld)
{
    const TField* field = data ? data->FindField(S(veld)) : nullptr;
    return field && !field->IsNull() ? field->AsLargeInt() : 0;
}

} // namespace

TImportLesverdelingTijdenForm::TImportLesverdelingTijdenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Lesverdeling import weekrooster"));
    SetTabCaption(S("Import Weekrooster"));
    SetGroup(S("Lesverdeling"));
    SetRightsKey(S(cRights));

    // The constructor opens none of these data sets. HaalData opens the ones that are read for a
    // distribution; CDSAgendaItem, CDSPuntenAanPunt, CDSPersoneelGroepen and
    // CDSPersoneelGroepDetails are handed to the run without being opened by this screen.
    CDSVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    CDSLeseenheden = CreateClientDataSet(S(cLeseenhedenProvider), S("CDSLeseenheden"));
    CDSKlasgroepen = CreateClientDataSet(S(cKlasgroepenProvider), S("CDSKlasgroepen"));
    CDSLesgroepen = CreateClientDataSet(S(cLesgroepenProvider), S("CDSLesgroepen"));
    CDSVervanging = CreateClientDataSet(S(cVervangingProvider), S("CDSVervanging"));
    CDSAgendaPunten = CreateClientDataSet(S(cAgendaPuntenProvider), S("CDSAgendaPunten"));
    CDSAgendaPunten->SetIDField(S("APU_ID"));
    CDSAgendaItem = CreateClientDataSet(S(cAgendaItemProvider), S("CDSAgendaItem"));
    CDSAgendaItem->SetIDField(S("AIT_ID"));
    CDSAgendaItem->SetAutoCommit(false);
    CDSPuntenAanPunt = CreateClientDataSet(S(cPuntenAanPuntProvider), S("CDSPuntenAanPunt"));
    CDSPuntenAanPunt->SetAutoCommit(false);
    CDSLesdata = CreateClientDataSet(S(cLesdataProvider), S("CDSLesdata"));
    CDSLesdata->SetIDField(S("ALD_ID"));
    CDSAgendaPS = CreateClientDataSet(S(cAgendaPSProvider), S("CDSAgendaPS"));
    CDSPersoneelGroepen = CreateClientDataSet(S(cPersoneelGroepenProvider), S("CDSPersoneelGroepen"));
    CDSPersoneelGroepen->SetIDField(S("PGR_ID"));
    CDSPersoneelGroepDetails = CreateClientDataSet(S(cPersoneelGroepDetailsProvider), S("CDSPersoneelGroepDetails"));
    CDSPersoneelGroepDetails->SetIDField(S("PGD_ID"));
    DSAgendaPunten = CreateDataSource(CDSAgendaPunten);
    SetMainDataSource(DSAgendaPunten);

    // --- controls
    auto* pakket = Named<QGroupBox>(S("GBPakket"), S("Rooster pakket"), this);
    // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive:
    // checking one unchecks the other. The rest of the code therefore asks RBEDT alone and takes
    // "not EDT" as GP-Untis.
    RBEDT = new QRadioButton(S("EDT"), pakket);
    RBEDT->setObjectName(S("RBEDT"));
    RBEDT->setChecked(true);
    RBGPUntis = new QRadioButton(S("GP-Untis"), pakket);
    RBGPUntis->setObjectName(S("RBGPUntis"));
    auto* pakketLayout = new QHBoxLayout(pakket);
    pakketLayout->addWidget(RBEDT);
    pakketLayout->addWidget(RBGPUntis);
    pakketLayout->addStretch(1);

    EBestand = new QLineEdit(this);
    EBestand->setObjectName(S("EBestand"));
    auto* kies = Named<QToolButton>(S("BBestand"), this);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));

    DEVanaf = Basescreens::DateBox(this, S("DEVanaf"));
    DEVanaf->SetDate(QDate::currentDate());
    auto* wis = Named<QToolButton>(S("BWisDatum"), this);
    wis->setText(S("Wissen"));
    // An empty QDate is invalid, so after clearing the box an import is refused until a date is
    // filled in again.
    connect(wis, &QToolButton::clicked, this, Guarded([this] { DEVanaf->SetDate(QDate()); }));
    auto* vandaag = Named<QToolButton>(S("BVandaag"), this);
    vandaag->setText(S("Vandaag"));
    connect(vandaag, &QToolButton::clicked, this, Guarded([this] { DEVanaf->SetDate(QDate::currentDate()); }));

    BInlezen = new QPushButton(S(cInlezen), this);
    BInlezen->setObjectName(S("BInlezen"));
    connect(BInlezen, &QPushButton::clicked, this, Guarded([this] { BInlezenClick(); }));
    CBLogOpScherm = Named<QCheckBox>(S("CBLogOpScherm"), S("Log op scherm tonen"), this);
    CBLogOpScherm->setChecked(true);
    MLog = new QPlainTextEdit(this);
    MLog->setObjectName(S("MLog"));
    MLog->setReadOnly(true);
    // A fixed font without wrapping keeps the log lines aligned, such as the totals at the end of
    // the preview, whose colons are lined up with spaces.
    MLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    MLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BBewaren = new QPushButton(S("Bewaren"), this);
    BBewaren->setObjectName(S("BBewaren"));
    // Stays disabled until BInlezenClick has seen a run complete.
    BBewaren->setEnabled(false);
    connect(BBewaren, &QPushButton::clicked, this, Guarded([this] { BBewarenClick(); }));

    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    velden->addRow(pakket);
    auto* bestand = new QHBoxLayout();
    bestand->addWidget(EBestand, 1);
    bestand->addWidget(kies);
    auto* bestandLabel = new QLabel(S("Export &bestand"), this);
    bestandLabel->setBuddy(EBestand);
    velden->addRow(bestandLabel, bestand);
    auto* datum = new QHBoxLayout();
    datum->addWidget(DEVanaf);
    datum->addWidget(wis);
    datum->addWidget(vandaag);
    datum->addWidget(new QLabel(S("(lessenrooster agendapunten afbreken op dag voor datum)"), this), 1);
    auto* datumLabel = new QLabel(S("&Vanaf datum"), this);
    datumLabel->setBuddy(DEVanaf);
    velden->addRow(datumLabel, datum);
    layout->addLayout(velden);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(BInlezen);
    knoppen->addWidget(CBLogOpScherm);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    layout->addWidget(MLog, 1);
    auto* onder = new QHBoxLayout();
    onder->addStretch(1);
    onder->addWidget(BBewaren);
    layout->addLayout(onder);
}

// Defined here and not in the header, because the unique_ptr to TTijdenImport needs the complete
// type to delete it, and the header only declares that class.
TImportLesverdelingTijdenForm::~TImportLesverdelingTijdenForm() = default;

// Copies what the import needs out of the overview row, so a run works with the values of this
// call and not with the row that is current later. Without a master the members keep their
// defaults; FLTAgendaFK is then 0 and Inlezen stops on it.
void TImportLesverdelingTijdenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The source is looked up by a field it holds, so LT_ID and IS_Code may come from different
    // data sources. LT_ID is required and its absence is an error; a missing IS_Code only leaves
    // the institution code in the log empty.
    TDataSource* lt = FindDataSourceWithField(master, S("LT_ID"));
    if (!lt || !lt->DataSet())
        Qumoutils::RaiseClientError(S("niet voldoende gegevens in lesverdeling overzicht om EDT te kunnen importeren"));
    TDataSet* data = lt->DataSet();
    FLTID = static_cast<int>(Groot(data, "LT_ID"));
    FLTOmschrijving = data->FindField(S("LT_Omschrijving")) ? data->FieldByName(S("LT_Omschrijving"))->AsString() : QString();
    FLTSchooljaarFK = static_cast<int>(Groot(data, "LT_Schooljaar_FK"));
    FLTWekenA = Groot(data, "LT_WEKENA");
    FLTWekenB = Groot(data, "LT_WEKENB");
    FLTAgendaFK = Groot(data, "LT_Agenda_FK");
    FLTSchooljaar = data->FindField(S("LT_SCHOOLJAAR")) ? data->FieldByName(S("LT_SCHOOLJAAR"))->AsString() : QString();
    TDataSource* is = FindDataSourceWithField(master, S("IS_Code"));
    FISCode = is && is->DataSet() ? is->DataSet()->FieldByName(S("IS_Code"))->AsString() : QString();
    // The lower limit for the date box, compared in BInlezenClick.
    FVroegsteDatum = QDate::currentDate();
}

// The date is not written here: the constructor puts it on the current day.
void TImportLesverdelingTijdenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S(cBestand), EBestand->text());
    ini.WriteBool(section, S(cLogOpScherm), CBLogOpScherm->isChecked());
    ini.WriteBool(section, S(cPakketIsEDT), RBEDT->isChecked());
}

void TImportLesverdelingTijdenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads below, which look only in the new section and would otherwise
    // return their defaults for values still kept in the old one.
    MoveOldSettings(ini, S(cOudeSectie), section, {S(cBestand), S(cLogOpScherm), S(cPakketIsEDT)});
    EBestand->setText(ini.ReadString(section, S(cBestand), QString()));
    CBLogOpScherm->setChecked(ini.ReadBool(section, S(cLogOpScherm), true));
    const bool edt = ini.ReadBool(section, S(cPakketIsEDT), true);
    // Both calls are needed. Qt ignores unchecking the checked button of an exclusive group, so
    // for GP-Untis the first call does nothing and the second one makes the switch.
    RBEDT->setChecked(edt);
    RBGPUntis->setChecked(!edt);
}

// Starts in the folder of the file now filled in, with a filter that fits the chosen package.
// Cancelling gives an empty name, which leaves the field as it was.
void TImportLesverdelingTijdenForm::KiesBestand()
{
    const QString bestand = Qumodlg::OpenFileName(S("Export bestand"), QFileInfo(EBestand->text()).absolutePath(),
                                                  RBEDT->isChecked() ? S("EDT export (*.csv *.txt);;Alle bestanden (*)")
                                                                     : S("GP-Untis export (*.xml);;Alle bestanden (*)"));
    if (!bestand.isEmpty())
        EBestand->setText(bestand);
}

// The file gets each line as long as it is open, whatever the check box says; the box decides only
// about the screen and is read again for each line.
void TImportLesverdelingTijdenForm::Log(const QString& text)
{
    if (FLog.isOpen()) {
        FLog.write((text + QLatin1Char('\n')).toUtf8());
        // Flushed per line, so that the log on disk is complete up to the last step when an import
        // breaks off.
        FLog.flush();
    }
    if (CBLogOpScherm->isChecked())
        MLog->appendPlainText(text);
}

// Brings the screen back to the state before a run. The matched lines are gone with FRun, so
// saving is switched off in the same step; the log file stays on disk.
void TImportLesverdelingTijdenForm::StopRun()
{
    FRun.reset();
    FLog.close();
    BInlezen->setText(S(cInlezen));
    BBewaren->setEnabled(false);
}

// Takes the first free number after the name of the export, in the same folder. For
// "week.rooster.csv" the base is "week.rooster", as only the last extension is dropped; if
// "week.rooster1.log" exists, the log becomes "week.rooster2.log". Earlier logs are thus kept.
void TImportLesverdelingTijdenForm::OpenLogBestand()
{
    const QFileInfo export_(EBestand->text());
    const QString basis = QDir(export_.path()).filePath(export_.completeBaseName());
    int nummer = 1;
    while (QFile::exists(basis + QString::number(nummer) + S(".log")))
        ++nummer;
    FLogNaam = basis + QString::number(nummer) + S(".log");
    // The log of an earlier run may still be open, and a QFile must be closed before it is given
    // another name.
    FLog.close();
    FLog.setFileName(FLogNaam);
    if (!FLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Het logbestand %1 kan niet aangemaakt worden: %2").arg(FLogNaam, FLog.errorString()));
    Log(S("Logbestand is ") + FLogNaam);
    Log(QString());
}

// Closes and reopens the data sets, so that each run starts from the current server data, with
// FLTID and FVanaf as parameters. Both must be set before this call.
void TImportLesverdelingTijdenForm::HaalData()
{
    Log(S("Ophalen data from server"));
    const QVariant werkdatum(FVanaf);
    for (TQumoClientDataSet* data : {CDSPersoneel, CDSVakken, CDSLokalen, CDSKlassen, CDSKlasgroepen, CDSLeseenheden,
                                     CDSLesgroepen, CDSVervanging, CDSLesdata}) {
        data->Close();
        data->ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
        // Not each of these providers has a working date, hence FindParam, which may give null,
        // where LT_ID is required of all of them.
        if (TParam* param = data->FindParam(S("werkdatum")))
            param->SetValue(werkdatum);
        data->Open();
    }
    CDSAgendaPunten->Close();
    CDSAgendaPunten->ParamByName(S("LT_ID"))->SetAsInteger(FLTID);
    // The agenda points are asked for one week later than the rest: with FVanaf on the 3rd, the
    // other data sets get the 3rd and this one the 10th. The data set stays open afterwards,
    // because the preview and WriteTijden both receive it.
    CDSAgendaPunten->ParamByName(S("werkdatum"))->SetValue(QVariant(FVanaf.addDays(7)));
    CDSAgendaPunten->Open();
    CDSAgendaPS->Close();
    CDSAgendaPS->Open();
    Log(S("Data opgehaald"));
}

// Builds the run from start to preview. The log file is opened first, so that everything after it
// is recorded. FRun is set before the checks, so after an error it still exists and the next click
// on the button clears it.
void TImportLesverdelingTijdenForm::Inlezen()
{
    OpenLogBestand();
    FRun = std::make_unique<TTijdenImport>();
    FRun->SetLogger([this](const QString& text) { Log(text); });
    FRun->FWekenA = FLTWekenA;
    FRun->FWekenB = FLTWekenB;
    FRun->FLTID = FLTID;
    FRun->FLTAgendaFK = FLTAgendaFK;
    // Raised outside the try block below, so this error does not repeat the name of the log file;
    // BInlezenClick still logs the message.
    if (FLTAgendaFK == 0)
        Qumoutils::RaiseQumoError(S("Er is geen agenda gekoppeld aan de lesverdeling."));
    FRun->SetCDSPGR(CDSPersoneelGroepen);
    FRun->SetCDSPGD(CDSPersoneelGroepDetails);
    const bool edt = RBEDT->isChecked();
    try {
        Log(S("%1 import voor instelling: %2, lesverdeling: %3")
                .arg(edt ? S("EDT") : S("GP-Untis"), FISCode, FLTOmschrijving));
        Log(S("Oorspronkelijk bestand: ") + EBestand->text());
        Log(S("Vanaf ") + Sysutils::DateToStr(Sysutils::QDateToDateTime(FVanaf)));
        Log(QString());
        HaalData();
        FRun->SetEDT(edt);
        FRun->ReadPersoneel(*CDSPersoneel, *CDSAgendaPS);
        FRun->ReadVakken(*CDSVakken);
        FRun->ReadLokalen(*CDSLokalen);
        FRun->ReadKlassen(*CDSKlassen);
        FRun->ReadKlasgroepen(*CDSKlasgroepen);
        FRun->ReadLeseenheden(*CDSLeseenheden);
        FRun->ReadLesgroepen(*CDSLesgroepen, !edt);
        FRun->ReadAgendaLesdata(*CDSLesdata);
        FRun->ReadLesverdeling(*CDSVervanging);
        FRun->ReadAgendaPunten(*CDSAgendaPunten);
        if (edt)
            FRun->ReadExportEDT(EBestand->text());
        else
            FRun->ReadExportGPUntis(EBestand->text(), FVanaf);
        // Linking needs both the stored hours and the lines of the export, so it follows all the
        // reading. LinkBestaande must go first: LinkNieuwe skips lines that already have an hour
        // and relies on the FDetail that LinkBestaande leaves on a line.
        FRun->LinkBestaande();
        FRun->LinkNieuwe();
        Log(QString());
        FRun->OverzichtWrite(*CDSAgendaPunten);
    } catch (...) {
        // The name is already at the top of the log; it is repeated so that the user finds it at
        // the end too. The exception goes on to BInlezenClick, which logs the message itself.
        if (CBLogOpScherm->isChecked()) {
            Log(QString());
            Log(S("Logbestand is ") + FLogNaam);
        }
        throw;
    }
    if (CBLogOpScherm->isChecked()) {
        Log(QString());
        Log(S("Logbestand is ") + FLogNaam);
    }
}

// Works as a switch. With a run present, completed or failed, a click only discards it, and a
// second click is needed to import again.
void TImportLesverdelingTijdenForm::BInlezenClick()
{
    if (FRun) {
        StopRun();
        return;
    }
    const QDate datum = DEVanaf->Date();
    // Checked before anything changes, so a refused date leaves the log, the caption and FVanaf as
    // they were.
    if (!datum.isValid() || datum < FVroegsteDatum)
        Qumoutils::RaiseClientError(S("Opgegeven datum moet op of na vandaag liggen"));
    FVanaf = datum;
    MLog->clear();
    // The caption remains after a completed import, because the run is kept for saving and the
    // button now discards it.
    BInlezen->setText(S(cAnnuleren));
    bool voltooid = false;
    try {
        Inlezen();
        voltooid = true;
        Qumodlg::ShowMessage(S("Einde import, kijk de foutmeldingen na en/of bewaar."));
    } catch (const Exception& e) {
        Log(S("Fout tijdens import:"));
        Log(e.Message());
    }
    // A run that an error ended is incomplete: saving it would end the
    // points of every hour it did not reach.
    BBewaren->setEnabled(voltooid);
}

// Writes the run that the preview described. The button is disabled before anything else, so one
// run is written at most once; if writing fails, a new import is needed before saving is possible
// again.
void TImportLesverdelingTijdenForm::BBewarenClick()
{
    BBewaren->setEnabled(false);
    if (!FRun)
        return;
    // The start year of the school year is found in up to three steps: by the id, then from the
    // first four characters of the text, then from the import date. With "2024-2025" the second
    // step gives 2024; text that is no number gives 0, which leads to the third.
    int schooljaar = Dbchecks::GetSchooljaarFromID(FLTSchooljaarFK);
    if (schooljaar < 0)
        schooljaar = FLTSchooljaar.left(4).toInt();
    if (schooljaar <= 0)
        schooljaar = Dbchecks::GetSchooljaarFrom(FVanaf);
    // The recurring points run until 31 August of the year in which the school year ends: start
    // year 2024 gives 31 August 2025.
    const QDate totDatum(schooljaar + 1, 8, 31);
    FRun->WriteTijden(*CDSAgendaPunten, *CDSAgendaItem, *CDSPuntenAanPunt, *CDSLesdata, FVanaf, totDatum);
    Qumodlg::ShowMessage(S("Import bewaard"));
}
