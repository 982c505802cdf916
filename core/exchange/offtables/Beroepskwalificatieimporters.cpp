/*
 * Brings vocational qualification data from the department's API and a CSV file into the school's
 * tables through four importers, whose DoExecute loops set the current-record members that
 * FindRecord, CopyRecord and KeyValue read. The first importer loads the qualifications into a
 * list on the driver, stores their versions and leaves the row ids on the version objects. The
 * second walks the same list for the partial qualifications and needs those ids, so it has to run
 * after the first. The third links administrative groups to stored versions, and the fourth
 * replaces the descriptive rows of one qualification at a time; both take their qualifications
 * from datasets, not from the shared list.
 */
#include "exchange/offtables/Beroepskwalificatieimporters.h"

#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QVariantList>

namespace {

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// --- TBeroepsKwalificatieAPIImporter ---------------------------------------------------

TBeroepsKwalificatieAPIImporter::~TBeroepsKwalificatieAPIImporter() = default;

// The function-local static is built on the first call, so later calls return the same address and
// the class can be recognised by pointer.
TTableImporterClass TBeroepsKwalificatieAPIImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TBeroepsKwalificatieAPIImporter>(
        {QStringLiteral("TBeroepsKwalificatieAPIImporter"), QStringLiteral("Beroepskwalificaties"),
         QStringLiteral("Beroepskwalificaties"), QStringLiteral("DSPBeroepsKwalificaties"),
         QStringLiteral("GEN_BEROEPSKWALIFICATIE")});
    return &info;
}

// Compares without regard to case, so "Erkend" and "ERKEND" both pass. Another status, an empty
// one included, makes CopyRecord refuse the version.
bool TBeroepsKwalificatieAPIImporter::IsStoredStatus(const QString& AStatuscode)
{
    return AStatuscode.compare(QLatin1String("ERKEND"), Qt::CaseInsensitive) == 0
           || AStatuscode.compare(QLatin1String("GESCHRAPT"), Qt::CaseInsensitive) == 0;
}

// Neither the import kind nor the group narrows what is loaded. The order matters: InitFields
// needs the dataset that PrepareDataset sets up, and SetDatasetProperties gets the id and
// change-stamp fields that InitFields looks up.
void TBeroepsKwalificatieAPIImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    FImporter->Log(QStringLiteral("Importeren van gegevens uit \"%s\""), {Description()});
    PrepareDataset();
    InitFields();
    PrepareList();
    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);
}

// Moves the loaded qualifications to the driver's shared list, which DoExecute reads next. Without
// a response both totals stay 0, nothing is added, and the log line still appears with the zeros.
void TBeroepsKwalificatieAPIImporter::PrepareList()
{
    std::unique_ptr<TDepTabelAPi> api = Depapibron::CreateDepApi(FImporter);
    FImporter->Log(QStringLiteral("Begin het laden van Beroepskwalificaties"));
    FResponse.reset();
    FResponse = api->GetBeroepsKwalificaties();
    int kwalificaties = 0;
    int versies = 0;
    if (FResponse) {
        kwalificaties = FResponse->totaal_beroepskwalificaties();
        versies = FResponse->totaal_versies();
        if (TBeroepskwalificatieversiesList* gegevens = FResponse->gegevens()) {
            TBeroepskwalificatieversiesList* shared = FImporter->AllBeroepskwalificatieversies();
            // Extracting takes items out of the response's list, so the loop counts down to keep
            // the remaining indexes valid. The shared list receives them reversed: A, B, C arrive
            // as C, B, A.
            for (int i = gegevens->Count() - 1; i >= 0; --i)
                shared->Add(gegevens->Extract(i));
        }
    }
    FImporter->Log(QStringLiteral("    %d Beroepskwalificaties - %d versies geladen"), {kwalificaties, versies});
    FImporter->StepInit(QStringLiteral("Importeren van ") + Quoted(Description()), versies);
}

