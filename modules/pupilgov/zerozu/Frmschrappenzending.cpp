/*
 * Drives a two-page screen in three steps: Zendingen lists earlier documents, Berichten prepares
 * the cancel job for the chosen one and shows its reports, MaakZending runs that job and writes
 * the result. The steps share the fields FISID, FJobID, FDocID and FNieuwDocID, and JobData packs
 * them for both job calls. UpdateKnoppen keeps the order, since a step whose button is disabled
 * returns at once. The server makes the lines; SchrijfBestand only reads them back by the new
 * document id and puts them on disk.
 */
#include "zerozu/Frmschrappenzending.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Zerozuzending.h"
#include "files/Zip.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Berichten prepares this job and MaakZending executes it under the same job id, so both calls
// must name the same number.
constexpr int cJobSchrappen = 67;
constexpr auto cExtensie = "sez";
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cZendingenProvider = "DSPSelectSchrapZending";
constexpr auto cMeldingenProvider = "DSPSelectSchrapMeldingen";
constexpr auto cLijnenProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cMappenProvider = "DSPSelectZerozuMap";
constexpr auto cDocumentenProvider = "DSPDocumenten";

QString MetScheiding(const QString& map)
{
    return map.isEmpty() || map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\'))
               ? map
               : map + QLatin1Char('/');
}

} // namespace

// The %s takes the full path of the file; MaakZending fills it once the file has been written.
QString TSchrappenZendingForm::SMelding()
{
    return S("Zending met schrap melding weggeschreven naar bestand:\r\n%s");
}

