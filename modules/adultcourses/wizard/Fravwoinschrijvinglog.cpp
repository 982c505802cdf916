/*
 * Carries out the enrolment on the last page of the wizard. LoadData starts one long run: server
 * jobs for the participant, the courses and the amounts, with the eID data and the photo saved in
 * between, then the invoices, the printing and the events that report the result. The steps share
 * FJobID, by which the datasets find their rows, and those datasets are reopened after steps that
 * may have changed the rows. The questionnaire and the MiFare card are separate actions that build
 * on the participant and enrolment the run leaves behind. Progress is written to the log on the
 * page.
 */
#include "Fravwoinschrijvinglog.h"

#include "db/Datasetplaats.h"
#include "Adminprefs.h"
#include "Frmpersoonvragenlijst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Mifare.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Job type of the enrolment itself. The first value of its job data selects the step: 0 for the
// participant, 1 for the courses, 2 for the amounts.
constexpr int cJob = 347;
// Job type that makes the invoice of one enrolment; it runs under a job id of its own.
constexpr int cJobFactuur = 338;
// Goes into J_TYPERECORD of the rows that Facturen adds to the enrolment job.
constexpr int cRecordFactuur = 7;
// This and the next constant are separate bits of VWI_FLAGS, so they can be combined: 0x800 |
// 0x1000 = 0x1800.
constexpr int cVerlofGeprint = 0x800;
constexpr int cVormingsverlof = 0x1000;
// Goes with PET_PERSOON_FK in Enquete, which holds the id of an enrolment and not that of a
// participant.
constexpr int cPersoonTypeInschrijving = 2;

// The values 0, 1, 2 and -1 of job data travel as one-byte integers.
QVariant Byte(int value) { return QVariant::fromValue<qint8>(static_cast<qint8>(value)); }
// Ids travel as four-byte integers, also when they are -1; the width is part of the value, so
// Int32(-1) and Byte(-1) are not the same job data.
QVariant Int32(int value) { return QVariant::fromValue<qint32>(value); }

// Where the participant page leaves a photo: a private file of the
// program's temporary folder.
bool PrivateFoto(const QString& bestand)
{
    const QFileInfo info(bestand);
    // A symbolic link is refused even when it leads to an existing file, since the test below is
    // about the place of the file itself.
    if (!info.exists() || !info.isFile() || info.isSymLink())
        return false;
    // Both folders are compared in canonical form, because the temporary path may itself run
    // through a link. The file must lie directly in that folder: with /tmp as the folder,
    // /tmp/qumo-eid-1.jpg passes and /tmp/x/qumo-eid-1.jpg does not.
    const QString map = QFileInfo(QDir::tempPath()).canonicalFilePath();
    return info.canonicalPath() == map && info.fileName().startsWith(S("qumo-eid-"));
}

} // namespace

QString TVWOInschrijvingLogFrame::Titel() { return S("Cursist inschrijven stap 5  -  Verwerken inschrijving"); }

TVWOInschrijvingLogFrame::TVWOInschrijvingLogFrame(QWidget* parent) : TVWOInschrijvingFrame(parent)
{
    setObjectName(S("TVWOInschrijvingLogFrame"));
    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(Titel(), this);
    LTitel->setObjectName(S("LTitel"));
    LTitel->setStyleSheet(S("background-color: navy; color: white; font-weight: bold; padding: 4px;"));
    layout->addWidget(LTitel);
    MLog = new QPlainTextEdit(this);
    MLog->setObjectName(S("MLog"));
    MLog->setReadOnly(true);
    layout->addWidget(MLog, 1);
    auto* balk = new QHBoxLayout;
    AEnquete = new QAction(S("Enquete"), this);
    AEnquete->setObjectName(S("AEnquete"));
    addAction(AEnquete);
    AMiFare = new QAction(this);
    AMiFare->setObjectName(S("AMiFare"));
    AMiFare->setToolTip(S("MiFare kaart"));
    AMiFare->setIcon(QIcon::fromTheme(S("contact-new")));
    addAction(AMiFare);
    BEnquete = new QToolButton(this);
    BEnquete->setObjectName(S("BEnquete"));
    BEnquete->setDefaultAction(AEnquete);
    BEnquete->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BMiFare = new QToolButton(this);
    BMiFare->setObjectName(S("BMiFare"));
    BMiFare->setDefaultAction(AMiFare);
    BMiFare->setToolButtonStyle(Qt::ToolButtonIconOnly);
    balk->addWidget(BEnquete);
    balk->addWidget(BMiFare);
    balk->addStretch(1);
    layout->addLayout(balk);

    // The datasets are only created here. They get their connection through SetConnection, which
    // has to come before the first run opens them.
    CDSCursist = FData.CreateClientDataSet(S("DSPIWSelectCursist"), S("CDSCursist"));
    CDSInschrijvingen = FData.CreateClientDataSet(S("DSPIWSelectCurricula"), S("CDSInschrijvingen"));
    CDSFactuurRijen = FData.CreateClientDataSet(S("DSPIWSelectFactuur"), S("CDSFactuurRijen"));
    CDSEID = FData.CreateClientDataSet(S("DSPIWLeerlingEID"), S("CDSEID"));
    CDSLeerlingEID = FData.CreateClientDataSet(S("DSPIWGetLeerlingEID"), S("CDSLeerlingEID"));
    CDSFoto = FData.CreateClientDataSet(S("DSPIWLeerlingFoto"), S("CDSFoto"));
    CDSAfdrukFacturen = FData.CreateClientDataSet(S("DSPAfdrukFacturen"), S("CDSAfdrukFacturen"));
    CDSFactuur = FData.CreateClientDataSet(S("DSPIWFactuur"), S("CDSFactuur"));
    CDSUpdateBEV = FData.CreateClientDataSet(S("DSPVWOIWUpdateBEV"), S("CDSUpdateBEV"));
    CDSVragenlijsten = FData.CreateClientDataSet(S("DSPVWOIWSelectEvaluatieDefinitie"), S("CDSVragenlijsten"));
    CDSVragenlijsten->SetReadOnly(true);
    CDSPersoonTest = FData.CreateClientDataSet(S("DSPVWOIWPersoonTest"), S("CDSPersoonTest"));
    CDSCards = FData.CreateClientDataSet(S("DSPCardDefLL"), S("CDSCards"));
    CDSVerlof = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSVerlof"));
    // This parameter does not change, so it is set once; AfdrukPas opens the dataset when it first
    // needs it and leaves it open.
    CDSVerlof->ParamByName(S("P_TYPE"))->SetAsString(S("VERL"));
    FFormlinkCDS = FData.CreateClientDataSet(S("DSPIWZoekFormlink"), S("FFormlinkCDS"));
    CDSVragenlijsten->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"VD_ID", "Evaluatie ID"},
                            {"VD_CODE", "Code"},
                            {"VD_OMSCHRIJVING", "Omschrijving"},
                            {"VD_VAN", "Van"},
                            {"VD_TOT", "Tot"}});
    };

    // The wrapper holds its own copy of the handler, as it is called long after the constructor
    // has returned.
    const auto guard = [](std::function<void()> f) {
        return [f] { Qumodlg::RunAction(f); };
    };
    connect(AEnquete, &QAction::triggered, this, guard([this] { Enquete(); }));
    connect(AMiFare, &QAction::triggered, this, guard([this] { MiFareKaart(); }));
    // Both actions wait for their condition: InitFrame enables the card action when a reader is
    // available, and UpdateActions enables the questionnaire after a run.
    AEnquete->setEnabled(false);
    AMiFare->setEnabled(false);
}