// Handles one record per version. The qualification is held next to the version because the code
// comes from the qualification and the other columns from the version.
void TBeroepsKwalificatieAPIImporter::DoExecute()
{
    TBeroepskwalificatieversiesList* shared = FImporter->AllBeroepskwalificatieversies();
    for (int i = 0; i < shared->Count(); ++i) {
        FImporter->Step(i + 1);
        FCurrentVersies = shared->Items(i);
        TDepList<TDepBeroepsKwalificatieVersie>* versies = FCurrentVersies->versies();
        if (!versies)
            continue;
        for (TDepBeroepsKwalificatieVersie* versie : *versies) {
            FCurrentVersie = versie;
            BeforeImportRecord();
            ImportRecord();
            AfterImportRecord();
        }
    }
    // Cleared so that KeyValue and AfterProcessRecord, which both test FCurrentVersie, no longer
    // act on a version once the loop is over.
    FCurrentVersie = nullptr;
    FCurrentVersies = nullptr;
}

void TBeroepsKwalificatieAPIImporter::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("BKW_ID");
    FChangedOn = f("BKW_VERANDERDOP");
    FChangedBy = f("BKW_VERANDERDDOOR");
    FBKW_CODE = f("BKW_CODE");
    FBKW_VERSIENUMMER = f("BKW_VERSIENUMMER");
    FBKW_TITEL = f("BKW_TITEL");
    FBKW_VKSNIVEAU = f("BKW_VKSNIVEAU");
    FBKW_ERKENNINGSDATUM = f("BKW_ERKENNINGSDATUM");
    FBKW_EINDDATUM = f("BKW_EINDDATUM");
}

// The values must stay in the order of the names in FindRecordKey: code first, then the short
// version number. Two versions of one qualification are therefore separate rows.
bool TBeroepsKwalificatieAPIImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey,
                            QVariantList{FCurrentVersies->beroepskwalificatie_nr(), FCurrentVersie->versie_nr_kort()});
}

QString TBeroepsKwalificatieAPIImporter::FindRecordKey()
{
    return QStringLiteral("BKW_CODE;BKW_VERSIENUMMER");
}

bool TBeroepsKwalificatieAPIImporter::CopyRecord()
{
    // Tested before the first copy, so a refused version leaves the record's fields untouched.
    if (!IsStoredStatus(FCurrentVersie->statuscode()))
        return false;
    CopyString(FCurrentVersies->beroepskwalificatie_nr(), FBKW_CODE);
    CopyInteger(FCurrentVersie->versie_nr_kort(), FBKW_VERSIENUMMER);
    CopyString(FCurrentVersie->titel(), FBKW_TITEL);
    CopyInteger(FCurrentVersie->vks_niveau(), FBKW_VKSNIVEAU);
    CopyDate(FCurrentVersie->GetEindDatumD(), FBKW_EINDDATUM);
    CopyDate(FCurrentVersie->GetErkenningsdatumD(), FBKW_ERKENNINGSDATUM);
    return true;
}

QString TBeroepsKwalificatieAPIImporter::KeyValue()
{
    return FCurrentVersie ? FCurrentVersie->versie_nr_lang() : QString();
}

// Writes the row id back onto the version object in the shared list, where
// TDeelKwalificatieAPIImporter::CopyRecord picks it up as foreign key. The list therefore has to
// stay alive between the two imports.
void TBeroepsKwalificatieAPIImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrentVersie)
        FCurrentVersie->SetQumoID(int(aID));
}

// --- TDeelKwalificatieAPIImporter ----------------------------------------------------------

TDeelKwalificatieAPIImporter::~TDeelKwalificatieAPIImporter() = default;

TTableImporterClass TDeelKwalificatieAPIImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{QStringLiteral("TDeelKwalificatieAPIImporter"),
                                        QStringLiteral("Deelkwalificatie"), QStringLiteral("Deelkwalificaties"),
                                        QStringLiteral("DSPDeelkwalificatie"), QStringLiteral("GEN_DEELKWALIFICATIE")};
    // Selectable has to be set before DefineClass receives the data, since the static info is
    // const and initialised once; later calls fill data again without effect.
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TDeelKwalificatieAPIImporter>(data);
    return &info;
}

void TDeelKwalificatieAPIImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    // The destructor sets the progress total whether PrepareTarget returns or throws. Destructors
    // are noexcept by default, so an exception leaving this one would end the program.
    struct TFinally
    {
        TDeelKwalificatieAPIImporter* Self;
        ~TFinally()
        {
            Self->FImporter->StepInit(QStringLiteral("Importeren van ") + Quoted(Self->Description()),
                                      Self->FImporter->AllBeroepskwalificatieversies()->GetdeelkwalificiatieCount());
        }
    } finally{this};
    PrepareTarget();
}

