/*
 * Shows a participant's trainings with their modules, and draws the state of those modules on a
 * structure schema. Opening the trainings first rereads the certificates, so that the calculated
 * attest column can look its codes up. Opening or scrolling the trainings then runs a server job,
 * and the module grid reads the result back under the job id. The schema form receives the same
 * two datasets when its link is opened and colours its frames from them. For a print it saves the
 * framed picture in a temporary bitmap, passes the path as a report parameter and removes the file
 * afterwards.
 */
#include "Frmvwocursistmodules.h"

#include "Vwogevolgdemodules.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace {

constexpr int cJobModules = 391;
constexpr auto cShippedReports = ":/adultcourses/careers/reports";
constexpr auto cOverzicht = "Overzicht gevolgde modules";
constexpr auto cAfbeelding = "Afbeelding";
constexpr auto cLink = "Structuurschemas";

// A field the dataset lacks gives an empty text instead of an error, so a test against "+" on it
// simply fails.
QString Tekst(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FindField(S(field));
    return f ? f->AsString() : QString();
}

// The colour callback gets a grid row and not the dataset, so the state is rebuilt from four
// columns. VOLGT and GESLAAGD are the calculated fields of FModules and must keep these names.
Vwogevolgdemodules::TStaat RijStaat(const TGridRow& row)
{
    Vwogevolgdemodules::TStaat s;
    s.Volgt = row.Value(S("VOLGT")).toString();
    s.Geslaagd = row.Value(S("GESLAAGD")).toString();
    s.Vrijgesteld = row.Value(S("VRIJGESTELD")).toString();
    s.NietGevolgd = row.Value(S("NIETGEVOLGD")).toString();
    return s;
}

} // namespace

// --- the followed trainings