void TVWOInschrijvingLogFrame::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
}

QString TVWOInschrijvingLogFrame::GetNextCaption() { return S("Nieuwe cursist"); }

QString TVWOInschrijvingLogFrame::GetPreviousCaption()
{
    // The offer to keep the payer appears only when the run is over and the export is on; until
    // then the button has its ordinary text.
    return FBusy || !FDoExport ? S("Vo&rige") : S("Nieuwe cursist, zelfde betaler");
}

void TVWOInschrijvingLogFrame::InitFrame()
{
    TVWOInschrijvingFrame::InitFrame();
    FClearLog = true;
    FConfirmPrint = true;
    AEnquete->setEnabled(false);
    // The reader is asked for here and not in UpdateActions, so the state found now stays until
    // the next InitFrame.
    AMiFare->setEnabled(TMiFareCard::MiFareAvailable());
}

void TVWOInschrijvingLogFrame::ResetData()
{
    TVWOInschrijvingFrame::ResetData();
    // Verwerk opened this list for the previous participant; closing it keeps those rows from
    // showing for the next one.
    FFormlinkCDS->Close();
}

void TVWOInschrijvingLogFrame::SetMasterBrowser(TDataSource* master)
{
    TVWOInschrijvingFrame::SetMasterBrowser(master);
    FMaster = master;
}

void TVWOInschrijvingLogFrame::Log(const QString& regel) { MLog->appendPlainText(regel); }

QStringList TVWOInschrijvingLogFrame::LogRegels() const
{
    return MLog->toPlainText().split(QLatin1Char('\n'));
}

void TVWOInschrijvingLogFrame::UpdateActions()
{
    // bEnqueteUitvoeren is set at the end of a run and dropped once a questionnaire has been
    // completed, so each run offers it until then.
    AEnquete->setEnabled(CDSVragenlijsten->Active() && !CDSVragenlijsten->IsEmpty() && bEnqueteUitvoeren);
}

int TVWOInschrijvingLogFrame::HuidigeCursist() const
{
    // Reads the row and not FCursistID, which is fixed at the start of the run and can be -1 for a
    // new participant. The row is reopened after the participant step and then holds the id the
    // server gave. Without a row the answer is -1.
    return CDSCursist->Active() && !CDSCursist->IsEmpty() ? CDSCursist->FieldByName(S("J_INTEGER1"))->AsInteger() : -1;
}

// --- processing

void TVWOInschrijvingLogFrame::LoadData()
{
    TVWOInschrijvingFrame::LoadData();
    FBusy = true;
    // The guard also runs when Verwerk raises, so the page does not stay busy and the
    // questionnaire button is brought up to date after a failed run as well.
    const auto klaar = qScopeGuard([this] {
        FBusy = false;
        UpdateActions();
    });
    Verwerk();
}

void TVWOInschrijvingLogFrame::OpenDatasets()
{
    // Closing first makes each dataset fetch its rows again for the job in FJobID, which must be
    // set before this call. Their row positions are lost.
    for (TQumoClientDataSet* d : {CDSCursist, CDSInschrijvingen, CDSFactuurRijen}) {
        d->Close();
        d->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
        d->Open();
    }
}