// Walks qualification, version and partial qualification, skipping a missing list at either level.
// FBKW must be set along with FDKW, because CopyRecord takes the foreign key from the version. The
// step counts across the whole list, as the total in PrepareImport does: versions with 2 and 3
// partial qualifications give steps 1 to 5.
void TDeelKwalificatieAPIImporter::DoExecute()
{
    int step = 0;
    for (TDepBeroepskwalificatieVersies* kwalificatie : *FImporter->AllBeroepskwalificatieversies()) {
        if (!kwalificatie->versies())
            continue;
        for (TDepBeroepsKwalificatieVersie* versie : *kwalificatie->versies()) {
            FBKW = versie;
            if (!versie->deelkwalificaties())
                continue;
            for (TDepDeelKwalificatie* dkw : *versie->deelkwalificaties()) {
                FDKW = dkw;
                FImporter->Step(++step);
                ImportRecord();
            }
        }
    }
    FBKW = nullptr;
    FDKW = nullptr;
}

void TDeelKwalificatieAPIImporter::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("DKW_ID");
    FChangedOn = f("DKW_VERANDERDOP");
    FChangedBy = f("DKW_VERANDERDDOOR");
    FDKW_NRKORT = f("DKW_NRKORT");
    FDKW_NRLANG = f("DKW_NRLANG");
    FDKW_TITEL = f("DKW_TITEL");
    FDKW_BEROEPSKWALIFICATIE_FK = f("DKW_BEROEPSKWALIFICATIE_FK");
}

bool TDeelKwalificatieAPIImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FDKW->deelkwalificatie_nr_lang());
}

QString TDeelKwalificatieAPIImporter::FindRecordKey()
{
    return QStringLiteral("DKW_NRLANG");
}

bool TDeelKwalificatieAPIImporter::CopyRecord()
{
    CopyString(FDKW->deelkwalificatie_nr_kort(), FDKW_NRKORT);
    CopyString(FDKW->deelkwalificatie_nr_lang(), FDKW_NRLANG);
    CopyString(FDKW->titel(), FDKW_TITEL);
    CopyInteger(FBKW->QumoID(), FDKW_BEROEPSKWALIFICATIE_FK);
    return true;
}

QString TDeelKwalificatieAPIImporter::KeyValue()
{
    return FDKW ? FDKW->deelkwalificatie_nr_lang() : QString();
}

// --- TAdmGroepKoppelingBKW --------------------------------------------------------------------

TAdmGroepKoppelingBKW::~TAdmGroepKoppelingBKW() = default;

TTableImporterClass TAdmGroepKoppelingBKW::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TAdmGroepKoppelingBKW>(
        {QStringLiteral("TAdmGroepKoppelingBKW"), QStringLiteral("koppeling-AG-brondata"),
         QStringLiteral("AG-BKW koppeling"), QStringLiteral("DSPAdmGroepBeroepsKwalificaties"),
         QStringLiteral("GEN_ADMGROEPBKWS")});
    return &info;
}

