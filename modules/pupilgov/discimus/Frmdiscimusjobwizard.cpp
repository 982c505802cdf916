/*
 * Combines an institution, a query type and the parameters from that type's frame into one or more
 * server jobs. LEinstellingChange keeps the institution and school ids and KiesType swaps the
 * frame; both finish in UpdateRaadpleeg, which a timer also calls because a frame may become ready
 * later. FSettings carries frame settings as "name=value" lines: read from the ini file, given to
 * each new frame, and collected again when a frame is replaced or the form's settings are saved.
 */
#include "discimus/Frmdiscimusjobwizard.h"

#include "Adminprefs.h"
#include "discimus/Discimusinstelling.h"
#include "Mgrdiscimusjobs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Stringlist.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cJobProvider = "DSPDiscimusJob";
constexpr int cJobRaadplegingAanmaken = 342;
constexpr int cCallAanwezigheidPerLeerling = 103;
constexpr auto cSettingsSection = "Settings";

// Pads to at least three digits, as in the numbered parameter names: 7 gives "007". Longer numbers
// are not cut, so 1000 stays "1000".
QString Teller(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

} // namespace

TDiscimusJobWizardForm::TDiscimusJobWizardForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Nieuwe Discimus raadpleging"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FLEinstelling = Named<TQumoLookupEdit>(S("LEinstelling"), this);
    FLEinstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    FLEinstelling->SetSearchTitle(S("Instelling"));
    FLInstelling = Named<QLabel>(S("LInstelling"), this);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(FLEinstelling, 1);
    instelling->addWidget(FLInstelling, 2);
    top->addRow(S("&Instelling:"), instelling);
    FCBType = Named<QComboBox>(S("CBType"), this);
    top->addRow(S("&Type raadpleging:"), FCBType);
    layout->addLayout(top);
    FFrameHost = new QVBoxLayout();
    layout->addLayout(FFrameHost, 1);
    FBRaadpleeg = Named<QPushButton>(S("BRaadpleeg"), S("Raadpleeg Discimus"), this);
    FBRaadpleeg->setEnabled(false);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FBRaadpleeg);
    layout->addLayout(buttons);

    // The registered types in their order, each with its definition.
    TDiscimusJobManager& manager = Mgrdiscimusjobs::DiscimusJobManager();
    // The position in the box equals the index in the manager, and KiesType uses it that way, so
    // the box must not be sorted or filtered. The item data holds the job type that Raadpleeg
    // sends.
    for (int i = 0; i < manager.JobDefCount(); ++i)
        FCBType->addItem(manager.JobDefs(i)->JobName(), manager.JobDefs(i)->JobType());
    // Adding the first item selects it, so the choice is undone here. This comes before the signal
    // is connected, so no frame is built yet.
    FCBType->setCurrentIndex(-1);

    connect(FCBType, &QComboBox::currentIndexChanged, this, Guarded([this] { KiesType(FCBType->currentIndex()); }));
    FLEinstelling->OnChange = [this] { LEinstellingChange(); };
    connect(FBRaadpleeg, &QPushButton::clicked, this, Guarded([this] { Raadpleeg(); }));
    // The frame tells nothing when its data become ready: look now and then.
    auto* timer = new QTimer(this);
    // A frame that becomes ready enables the button about 300 ms later at most.
    timer->setInterval(300);
    connect(timer, &QTimer::timeout, this, [this] { UpdateRaadpleeg(); });
    timer->start();
    resize(640, 480);
}

void TDiscimusJobWizardForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    Discimusinstelling::OpenInstellingen(*FCDSSelectInstelling);
}

void TDiscimusJobWizardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* instelling = Discimusinstelling::VanBrowser(*this, master);
    // A browser without a school field is refused with an error before the lookup gets its value.
    if (!FindDataSourceWithField(master, S("SC_ID")))
        Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
    if (!FCDSSelectInstelling->Active())
        FCDSSelectInstelling->Open();
    Adminprefs::InitInstellingLookup(FLEinstelling, instelling);
}

