/*
 * Prints who was registered at a card reader against who was planned for one activity, through two
 * server jobs that share one job number. InitInstellingen obtains that number and fills the list
 * of institutions, and EersteKeerGetoond then picks up the remembered institution and loads its
 * activities through SelActiviteit. For a print, DoBeforePrint must come first: it checks the
 * choices, keeps the codes of the ticked institutions in FTitel and stores the comparison under
 * the job number. DoOnGetPrintParams then builds the title from FTitel, and DoPrint reads the
 * stored rows. CanClose removes what both jobs left behind.
 */
#include "activities/Frmactiviteitenaanwezig.h"

#include "activities/Activiteitinstellingen.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"

#include "Adminprefs.h"
#include "Iscolor.h"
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

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cKaartlezersProvider = "DSPSelCardreader";
constexpr auto cActiviteitenProvider = "DSPInstellingParmtab";
constexpr auto cVergelijkingProvider = "DSPJBRegistratiesPlanning";
constexpr int cJobActiviteiten = 221;
constexpr int cJobKaartlezer = 219;
// Sizes of the two value lists. The highest slots written are 35 in the first and 12 in the
// second, so 36 and 13 are the smallest sizes that hold them.
constexpr int cWaarden = 36;
constexpr int cWaarden2 = 13;
constexpr auto cSectie = "ActAanwezigheid";
constexpr auto cRapport = "Registraties versus planning";
constexpr auto cRapportBestand = "ActiviteitenAfwezig.arf";
constexpr auto cDatumFormaat = "dd/MM/yyyy";
// A 0 in the mask permits a digit without requiring one, so an incomplete time can be left in the
// field. Moment is where such a text is accepted or refused.
constexpr auto cTijdMasker = "00:00; ";

QLineEdit* Tijd(QWidget* parent, const char* name)
{
    QLineEdit* edit = Velden::Edit(parent, name);
    edit->setInputMask(S(cTijdMasker));
    edit->setMaximumWidth(80);
    return edit;
}

// The layout moves the controls from their first parent to the new row widget. The closing stretch
// keeps them together on the left.
QWidget* Rij(QWidget* parent, std::initializer_list<QWidget*> controls)
{
    auto* rij = new QWidget(parent);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch(1);
    return rij;
}

// A date and an "hh:mm" time with the seconds, as one moment; a text that
// is none stops with the conversion's error.
QDateTime Moment(const QDate& datum, const QString& tijd, const char* seconden)
{
    // The seconds come from the caller because the field holds hours and minutes only.
    const QString tekst = datum.toString(S(cDatumFormaat)) + QLatin1Char(' ') + tijd + QLatin1Char(':') + S(seconden);
    QDateTime moment = QDateTime::fromString(tekst, S("dd/MM/yyyy HH:mm:ss"));
    // The first format wants two digits for the hour. A time typed as 9:30 fails there and passes
    // here, where H takes one digit as well. An empty time leaves just the colons and fails both.
    if (!moment.isValid())
        moment = QDateTime::fromString(tekst.simplified(), S("dd/MM/yyyy H:mm:ss"));
    if (!moment.isValid())
        Qumoutils::RaiseClientError(S("'%s' is geen geldige datum en tijd"), {tekst});
    return moment;
}

} // namespace