TSchrappenZendingForm::TSchrappenZendingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Zerozu schrappen van een melding"));
    SetTabCaption(S("Melding schrappen"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
    Screenrights::NoInsertOrDelete(*this);

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSMappen = CreateClientDataSet(S(cMappenProvider), S("CDSMappen"));
    FCDSMappen->SetReadOnly(true);
    FCDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    FCDSLijnen->SetReadOnly(true);

    FCDSZendingen = CreateClientDataSet(S(cZendingenProvider), S("CDSZendingen"));
    FCDSZendingen->SetReadOnly(true);
    FCDSZendingen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"DC_DATUM", "Datum"},
                             {"DC_OMSCHRIJVING", "Referentie"},
                             {"P_CODE", "Type"},
                             {"P_OMSCHRIJVING", "Omschrijving"}});
        ds.FieldByName(S("DC_OMSCHRIJVING"))->SetDisplayWidth(80);
        ds.FieldByName(S("P_CODE"))->SetDisplayWidth(10);
        // Hidden from the grid only: Berichten still reads DC_ID from the current row.
        ds.HideFields({"DC_ID"});
        UpdateKnoppen();
    };
    FCDSZendingen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };

    // One row per report of the chosen document. J_BOOLEAN1 is the tick, named as check field both
    // here and on the grid.
    FCDSMeldingen = CreateClientDataSet(S(cMeldingenProvider), S("CDSMeldingen"));
    FCDSMeldingen->SetCheckField(S("J_BOOLEAN1"));
    FCDSMeldingen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Schrappen"},
                             {"J_INTEGER4", "Volgnummer"},
                             {"J_INTEGER3", "Gebeurteniscode"},
                             {"J_LONGTEXT1", "Omschrijving"},
                             {"J_DATE1", "Geldigheidsdatum"},
                             {"J_DATE2", "Datum aanmaak"},
                             {"J_TEXT1", "Stamboeknummer"},
                             {"J_TEXT2", "Stamboeknummer"},
                             {"J_LONGTEXT2", "Naam"},
                             {"J_LONGTEXT3", "Voornaam"},
                             {"J_INTEGER1", "Doc ID"},
                             {"J_INTEGER2", "Lijn ID"}});
        ds.SetGridCaptions({{"J_BOOLEAN1", "?"}, {"J_TEXT1", "Referentie"}});
        // The tick shows in the grid's check column.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1"});
        // Only the tick can be edited, so the changes that MaakZending applies are ticks and
        // nothing else.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != S("J_BOOLEAN1"));
        UpdateKnoppen();
    };
    FCDSMeldingen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    auto* meldingen = CreateDataSource(FCDSMeldingen);
    SetMainDataSource(meldingen);

    // The submissions page.
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    // The look-up shows IS_CODE but hands out IS_ID, which is the key that the queries and the job
    // expect.
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), this);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), this);
    // textChanged also fires when code sets the date, so the Zendingen button follows both ways of
    // filling the period.
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    FEDZerozuMap = Named<QLineEdit>(S("EDZerozuMap"), this);

    FPaginas = Named<QStackedWidget>(S("PCSchrappen"), this);
    FTSZendingen = Named<QWidget>(S("TSZendingen"), FPaginas);
    auto* zendingenLayout = new QVBoxLayout(FTSZendingen);
    auto* velden = new QFormLayout();
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), FTSZendingen);
        label->setBuddy(veld);
        velden->addRow(label, veld);
    };
    rij("&Instelling", FLEInstelling);
    rij("&Van", FDEVan);
    rij("&Tot", FDETot);
    rij("Edi&sonmap", FEDZerozuMap);
    zendingenLayout->addLayout(velden);
    FBZendingen = Named<QPushButton>(S("BZendingen"), S("&Zendingen"), FTSZendingen);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBZendingen);
    knoppen->addStretch(1);
    zendingenLayout->addLayout(knoppen);
    FGRZendingen = Named<TQumoDBgrid>(S("GRZendingen"), FTSZendingen);
    FGRZendingen->SetDataSource(CreateDataSource(FCDSZendingen));
    zendingenLayout->addWidget(FGRZendingen, 1);
    FBBerichten = Named<QPushButton>(S("BBerichten"), S("&Berichten"), FTSZendingen);
    auto* onder = new QHBoxLayout();
    onder->addStretch(1);
    onder->addWidget(FBBerichten);
    zendingenLayout->addLayout(onder);
    FPaginas->addWidget(FTSZendingen);

    // The reports page.
    FTSMeldingen = Named<QWidget>(S("TSMeldingen"), FPaginas);
    auto* meldingenLayout = new QVBoxLayout(FTSMeldingen);
    auto* info = new QFormLayout();
    FLReferentie = Named<QLabel>(S("LReferentie"), FTSMeldingen);
    FLBestandsnaam = Named<QLabel>(S("LBestandsnaam"), FTSMeldingen);
    info->addRow(S("Referentie"), FLReferentie);
    info->addRow(S("Bestandsnaam"), FLBestandsnaam);
    meldingenLayout->addLayout(info);
    FBMaakZending = Named<QPushButton>(S("BMaakZending"), S("Maak &Zending"), FTSMeldingen);
    auto* maak = new QHBoxLayout();
    maak->addWidget(FBMaakZending);
    maak->addStretch(1);
    meldingenLayout->addLayout(maak);
    FGRMeldingen = Named<TQumoDBgrid>(S("GRMeldingen"), FTSMeldingen);
    FGRMeldingen->SetDataSource(meldingen);
    // The grid itself has to accept input for the ticks; the read-only flags set on the fields
    // after opening protect the other columns.
    FGRMeldingen->SetReadOnly(false);
    FGRMeldingen->SetCheckField(S("J_BOOLEAN1"));
    meldingenLayout->addWidget(FGRMeldingen, 1);
    FPaginas->addWidget(FTSMeldingen);

    (new QVBoxLayout(this))->addWidget(FPaginas);

    connect(FBZendingen, &QPushButton::clicked, this, Guarded([this] { Zendingen(); }));
    connect(FBBerichten, &QPushButton::clicked, this, Guarded([this] { Berichten(); }));
    connect(FBMaakZending, &QPushButton::clicked, this, Guarded([this] { MaakZending(); }));
    // FISID is still -1 and both lists are closed, so all three buttons start disabled.
    UpdateKnoppen();
    resize(800, 550);
}

void TSchrappenZendingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    FCDSInstellingen->SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
}

void TSchrappenZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// The enabled state is also the precondition of the three steps, which test their own button
// before doing anything. Loosening a condition here therefore also lets direct calls through, for
// instance a Berichten without a current row to take DC_ID from.
void TSchrappenZendingForm::UpdateKnoppen()
{
    FBZendingen->setEnabled(FISID > 0 && FDEVan->Date().isValid() && FDETot->Date().isValid());
    FBBerichten->setEnabled(FCDSZendingen->Active() && !FCDSZendingen->IsEmpty());
    FBMaakZending->setEnabled(FCDSMeldingen->Active() && !FCDSMeldingen->IsEmpty());
}

// Closes the list of submissions first, since it belongs to the previous institution. That close
// already refreshes the buttons, but with the old FISID, so they are refreshed again at the end.
// An id of 0 or less means no choice: no folder is looked up and Zendingen stays disabled.
void TSchrappenZendingForm::InstellingChange()
{
    const int id = int(FLEInstelling->GetLookupID());
    FCDSZendingen->Close();
    FISID = id;
    FFlags2 = -1;
    if (id > 0) {
        BepaalZerozuMap();
        TDataSet* lijst = FLEInstelling->LookupDataSet();
        // Locate also makes the institution the current row, which the field read below depends
        // on.
        if (!lijst || !lijst->Locate(S("IS_ID"), id))
            Qumoutils::RaiseClientError(S("Interne fout, kon de instelling met id %d niet vinden!"), {id});
        if (TField* flags = lijst->FindField(S("IS_FLAGS2")))
            FFlags2 = flags->AsInteger();
    }
    UpdateKnoppen();
}

// Finds the folder for the institution in FISID, which the caller must have set. The value is read
// before the query closes, and the error is raised only after that, so the query is closed on both
// paths.
void TSchrappenZendingForm::BepaalZerozuMap()
{
    FCDSMappen->Close();
    FCDSMappen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSMappen->ParamByName(S("SG_ID"))->SetValue(-1);
    FCDSMappen->Open();
    const bool geen = FCDSMappen->IsEmpty();
    const QString map = geen ? QString() : FCDSMappen->FieldByName(S("IS_ZEROZUTOSEND"))->AsString();
    FCDSMappen->Close();
    if (geen)
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor instelling %d"), {FISID});
    // The institution's folder is expanded with the general folder as its base and then ends in a
    // separator.
    FZerozuMap = MetScheiding(Qumoutils::ExpandFilenameBaseDir(map, Adminprefs::ZerozuMap()));
    // MaakZending takes the folder from this edit and not from FZerozuMap, so what the user types
    // here counts until another institution is chosen.
    FEDZerozuMap->setText(FZerozuMap);
}

// The values go by position, so their order is part of the agreement with the server. At the first
// Berichten the new document id is still -1 and the reference is empty; MaakZending fills both
// before it executes the job. The server gets the bare file name: "/uit/a.sez" goes as "a.sez".
QVariant TSchrappenZendingForm::JobData() const
{
    return CreateJobData({FISID, FDocID, FNieuwDocID, FReferentie, true, QFileInfo(FBestandsnaam).fileName()});
}

// Parameters count at opening, so the list is closed first and a second click with another period
// gives a fresh result.
void TSchrappenZendingForm::Zendingen()
{
    if (!FBZendingen->isEnabled())
        return;
    FCDSZendingen->Close();
    FCDSZendingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSZendingen->ParamByName(S("BeginDatum"))->SetValue(FDEVan->Date());
    FCDSZendingen->ParamByName(S("EindDatum"))->SetValue(FDETot->Date());
    FCDSZendingen->Open();
    UpdateKnoppen();
}

void TSchrappenZendingForm::Berichten()
{
    if (!FBBerichten->isEnabled())
        return;
    // One job id serves the whole life of the screen; preparing another submission reuses it.
    if (FJobID == -1)
        FJobID = GetJobID();
    // Must come before JobData, which sends FDocID along.
    FDocID = FCDSZendingen->FieldByName(S("DC_ID"))->AsInteger();
    FCDSMeldingen->Close();
    // The preparation has to be finished before the reports open, as they are selected by this job
    // id.
    PrepareJob(cJobSchrappen, FJobID, JobData());
    FPaginas->setCurrentWidget(FTSMeldingen);
    FCDSMeldingen->ParamByName(S("JobID"))->SetValue(FJobID);
    FCDSMeldingen->Open();
    UpdateKnoppen();
}