void TDiscimusJobWizardForm::LEinstellingChange()
{
    const qint64 id = FLEinstelling->GetLookupID();
    // Everything is reset before the search. An id that isn't in the dataset stays in FISID, but
    // leaves the school at -1 and the name empty.
    FISID = int(id);
    FSCID = -1;
    FLInstelling->clear();
    if (id > 0 && FCDSSelectInstelling->LocateID(id, S("IS_ID"))) {
        FSCID = FCDSSelectInstelling->FieldByName(S("SC_ID"))->AsInteger();
        FLInstelling->setText(FCDSSelectInstelling->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
    }
    // A cleared institution is not passed to the frame; the button is then disabled because FISID
    // is no longer positive.
    if (FFrame && FISID > 0)
        FFrame->SelectInstelling(FISID, FSCID);
    UpdateRaadpleeg();
}

void TDiscimusJobWizardForm::KiesType(int index)
{
    // Choosing the same type again keeps the frame and what was entered in it.
    if (index == FFrameIndex)
        return;
    if (FFrame) {
        // Settings must be taken from the old frame before it is deleted, so that the next frame
        // can start from them. The pointer is cleared because UpdateRaadpleeg tests it, also from
        // the timer.
        FFrame->SaveSettings(FSettings);
        delete FFrame;
        FFrame = nullptr;
    }
    FFrameIndex = index;
    TDiscimusJobDef* def = index >= 0 ? Mgrdiscimusjobs::DiscimusJobManager().JobDefs(index) : nullptr;
    // A type without a frame class leaves FFrame null, which keeps the button disabled.
    if (def && def->JobParamsFrameClass()) {
        FFrame = def->JobParamsFrameClass()(this);
        FFrameHost->addWidget(FFrame);
        if (TDMQumo* dm = DMQumo())
            FFrame->InitDataModule(*dm);
        FFrame->RestoreSettings(FSettings);
        // An institution chosen before the type reaches the new frame here; one chosen afterwards
        // reaches it through LEinstellingChange.
        if (FISID > 0)
            FFrame->SelectInstelling(FISID, FSCID);
    }
    UpdateRaadpleeg();
}

void TDiscimusJobWizardForm::UpdateRaadpleeg()
{
    FBRaadpleeg->setEnabled(FISID > 0 && FFrame && FFrame->JobDataReady());
}

void TDiscimusJobWizardForm::Raadpleeg()
{
    // The button may lag behind the frame until the next timer tick, so the conditions are tested
    // again before anything is placed.
    UpdateRaadpleeg();
    if (!FBRaadpleeg->isEnabled())
        return;
    const int jobType = FCBType->currentData().toInt();
    QStringList params;
    FFrame->GetJobParams(params);
    const int callType = FFrame->WebserviceCalltype();
    if (callType == cCallAanwezigheidPerLeerling) {
        // Only the value of the first line is used, under a fixed name: "X=12" becomes
        // "Schooljaar=12".
        const QString schooljaar = S("Schooljaar=") + params.value(0).section(QLatin1Char('='), 1);
        // After the first line come two lines per pupil, so 7 lines give (7 - 1) / 2 = 3 queries.
        // An empty list gives 0.
        const int paren = (params.size() - 1) / 2;
        // Finds a line by name, ignoring case, and returns all that follows the first equals sign;
        // a missing name gives an empty string.
        const auto waarde = [&params](const QString& naam) {
            for (const QString& line : params) {
                const int eq = line.indexOf(QLatin1Char('='));
                if (eq >= 0 && line.left(eq).compare(naam, Qt::CaseInsensitive) == 0)
                    return line.mid(eq + 1);
            }
            return QString();
        };
        for (int n = 1; n <= paren; ++n) {
            // Numbering starts at 1, so the first pupil is read from "InuitID001" and
            // "Leerling001". In the new query the names lose their number, and the Leerling value
            // also serves as extra info.
            const QString inuit = waarde(S("InuitID") + Teller(n));
            const QString leerling = waarde(S("Leerling") + Teller(n));
            const QStringList eigen{schooljaar, S("InuitID=") + inuit, S("Overzicht=0"), S("Leerling=") + leerling};
            PlaatsRaadpleging(callType, jobType, eigen, leerling);
        }
    } else {
        PlaatsRaadpleging(callType, jobType, params, FFrame->GetExtraJobInfo());
    }
    Qumodlg::ShowMessage(S("De Discimus raadpleging werd in de Discimus wachtrij geplaatst.\r\nHet kan even duren "
                           "alvorens de vraag verwerkt wordt."));
}

void TDiscimusJobWizardForm::PlaatsRaadpleging(int callType, int jobType, const QStringList& params,
                                               const QString& extraInfo)
{
    // Each query gets its own new id. The values after it are read by position, so their order
    // must stay as it is; the parameters travel as one text with the line ends that
    // TDiscimusJobForm splits DJ_PARAMS on.
    const qint64 id = GetConnection()->GetNewID(S(cJobProvider));
    ExecuteJob(cJobRaadplegingAanmaken, -1,
               CreateJobData({id, -1, -1, callType, FISID, jobType, params.join(S("\r\n")), extraInfo}));
}

bool TDiscimusJobWizardForm::CanClose()
{
    if (FFrame) {
        int jobID = -1;
        int jobType = -1;
        FFrame->GetSelectionJobInfo(jobID, jobType);
        // Both values start at -1 and a frame without a selection job leaves them so; cleaning up
        // needs the id as well as the type.
        if (jobID != -1 && jobType != -1)
            CleanJob(jobType, jobID, QVariant());
    }
    return TQumoDBForm::CanClose();
}

void TDiscimusJobWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The open frame has not yet handed over its latest values, so they are collected before
    // writing.
    if (FFrame)
        FFrame->SaveSettings(FSettings);
    const QString eigen = section + S(".") + S(cSettingsSection);
    for (const QString& line : std::as_const(FSettings)) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without a name or an equals sign are skipped. Only the first equals sign
        // separates, so "A=b=c" is stored as A with the value "b=c".
        if (eq > 0)
            ini.WriteString(eigen, line.left(eq), line.mid(eq + 1));
    }
}

void TDiscimusJobWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString eigen = section + S(".") + S(cSettingsSection);
    TStringList values;
    ini.ReadSectionValues(eigen, values);
    // Replaces the whole list. A frame that is already open doesn't change; the values are used
    // when the next one is created.
    FSettings = values.ToQStringList();
}