TActiviteitenAanwezigForm::TActiviteitenAanwezigForm(QWidget* parent)
    : TActiviteitAfdrukForm(parent, S("Fact : Afdruk-Activiteiten-Registraties versus planning"),
                            S("Registraties versus planning"), S(cRapport), S(cRapportBestand), S("J_ID"))
{
    CDSKaartlezers = CreateClientDataSet(S(cKaartlezersProvider), S("CDSKaartlezers"));
    CDSKaartlezers->SetReadOnly(true);
    CDSKaartlezers->Sort(S("RC_CODE;RC_OMSCHRIJVING"));
    // The labels are set again after each opening. RC_ID is hidden from the user but stays in the
    // data set, as the lookup and the restored settings search on it.
    CDSKaartlezers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RC_CODE", "Code kaartlezer"},
                                  {"RC_OMSCHRIJVING", "Omschrijving"},
                                  {"GK_CODE", "Code plaats"},
                                  {"GK_OMSCHRIJVING", "Omschrijving plaats"},
                                  {"GB_NAAM", "Gebouw"}});
        dataSet.HideFields({"RC_ID"});
    };
    CDSActiviteiten = CreateClientDataSet(S(cActiviteitenProvider), S("CDSActiviteiten"));
    CDSActiviteiten->SetReadOnly(true);
    CDSActiviteiten->Sort(S("IP_OMSCHRIJVING;IP_CODE"));
    CDSActiviteiten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IP_CODE", "Code"}, {"IP_OMSCHRIJVING", "Omschrijving"}, {"IP_EXTRA", "Extra"}});
        dataSet.HideFields({"IP_ID"});
    };
    CDSVergelijking = CreateClientDataSet(S(cVergelijkingProvider), S("CDSVergelijking"));
    CDSVergelijking->SetReadOnly(true);

    MaakInstellingenPagina();

    QFormLayout* form = nullptr;
    QWidget* andere = MaakAnderePagina(form);
    LUKaartlezer = new TQumoLookupEdit(andere);
    LUKaartlezer->setObjectName(S("LUKaartlezer"));
    LUKaartlezer->SetLookupDataSet(CDSKaartlezers, S("RC_ID"), S("RC_CODE"));
    LBKaartlezer = new QLabel(andere);
    LBKaartlezer->setObjectName(S("LBKaartlezer"));
    // An id of -1 means no reader is chosen. LocateID also moves the data set to the chosen row,
    // so the description is read from that row; a closed data set or an unknown id empties the
    // label.
    LUKaartlezer->OnChange = [this] {
        const qint64 id = LUKaartlezer->GetLookupID();
        LBKaartlezer->setText(id != -1 && CDSKaartlezers->Active() && CDSKaartlezers->LocateID(id, S("RC_ID"))
                                  ? CDSKaartlezers->FieldByName(S("RC_OMSCHRIJVING"))->AsString()
                                  : QString());
    };
    form->addRow(S("Kaartlezer"), Velden::Paar(andere, LUKaartlezer, LBKaartlezer));
    DEVanaf = Velden::Datum(andere, "DEVanaf");
    EDVanafTijd = Tijd(andere, "EDVanafTijd");
    form->addRow(S("Vanaf datum en tijd"), Rij(andere, {DEVanaf, EDVanafTijd}));
    DETot = Velden::Datum(andere, "DETot");
    EDTotTijd = Tijd(andere, "EDTotTijd");
    form->addRow(S("Tot datum en tijd"), Rij(andere, {DETot, EDTotTijd}));
    // The order of these texts matters: the index goes to job 219 as it is, SelActiviteit treats
    // index 1 as staff, and the settings keep index plus one. The form starts on index 1, staff.
    CBGroep = Velden::Keuze(andere, "CBGroep",
                            {S("1 = Leerlingen"), S("2 = Personeel"), S("3 = Leerlingen en Personeel")}, 1);
    form->addRow(S("Leerlingen/Personeel"), CBGroep);
    LUInstelling = new TQumoLookupEdit(andere);
    LUInstelling->setObjectName(S("LUInstelling"));
    LUInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LBInstelling = new QLabel(andere);
    LBInstelling->setObjectName(S("LBInstelling"));
    form->addRow(S("Instelling"), Velden::Paar(andere, LUInstelling, LBInstelling));
    LUActiviteit = new TQumoLookupEdit(andere);
    LUActiviteit->setObjectName(S("LUActiviteit"));
    LUActiviteit->SetLookupDataSet(CDSActiviteiten, S("IP_ID"), S("IP_OMSCHRIJVING"));
    LBActiviteit = new QLabel(andere);
    LBActiviteit->setObjectName(S("LBActiviteit"));
    // This label is more than display: DoBeforePrint takes the flag number from its text. It must
    // therefore hold the bare IP_CODE, without added words.
    LUActiviteit->OnChange = [this] {
        const qint64 id = LUActiviteit->GetLookupID();
        LBActiviteit->setText(id != -1 && CDSActiviteiten->Active() && CDSActiviteiten->LocateID(id, S("IP_ID"))
                                  ? CDSActiviteiten->FieldByName(S("IP_CODE"))->AsString()
                                  : QString());
    };
    form->addRow(S("Activiteit"), Velden::Paar(andere, LUActiviteit, LBActiviteit));
    auto* andereLayout = new QVBoxLayout(andere);
    andereLayout->addLayout(form);
    VoegAnderePaginaToe(andere, andereLayout);

    // FGroep remembers the group last handled, so a signal that brings the same index does not
    // reload the activities and wipe the user's choice.
    connect(CBGroep, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (CBGroep->currentIndex() == FGroep)
                    return;
                FGroep = CBGroep->currentIndex();
                SelActiviteit();
            }));
    // An institution counts only when it is found in the listed ones; otherwise FInstellingId
    // becomes -1. The activities are reloaded in both cases, since they belong to the institution.
    LUInstelling->OnChange = [this] {
        const qint64 id = LUInstelling->GetLookupID();
        const bool gevonden = id != -1 && CDSInstellingen->Active() && CDSInstellingen->Locate(S("IS_ID"), id);
        LBInstelling->setText(gevonden ? CDSInstellingen->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString() : QString());
        FInstellingId = gevonden ? id : -1;
        SelActiviteit();
    };
}