// Columns of the CSV file. InitFields requests each of them, though the import reads just
// nummer_admgr and "Samenstelling_BK Nr / DBK Nr". The odd spellings are lookup keys and must not
// be tidied up. The name with accented letters goes through fromUtf8, which decodes the literal's
// bytes as UTF-8.
const QStringList& TAdmGroepKoppelingBKW::HeaderNames()
{
    static const QStringList names = {
        QStringLiteral("nummer_admgr"), QStringLiteral("korte_naam"), QStringLiteral("naam"),
        QStringLiteral("graad_eht"), QStringLiteral("Groepsnummer databank"),
        QStringLiteral("Structuur-onderdeelnummer databank"),
        QStringLiteral("Studierichting/_Afdeling nummer mainframe"), QStringLiteral("naam in mdb"),
        QStringLiteral("Graad/Fase"), QStringLiteral("Onderwijs-vorm"), QStringLiteral("Finaliteit"),
        QStringLiteral("Studiedomein"), QStringLiteral("Studiegebied_(uitdovend)"), QStringLiteral("Niche"),
        QStringLiteral("Instellingstype"), QStringLiteral("Hoofdstructuur"), QStringLiteral("Aanbieder"),
        QStringLiteral("BuSO OV4_mogelijk"), QStringLiteral("Leerweg"), QStringLiteral("Arbeids-overeenkomst"),
        QStringLiteral("Stelsel"), QStringLiteral("1ste leerjaar_startdatum"),
        QStringLiteral("1ste leerjaar_stopdatum"), QStringLiteral("2de leerjaar_startdatum"),
        QStringLiteral("2de leerjaar_stopdatum"), QStringLiteral("Bijkomende toelatings-voorwaarden"),
        QStringLiteral("Detail_bijkomende toelatingsvoorwaarden"),
        QStringLiteral("Beroepskwalificaties/deelkwalificaties_als flexibele instap"),
        QStringLiteral("Certificaten_als flexible instap"), QStringLiteral("STEM-classificatie"),
        QStringLiteral("Code_LED-onderwerp"), QStringLiteral("LED-onderwerp"), QStringLiteral("Discipline"),
        QString::fromUtf8("Coëfficiënt"), QStringLiteral("Samenstelling_BK Nr / DBK Nr"),
        QStringLiteral("Samenstelling BK Titel / DBK Titel"), QStringLiteral("Samenstelling_Volledig/gedeeltelijk"),
        QStringLiteral("Contexten_aantal"), QStringLiteral("Contexten_minstens/verplicht"),
        QStringLiteral("Contexten"), QStringLiteral("Diploma"), QStringLiteral("Detail_diploma"),
        QStringLiteral("VKS-niveau_diploma"), QStringLiteral("Getuigschrift"),
        QStringLiteral("Detail_getuigschrift"), QStringLiteral("VKS-niveau_getuigschrift"),
        QStringLiteral("Bewijs van beroepskwalificatie"), QStringLiteral("Detail_bewijs van beroepskwalificatie"),
        QStringLiteral("VKS-niveau_Bewijs van BK"), QStringLiteral("Bewijs van deelkwalificatie"),
        QStringLiteral("Detail_bewijs van deelkwalificatie"), QStringLiteral("Bewijs van competenties"),
    };
    return names;
}

// Command that AfterImportTable runs to remove the links whose AGK_CHECK was not set during the
// run.
QString TAdmGroepKoppelingBKW::DeleteUnmarkedCommand()
{
    return QStringLiteral("AdmGroepBKWOpruimen");
}

QString TAdmGroepKoppelingBKW::ResetMarksCommand()
{
    return QStringLiteral("AdmGroepBKWMarkeringWissen");
}

void TAdmGroepKoppelingBKW::PrepareImport(const QString& typeImport, int admgroep)
{
    TFullCSVTableImporter::PrepareImport(typeImport, admgroep);
    FAdmGroepen = GetDataset(QStringLiteral("DSPAdmGroep"));
    FBeroepskwalificaties = GetDataset(QStringLiteral("DSPBeroepsKwalificaties"));
    // Restarts at 0 so that AfterImportTable judges this run alone and does not delete on the
    // strength of links counted earlier.
    FLinked = 0;
}

