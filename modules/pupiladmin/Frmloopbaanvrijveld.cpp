/*
 * Shows and edits the free fields of one record, with captions and code lists that depend on the
 * institution. The base class builds the data set and lists from a TConfig; the derived
 * constructors add the controls and collect their labels in FLabels. FInstelling watches the
 * master record, InstellingVerplaatst decides whether a new institution calls for reading, and
 * HerlaadLijsten reads and then calls NaHerladen. The enrolment form names its labels in
 * NaHerladen, the career form when the caption list opens. FParamISID holds the last institution
 * seen, -1 before the first.
 */
#include "Frmloopbaanvrijveld.h"

#include "Screenrights.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "Vrijveldpagina.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cHint = "Benamingen vrije velden ophalen";

} // namespace

TVrijVeldenForm::TVrijVeldenForm(QWidget* parent, const TConfig& config)
    : TQumoDBForm(parent), FConfig(config)
{
    FCDS = CreateClientDataSet(S(config.Provider), S("CDSVrijVeld"));
    FCDS->SetIDField(S(config.Sleutel));
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S(config.Sleutel));
    Screenrights::NoInsertOrDelete(*this);
    FCaptions = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FCaptions->SetName(S("CDSCaptions"));
    FCaptions->ParamByName(S("P_Type"))->SetValue(S(config.CaptionType));
    // The order matters: FLijsten[0] belongs to parameter 1, and so on. LijstType reads FConfig,
    // which the initialiser list has already filled.
    for (int i = 1; i <= config.Parameters; ++i) {
        auto* lijst = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
        lijst->ParamByName(S("P_Type"))->SetValue(LijstType(i));
        FLijsten << lijst;
    }
    FInstelling.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll)
            RunUserAction([this] { InstellingVerplaatst(); });
    };
}

TVrijVeldenForm::~TVrijVeldenForm() = default;

// With ten parameters, number 3 gives "LBVP3" and number 10 gives "LBVP0", so the suffix stays one
// digit; the five enrolment lists run from "IUVP1" to "IUVP5".
QString TVrijVeldenForm::LijstType(int nummer) const
{
    // The career's tenth list is "LBVP0".
    return S(FConfig.Prefix) + QString::number(nummer % 10 == 0 && FConfig.Parameters >= 10 ? 0 : nummer);
}

void TVrijVeldenForm::SetContinuousParams(bool value)
{
    FContinuousParams = value;
}

// The explicit call picks up the record that is already current. If setting the source has
// reported it too, the second call ends at the test for an unchanged institution.
void TVrijVeldenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling.SetSource(FindDataSourceInChain(master, S("IS_ID")));
    InstellingVerplaatst();
}

// FParamISID moves along even when nothing is read. Going from institution 4 to 9 without
// FContinuousParams keeps the lists of 4 on screen, but a later refresh asks for those of 9. A
// record without an institution (-1) changes nothing.
void TVrijVeldenForm::InstellingVerplaatst()
{
    const int instelling = Vrijveldpagina::Instelling(FInstelling.DataSet());
    if (instelling == -1 || instelling == FParamISID)
        return;
    const bool eerste = FParamISID == -1;
    FParamISID = instelling;
    if (eerste || FContinuousParams)
        HerlaadLijsten();
}

void TVrijVeldenForm::HerlaadLijsten()
{
    ++FReloadCount;
    Vrijveldpagina::Herlaad(FLijsten + QList{FCaptions}, FParamISID);
    NaHerladen();
}

QLabel* TVrijVeldenForm::LabelVoorTag(int tag) const
{
    return Vrijveldcaptions::LabelVoorTag(FLabels, tag);
}

void TVrijVeldenForm::PasCaptionsToe()
{
    if (!FCaptions->Active())
        return;
    Vrijveldcaptions::PasLabelTagsToe(*FCaptions, FLabels);
}

// Acts on the first show only. FGetoond is set before reading because the enrolment form's
// NaHerladen skips the captions until then. An institution known before the first show is thus
// read twice, and ReloadCount goes from 1 to 2.
void TVrijVeldenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    RunUserAction([this] {
        if (FParamISID != -1)
            HerlaadLijsten();
    });
}

// --- the pages ------------------------------------------------------------------------------

namespace {

QToolButton* VernieuwKnop(QWidget* parent, const QString& naam)
{
    auto* knop = Named<QToolButton>(naam, parent);
    knop->setText(S("Vernieuwen"));
    knop->setToolTip(S(cHint));
    return knop;
}

} // namespace

