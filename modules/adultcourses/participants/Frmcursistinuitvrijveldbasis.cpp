/*
 * Edits the free texts, codes and flags of one enrolment row on two pages and keeps the code
 * tables behind them in step with the institution of the master chain. The constructor creates the
 * row's dataset, the tables and the controls; DoSetMasterBrowser then puts a watch on the data
 * source that holds IS_ID. The watch leads to InstellingVerplaatst, which hands only a real change
 * of institution to the derived screen. FParamISID carries that institution between the calls and
 * stays -1 until one is known, which also holds back Getoond in showEvent.
 */
#include "Frmcursistinuitvrijveldbasis.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "Vrijveldpagina.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPInUitVrijVeld";

} // namespace

TCursistInUitVrijVeldBasisForm::TCursistInUitVrijVeldBasisForm(QWidget* parent, const char* caption,
                                                               const char* browser)
    : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetTabCaption(S("Vrije velden InUit"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(browser));
    FCDS = CreateClientDataSet(S(cProvider), S("CDSVrijVeld"));
    FCDS->SetIDField(S("IU_ID"));
    FCDS->SetChangedByField(S("IU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("IU_VERANDERDOP"));
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("IU_ID"));
    Screenrights::NoInsertOrDelete(*this);
    // A table gets its type here but not its institution: HerlaadLijsten supplies that later from
    // FParamISID.
    const auto lijst = [this](const QString& type) {
        auto* result = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
        result->SetName(S("CDS") + type);
        result->ParamByName(S("P_Type"))->SetValue(type);
        return result;
    };
    // The order counts: index 0 holds IUVP1 and index 4 IUVP5. The list must be filled before
    // VoegParametersToe below receives it.
    for (int i = 1; i <= 5; ++i)
        FLijsten << lijst(S("IUVP%1").arg(i));
    FCaptions = lijst(S("IUVVC"));
    FVlagCaptions = lijst(S("IUFVC"));
    // One move of the master may report several of these events. That does no harm, because
    // InstellingVerplaatst ignores an institution it already has.
    FInstelling.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll)
            RunUserAction([this] { InstellingVerplaatst(); });
    };

    const auto vernieuwKnop = [this](QWidget* parent, const char* naam) {
        auto* knop = Named<QToolButton>(S(naam), parent);
        knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
        knop->setToolTip(S("Benamingen vrije velden ophalen"));
        connect(knop, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
        return knop;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBVrijVeld")));
    auto* pages = Named<QTabWidget>(S("PCVrijVelden"), this);
    layout->addWidget(pages, 1);

    auto* teksten = Named<QWidget>(S("TSVrijeVelden"), pages);
    auto* ft = new QFormLayout(teksten);
    // The texts here and the codes below are given the same FLabels, the list in which
    // LabelVoorTag looks up a tag.
    Vrijveldpagina::VoegTekstenToe(*ft, teksten, FDS, S("IU_"), 10, 50, FLabels);
    ft->addRow(vernieuwKnop(teksten, "BVernieuwVelden"));
    pages->addTab(teksten, S("Vrije Velden"));

    auto* parameters = Named<QWidget>(S("TSVrijeParameters"), pages);
    auto* fp = new QFormLayout(parameters);
    Vrijveldpagina::VoegParametersToe(*fp, parameters, FDS, S("IU_"), FLijsten, FLabels);
    auto* vlaggen = new QGridLayout;
    FVlaggen = Vrijveldpagina::Vlaggen(parameters, FDS, S("IU_FLAGS"));
    // Fills the grid column by column, five flags high: index 4 ends the first column at row 4,
    // index 7 lands in row 2 of column 1.
    for (int i = 0; i < FVlaggen.size(); ++i)
        vlaggen->addWidget(FVlaggen.at(i), i % 5, i / 5);
    fp->addRow(vlaggen);
    fp->addRow(vernieuwKnop(parameters, "BVernieuwParameters"));
    pages->addTab(parameters, S("Vrije Parameters/Vlaggen"));
}

QLabel* TCursistInUitVrijVeldBasisForm::LabelVoorTag(int tag) const
{
    return Vrijveldcaptions::LabelVoorTag(FLabels, tag);
}

TQumoDBCheckFlags* TCursistInUitVrijVeldBasisForm::Vlag(int bit) const
{
    return Vrijveldpagina::Vlag(FVlaggen, bit);
}

void TCursistInUitVrijVeldBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    // Looked up before the base call, so a chain without an institution is refused before the new
    // master is attached.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (instelling == nullptr)
        Qumoutils::RaiseClientError(S("Geen instelling gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling.SetSource(instelling);
    // Handles the row the master already stands on, without waiting for its next event.
    InstellingVerplaatst();
}

void TCursistInUitVrijVeldBasisForm::InstellingVerplaatst()
{
    // With no institution (-1) the last one is kept. Coming from 12, a move to another row of 12
    // stops here, while a move to 15 goes on.
    const int instelling = Vrijveldpagina::Instelling(FInstelling.DataSet());
    if (instelling == -1 || instelling == FParamISID)
        return;
    // Every change of institution reads its code tables: captions and
    // choices are always those of the stay shown.
    FParamISID = instelling;
    // FParamISID is set before this call, so a derived screen that calls HerlaadLijsten from here
    // reads for the new institution.
    InstellingGewijzigd();
}

void TCursistInUitVrijVeldBasisForm::HerlaadLijsten()
{
    Vrijveldpagina::Herlaad(FLijsten + QList{FCaptions, FVlagCaptions}, FParamISID);
}

void TCursistInUitVrijVeldBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Set before Getoond runs, so IsGetoond already answers true inside it. Getoond runs at every
    // show with a known institution, not just at the first.
    FGetoond = true;
    RunUserAction([this] {
        if (FParamISID != -1)
            Getoond();
    });
}