// A CSV row names one administrative group and a composition of qualifications, and each piece of
// that composition that matches a stored version gives a link. A group that is not found, or a
// code and version that are not stored, is skipped and the loop goes on.
void TAdmGroepKoppelingBKW::DoExecute()
{
    while (!FCsvDataset->Eof()) {
        FImporter->Step(FCsvDataset->RecNo());
        AdmgroepID = -1;
        const QString nummer = MakeCodeLength(FNummerAdmgr->AsString(), 6);
        if (FAdmGroepen->Locate(QStringLiteral("AG_CODE"), nummer)) {
            AdmgroepID = FAdmGroepen->FieldByName(QStringLiteral("AG_ID"))->AsInteger();
            const QString samenstelling = FSamenstelling->AsString();
            // Rows with "nvt", or with "BKD" somewhere in the text, yield no links. Links already
            // stored for such a group are then not marked by this row either, so the clean-up in
            // AfterImportTable can remove them.
            if (samenstelling != QLatin1String("nvt") && !samenstelling.contains(QLatin1String("BKD"))) {
                QString text = samenstelling;
                // Splits on a hyphen with spaces around it, because the codes themselves contain
                // bare hyphens. "BK-0123-2 - BK-0456-1-DBK-01" becomes "BK-0123-2" and
                // "BK-0456-1-DBK-01".
                text.replace(QLatin1String(" - "), QLatin1String("#"));
                const QStringList pieces = text.split(QLatin1Char('#'));
                for (int i = pieces.size() - 1; i >= 0; --i) {
                    QString piece = pieces.at(i);
                    // The first seven characters are the code, and the version starts after the
                    // eighth. "BK-0456-1-DBK-01" gives code "BK-0456"; the cut at "-DBK" leaves
                    // "BK-0456-1", so the version is 1. A partial qualification thus links its
                    // group to the version it belongs to. Two of them from the same version give
                    // the same pair of ids, which is what FindRecord searches on.
                    FCode = piece.left(7);
                    const int dbk = piece.indexOf(QLatin1String("-DBK"));
                    if (dbk >= 0)
                        piece = piece.left(dbk);
                    // Not per record: a version that is no number ends the run.
                    FVersie = Sysutils::StrToInt(piece.mid(8));
                    BKWID = -1;
                    if (!FBeroepskwalificaties->Locate(QStringLiteral("BKW_CODE;BKW_VERSIENUMMER"),
                                                       QVariantList{FCode, FVersie}))
                        continue;
                    BKWID = FBeroepskwalificaties->FieldByName(QStringLiteral("BKW_ID"))->AsInteger();
                    BeforeImportRecord();
                    ImportRecord();
                    AfterImportRecord();
                }
            }
        }
        FCsvDataset->Next();
    }
}

// Deletion has to come before the marks are cleared, because the marks set by CopyRecord are what
// tell confirmed links from stale ones.
void TAdmGroepKoppelingBKW::AfterImportTable()
{
    TFullCSVTableImporter::AfterImportTable();
    if (FLinked == 0) {
        // Nothing matched: the file cannot tell which links went, so none goes.
        FImporter->Log(QStringLiteral("Geen enkele koppeling gevonden: er worden geen koppelingen verwijderd"));
    } else {
        FImporter->ExecuteSQL(DeleteUnmarkedCommand(), {});
    }
    // Runs whether or not links were deleted; marks left set would make these links look confirmed
    // in the next run.
    FImporter->ExecuteSQL(ResetMarksCommand(), {});
    if (FAdmGroepen)
        FAdmGroepen->Close();
    if (FBeroepskwalificaties)
        FBeroepskwalificaties->Close();
}

void TAdmGroepKoppelingBKW::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("AGK_ID");
    FChangedOn = f("AGK_VERANDERDOP");
    FChangedBy = f("AGK_VERANDERDDOOR");
    FAGK_ADMGROEP_FK = f("AGK_ADMGROEP_FK");
    FAGK_BKWID_FK = f("AGK_BKWID_FK");
    FAGK_CHECK = f("AGK_CHECK");
    for (const QString& name : HeaderNames())
        CsvField(name);
    FNummerAdmgr = CsvField(QStringLiteral("nummer_admgr"));
    FSamenstelling = CsvField(QStringLiteral("Samenstelling_BK Nr / DBK Nr"));
}

bool TAdmGroepKoppelingBKW::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, QVariantList{AdmgroepID, BKWID});
}

QString TAdmGroepKoppelingBKW::FindRecordKey()
{
    return QStringLiteral("AGK_ADMGROEP_FK;AGK_BKWID_FK");
}

// Sets the mark on a link found again as well as on a new one, so that both survive the clean-up.
// FLinked counts copies, not distinct links, which is enough because AfterImportTable just asks
// whether it is zero.
bool TAdmGroepKoppelingBKW::CopyRecord()
{
    CopyInteger(AdmgroepID, FAGK_ADMGROEP_FK);
    CopyInteger(BKWID, FAGK_BKWID_FK);
    CopyBoolean(true, FAGK_CHECK);
    ++FLinked;
    return true;
}

QString TAdmGroepKoppelingBKW::KeyValue()
{
    return FNummerAdmgr ? FNummerAdmgr->AsString() : QString();
}

// --- TBeroepsKwalificatieDetailsAPIImporter ---------------------------------------------------

