/*
 * Builds a form on the database's parameter row and keeps the running session in step with what is
 * saved there. The constructor creates the dataset and its data source first, because the controls
 * on the password tab are bound to that source; InitDataModule opens the dataset. An applied save
 * comes back through a notification into ParamsApplied, which refreshes the derived screen and
 * then the session module, and last shows a warning if the derived screen gives one.
 */
#include "widgets/Dbparametersform.h"

#include "db/Appserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbspinedit.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPNEWDBParams";

} // namespace

TFRDBParametersForm::TFRDBParametersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Databank parameters"));
    FCDSDBParams = CreateClientDataSet(S(cProvider), S("CDSDBParams"));
    FCDSDBParams->SetIDField(S("DBP_ID"));
    FCDSDBParams->SetChangedByField(S("DBP_VERANDERDDOOR"));
    FCDSDBParams->SetChangedOnField(S("DBP_VERANDERDOP"));
    FCDSDBParams->AddAppliedNotification([this](TQumoClientDataSet&) { ParamsApplied(); });
    FDSDBParams = CreateDataSource(FCDSDBParams);
    SetMainDataSource(FDSDBParams);

    auto* tools = Named<QToolBar>(S("TBDBParams"), this);
    tools->addActions(RecordActions());

    FPCParams = Named<QTabWidget>(S("PCParams"), this);
    FTSWachtwoord = Named<QWidget>(S("TSWachtwoord"), FPCParams);
    auto* regels = new QVBoxLayout(FTSWachtwoord);
    auto* lengte =
        Named<QLabel>(S("LWachtwoordLengte"),
                      S("Een wachtwoord heeft minstens %1 tekens.").arg(MinPasswordLength), FTSWachtwoord);
    regels->addWidget(lengte);
    // The database's own rules for new passwords (checked by the screens
    // that set one and again by the server).
    auto* beleid = new QFormLayout;
    auto* minLengte = Named<TQumoDBSpinEdit>(S("SEPwMinLengte"), FTSWachtwoord);
    // The range comes before Bind because a QSpinBox clamps to its range, which starts as 0 to 99:
    // a stored 100 would show as 99. A null field or a value below MinPasswordLength shows as that
    // minimum, without being written back.
    minLengte->setRange(MinPasswordLength, 100);
    minLengte->Bind(FDSDBParams, S("DBP_PWMINLENGTE"));
    beleid->addRow(S("Minimum lengte van een wachtwoord"), minLengte);
    // The position in this list is the bit number passed to Bind, so another order would change
    // the meaning of rows already saved. The loop below has its own bound of 4, which must follow
    // the length of the list.
    const struct
    {
        const char* Name;
        const char* Caption;
    } soorten[] = {{"CBPwKleineLetter", "Minstens een kleine letter"},
                   {"CBPwHoofdletter", "Minstens een hoofdletter"},
                   {"CBPwCijfer", "Minstens een cijfer"},
                   {"CBPwAnderTeken", "Minstens een ander teken"}};
    for (int bit = 0; bit < 4; ++bit) {
        auto* soort = Named<TQumoDBCheckFlags>(S(soorten[bit].Name), FTSWachtwoord);
        soort->setText(S(soorten[bit].Caption));
        soort->Bind(FDSDBParams, S("DBP_PWTEKENSOORTEN"), bit);
        beleid->addRow(QString(), soort);
    }
    auto* maanden = Named<TQumoDBSpinEdit>(S("SEPwGeldigMaanden"), FTSWachtwoord);
    // A null field shows the minimum, here 0, so it reads the same as a stored 0: unlimited.
    maanden->setRange(0, 120);
    maanden->Bind(FDSDBParams, S("DBP_PWGELDIGMAANDEN"));
    beleid->addRow(S("Wachtwoord geldig (maanden, 0 = onbeperkt)"), maanden);
    regels->addLayout(beleid);
    regels->addWidget(new QLabel(S("Wachtwoorden worden enkel als gezouten hash bewaard; niemand kan ze lezen."),
                                 FTSWachtwoord));
    regels->addWidget(new QLabel(S("Een gebruiker die uitgeschakeld wordt, kan zich meteen niet meer aanmelden."),
                                 FTSWachtwoord));
    regels->addStretch();
    FPCParams->addTab(FTSWachtwoord, S("Wachtwoorden en aanmelden"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FPCParams, 1);
    resize(760, 560);
}

TFRDBParametersForm::~TFRDBParametersForm() = default;

void TFRDBParametersForm::InitDataModule()
{
    FCDSDBParams->Open();
}

void TFRDBParametersForm::DoReloadParams()
{
}

QString TFRDBParametersForm::RestartWebMessage()
{
    return QString();
}

void TFRDBParametersForm::ParamsApplied()
{
    // The row is saved whatever follows: an error after it is shown, never
    // passed back into the post that the server accepted.
    RunUserAction([this] {
        // If this throws, LoadDBParams is skipped and the session keeps the options it had.
        DoReloadParams();
        // Without a session module there are no session options to refresh.
        if (TDMQumo* dm = DMQumo())
            dm->LoadDBParams();
    });
    // This stands outside the guarded action, so the warning about the saved row also appears when
    // the reload failed.
    const QString warning = RestartWebMessage();
    if (!warning.isEmpty())
        Qumodlg::ShowMessage(warning);
}
