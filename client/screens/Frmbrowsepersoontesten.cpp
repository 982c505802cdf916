#include "Frmbrowsepersoontesten.h"

#include "Frmpersoonvragenlijst.h"
#include "Frmpersoontestvragen.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDefinitiesProvider = "DSPPersoonTestDefinities";
constexpr auto cTestenProvider = "DSPPersoonTestenPerDefinitie";

} // namespace

TBrowsePersoonTestenForm::TBrowsePersoonTestenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Persoon testen/vragenlijsten"));
    SetTabCaption(QStringLiteral("Testen/vragenlijsten"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseInstellingenForm"));
    FDefinities = CreateClientDataSet(S(cDefinitiesProvider), QStringLiteral("CDSDefinities"));
    FDefinities->SetIDField(QStringLiteral("VD_ID"));
    FDefinities->SetReadOnly(true);
    FDefinities->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VD_CODE", "Code"},
                                  {"VD_OMSCHRIJVING", "Omschrijving"},
                                  {"VD_VAN", "Van"},
                                  {"VD_TOT", "Tot"}});
        dataSet.HideFields({"VD_ID", "VD_TYPE", "VD_FLAGS", "VD_FORMULIER", "EVO_VOOR_FK", "EVO_VOORTYPE"});
        // The tests taken follow the definitions from their first opening.
        if (FTesten && !FTesten->Active())
            FTesten->Open();
        UpdateActions();
    };
    SetMainDataSource(CreateDataSource(FDefinities));
    SetMasterKey(FDefinities, QStringLiteral("EVO_VOOR_FK=IS_ID"));
    AddFormLink(QStringLiteral("Vragen"), QStringLiteral("&Vragen"), TPersoonTestVragenForm::StaticClassName(), true);

    FTesten = CreateClientDataSet(S(cTestenProvider), QStringLiteral("CDSTesten"));
    FTesten->SetIDField(QStringLiteral("PET_ID"));
    FTesten->SetReadOnly(true);
    FTesten->SetMasterdataSource(MainDataSource(), QStringLiteral("VD_ID"));
    FTesten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PET_PERSOON", "Persoon"}, {"PET_AFGELEGDOP", "Afgelegd op"}});
        dataSet.HideFields({"PET_ID", "PET_EVALUATIEDEFINITIE_FK", "PET_PERSOON_FK", "PET_PERSOONTYPE"});
    };
    auto* testenSource = CreateDataSource(FTesten);
    testenSource->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    MainDataSource()->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    auto* tools = new QToolBar(this);
    tools->addAction(Basescreens::NewAction(this, QStringLiteral("&Vragen"), QStringLiteral("AVragen"),
                                            [this] { OpenFormLink(QStringLiteral("Vragen")); }));
    FTest = Basescreens::NewAction(this, QStringLiteral("Te&st"), QStringLiteral("ATest"),
                                   [this] { OpenVragenlijst(-1, false); });
    FTest->setToolTip(QStringLiteral("Testen van evaluatietest"));
    FIngeven = Basescreens::NewAction(this, QStringLiteral("&Ingeven"), QStringLiteral("AIngeven"), [this] {
        OpenVragenlijst(FTesten->FieldByName(QStringLiteral("PET_ID"))->AsInteger(), false);
    });
    FBekijken = Basescreens::NewAction(this, QStringLiteral("Be&kijken"), QStringLiteral("ABekijken"), [this] {
        OpenVragenlijst(FTesten->FieldByName(QStringLiteral("PET_ID"))->AsInteger(), true);
    });
    tools->addAction(FTest);
    tools->addSeparator();
    tools->addAction(FIngeven);
    tools->addAction(FBekijken);

    auto* definities = Named<TQumoDBgrid>(QStringLiteral("GRDefinities"), this);
    definities->SetDataSource(MainDataSource());
    definities->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* testen = Named<TQumoDBgrid>(QStringLiteral("GRTesten"), this);
    testen->SetDataSource(testenSource);
    auto* onder = new QWidget(this);
    auto* onderLayout = new QVBoxLayout(onder);
    onderLayout->setContentsMargins(0, 0, 0, 0);
    onderLayout->addWidget(new QLabel(QStringLiteral("Afgelegde testen"), onder));
    onderLayout->addWidget(testen, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(definities);
    splitter->addWidget(onder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(760, 520);
    UpdateActions();
}

TBrowsePersoonTestenForm::~TBrowsePersoonTestenForm() = default;

void TBrowsePersoonTestenForm::OpenVragenlijst(int persoonTestID, bool alleenLezen)
{
    // One questionnaire window at a time.
    if (FVragenlijst) {
        FVragenlijst->raise();
        FVragenlijst->activateWindow();
        return;
    }
    auto* form = new TPersoonVragenlijstForm(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::Window);
    form->SetConnection(GetConnection());
    TDataSource* instelling = FindDataSourceWithField(MainDataSource(), QStringLiteral("IS_ID"));
    form->iInstellingID = instelling && instelling->DataSet()->Active()
                              ? instelling->DataSet()->FieldByName(QStringLiteral("IS_ID"))->AsInteger()
                              : -1;
    form->iTestdefinitieID = FDefinities->FieldByName(QStringLiteral("VD_ID"))->AsInteger();
    form->iPersoonTestID = persoonTestID;
    form->bAlleenLezen = alleenLezen;
    form->bBewaarResultaat = persoonTestID > 0 && !alleenLezen;
    form->InitializeForm();
    FVragenlijst = form;
    form->OnClose = [this](TQumoForm&) {
        if (FTesten->Active())
            FTesten->Reopen();
    };
    form->show();
}

void TBrowsePersoonTestenForm::UpdateActions()
{
    const bool definitie = FDefinities->Active() && !FDefinities->IsEmpty();
    const bool test = definitie && FTesten->Active() && !FTesten->IsEmpty();
    FTest->setEnabled(definitie);
    FIngeven->setEnabled(test && CanEdit());
    FBekijken->setEnabled(test);
}