TBeroepsKwalificatieDetailsAPIImporter::TBeroepsKwalificatieDetailsAPIImporter(TOffTabellenImporter* AImporter,
                                                                               const QString& ACsvDownloadLink,
                                                                               const QDateTime& FilterDate)
    : TAPITableImporter(AImporter, ACsvDownloadLink, FilterDate)
    , FApi(Depapibron::CreateDepApi(AImporter))
{
}

// Covers a run that ended before AfterImportTable could close the dataset.
TBeroepsKwalificatieDetailsAPIImporter::~TBeroepsKwalificatieDetailsAPIImporter()
{
    if (FIngBKW)
        FIngBKW->Close();
}

TTableImporterClass TBeroepsKwalificatieDetailsAPIImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TBeroepsKwalificatieDetailsAPIImporter>(
        {QStringLiteral("TBeroepsKwalificatieDetailsAPIImporter"), QStringLiteral("Beroepskwalificatie Details"),
         QStringLiteral("Beroepskwalificatie Details"), QStringLiteral("DSPBeroepsKwalificatieDetails"),
         QStringLiteral("GEN_BEROEPSKWALIFICATIEDETAIL")});
    return &info;
}

// With -1 as qualification id the dataset starts without the rows of a real qualification.
// WriteDescription later reopens it for the id it is working on.
void TBeroepsKwalificatieDetailsAPIImporter::SetDataSetParams()
{
    FImporter->DataSetParams(FDataset).ParamByName(QStringLiteral("BKD_BEROEPSKWALIFICATIE_FK"))->SetAsInteger(-1);
}

// FKinds is searched by code in SetKind and FExtraKinds by description in ExtraKind, so both have
// to be there before DoExecute starts. The import kind and the group have no influence on what is
// fetched.
void TBeroepsKwalificatieDetailsAPIImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    FImporter->Log(QStringLiteral("Importeren van gegevens uit \"%s\""), {Description()});
    PrepareDataset();
    InitFields();
    FIngBKW = GetDataset(QStringLiteral("DSPIngBeroepsKwalificaties"));
    FKinds = GetParamsDataset(QStringLiteral("BKTPD"), QString(), false);
    FExtraKinds = GetParamsDataset(QStringLiteral("BKTPE"), QString(), false);
    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);
}

void TBeroepsKwalificatieDetailsAPIImporter::DoExecute()
{
    if (!FIngBKW->Active())
        FIngBKW->Open();
    // Going to the last row makes a dataset that fetches on demand read everything, so that
    // RecordCount gives the full total for the log lines.
    FIngBKW->Last();
    FIngBKW->First();
    const int total = FIngBKW->RecordCount();
    int count = 0;
    while (!FIngBKW->Eof()) {
        const QString code = FIngBKW->FieldByName(QStringLiteral("BKW_CODE"))->AsString();
        const int versie = FIngBKW->FieldByName(QStringLiteral("BKW_VERSIENUMMER"))->AsInteger();
        FCurrentBKWID = FIngBKW->FieldByName(QStringLiteral("BKW_ID"))->AsInteger();
        FImporter->Log(QStringLiteral("Ophalen kwalificatiedetails voor code %s en versie %d (%d van %d)"),
                       {code, versie, count + 1, total});
        FCurrentVersieNrLang = code + QLatin1Char('-') + QString::number(versie);
        std::unique_ptr<TDepBeroepskwalificaDetailResponse> answer = FApi->GetBeroepsKwalificatie(FCurrentVersieNrLang);
        // No answer ends the loop, and the qualifications not yet reached keep their stored
        // description. An answer without a qualification is counted, but its rows are left as they
        // are.
        if (!answer)
            break;
        FCurrentBKW = answer->beroepskwalificatie();
        ++count;
        FImporter->Step(count);
        if (FCurrentBKW)
            WriteDescription();
        // The pointer comes from answer, which is destroyed at the end of this pass, so it must
        // not be kept.
        FCurrentBKW = nullptr;
        FIngBKW->Next();
    }
}

