#include "Frmcursistvrijveld.h"

#include "Adminprefs.h"
#include "Cursrapporten.h"
#include "Vrijveldcaptions.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLeerlingVrijvelden";
constexpr auto cVeldCaptions = "LLVVC";
constexpr auto cVlagCaptions = "LLFVC";

} // namespace

TCursistVrijveldForm::TCursistVrijveldForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist Vrije Velden"));
    SetTabCaption(S("Vrije Velden"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));
    FCDS = CreateClientDataSet(S(cProvider), S("CDSVrijvelden"));
    FCDS->SetIDField(S("LL_ID"));
    FCDS->SetChangedByField(S("LL_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LL_VERANDERDOP"));
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 1; i <= 10; ++i)
            dataSet.FieldByName(S("LL_VRIJVELD%1").arg(i))->SetDisplayLabel(S("Vrij veld %1").arg(i));
        for (int i = 1; i <= 5; ++i)
            dataSet.FieldByName(S("LL_VRIJPARAM%1_FKP").arg(i))->SetDisplayLabel(S("Vrije parameter %1").arg(i));
        dataSet.SetDisplayLabels({{"LL_NUMMERPLAAT", "&Kenteken voertuig"}, {"LL_URL", "&URL"}});
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    // The participant has exactly one row.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    FVeldCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVeldCaptions)));
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVlagCaptions)));
    AddReportDef(S("Fiche"), S("OSPCursistenFiche.arf"), true);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(S("PCVrijVelden"));
    auto* teksten = new QWidget(pages);
    teksten->setObjectName(S("TSVrijeVelden"));
    auto* velden = new QFormLayout(teksten);
    for (int i = 1; i <= 10; ++i) {
        auto* editor = new TQumoDBEdit(teksten);
        editor->setObjectName(S("EDVRIJVELD%1").arg(i));
        editor->setMaxLength(50);
        editor->Bind(FDS, S("LL_VRIJVELD%1").arg(i));
        auto* label = new QLabel(S("Vrij veld %1").arg(i), teksten);
        label->setObjectName(S("LEVRIJVELD%1").arg(i));
        label->setBuddy(editor);
        velden->addRow(label, editor);
    }
    pages->addTab(teksten, S("Vrije velden"));

    auto* codes = new QWidget(pages);
    codes->setObjectName(S("TSVrijeParameters"));
    auto* params = new QFormLayout(codes);
    for (int i = 1; i <= 5; ++i) {
        auto* rij = new QWidget(codes);
        auto* rijLayout = new QHBoxLayout(rij);
        rijLayout->setContentsMargins(0, 0, 0, 0);
        auto* combo = new TQumoParamLookupCombo(rij);
        combo->setObjectName(S("LCVRIJPARAM%1").arg(i));
        combo->SetParamType(S("LLVP%1").arg(i));
        combo->Bind(FDS, S("LL_VRIJPARAM%1_FKP").arg(i));
        // The code table the choices come from.
        auto* tabel = new QLabel(S("LLVP%1").arg(i), rij);
        tabel->setObjectName(S("LA_LLVP%1").arg(i));
        rijLayout->addWidget(combo, 1);
        rijLayout->addWidget(tabel);
        auto* label = new QLabel(S("Vrije parameter %1").arg(i), codes);
        label->setObjectName(S("LPEVRIJPARM%1").arg(i));
        params->addRow(label, rij);
    }
    const auto edit = [this, codes, params](const char* veld, const char* naam, int lengte) {
        auto* editor = new TQumoDBEdit(codes);
        editor->setObjectName(S(naam));
        editor->setMaxLength(lengte);
        editor->Bind(FDS, S(veld));
        auto* label = new TQumoFieldLabel(codes);
        label->Bind(FDS, S(veld));
        params->addRow(label, editor);
    };
    edit("LL_NUMMERPLAAT", "EDNummerplaat", 10);
    edit("LL_URL", "EDURL", 100);
    auto* vlaggen = new QGridLayout;
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = new TQumoDBCheckFlags(codes);
        box->setObjectName(S("CBVLAG%1").arg(bit));
        box->setText(bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
        box->Bind(FDS, S("LL_FLAGS"), bit);
        vlaggen->addWidget(box, (bit - 1) % 5, (bit - 1) / 5);
        FVlaggen << box;
    }
    params->addRow(vlaggen);
    auto* vernieuw = new QToolButton(codes);
    vernieuw->setObjectName(S("BVernieuwBenamingen"));
    vernieuw->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    vernieuw->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(vernieuw, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    params->addRow(vernieuw);
    pages->addTab(codes, S("Vrije Parameters/Vlaggen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBVrijvelden")));
    layout->addWidget(pages, 1);
}

void TCursistVrijveldForm::InitDataModule()
{
    FVeldCaptions->SetConnection(GetConnection());
    FVlagCaptions->SetConnection(GetConnection());
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

void TCursistVrijveldForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

void TCursistVrijveldForm::PasVeldCaptionsToe()
{
    Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>());
    FVeldCaptions->Close();
}

void TCursistVrijveldForm::PasVlagCaptionsToe()
{
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
    FVlagCaptions->Close();
}

void TCursistVrijveldForm::SetCaptions()
{
    PasVeldCaptionsToe();
    PasVlagCaptionsToe();
}

void TCursistVrijveldForm::VernieuwBenamingen()
{
    FVlagCaptions->RefreshCache();
    PasVlagCaptionsToe();
    FVeldCaptions->RefreshCache();
    PasVeldCaptionsToe();
}

void TCursistVrijveldForm::DoOnGetPrintParams(QStringList& params)
{
    if (FCDS->Active() && !FCDS->IsEmpty())
        params << S("LL_ID=") + FCDS->FieldByName(S("LL_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TCursistVrijveldForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