void TActiviteitenAanwezigForm::InitDataModule()
{
    TActiviteitAfdrukForm::InitDataModule();
    InitInstellingen();
}

// Can run more than once: the first call obtains the job number and makes the empty value lists, a
// later one keeps the number and first clears the comparison stored under it.
void TActiviteitenAanwezigForm::InitInstellingen()
{
    if (FJobId == -1) {
        FJobId = GetJobID();
        FJobData = QVariantList(cWaarden);
        FJobData2 = QVariantList(cWaarden2);
    } else {
        CleanJob(cJobKaartlezer, FJobId, CreateJobData(FJobData2));
    }
    // Slot 35 is 1 for listing the institutions. The job has to run before the data set opens,
    // because the data set reads the rows stored under this job number.
    FJobData[35] = 1;
    ExecuteJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    CDSInstellingen->Close();
    CDSInstellingen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSInstellingen->Open();
    // Restoring the settings may have opened the card readers already.
    if (!CDSKaartlezers->Active())
        CDSKaartlezers->Open();
}

// The remembered id is copied first because setting the lookup can run its OnChange, which
// overwrites FInstellingId. An institution that is no longer listed falls back to -1.
void TActiviteitenAanwezigForm::EersteKeerGetoond()
{
    const qint64 bewaard = FInstellingId;
    if (bewaard != -1 && CDSInstellingen->Active() && CDSInstellingen->Locate(S("IS_ID"), bewaard)) {
        LUInstelling->SetLookupID(bewaard);
    } else {
        LUInstelling->SetLookupID(-1);
        FInstellingId = -1;
    }
    // Brings FGroep level with the box, so that the next real change is recognised as one.
    if (FGroep == -1)
        FGroep = CBGroep->currentIndex();
    SelActiviteit();
}

// The chosen activity is dropped first, as its id belongs to the previous institution or group.
// Group index 1 loads type PAVC; index 0 and index 2, pupils and staff together, both load LAVC.
void TActiviteitenAanwezigForm::SelActiviteit()
{
    LUActiviteit->SetLookupID(-1);
    LBActiviteit->clear();
    CDSActiviteiten->Close();
    CDSActiviteiten->ParamByName(S("IP_INSTELLING_FK"))->SetValue(FInstellingId);
    CDSActiviteiten->ParamByName(S("IP_TYPE"))->SetValue(CBGroep->currentIndex() == 1 ? S("PAVC") : S("LAVC"));
    CDSActiviteiten->Open();
}

// Looks the description up by id and so moves the current row of CDSActiviteiten, although the
// method is const. Without a choice the title simply ends without an activity.
QString TActiviteitenAanwezigForm::Activiteitomschrijving() const
{
    const qint64 id = LUActiviteit->GetLookupID();
    return id != -1 && CDSActiviteiten->Active() && CDSActiviteiten->LocateID(id, S("IP_ID"))
               ? CDSActiviteiten->FieldByName(S("IP_OMSCHRIJVING"))->AsString()
               : QString();
}