// Replaces the description of the current qualification with rows on two levels: synonyms,
// competences and attestations at the top, with references, skills and knowledge under their
// competence and combinations under their attestation. A null list gives no rows of its kind. An
// exception while the rows are being built is passed on, whereas a failed apply is logged and the
// import continues with the next qualification.
void TBeroepsKwalificatieDetailsAPIImporter::WriteDescription()
{
    // The old rows go in the same apply as the new ones: one transaction on
    // the server, so a failure keeps the old description.
    FImporter->MaybeReopen(FDataset, QStringLiteral("BKD_BEROEPSKWALIFICATIE_FK"), FCurrentBKWID);
    FImporter->SetAutoCommit(false, FDataset);
    try {
        FDataset->First();
        // Delete makes the following row current by itself; calling Next as well would skip rows.
        while (!FDataset->Eof())
            FDataset->Delete();

        SetKind(QStringLiteral("SYN"), -1);
        if (auto* synoniemen = FCurrentBKW->synoniemen()) {
            for (const TDepWaarde* s : *synoniemen) {
                FCurrentWaarde = s->waarde();
                WriteRecord();
            }
        }
        if (auto* competenties = FCurrentBKW->competenties()) {
            for (const TDepCompetentie* c : *competenties) {
                // Repeated for each competence, because the children of the previous one changed
                // the kind and the parent and left their values behind.
                SetKind(QStringLiteral("COMP"), -1);
                FCurrentWaarde = c->waarde();
                FCurrentWaarde2 = c->competentie_code();
                FCurrentNummer = c->nr();
                WriteRecord();
                // Kept in a local before a child is written, since WriteRecord overwrites FLastID.
                // If the competence got id 40 and its first reference 41, the skills must still
                // point to 40.
                const int parent = int(FLastID);
                SetKind(QStringLiteral("REF"), parent);
                if (auto* refs = c->referenties()) {
                    for (const TDepReferentie* r : *refs) {
                        FCurrentWaarde = r->referentie_nr();
                        WriteRecord();
                    }
                }
                SetKind(QStringLiteral("VAA"), parent);
                if (auto* vaardigheden = c->vaardigheden()) {
                    for (const TDepVaardigheid* v : *vaardigheden) {
                        FCurrentExtraType = ExtraKind(v->vaardigheid_type());
                        FCurrentWaarde = v->waarde();
                        WriteRecord();
                    }
                }
                SetKind(QStringLiteral("KEN"), parent);
                if (auto* kennis = c->kennis()) {
                    for (const TDepKennis* k : *kennis) {
                        FCurrentExtraType = ExtraKind(k->kennis_type());
                        FCurrentWaarde = k->waarde();
                        WriteRecord();
                    }
                }
            }
        }
        SetKind(QStringLiteral("ATT"), -1);
        const int attKind = FCurrentDetailType;
        if (auto* attesten = FCurrentBKW->attesten()) {
            for (const TDepAttesten* a : *attesten) {
                // Clears what the previous attestation's combinations left behind. Without it
                // FCurrentWaarde2 would still hold the last regelgeving, and CopyRecord would
                // store it with this attestation.
                SetKind(QStringLiteral("ATT"), -1);
                FCurrentDetailType = attKind;
                FCurrentWaarde = a->Beroepsuitoefening();
                FCurrentExtraType = ExtraKind(a->Beroepsuitoefening_type());
                WriteRecord();
                // SetKind copies the id into FCurrentDetailParent, so the combinations share this
                // parent even though FLastID changes with each row written.
                SetKind(QStringLiteral("ATTC"), int(FLastID));
                if (auto* combinaties = a->combinaties()) {
                    for (const TDepAttest* at : *combinaties) {
                        FCurrentExtraType = ExtraKind(at->attest_type());
                        FCurrentWaarde = at->attest();
                        FCurrentWaarde2 = at->regelgeving();
                        WriteRecord();
                    }
                }
            }
        }
    } catch (...) {
        // The pending changes are dropped before auto-commit returns, because switching it on
        // applies what is pending. The other order would send a half-built description to the
        // server.
        FDataset->CancelUpdates();
        FImporter->SetAutoCommit(true, FDataset);
        throw;
    }
    // Switching auto-commit on is the apply itself, which is why it has a handler of its own,
    // apart from the one for building the rows.
    try {
        FImporter->SetAutoCommit(true, FDataset);
    } catch (const Exception& e) {
        // The server kept nothing of this qualification's apply: the old
        // rows stay, and so must the dataset.
        FDataset->CancelUpdates();
        // With the updates cancelled there is nothing left to apply, so this returns the dataset
        // to its normal mode for the next qualification.
        FImporter->SetAutoCommit(true, FDataset);
        ++FExceptions;
        FImporter->Log(QStringLiteral("Beschrijving van beroepskwalificatie %s niet bewaard: %s"),
                       {FCurrentVersieNrLang, e.Message()});
    }
}