void TVWOInschrijvingLogFrame::Verwerk()
{
    // 1. The job of the participant row (the wizard's job id without one).
    FJobID = JobID;
    // Start values for a run without a participant row: -1 goes to the jobs as the participant id,
    // and the photo path of an earlier run must not remain.
    FCursistID = -1;
    FPasFoto.clear();
    if (Cursist && Cursist->Active()
        && !Cursist->IsEmpty()) {
        TDataSet* c = Cursist;
        // The job id in the row goes before the wizard's JobID, so that the datasets opened below
        // look in the job to which the participant row belongs.
        FJobID = c->FieldByName(S("J_JOBID"))->AsInteger();
        FCursistID = c->FieldByName(S("J_INTEGER1"))->AsInteger();
        // The field may be absent from the wizard's dataset; the path is then taken from the
        // server's row after OpenDatasets.
        if (TField* f = c->FindField(S("J_EXTRALONGTEXT1")))
            FPasFoto = f->AsString();
    }
    if (FClearLog)
        MLog->clear();
    // 2.
    OpenDatasets();
    if (FPasFoto.isEmpty() && !CDSCursist->IsEmpty())
        FPasFoto = CDSCursist->FieldByName(S("J_EXTRALONGTEXT1"))->AsString();
    // 3.
    Log(S("Aanmaken/aanpassen cursist"));
    // Step 0 comes before the eID data, the photo and the courses, because these need a
    // participant that exists.
    ExecuteJob(cJob, FJobID, TQumoForm::CreateJobData({Byte(0), Byte(0), Int32(FCursistID)}));
    // The participant step may have made the participant: his id as the
    // server now holds it.
    CDSCursist->Close();
    CDSCursist->Open();
    // 4.
    EIDBewaren();
    // 5.
    if (!FPasFoto.isEmpty())
        FotoBewaren();
    // 6.
    Log(S("Cursist plaatsen in cursussen"));
    // An enrolment from the waiting list does not send step 1; it is passed to step 2 below by its
    // VL_ID.
    if (!WachtlijstVerwerking) {
        QVariant hvn1 = Int32(-1);
        QVariant hvn2 = Int32(-1);
        const auto& aanmeldingen = HVNRecord.AanmeldRecords;
        // The job data has room for two HVN registrations, and -1 means none. No registration
        // gives -1 and -1, one with id 12 gives 12 and -1, and two with ids 12 and 15 give 12 and
        // 15.
        if (aanmeldingen.size() == 1) {
            hvn1 = Int32(aanmeldingen.at(0).HVNID);
        } else if (aanmeldingen.size() >= 2) {
            hvn1 = Int32(aanmeldingen.at(0).HVNID);
            hvn2 = Int32(aanmeldingen.at(1).HVNID);
        }
        ExecuteJob(cJob, FJobID,
                   TQumoForm::CreateJobData({Byte(1), Byte(0), Int32(FCursistID), QVariant::fromValue(Currency()),
                                             hvn1, Int32(-1), hvn2}));
    }
    // 7.
    Log(S("Registreren bedragen"));
    {
        // Read again because the courses step may have changed the enrolment rows, and VL_ID below
        // must come from the current ones.
        CDSInschrijvingen->Close();
        CDSInschrijvingen->Open();
        // In a normal enrolment both stay empty variants, so the list has six values in either
        // mode and each keeps its position.
        QVariant vier;
        QVariant vijf;
        if (WachtlijstVerwerking) {
            vier = Byte(-1);
            vijf = Int32(CDSInschrijvingen->IsEmpty() ? -1 : CDSInschrijvingen->FieldByName(S("VL_ID"))->AsInteger());
        }
        ExecuteJob(cJob, FJobID,
                   TQumoForm::CreateJobData({Byte(2), Byte(0), Int32(FCursistID), QVariant(), vier, vijf}));
    }
    // 8.
    if (FPrintFactuur && !FSkipPrintInvoice) {
        // The amounts step may have changed the rows, and Facturen takes the participant and the
        // enrolments from them.
        OpenDatasets();
        Log(S("Aanmaken factuur voor inschrijving"));
        Facturen();
    }
    // 9.
    Log(QString());
    // An error raised by a job, the photo or the invoices leaves the run before this point, so the
    // success line appears only when those steps have returned. Printing follows it, and a print
    // error does not withdraw it.
    Log(S("Klaar."));
    Log(QString());
    Log(S("De cursist werd met succes ingeschreven."));
    // 10.
    Afdrukken();
    // 11.
    FFormlinkCDS->Close();
    // Uses the id from the reopened row, so that a participant made in this run is found too.
    FFormlinkCDS->ParamByName(S("LL_ID"))->SetAsInteger(HuidigeCursist());
    FFormlinkCDS->Open();
    // 12.
    if (CallFromHVN && OnCorrectVerlopen)
        OnCorrectVerlopen(HVNRecord);
    // This event and the next fire whenever they are set, without a look at the mode, so whoever
    // sets them decides for which runs they count. Only the HVN event above also tests its own
    // flag.
    if (OnKlasWisselOK)
        OnKlasWisselOK();
    if (OnWachtlijstVerwerkingOK)
        OnWachtlijstVerwerkingOK();
    // 13.
    bEnqueteUitvoeren = true;
    if (!CDSInschrijvingen->Active())
        CDSInschrijvingen->Open();
    if (!CDSInschrijvingen->IsEmpty()) {
        // Date and id are kept for Enquete, which may run much later, when the dataset can stand
        // on another row.
        dtDatumInschrijving = CDSInschrijvingen->FieldByName(S("J_DATE1"))->AsDate();
        iVWI_ID = CDSInschrijvingen->FieldByName(S("J_INTEGER3"))->AsInteger();
    }
    iIS_ID = CDSCursist->IsEmpty() ? -1 : CDSCursist->FieldByName(S("IS_ID"))->AsInteger();
    // When the participant row names no institution, the current row of the master browser
    // supplies it, provided that dataset has the field.
    if (iIS_ID <= 0 && FMaster && FMaster->DataSet() && FMaster->DataSet()->FindField(S("IS_ID")))
        iIS_ID = FMaster->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
    // The list is fetched for this institution. When it has rows, the guard in LoadData enables
    // the questionnaire action afterwards.
    CDSVragenlijsten->Close();
    CDSVragenlijsten->ParamByName(S("IS_ID"))->SetAsInteger(iIS_ID);
    CDSVragenlijsten->Open();
}