// Returning false stops the print. The checks come before the jobs, so an incomplete choice leaves
// the earlier comparison untouched.
bool TActiviteitenAanwezigForm::DoBeforePrint(const QString& reportName)
{
    if (!TActiviteitAfdrukForm::DoBeforePrint(reportName))
        return false;
    QStringList codes;
    // The loop below ends past the last row. The J_ID kept here brings the list back to the row
    // the user was on; -1 stands for an empty list.
    const qint64 huidig = CDSInstellingen->IsEmpty() ? -1 : CDSInstellingen->FieldByName(S("J_ID"))->AsLargeInt();
    for (CDSInstellingen->First(); !CDSInstellingen->Eof(); CDSInstellingen->Next())
        if (CDSInstellingen->FieldByName(S("J_BOOLEAN1"))->AsString().trimmed() == QLatin1String("+"))
            codes << CDSInstellingen->FieldByName(S("IS_CODE"))->AsString().trimmed();
    if (huidig != -1)
        CDSInstellingen->Locate(S("J_ID"), huidig);
    // Two ticked institutions with codes A and B give "A, B", which the report title shows between
    // brackets.
    FTitel = codes.join(S(", "));
    if (codes.isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve minstens één instelling te selecteren"));
        return false;
    }
    if (LUKaartlezer->GetLookupID() == -1 || LUActiviteit->GetLookupID() == -1) {
        Qumodlg::ShowMessage(S("Gelieve de verplichte velden in te vullen"));
        return false;
    }
    // Slot 35 is 2 for this clean; CanClose sets it back to 1.
    FJobData[35] = 2;
    CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData));
    // The slots are written by index, so the list must have its full length first. Slots not
    // filled below keep what they held.
    if (FJobData2.size() != cWaarden2)
        FJobData2 = QVariantList(cWaarden2);
    FJobData2[0] = LUKaartlezer->GetLookupID();
    // The period includes its whole last minute: from 08:00 to 08:30 becomes 08:00:00 up to
    // 08:30:59. An invalid moment stops here, before job 219 is cleaned or run.
    FJobData2[1] = Moment(DEVanaf->date(), EDVanafTijd->text(), "00");
    FJobData2[2] = Moment(DETot->date(), EDTotTijd->text(), "59");
    FJobData2[8] = CBGroep->currentIndex();
    bool ok = false;
    // The flag number follows the first three characters of the code: a code ending in 07 after
    // those three gives 7. Without a number there the job gets -1.
    const int vlag = LBActiviteit->text().trimmed().mid(3).toInt(&ok);
    FJobData2[9] = ok ? vlag : -1;
    // Mode 2 must be in place before both calls below, as they send the same values.
    FJobData2[12] = 2;
    Qumostatus::TCursorGuard cursor;
    // An earlier comparison goes first, so that only this run's rows print.
    CleanJob(cJobKaartlezer, FJobId, CreateJobData(FJobData2));
    ExecuteJob(cJobKaartlezer, FJobId, CreateJobData(FJobData2));
    return true;
}

// Needs FTitel from DoBeforePrint. The title reads as the report name, the start and end of the
// period, the institution codes between brackets and the activity's description.
void TActiviteitenAanwezigForm::DoOnGetPrintParams(QStringList& params)
{
    TActiviteitAfdrukForm::DoOnGetPrintParams(params);
    params << S("Titel=") + S(cRapport) + QLatin1Char(' ') + DEVanaf->date().toString(S(cDatumFormaat))
                  + QLatin1Char(' ') + EDVanafTijd->text() + S(" - ") + DETot->date().toString(S(cDatumFormaat))
                  + QLatin1Char(' ') + EDTotTijd->text() + S(" (") + FTitel + S(") ") + Activiteitomschrijving();
    params << S("DatumAfdruk=") + EDDatumAfdruk->text();
    params << S("J_JobId=") + QString::number(FJobId);
}