void TSchrappenZendingForm::MaakZending()
{
    if (!FBMaakZending->isEnabled())
        return;
    // The ticks go to the server with the job.
    if (FCDSMeldingen->State() == dsEdit || FCDSMeldingen->State() == dsInsert)
        FCDSMeldingen->Post();
    if (FCDSMeldingen->ChangeCount() > 0)
        FCDSMeldingen->ApplyUpdates(0);
    // -1 means that no id has been taken yet; later clicks keep the first one.
    if (FNieuwDocID == -1)
        FNieuwDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
    if (FReferentie.isEmpty()) {
        TDataSet* lijst = FLEInstelling->LookupDataSet();
        TField* nummer = lijst ? lijst->FindField(S("SC_INSTELLINGSNUMMER")) : nullptr;
        // Raised before the reference is filled, so a next click enters this block again, with the
        // document id it already has.
        if (!nummer)
            Qumoutils::RaiseClientError(S("Geen veld gevonden om instellingsnummer te bepalen"));
        // The field was fetched above, but its value is read below, so the list must stand on the
        // chosen institution by then.
        lijst->Locate(S("IS_ID"), FISID);
        // Taken once, so the reference and the file name carry the same date even when midnight
        // passes between the two calls.
        const QDate vandaag = QDate::currentDate();
        const QString ext = S(cExtensie);
        FReferentie = Zerozuzending::MakeReferentie(vandaag, FNieuwDocID, ext);
        FBestandsnaam =
            Zerozuzending::MakeReferentieFN(vandaag, FNieuwDocID, FEDZerozuMap->text(), nummer->AsString(), ext);
        FLReferentie->setText(FReferentie);
        FLBestandsnaam->setText(FBestandsnaam);
    }
    // The job must be done before SchrijfBestand, which reads the lines stored under FNieuwDocID.
    ExecuteJob(cJobSchrappen, FJobID, JobData());
    SchrijfBestand();
    Qumodlg::MessageDlg(Sysutils::Format(SMelding(), {FBestandsnaam}), mtInformation, {mbOK}, 0);
}

// Collects the whole content in memory and then writes it in one go. Each line, the last one
// included, ends in CR LF; a document without lines gives an empty file.
void TSchrappenZendingForm::SchrijfBestand()
{
    FCDSLijnen->Close();
    FCDSLijnen->ParamByName(S("DC_ID"))->SetValue(FNieuwDocID);
    FCDSLijnen->Open();
    QByteArray inhoud;
    for (FCDSLijnen->First(); !FCDSLijnen->Eof(); FCDSLijnen->Next())
        inhoud += Win1252::Encode(FCDSLijnen->FieldByName(S("EZ_LIJN"))->AsString()) + "\r\n";
    FCDSLijnen->Close();
    QFile file(FBestandsnaam);
    // A short write counts as a failure just like a file that won't open, and the error stops the
    // method before anything is zipped or backed up.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(inhoud) != inhoud.size())
        Qumoutils::RaiseClientError(S("Kon het bestand \"%s\" niet aanmaken."), {FBestandsnaam});
    // Closing flushes Qt's write buffer; without it the zip below could miss the end of the file.
    file.close();
    const QFileInfo info(FBestandsnaam);
    // Only the last extension is replaced: "a.b.sez" gives "a.b.zip" in the same folder.
    TZipWriter zip(info.path() + QLatin1Char('/') + info.completeBaseName() + S(".zip"));
    // The entry carries the bare name, so unpacking does not recreate the folders of this machine.
    zip.AddFile(info.fileName(), FBestandsnaam);
    zip.Close();
    Adminprefs::BackupZending(FBestandsnaam);
}