TVWOCursistModulesForm::TVWOCursistModulesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Gevolgde opleidingen"));
    SetTabCaption(S("Gevolgde opleidingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));

    FAttesten = CreateClientDataSet(S("DSPVWOSelectAttest"), S("CDSAttesten"));
    FAttesten->SetReadOnly(true);
    FGetuigschriften = CreateClientDataSet(S("DSPVWOGetuigschriften"), S("CDSGetuigschriften"));
    FGetuigschriften->SetReadOnly(true);
    FGetuigschriften->AddCalcField(S("VGT_Attest"), TFieldType::ftString, 20);
    FGetuigschriften->AddCalcField(S("VGT_VWOOPLEIDINGID"), TFieldType::ftInteger);
    FGetuigschriften->AddCalcField(S("VGT_IsCertificaat"), TFieldType::ftBoolean);
    // Resolves the attest key of a certificate row in FAttesten. A null key or one of 0 or less
    // gives an empty code and training -1; a key that FAttesten lacks raises an error. FAttesten
    // must therefore be open before these rows are read, which LeesGetuigschriften takes care of.
    FGetuigschriften->OnCalcFields = [this](TDataSet& dataSet) {
        TField* attest = dataSet.FieldByName(S("VGT_VWOATTEST_FK"));
        QString code;
        int opleiding = -1;
        if (!attest->IsNull() && attest->AsInteger() > 0) {
            if (!FAttesten->Active() || !FAttesten->Locate(S("VAT_ID"), attest->AsInteger()))
                Qumoutils::RaiseClientError(S("Attest niet teruggevonden in tabel"));
            code = FAttesten->FieldByName(S("VAT_CODE"))->AsString();
            TField* oplVeld = FAttesten->FieldByName(S("VAT_VWOOPLEIDING_FK"));
            opleiding = oplVeld->IsNull() ? -1 : oplVeld->AsInteger();
        }
        dataSet.FieldByName(S("VGT_Attest"))->SetAsString(code);
        dataSet.FieldByName(S("VGT_VWOOPLEIDINGID"))->SetAsInteger(opleiding);
        dataSet.FieldByName(S("VGT_IsCertificaat"))->SetAsBoolean(Vwogevolgdemodules::IsCertificaat(code));
    };

    FOpleidingen = CreateClientDataSet(S("DSPSelectVWOOpleidingCursist"), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FOpleidingen->AddCalcField(S("VO_ATTEST"), TFieldType::ftString, 20);
    FOpleidingen->AddCalcField(S("VO_LEERLING"), TFieldType::ftString, 200);
    // Has to happen before the open: the calculated VO_ATTEST below reads FCertificaten for each
    // row.
    FOpleidingen->BeforeOpen = [this](TDataSet&) { LeesGetuigschriften(); };
    FOpleidingen->OnCalcFields = [this](TDataSet& dataSet) {
        // The participant fields are null until DoSetMasterBrowser has found them, hence the
        // tests. A missing part leaves its separators standing in the text.
        const QString geboren = FLLGeboortedatum ? FLLGeboortedatum->AsString() : QString();
        dataSet.FieldByName(S("VO_LEERLING"))
            ->SetAsString((FLLNaam ? FLLNaam->AsString() : QString()) + S(" - ")
                          + (FLLVoornaam ? FLLVoornaam->AsString() : QString()) + S(" - ") + geboren);
        // A training that is not in FCertificaten gets an empty text; the schema form later takes
        // that as "no frame for the training".
        dataSet.FieldByName(S("VO_ATTEST"))
            ->SetAsString(FCertificaten.value(dataSet.FieldByName(S("VO_ID"))->AsInteger()));
    };
    FOpleidingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VO_CODE", "Opleiding"},
                                {"VO_OMSCHRIJVING", "Omschrijving opleiding"},
                                {"VOO_CODE", "Opleidingsvariant"},
                                {"VOO_OMSCHRIJVING", "Omschrijving opleidingsvariant"},
                                {"VO_ATTEST", "Certificaat"}});
        RunUserAction([this] { HaalModules(); });
    };
    // The modules belong to the current training only, so each move to another row runs the job
    // again.
    FOpleidingen->AfterScroll = [this](TDataSet&) { RunUserAction([this] { HaalModules(); }); };
    // Keeps the module grid from showing rows of a training that is no longer listed.
    FOpleidingen->AfterClose = [this](TDataSet&) { FModules->Close(); };
    FDSOpleidingen = CreateDataSource(FOpleidingen);
    SetMainDataSource(FDSOpleidingen);
    SetMasterKey(FOpleidingen, S("LL_ID"));

    FModules = CreateClientDataSet(S("DSPSelectVWOModulesCursist"), S("CDSModules"));
    FModules->SetReadOnly(true);
    FModules->AddCalcField(S("VOLGT"), TFieldType::ftString, 1);
    FModules->AddCalcField(S("GESLAAGD"), TFieldType::ftString, 1);
    // Staat judges the row with today's date at hand. Its results are kept as one-character texts,
    // which KleurKaders compares with "+".
    FModules->OnCalcFields = [](TDataSet& dataSet) {
        const Vwogevolgdemodules::TStaat s =
            Vwogevolgdemodules::Staat(Tekst(dataSet, "VRIJGESTELD"), Tekst(dataSet, "NIETGEVOLGD"),
                                      dataSet.FieldByName(S("VL_TOT"))->AsDate(), Tekst(dataSet, "RESULTAAT"),
                                      QDate::currentDate());
        dataSet.FieldByName(S("VOLGT"))->SetAsString(s.Volgt);
        dataSet.FieldByName(S("GESLAAGD"))->SetAsString(s.Geslaagd);
    };
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"},
                                {"VOM_OMSCHRIJVING", "Module"},
                                {"MODULETYPE", "Type module"},
                                {"VWK_CODE", "Klas"},
                                {"VL_VAN", "Van"},
                                {"VL_TOT", "Tot"},
                                {"RESULTAAT", "Resultaat"},
                                {"VL_SCORE", "Score"},
                                {"VL_SCORETWEEDEZIT", "Score tweede zit"},
                                {"VL_SCORETEKST", "Score tekst"},
                                {"VRIJGESTELD", "Vrijgesteld"},
                                {"NIETGEVOLGD", "Niet gevolgd"},
                                {"VOLGT", "Volgt"},
                                {"GESLAAGD", "Geslaagd"},
                                {"CODE_ATTEST", "Studiebewijs"},
                                {"SC_NAAM", "School"}});
    };
    FDSModules = CreateDataSource(FModules);

    FTypes = CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSTypes"));
    FTypes->SetReadOnly(true);

    auto* gridOpleidingen = Named<TQumoDBgrid>(S("GOpleidingen"), this);
    gridOpleidingen->SetDataSource(FDSOpleidingen);
    gridOpleidingen->SetReadOnly(true);

    auto* balk = new QWidget(this);
    auto* balkLayout = new QHBoxLayout(balk);
    balkLayout->setContentsMargins(0, 0, 0, 0);
    auto* typeLabel = new QLabel(S("Type module"), balk);
    FTypeModule = Named<QComboBox>(S("CBTypeModule"), balk);
    typeLabel->setBuddy(FTypeModule);
    connect(FTypeModule, &QComboBox::currentIndexChanged, this,
            [this](int) { RunUserAction([this] { TypeModuleChange(); }); });
    balkLayout->addWidget(typeLabel);
    balkLayout->addWidget(FTypeModule);
    balkLayout->addSpacing(24);
    using Vwogevolgdemodules::TKleur;
    // The legend takes its colours from the same RijKleur as the grid rows, so the two cannot
    // drift apart.
    for (TKleur kleur : {TKleur::Geslaagd, TKleur::Volgt, TKleur::NietGeslaagd, TKleur::NietGevolgd}) {
        auto* legende =
            Named<QLabel>(S("LLegende%1").arg(int(kleur)), Vwogevolgdemodules::LegendeTekst(kleur), balk);
        // A QLabel does not paint its Window colour by itself; without this the legend would show
        // no background.
        legende->setAutoFillBackground(true);
        QPalette palet = legende->palette();
        palet.setColor(QPalette::Window, Vwogevolgdemodules::RijKleur(kleur));
        palet.setColor(QPalette::WindowText, Qt::black);
        legende->setPalette(palet);
        legende->setContentsMargins(6, 2, 6, 2);
        balkLayout->addWidget(legende);
    }
    balkLayout->addStretch(1);

    FGridModules = Named<TQumoDBgrid>(S("GModules"), this);
    FGridModules->SetDataSource(FDSModules);
    FGridModules->SetReadOnly(true);
    FGridModules->SetOnGetRowColor([](const TGridRow& row) -> QColor {
        return Vwogevolgdemodules::RijKleur(Vwogevolgdemodules::Kleur(RijStaat(row)));
    });

    auto* onder = new QWidget(this);
    auto* onderLayout = new QVBoxLayout(onder);
    onderLayout->setContentsMargins(0, 0, 0, 0);
    onderLayout->addWidget(balk);
    onderLayout->addWidget(FGridModules, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(gridOpleidingen);
    splitter->addWidget(onder);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    AddReportDef(S(cOverzicht), S("VWOgevolgdemodules.arf"), true);
    AddFormLink(S(cLink), S(cLink), S("TVWOCursistStructuurSchemaForm"));
    // The schema form follows the current training, so the link's master is the trainings source.
    if (TQumoFormLink* link = FindFormLink(S(cLink)))
        link->MasterSource = FDSOpleidingen;
    // Runs for every link of this form, hence the test on the name. The modules are handed over
    // first, so FModules is already set when SetCDSOpleidingen starts reading. Both datasets
    // remain owned by this form; the schema form only borrows them.
    OnCreateLinkForm = [this](TQumoDBForm&, TQumoForm& form, const TQumoFormLink& link) {
        if (link.Name != S(cLink))
            return;
        if (auto* schema = dynamic_cast<TVWOCursistStructuurSchemaForm*>(&form)) {
            schema->SetCDSModules(FModules);
            schema->SetCDSOpleidingen(FOpleidingen);
        }
    };
    resize(900, 600);
}