// The job number stays the same from one print to the next, so the data set is closed and opened
// again to fetch the new rows. This has to be done before the base class prints.
void TActiviteitenAanwezigForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                        const QString& fileName)
{
    CDSVergelijking->Close();
    CDSVergelijking->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSVergelijking->Open();
    TActiviteitAfdrukForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TActiviteitenAanwezigForm::ExtraReportDataSets() const
{
    return {CDSVergelijking};
}

bool TActiviteitenAanwezigForm::CanClose()
{
    // The comparison goes, and so do the institutions of job 221 (a print
    // cleaned that job early, so the framework no longer does it).
    if (FJobId != -1) {
        // FJobData2 still carries the values of the last print, or empty slots if nothing was
        // printed.
        RunUserAction([this] { CleanJob(cJobKaartlezer, FJobId, CreateJobData(FJobData2)); });
        // DoBeforePrint may have left this slot at 2.
        FJobData[35] = 1;
        RunUserAction([this] { CleanJob(cJobActiviteiten, FJobId, CreateJobData(FJobData)); });
    }
    return TActiviteitAfdrukForm::CanClose();
}

QString TActiviteitenAanwezigForm::SettingsSection() const
{
    return S(cSectie);
}

// An id of -1 is written as an empty text, which fails the number conversion on reading and so
// means no choice again. The group is stored as the number shown in its text: index 1 becomes 2.
// The activity is not stored here, as it depends on institution and group.
void TActiviteitenAanwezigForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TActiviteitAfdrukForm::DoSaveQumoFormSettings(ini, section);
    const qint64 kaartlezer = LUKaartlezer->GetLookupID();
    ini.WriteString(section, S("Kaartlezer"), kaartlezer == -1 ? QString() : QString::number(kaartlezer));
    ini.WriteString(section, S("VanafDatum"), DEVanaf->date().toString(S(cDatumFormaat)));
    ini.WriteString(section, S("TotDatum"), DETot->date().toString(S(cDatumFormaat)));
    ini.WriteString(section, S("VanafTijd"), EDVanafTijd->text());
    ini.WriteString(section, S("TotTijd"), EDTotTijd->text());
    ini.WriteInteger(section, S("Groep"), CBGroep->currentIndex() + 1);
    ini.WriteString(section, S("Instelling"), FInstellingId == -1 ? QString() : QString::number(FInstellingId));
}

void TActiviteitenAanwezigForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TActiviteitAfdrukForm::DoRestoreQumoFormSettings(ini, section);
    // The reader can be looked up only in an open data set. One that no longer exists is not
    // restored.
    if (!CDSKaartlezers->Active())
        CDSKaartlezers->Open();
    bool ok = false;
    const qint64 kaartlezer = ini.ReadString(section, S("Kaartlezer"), QString()).trimmed().toLongLong(&ok);
    if (ok && CDSKaartlezers->LocateID(kaartlezer, S("RC_ID")))
        LUKaartlezer->SetLookupID(kaartlezer);
    const QDate vandaag = QDate::currentDate();
    // A missing or unreadable date becomes today.
    const auto datum = [&ini, &section, &vandaag](const char* key) {
        const QDate gelezen = QDate::fromString(ini.ReadString(section, S(key), QString()).trimmed(), S(cDatumFormaat));
        return gelezen.isValid() ? gelezen : vandaag;
    };
    DEVanaf->setDate(datum("VanafDatum"));
    DETot->setDate(datum("TotDatum"));
    EDVanafTijd->setText(ini.ReadString(section, S("VanafTijd"), QString()));
    EDTotTijd->setText(ini.ReadString(section, S("TotTijd"), QString()));
    const int groep = ini.ReadInteger(section, S("Groep"), 2) - 1;
    // A stored 3 gives index 2; a stored 7 gives 6, which is beyond the list, and falls back to
    // staff.
    CBGroep->setCurrentIndex(groep >= 0 && groep < CBGroep->count() ? groep : 1);
    const qint64 instelling = ini.ReadString(section, S("Instelling"), QString()).trimmed().toLongLong(&ok);
    // The id is merely remembered here; EersteKeerGetoond checks it against the listed
    // institutions.
    FInstellingId = ok ? instelling : -1;
}