void TVWOInschrijvingLogFrame::EIDBewaren()
{
    // Saving the card data is secondary to the enrolment: an error in here is logged at the end
    // and the run goes on.
    try {
        CDSEID->Close();
        CDSEID->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
        CDSEID->Open();
        // No row means that this job has no card data, which is normal and is not logged.
        if (CDSEID->IsEmpty())
            return;
        const auto e = [this](const char* n) { return CDSEID->FieldByName(S(n)); };
        const QString chip = e("J_TEXT2")->AsString();
        // The chip number is the key by which a card is found again, so without it nothing is
        // saved. The user is told and the enrolment continues.
        if (chip.isEmpty()) {
            Qumodlg::QumoMessage(S("Er is iets niet correct verlopen met de overname van het chipnummer van de "
                                   "eid-kaart.\r\nVoor deze cursist kan nadien best nog eens de overname\r\nvan de "
                                   "gegevens van de identiteitskaart gecontroleerd worden."));
            Log(S("Fout opgetreden bij het inlezen van EID chipnummer"));
            return;
        }
        Log(S("eID cursist bewaren"));
        const int leerling = HuidigeCursist();
        CDSLeerlingEID->Close();
        CDSLeerlingEID->ParamByName(S("LLE_LEERLING_FK"))->SetAsInteger(leerling);
        CDSLeerlingEID->Open();
        // A card seen before is updated and another card gets a row of its own. With chip A
        // stored, reading A again edits that row, while chip B adds a second one.
        if (CDSLeerlingEID->Locate(S("LLE_CHIPNUMMER"), chip))
            CDSLeerlingEID->Edit();
        else
            CDSLeerlingEID->Append();
        try {
            // Pairs of source field in the job row and target field in the eID row. A pair is
            // skipped when either dataset lacks its field, so a column missing on one side does
            // not stop the others.
            static const std::pair<const char*, const char*> cKoppeling[] = {
                {"J_TEXT1", "LLE_KAARTNUMMER"},         {"J_TEXT2", "LLE_CHIPNUMMER"},
                {"J_TEXT3", "LLE_NATIONAALNUMMER"},     {"J_TEXT4", "LLE_VOORNAAM2"},
                {"J_TEXT5", "LLE_STAND"},               {"J_TEXT6", "LLE_DOCUMENTTYPE"},
                {"J_TEXT7", "LLE_DERDENAAM"},           {"J_DATE1", "LLE_GELDIGVAN"},
                {"J_DATE2", "LLE_GELDIGTOT"},           {"J_DATE3", "LLE_GEBOORTEDATUM"},
                {"J_LONGTEXT1", "LLE_UITGEREIKTDOOR"},  {"J_LONGTEXT2", "LLE_FAMILIE"},
                {"J_LONGTEXT3", "LLE_GEBOORTEPLAATS"},  {"J_LONGTEXT4", "LLE_ADRES"},
                {"J_LONGTEXT5", "LLE_NAAMGEMEENTE"},    {"J_EXTRALONGTEXT1", "LLE_NATIONALITEIT"},
                {"J_EXTRALONGTEXT2", "LLE_NAAM"},       {"J_EXTRALONGTEXT3", "LLE_VOORNAMEN"},
                {"J_EXTRALONGTEXT4", "LLE_VOORNAAM1"},  {"J_SHORTTEXT1", "LLE_DUPLICAAT"},
                {"J_SHORTTEXT2", "LLE_ORGANIZATIE"},    {"J_SHORTTEXT3", "LLE_GESLACHT"},
                {"J_SHORTTEXT4", "LLE_STATUS"},         {"J_SHORTTEXT5", "LLE_GEMEENTE"},
                {"J_INTEGER19", "LLE_DOCUMENTTYPECODE"}};
            for (const auto& [bron, doel] : cKoppeling) {
                TField* van = CDSEID->FindField(S(bron));
                TField* naar = CDSLeerlingEID->FindField(S(doel));
                if (van && naar)
                    naar->SetValue(van->Value());
            }
            // The photo is outside the table because it is copied as text from the memo field and
            // not as a plain value.
            if (TField* foto = CDSLeerlingEID->FindField(S("LLE_FOTO")))
                foto->SetAsString(e("J_MEMO")->AsString());
            // The owner comes from the participant row, since the card data does not hold this id.
            CDSLeerlingEID->FieldByName(S("LLE_LEERLING_FK"))->SetAsInteger(leerling);
            if (TField* door = CDSLeerlingEID->FindField(S("LLE_VERANDERDDOOR")))
                door->SetAsString(QString::number(UserID));
            CDSLeerlingEID->Post();
        } catch (...) {
            // Takes the dataset out of its unfinished edit before the error goes on to the outer
            // handler, which logs it.
            CDSLeerlingEID->Cancel();
            throw;
        }
        // Post changes only the local rows; this call sends them to the server. The other save
        // steps work in the same way.
        CDSLeerlingEID->ApplyUpdates(0);
    } catch (const std::exception&) {
        Log(S("Fout bij het inlezen van de EID kaart"));
    }
}