TVWOCursistModulesForm::~TVWOCursistModulesForm() = default;

// Finds the participant in the browser and keeps pointers to its fields, which follow the
// browser's current row. LL_ID is required and raises an error when missing; the name and birth
// date fields are optional and may stay null. The base call comes last, so that fields and master
// sources are in place by then.
void TVWOCursistModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        TDataSource* cursist = FindDataSourceWithField(master, S("LL_ID"));
        if (!cursist)
            Qumoutils::RaiseClientError(S("Kon de cursist niet bepalen"));
        FLLID = cursist->DataSet()->FieldByName(S("LL_ID"));
        FLLNaam = cursist->DataSet()->FindField(S("LL_NAAM"));
        FLLVoornaam = cursist->DataSet()->FindField(S("LL_VOORNAAM"));
        FLLGeboortedatum = cursist->DataSet()->FindField(S("LL_GEBOORTEDATUM"));
        // Without these master sources LeesGetuigschriften skips the matching dataset, and without
        // IU_ID no training shows a certificate.
        if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID")))
            FAttesten->SetMasterdataSource(instelling, S("IS_ID"));
        if (TDataSource* inuit = FindDataSourceWithField(master, S("IU_ID")))
            FGetuigschriften->SetMasterdataSource(inuit, S("IU_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOCursistModulesForm::InitDataModule()
{
    FTypes->ParamByName(S("P_TYPE"))->SetAsString(S("VWMT"));
    FTypes->Open();
    // Filling the box would otherwise emit currentIndexChanged and run TypeModuleChange halfway
    // through.
    const QSignalBlocker stil(FTypeModule);
    FTypeModule->clear();
    // The blank entry carries -1, which TypeModuleChange reads as "no filter".
    FTypeModule->addItem(QString(), -1);
    for (FTypes->First(); !FTypes->Eof(); FTypes->Next())
        FTypeModule->addItem(FTypes->FieldByName(S("P_CODE"))->AsString() + S(" - ")
                                 + FTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                             FTypes->FieldByName(S("P_ID"))->AsInteger());
}

void TVWOCursistModulesForm::LeesGetuigschriften()
{
    // The certificates are read again before the trainings: a training's
    // attest is the code of the full certificate awarded in it.
    FCertificaten.clear();
    // The attests are reopened before the certificates, because calculating a certificate row
    // looks its code up in them.
    if (FAttesten->MasterSource()) {
        FAttesten->Close();
        FAttesten->Open();
    }
    if (!FGetuigschriften->MasterSource())
        return;
    FGetuigschriften->Close();
    FGetuigschriften->Open();
    for (FGetuigschriften->First(); !FGetuigschriften->Eof(); FGetuigschriften->Next()) {
        if (!FGetuigschriften->FieldByName(S("VGT_IsCertificaat"))->AsBoolean())
            continue;
        const int opleiding = FGetuigschriften->FieldByName(S("VGT_VWOOPLEIDINGID"))->AsInteger();
        // The first full certificate of a training wins: with codes A and then B for training 12,
        // training 12 keeps A.
        if (!FCertificaten.contains(opleiding))
            FCertificaten.insert(opleiding, FGetuigschriften->FieldByName(S("VGT_Attest"))->AsString());
    }
}

// Runs the module job for the current training and reopens FModules on its rows. The form uses one
// job id for its whole life: the first call asks for it, later calls clean the previous training's
// rows away before the job writes new ones. Without a current training the module list is just
// closed.
void TVWOCursistModulesForm::HaalModules()
{
    if (!FOpleidingen->Active() || FOpleidingen->IsEmpty()) {
        FModules->Close();
        return;
    }
    if (FJobID == -1) {
        FJobID = GetJobID();
    } else {
        CleanJob(cJobModules, FJobID);
        // The same id serves the next training and is cleaned on closing.
        AdoptJob(cJobModules, FJobID);
    }
    // The values are positional: participant, training, training variant. A missing participant
    // goes out as -1.
    const QVariant data = CreateJobData({FLLID ? FLLID->AsInteger() : -1,
                                         FOpleidingen->FieldByName(S("VO_ID"))->AsInteger(),
                                         FOpleidingen->FieldByName(S("VOO_ID"))->AsInteger()});
    // FModules has to be closed and opened again to read what now stands under the job id; the id
    // itself does not change between trainings.
    const auto heropen = [this] {
        FModules->Close();
        FModules->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        FModules->Open();
    };
    // When the job fails, the list is reopened all the same before the error travels on, so the
    // grid does not keep the modules of the previous training beside the new one.
    try {
        Qumostatus::TCursorGuard wacht;
        ExecuteJob(cJobModules, FJobID, data);
    } catch (...) {
        heropen();
        throw;
    }
    heropen();
}

// Narrows the loaded modules on the client, without running the job again. Type 14 gives the
// filter "VOM_MODULETYPE_FK = 14"; the blank entry (-1) and an empty box (0) both switch the
// filter off.
void TVWOCursistModulesForm::TypeModuleChange()
{
    const int type = FTypeModule->currentData().toInt();
    if (type > 0) {
        FModules->SetFilter(Sysutils::Format(S("VOM_MODULETYPE_FK = %d"), {type}));
        FModules->SetFiltered(true);
    } else {
        FModules->SetFiltered(false);
        FModules->SetFilter(QString());
    }
}

void TVWOCursistModulesForm::DoOnGetPrintParams(QStringList& params)
{
    // Hands the report the job id under which the grid's rows were made. Before the first job the
    // id is still -1, as is the participant when none is known.
    params << S("jobid=%1").arg(FJobID) << S("LL_ID=%1").arg(FLLID ? FLLID->AsInteger() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOCursistModulesForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The print manager is asked for only after this call. When there is none, the plain file name
    // is returned without a look at the shipped reports.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

QList<TDataSet*> TVWOCursistModulesForm::ExtraReportDataSets() const
{
    // Offers the module rows to the report in addition to what the form itself supplies.
    return {FModules};
}

// --- the structure schema of the current training

TVWOCursistStructuurSchemaForm::TVWOCursistStructuurSchemaForm(QWidget* parent)
    : TStructuurschemaKaderForm(parent)
{
    SetCaption(S("VWO: Structuurschemas"));
    SetTabCaption(S("Structuurschemas"));
    SetDefaultBrowserForm(S("TVWOCursistModulesForm"));
    AddReportDef(S(cAfbeelding), S("VWOStructuurschemaAfbeelding.arf"), true);
}

// Owns: the picture file of a print that never came back.
TVWOCursistStructuurSchemaForm::~TVWOCursistStructuurSchemaForm()
{
    if (!FBestand.isEmpty())
        QFile::remove(FBestand);
}

// Keeps only the pointer. The dataset stays the caller's, and KleurKaders checks that it is open
// before reading it.
void TVWOCursistStructuurSchemaForm::SetCDSModules(TDataSet* dataSet)
{
    FModules = dataSet;
}

void TVWOCursistStructuurSchemaForm::SetCDSOpleidingen(TDataSet* dataSet)
{
    // VO_ATTEST is what KleurKaders later tests as Code, and VO_ID is the ID of the frame it
    // colours.
    LeesOpleidingen(dataSet, "VO_ATTEST", "VO_ID");
}

void TVWOCursistStructuurSchemaForm::KleurKaders()
{
    if (FModules && FModules->Active())
        ElkeRij(*FModules, [this](TDataSet& mod) {
            const QLatin1String plus("+");
            // clRed serves here as "no state found" and is never painted. The tests run by rank:
            // passed or exempted first, then following, then not followed. A module with "+" in
            // both GESLAAGD and VOLGT thus gets clGroen, and one without any "+" keeps its frame
            // as it was.
            int color = clRed;
            if (Tekst(mod, "GESLAAGD") == plus || Tekst(mod, "VRIJGESTELD") == plus)
                color = clGroen;
            else if (Tekst(mod, "VOLGT") == plus)
                color = clOranje;
            else if (Tekst(mod, "NIETGEVOLGD") == plus)
                color = clAqua;
            if (color != clRed)
                KleurKader(mod.FieldByName(S("VOMID"))->AsInteger(), color);
        });
    // Only trainings with an attest code get a frame, in the same colour as a passed module.
    for (const TOpleidingRij& opl : Opleidingen())
        if (!opl.Code.isEmpty())
            KleurKader(opl.ID, clGroen);
}

QImage TVWOCursistStructuurSchemaForm::Afbeelding() const
{
    // Without a loaded picture a null image is returned, which DoBeforePrint tests before saving.
    return Editor()->Picture().isNull() ? QImage() : Editor()->Render();
}

bool TVWOCursistStructuurSchemaForm::DoBeforePrint(const QString& reportName)
{
    // The base class may refuse the print; nothing has been created by then.
    if (!TStructuurschemaKaderForm::DoBeforePrint(reportName))
        return false;
    // Removes the file of an earlier print for which DoAfterPrint was not reached.
    if (!FBestand.isEmpty())
        QFile::remove(FBestand);
    FBestand.clear();
    // A file of its own for each print: two screens never share one.
    QTemporaryFile bestand(QDir::tempPath() + S("/Structuurschema-XXXXXX.bmp"));
    // By default QTemporaryFile deletes its file when the object is destroyed, which is at the end
    // of this method and before the report can read the picture. From here on the form has to
    // delete it.
    bestand.setAutoRemove(false);
    if (!bestand.open())
        Qumoutils::RaiseClientError(S("Kon het bestand voor de afbeelding niet aanmaken."));
    // Recorded before the picture is saved, so that after a failed save the next print or the
    // destructor still removes the file.
    FBestand = bestand.fileName();
    const QImage afbeelding = Afbeelding();
    // Without a picture the print goes on with an empty file; only a failed save of a real picture
    // stops it.
    if (!afbeelding.isNull() && !afbeelding.save(&bestand, "BMP"))
        Qumoutils::RaiseClientError(S("Kon de afbeelding niet bewaren."));
    return true;
}

void TVWOCursistStructuurSchemaForm::DoAfterPrint(const QString& reportName)
{
    TStructuurschemaKaderForm::DoAfterPrint(reportName);
    // Errors are ignored: the file is a temporary one.
    if (!FBestand.isEmpty())
        QFile::remove(FBestand);
    FBestand.clear();
}

// Relies on DoBeforePrint having set FBestand. The paper follows the picture's shape: 800 by 600
// gives landscape, while 600 by 800, a square picture or none at all (0 by 0) give portrait.
void TVWOCursistStructuurSchemaForm::DoOnGetPrintParams(QStringList& params)
{
    const QImage& picture = Editor()->Picture();
    const int opleiding = Element();
    params << S("BitmapFile=") + FBestand << S("OPL_ID=%1").arg(opleiding)
           << S("orientation=") + (picture.width() > picture.height() ? S("poLandscape") : S("poPortrait"));
    TStructuurschemaKaderForm::DoOnGetPrintParams(params);
}

QString TVWOCursistStructuurSchemaForm::GetReportFileName(const QString& reportName)
{
    const QString file = TStructuurschemaKaderForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}