TInUitVrijVeldForm::TInUitVrijVeldForm(QWidget* parent)
    : TVrijVeldenForm(parent, {"DSPInUitVrijVeld", "IU_ID", "IUVP", 10, 5, "IUVVC", true})
{
    SetCaption(S("LL Steekkaart InUit Vrije velden"));
    SetTabCaption(S("Vrije velden InUit"));
    SetDefaultBrowserForm(S("TInUitschrijvingForm"));
    // Kept outside FLijsten, so HerlaadLijsten does not read it; PasVlagCaptionsToe opens it
    // itself.
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FVlagCaptions->SetName(S("CDSVlagCaptions"));
    FVlagCaptions->ParamByName(S("P_Type"))->SetValue(S("IUFVC"));

    auto* layout = new QVBoxLayout(this);
    auto* pages = Named<QTabWidget>(S("PCVrijVelden"), this);
    layout->addWidget(pages);
    auto* teksten = Named<QWidget>(S("TSVrijeVelden"), pages);
    auto* ft = new QFormLayout(teksten);
    Vrijveldpagina::VoegTekstenToe(*ft, teksten, FDS, S("IU_"), 10, 80, FLabels);
    QToolButton* knop1 = VernieuwKnop(teksten, S("BVernieuwVelden"));
    ft->addRow(knop1);
    pages->addTab(teksten, S("Vrije Velden"));
    auto* parameters = Named<QWidget>(S("TSVrijeParameters"), pages);
    auto* fp = new QFormLayout(parameters);
    Vrijveldpagina::VoegParametersToe(*fp, parameters, FDS, S("IU_"), FLijsten, FLabels);
    FVlaggen = Vrijveldpagina::Vlaggen(parameters, FDS, S("IU_FLAGS"));
    for (TQumoDBCheckFlags* vlag : FVlaggen)
        fp->addRow(vlag);
    QToolButton* knop2 = VernieuwKnop(parameters, S("BVernieuwParameters"));
    fp->addRow(knop2);
    pages->addTab(parameters, S("Vrije Parameters/Vlaggen"));
    for (QToolButton* knop : {knop1, knop2}) {
        FVernieuwKnoppen << knop;
        connect(knop, &QToolButton::clicked, this, [this] { RunUserAction([this] { Vernieuw(); }); });
    }
}

TInUitVrijVeldForm::~TInUitVrijVeldForm() = default;

TQumoDBCheckFlags* TInUitVrijVeldForm::Vlag(int bit) const
{
    return Vrijveldpagina::Vlag(FVlaggen, bit);
}

void TInUitVrijVeldForm::NaHerladen()
{
    if (!FGetoond)
        return;
    PasCaptionsToe();
    PasVlagCaptionsToe();
}

void TInUitVrijVeldForm::PasVlagCaptionsToe()
{
    FVlagCaptions->Close();
    FVlagCaptions->ParamByName(S("IS_ID"))->SetValue(FParamISID);
    FVlagCaptions->Open();
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
}

void TInUitVrijVeldForm::Vernieuw()
{
    // Both caption lists anew; the parameter lists stay as they are.
    FCaptions->RefreshCache();
    FCaptions->Close();
    FCaptions->ParamByName(S("IS_ID"))->SetValue(FParamISID);
    FCaptions->Open();
    // Not reopened here, since PasVlagCaptionsToe below closes and opens this list anyway.
    FVlagCaptions->RefreshCache();
    PasCaptionsToe();
    PasVlagCaptionsToe();
}

TLoopbaanVrijVeldForm::TLoopbaanVrijVeldForm(QWidget* parent)
    : TVrijVeldenForm(parent, {"DSPLoopbaanVrijVeld", "LB_ID", "LBVP", 5, 10, "LBVVC", false})
{
    SetCaption(S("LL Steekkaart Loopbaan Vrije velden"));
    SetTabCaption(S("Vrije velden loopbaan"));
    SetDefaultBrowserForm(S("TLoopbaanForm"));
    // Takes the place of a NaHerladen override: each opening of the caption list renames the
    // labels, even before the form is first shown. FLabels is filled further down, before a master
    // can trigger a reload.
    FCaptions->AfterOpen = [this](TDataSet&) { RunUserAction([this] { PasCaptionsToe(); }); };

    auto* form = new QFormLayout(this);
    Vrijveldpagina::VoegTekstenToe(*form, this, FDS, S("LB_"), 5, 80, FLabels);
    Vrijveldpagina::VoegParametersToe(*form, this, FDS, S("LB_"), FLijsten, FLabels);
    QToolButton* knop = VernieuwKnop(this, S("BVernieuw"));
    FVernieuwKnoppen << knop;
    connect(knop, &QToolButton::clicked, this, [this] { RunUserAction([this] { Vernieuw(); }); });
    form->addRow(knop);
}

TLoopbaanVrijVeldForm::~TLoopbaanVrijVeldForm() = default;

// While the lists follow every institution the refresh buttons are disabled. Calling the base
// SetContinuousParams directly changes the flag but not the buttons.
void TLoopbaanVrijVeldForm::SetContrinuousParams(bool value)
{
    SetContinuousParams(value);
    for (QToolButton* knop : FVernieuwKnoppen)
        knop->setEnabled(!value);
}

// Unlike the enrolment form, this one refreshes the parameter lists as well. The caches are
// renewed before HerlaadLijsten opens the lists again, and AfterOpen then puts the captions in
// place.
void TLoopbaanVrijVeldForm::Vernieuw()
{
    FCaptions->RefreshCache();
    for (TInstellingParamClientDataset* lijst : FLijsten)
        lijst->RefreshCache();
    HerlaadLijsten();
}

TSearchInUitVrijVeldForm::TSearchInUitVrijVeldForm(QWidget* parent)
    : TInUitVrijVeldForm(parent)
{
    // The base constructor has already run, so this replaces the browser form name set there.
    SetDefaultBrowserForm(QString());
}

TSearchLoopbaanVrijeVeldenForm::TSearchLoopbaanVrijeVeldenForm(QWidget* parent)
    : TLoopbaanVrijVeldForm(parent)
{
    SetDefaultBrowserForm(QString());
}