void TVWOInschrijvingLogFrame::FotoBewaren()
{
    Log(S("Pasfoto cursist bewaren"));
    // Only the private file the participant page made is read; any other
    // name is passed over, as the enrolment itself is sound.
    if (!PrivateFoto(FPasFoto)) {
        Log(S("De pasfoto van de cursist werd niet gevonden in de tijdelijke map."));
        return;
    }
    const QImage foto(FPasFoto);
    // The file is there but cannot be decoded as an image. Unlike a missing file, this raises and
    // so ends the run before the courses step.
    if (foto.isNull())
        Qumoutils::RaiseClientError(S("De pasfoto van de cursist kon niet gelezen worden."));
    const int leerling = HuidigeCursist();
    const QString map = Adminprefs::FotoMap();
    // mkpath also succeeds when the folder already exists, so only a real failure raises.
    if (!QDir().mkpath(map))
        Qumoutils::RaiseClientError(S("De map voor de foto's kon niet aangemaakt worden: %s"), {map});
    // The name follows from the id, so participant 4711 gets LL_4711.jpg and a later photo
    // replaces the earlier file.
    const QString naam = S("LL_%1.jpg").arg(leerling);
    // The image is written as JPEG whatever its source format was, to match the extension.
    if (!foto.save(QDir(map).filePath(naam), "JPG"))
        Qumoutils::RaiseClientError(S("De pasfoto kon niet bewaard worden in %s."), {map});
    CDSFoto->Close();
    CDSFoto->ParamByName(S("LL_ID"))->SetAsInteger(leerling);
    CDSFoto->Open();
    // The record gets the bare file name, without the folder, and only after the file has been
    // written; a failed save therefore leaves the old name in place.
    if (!CDSFoto->IsEmpty()) {
        CDSFoto->Edit();
        CDSFoto->FieldByName(S("LL_FOTO"))->SetAsString(naam);
        CDSFoto->Post();
        CDSFoto->ApplyUpdates(0);
    }
    // Comes last, so that an error in any step above leaves the temporary file where it is.
    QFile::remove(FPasFoto);
}

void TVWOInschrijvingLogFrame::Facturen()
{
    const int leerling = HuidigeCursist();
    const int verblijf = CDSCursist->IsEmpty() ? -1 : CDSCursist->FieldByName(S("J_INTEGER2"))->AsInteger();
    QList<int> inschrijvingen;
    {
        const TDataSetPlaats p(CDSInschrijvingen);
        for (CDSInschrijvingen->First(); !CDSInschrijvingen->Eof(); CDSInschrijvingen->Next()) {
            const int vwi = CDSInschrijvingen->FieldByName(S("J_INTEGER3"))->AsInteger();
            // Several rows can belong to one enrolment, and each enrolment must be invoiced once:
            // rows with 31, 31 and 40 give the list 31, 40.
            if (!inschrijvingen.contains(vwi))
                inschrijvingen << vwi;
        }
    }
    CDSFactuur->Close();
    CDSFactuur->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    CDSFactuur->Open();
    for (const int vwi : std::as_const(inschrijvingen)) {
        // A job id of its own for each enrolment keeps the rows read below apart from those of the
        // previous invoice.
        FFactuurJobID = GetJobId();
        ExecuteJob(cJobFactuur, FFactuurJobID, TQumoForm::CreateJobData({Int32(leerling), Int32(vwi)}));
        CDSAfdrukFacturen->Close();
        CDSAfdrukFacturen->ParamByName(S("J_JobId"))->SetAsInteger(FFactuurJobID);
        CDSAfdrukFacturen->Open();
        // No rows means that this enrolment gave no invoice; it gets no record and the loop goes
        // on.
        if (CDSAfdrukFacturen->IsEmpty())
            continue;
        CDSAfdrukFacturen->First();
        const auto a = [this](const char* n) { return CDSAfdrukFacturen->FieldByName(S(n)); };
        CDSFactuur->Append();
        try {
            const auto r = [this](const char* n) { return CDSFactuur->FieldByName(S(n)); };
            // The record is filed under the enrolment job, the one with which OpenDatasets opens
            // CDSFactuurRijen. The job of the invoice itself is kept in J_INTEGER10.
            r("J_JOBID")->SetAsInteger(FJobID);
            r("J_JOBTYPE")->SetAsInteger(cJob);
            r("J_TYPERECORD")->SetAsInteger(cRecordFactuur);
            r("J_INTEGER1")->SetAsInteger(leerling);
            r("J_INTEGER2")->SetAsInteger(verblijf);
            r("J_INTEGER3")->SetAsInteger(vwi);
            r("J_INTEGER4")->SetValue(a("DB_ID")->Value());
            r("J_INTEGER5")->SetValue(a("CD_YEAR")->Value());
            r("J_INTEGER6")->SetValue(a("CD_MONTH")->Value());
            r("J_INTEGER7")->SetValue(a("CD_DOCUMENT")->Value());
            r("J_INTEGER8")->SetValue(a("CD_DOCUMENT")->Value());
            r("J_INTEGER9")->SetValue(a("CD_ID")->Value());
            r("J_INTEGER10")->SetAsInteger(FFactuurJobID);
            // The texts are cut to 50 characters, so a name of 60 loses its last 10.
            r("J_TEXT1")->SetAsString(a("OVERSCHRIJVING")->AsString().left(50));
            r("J_TEXT2")->SetAsString(a("BF_ACCOUNT")->AsString().left(50));
            r("J_TEXT3")->SetAsString(a("DB_CREDITOR")->AsString().left(50));
            r("J_TEXT4")->SetAsString(a("DB_CREDITORSTREET")->AsString().left(50));
            r("J_TEXT5")->SetAsString(a("DB_CREDITORTOWN")->AsString().left(50));
            r("J_TEXT6")->SetAsString(a("DB_NAMEWRP")->AsString().left(50));
            CDSFactuur->Post();
        } catch (...) {
            CDSFactuur->Cancel();
            throw;
        }
        // Sent for each invoice separately, so those already made stay recorded when a later one
        // fails.
        CDSFactuur->ApplyUpdates(0);
    }
}