// Resets the values of the previous row, so it has to be called before the new ones are filled in.
// For the extra type, number and parent, -1 means absent, and CopyRecord then leaves the column
// alone.
void TBeroepsKwalificatieDetailsAPIImporter::SetKind(const QString& AKind, int AParent)
{
    FCurrentDetailType = FKinds->GetIdFromCode(AKind);
    FCurrentExtraType = -1;
    FCurrentNummer = -1;
    FCurrentWaarde.clear();
    FCurrentWaarde2.clear();
    FCurrentWaarde3.clear();
    FCurrentDetailParent = AParent;
}

// Searches by description because the callers have the type text from the API, not a code.
int TBeroepsKwalificatieDetailsAPIImporter::ExtraKind(const QString& ADescription)
{
    return FExtraKinds->GetIDFromDescription(ADescription);
}

// Resetting FLastID first keeps a write that reports no id from passing on the id of an earlier
// row. Children would then get -1, which CopyRecord treats as having no parent.
void TBeroepsKwalificatieDetailsAPIImporter::WriteRecord()
{
    FLastID = -1;
    BeforeImportRecord();
    ImportRecord();
    AfterImportRecord();
}

void TBeroepsKwalificatieDetailsAPIImporter::AfterProcessRecord(qint64 aID)
{
    FLastID = aID;
}

void TBeroepsKwalificatieDetailsAPIImporter::AfterImportTable()
{
    TAPITableImporter::AfterImportTable();
    if (FIngBKW)
        FIngBKW->Close();
}

void TBeroepsKwalificatieDetailsAPIImporter::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("BKD_ID");
    FChangedOn = f("BKD_VERANDERDOP");
    FChangedBy = f("BKD_VERANDERDDOOR");
    FBKD_BEROEPSKWALIFICATIE_FK = f("BKD_BEROEPSKWALIFICATIE_FK");
    FBKD_DETAILTYPE_FKP = f("BKD_DETAILTYPE_FKP");
    FBKD_WAARDE = f("BKD_WAARDE");
    FBKD_WAARDE2 = f("BKD_WAARDE2");
    FBKD_WAARDE3 = f("BKD_WAARDE3");
    FBKD_EXTRATYPE_FKP = f("BKD_EXTRATYPE_FKP");
    FBKD_NUMMER = f("BKD_NUMMER");
    FBKD_BKDETAILPARENT = f("BKD_BKDETAILPARENT");
}

// Each detail is written as a new row: WriteDescription has already deleted the old ones, and
// details have no key of their own to search on.
bool TBeroepsKwalificatieDetailsAPIImporter::FindRecord()
{
    return false;
}

QString TBeroepsKwalificatieDetailsAPIImporter::FindRecordKey()
{
    return QString();
}

// FCurrentWaarde is copied even when empty, the other optional values just when present. Skipping
// a column cannot leave an older value behind, since FindRecord never leads to an existing row.
bool TBeroepsKwalificatieDetailsAPIImporter::CopyRecord()
{
    CopyInteger(FCurrentBKWID, FBKD_BEROEPSKWALIFICATIE_FK);
    CopyInteger(FCurrentDetailType, FBKD_DETAILTYPE_FKP);
    if (FCurrentExtraType != -1)
        CopyInteger(FCurrentExtraType, FBKD_EXTRATYPE_FKP);
    if (FCurrentDetailParent != -1)
        CopyInteger(FCurrentDetailParent, FBKD_BKDETAILPARENT);
    if (FCurrentNummer != -1)
        CopyInteger(FCurrentNummer, FBKD_NUMMER);
    CopyString(FCurrentWaarde, FBKD_WAARDE);
    if (!FCurrentWaarde2.isEmpty())
        CopyString(FCurrentWaarde2, FBKD_WAARDE2);
    if (!FCurrentWaarde3.isEmpty())
        CopyString(FCurrentWaarde3, FBKD_WAARDE3);
    return true;
}

QString TBeroepsKwalificatieDetailsAPIImporter::KeyValue()
{
    return FCurrentVersieNrLang;
}