// --- printing

void TVWOInschrijvingLogFrame::Druk(const QString& document)
{
    // Without a handler nothing is printed and no error is raised. The handler gets the datasets
    // as they stand, with their filter and row position, so the caller has to prepare these first.
    if (FOnPrint)
        FOnPrint(document, CDSCursist, CDSFactuurRijen, CDSInschrijvingen);
}

void TVWOInschrijvingLogFrame::AfdrukPas(QSet<int>& verlof)
{
    // One pass prints the chosen documents in a fixed order. The first error ends the pass, and a
    // new attempt starts again from here.
    if (FPIB) {
        Log(S("Afdrukken inschrijvingsbewijs"));
        Druk(S("Inschrijvingsbewijs"));
    }
    if (FPVA) {
        Log(S("Afdrukken verlofaanvraag"));
        if (!CDSVerlof->Active())
            CDSVerlof->Open();
        // Finds the id that belongs to the code "?", which the filter below treats as no leave.
        // When the code is absent, -1 is used; the filter refuses negative values anyway, so
        // nothing extra is excluded.
        const QVariant standaard = CDSVerlof->Lookup(S("P_CODE"), S("?"), S("P_ID"));
        const int d = standaard.isNull() ? -1 : standaard.toInt();
        // Keeps the rows with a real kind of leave. With d = 5, a row with 3 passes, while 5, 0
        // and null are refused.
        CDSInschrijvingen->OnFilterRecord = [d](TDataSet& ds, bool& accept) {
            TField* f = ds.FieldByName(S("J_INTEGER8"));
            accept = !f->IsNull() && f->AsInteger() != d && f->AsInteger() > 0;
        };
        CDSInschrijvingen->SetFiltered(true);
        // The filter must go even when printing raises, because the later documents, a new attempt
        // and the rest of the run need all the rows.
        const auto weg = qScopeGuard([this] {
            CDSInschrijvingen->SetFiltered(false);
            CDSInschrijvingen->OnFilterRecord = nullptr;
        });
        // Collects the enrolments on the leave form for ZetVerlofVlaggen. The set outlives the
        // pass, and a repeated pass adds no duplicates.
        for (CDSInschrijvingen->First(); !CDSInschrijvingen->Eof(); CDSInschrijvingen->Next())
            verlof.insert(CDSInschrijvingen->FieldByName(S("J_INTEGER3"))->AsInteger());
        // The loop has left the dataset at its end; printing has to start at the first row.
        CDSInschrijvingen->First();
        Druk(S("VerlofAanvraag"));
    }
    if (FPrintMedisch) {
        Log(S("Afdrukken medisch attest"));
        Druk(S("Medisch"));
    }
    if (FPrintEID) {
        Log(S("Afdrukken eID"));
        Druk(S("EID"));
    }
    if (FPrintKinderbijslag) {
        Log(S("Afdrukken formulier kinderbijslag"));
        Druk(S("Kinderbijslag"));
    }
    if (FPrintExtra) {
        Log(S("Afdrukken extra formulieren"));
        Druk(S("Extra"));
    }
    // The same condition under which Verwerk makes the invoices, so they are printed only in a run
    // that made them.
    if (FPrintFactuur && !FSkipPrintInvoice) {
        Log(S("Afdrukken facturen"));
        Druk(S("Factuur"));
    }
}

void TVWOInschrijvingLogFrame::Afdrukken()
{
    QSet<int> verlof;
    for (;;) {
        // 1.
        OpenDatasets();
        // 2. - 3.
        QString fout;
        try {
            AfdrukPas(verlof);
        } catch (const std::exception& e) {
            const auto* q = dynamic_cast<const Exception*>(&e);
            // The program's own exceptions carry their text as a QString; for others what() is
            // read as UTF-8.
            fout = q ? q->Message() : QString::fromUtf8(e.what());
            // An empty fout means success further on, so an error without a text must be given one
            // here.
            if (fout.isEmpty())
                fout = S("Onbekende fout");
        }
        // 4.
        if (!fout.isEmpty()) {
            if (Qumodlg::MessageDlg(
                    Sysutils::Format(S("Er is een fout opgetreden bij het afdrukken:\r\n%s\r\nOpnieuw proberen?"), {fout}),
                    mtError, {mbYes, mbNo}, 0)
                == mrYes)
                continue;
            // The user gives up printing: the leave flags stay as they were, but the run itself
            // continues, since the error is not raised again.
            return;
        }
        // 5.
        const int antwoord = Qumodlg::QuestionDlg(
            S("Afdrukken"),
            S("De printopdracht werd naar de printer gestuurd.\r\nKlik op 'OK' indien de afdrukken correct zijn,\r\n"
              "Klik op 'Opnieuw' om opnieuw af te drukken."),
            mtConfirmation, {{mrOk, S("OK")}, {mrRetry, S("Opnieuw")}}, 0);
        // A reprint repeats the whole pass on freshly opened datasets, not just the document that
        // went wrong.
        if (antwoord == mrRetry)
            continue;
        // The leave forms are marked as printed only after the user has confirmed that the prints
        // are correct.
        if (FPVA)
            ZetVerlofVlaggen(verlof);
        return;
    }
}

void TVWOInschrijvingLogFrame::ZetVerlofVlaggen(const QSet<int>& verlof)
{
    QList<int> ids(verlof.begin(), verlof.end());
    // A QSet has no fixed order; sorting makes the records change in the order of their ids.
    std::sort(ids.begin(), ids.end());
    // With FPVV both bits are set, 0x1800 together; without it only 0x800.
    const int vlag = FPVV ? (cVerlofGeprint | cVormingsverlof) : cVerlofGeprint;
    for (const int vwi : std::as_const(ids)) {
        CDSUpdateBEV->Close();
        CDSUpdateBEV->ParamByName(S("VWI_ID"))->SetAsInteger(vwi);
        CDSUpdateBEV->Open();
        if (CDSUpdateBEV->IsEmpty())
            continue;
        CDSUpdateBEV->Edit();
        TField* f = CDSUpdateBEV->FieldByName(S("VWI_FLAGS"));
        // OR leaves the other flags alone and can be repeated without effect: 0x003 becomes 0x803
        // and then stays 0x803.
        f->SetAsInteger(f->AsInteger() | vlag);
        CDSUpdateBEV->Post();
        CDSUpdateBEV->ApplyUpdates(0);
    }
}

// --- the questionnaire

void TVWOInschrijvingLogFrame::Enquete()
{
    // The same condition as in UpdateActions, tested again because the action's state is only as
    // recent as the last call of that method.
    if (!CDSVragenlijsten->Active() || CDSVragenlijsten->IsEmpty() || !bEnqueteUitvoeren)
        return;
    // 1.
    if (CDSVragenlijsten->RecordCount() == 1) {
        CDSVragenlijsten->First();
        iVD_ID = CDSVragenlijsten->FieldByName(S("VD_ID"))->AsInteger();
    } else {
        const int gekozen = KiesVragenlijst(CDSVragenlijsten, this);
        if (gekozen == -1)
            return;
        iVD_ID = gekozen;
    }
    // 2.
    CDSPersoonTest->Close();
    CDSPersoonTest->ParamByName(S("OI_ID"))->SetAsInteger(iVWI_ID);
    CDSPersoonTest->Open();
    // The test record is saved before the form opens, because the form needs its id. Step 4
    // deletes it when the user cancels.
    CDSPersoonTest->Append();
    try {
        const auto p = [this](const char* n) { return CDSPersoonTest->FieldByName(S(n)); };
        p("PET_AFGELEGDOP")->SetAsDate(dtDatumInschrijving);
        p("PET_EVALUATIEDEFINITIE_FK")->SetAsInteger(iVD_ID);
        p("PET_PERSOON_FK")->SetAsInteger(iVWI_ID);
        p("PET_PERSOONTYPE")->SetAsInteger(cPersoonTypeInschrijving);
        CDSPersoonTest->Post();
    } catch (...) {
        CDSPersoonTest->Cancel();
        throw;
    }
    CDSPersoonTest->ApplyUpdates(0);
    // Reopening fetches the id that the server gave to the new record. The last row is taken to be
    // that record, so the provider must return the rows with the newest at the end.
    CDSPersoonTest->Close();
    CDSPersoonTest->Open();
    CDSPersoonTest->Last();
    iPET_ID = CDSPersoonTest->FieldByName(S("PET_ID"))->AsInteger();
    // 3.
    auto* owner = qobject_cast<QWidget*>(parent());
    auto* form = new TPersoonVragenlijstForm(owner);
    form->SetConnection(CDSPersoonTest->GetConnection());
    form->iInstellingID = iIS_ID;
    form->iTestdefinitieID = iVD_ID;
    form->iPersoonTestID = iPET_ID;
    form->bBewaarResultaat = true;
    form->bAlleenLezen = false;
    const int resultaat = form->ShowModal();
    // The form was made on the heap with a parent; deleteLater frees it once control is back in
    // the event loop, so forms do not pile up on the parent.
    form->deleteLater();
    // 4.
    if (resultaat == mrCancel) {
        // Looks the record up by its id first, so that only the one made above is deleted.
        if (CDSPersoonTest->Locate(S("PET_ID"), iPET_ID)) {
            CDSPersoonTest->Delete();
            CDSPersoonTest->ApplyUpdates(0);
        }
        iPET_ID = -1;
    } else {
        // Only a finished questionnaire uses up the offer; after a cancel the user can start it
        // again.
        bEnqueteUitvoeren = false;
    }
    UpdateActions();
}

// --- the MiFare card

void TVWOInschrijvingLogFrame::MiFareKaart()
{
    // 1.
    Log(S("Inlezen kaartnummer"));
    TMiFareCard kaart;
    kaart.SetActive(true);
    // Switches the reader off on every way out, also after an error. It is declared after kaart
    // and therefore runs while kaart still exists.
    const auto uit = qScopeGuard([&kaart] { kaart.SetActive(false); });
    kaart.StartCard();
    QString id;
    int antwoord = mrNo;
    try {
        id = kaart.GetCardID();
        antwoord = Qumodlg::QuestionDlg(
            S("MiFare kaart"),
            S("Het lezen van de MiFare ID is gelukt.\r\nU kunt nu de kaart bedrukken met de leerlinggegevens."),
            mtConfirmation,
            {{mrYes, S("Ja, druk de leerlingegegevens af")}, {mrNo, S("Neen, werp de kaart uit het toestel.")}}, 0);
    } catch (...) {
        // Every way after StartCard has to end the card. When reading or asking fails, it is ended
        // as for the answer "Neen", which ejects it.
        kaart.EndCard(true);
        throw;
    }
    // On "Ja" the argument is false and the card stays in the device for printing; any other
    // answer ejects it.
    kaart.EndCard(antwoord != mrYes);
    // 2.
    Log(S("Kaart aan leerling koppelen."));
    // The card is linked to the participant after either answer; the question was only about
    // printing on it.
    const int leerling = HuidigeCursist();
    CDSCards->Close();
    CDSCards->ParamByName(S("LL_ID"))->SetAsInteger(leerling);
    CDSCards->ParamByName(S("CardType"))->SetAsInteger(1);
    CDSCards->Open();
    CDSCards->Append();
    try {
        CDSCards->FieldByName(S("CE_SOURCETYPE"))->SetAsInteger(1);
        CDSCards->FieldByName(S("CE_SOURCE_FK"))->SetAsInteger(leerling);
        // At most 32 characters of the card id are stored.
        CDSCards->FieldByName(S("CE_CARDID"))->SetAsString(id.left(32));
        CDSCards->FieldByName(S("CE_CARDTYPE"))->SetAsInteger(1);
        CDSCards->Post();
    } catch (...) {
        CDSCards->Cancel();
        throw;
    }
    CDSCards->ApplyUpdates(0);
    // 3.
    if (antwoord == mrYes && CDSInschrijvingen->Active() && !CDSInschrijvingen->IsEmpty()) {
        Log(S("Kaart bedrukken."));
        TPrintManager* pm = Printmanager::PrintManager();
        std::unique_ptr<TPrintOptionsGuard> opties;
        if (pm) {
            // The guard is taken before the option is changed and lives to the end of this block,
            // so it still exists during the print call below.
            opties = std::make_unique<TPrintOptionsGuard>(*pm);
            pm->Options().ShowPrinterSetup = true;
        }
        Druk(S("MiFare kaart"));
        Log(S("Klaar."));
    }
}

// --- the questionnaire dialog

namespace {

// Lets the user choose one questionnaire from a list that stays the property of the caller.
// KiesVragenlijst shows it and reads the choice from the editor.
class TVWOIWSelectVragenlijstForm : public TQumoDlg
{
public:
    TVWOIWSelectVragenlijstForm(TQumoClientDataSet* lijst, QWidget* parent) : TQumoDlg(parent)
    {
        setObjectName(S("VWOIWSelectVragenlijstForm"));
        setWindowTitle(S("Inschrijfwizard - Selectie vragenlijst enquete:"));
        setMinimumSize(390, 130);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(S("&Selecteer een vragenlijst:"), this);
        layout->addWidget(label);
        LUVragenlijst = new TQumoLookupEdit(this);
        LUVragenlijst->setObjectName(S("LUVragenlijst"));
        LUVragenlijst->SetLookupDataSet(lijst, S("VD_ID"), S("VD_OMSCHRIJVING"));
        LUVragenlijst->SetDropDownWidth(350);
        label->setBuddy(LUVragenlijst);
        // Starts with the row on which the list stands, so that OK gives a choice at once; an
        // empty list leaves the editor without one.
        if (!lijst->IsEmpty())
            LUVragenlijst->SetLookupID(lijst->FieldByName(S("VD_ID"))->AsInteger());
        layout->addWidget(LUVragenlijst);
        AddOkButton(S("&OK"), S("BOK"));
        AddCancelButton(S("&Cancel"), S("BCancel"));
        layout->addWidget(ButtonRow());
    }

    TQumoLookupEdit* LUVragenlijst = nullptr;
};

} // namespace

int KiesVragenlijst(TQumoClientDataSet* vragenlijsten, QWidget* parent)
{
    // The dialog lives on the stack until the function returns, so its editor can still be read
    // after exec() has closed the window.
    TVWOIWSelectVragenlijstForm dialog(vragenlijsten, parent);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    const qint64 id = dialog.LUVragenlijst->GetLookupID();
    // OK without a choice gives -1, just like a cancel, and Enquete then stops before it creates a
    // record.
    return id > 0 ? int(id) : -1;
}
