/*
 * Shows one evaluation sheet for input on the first tab and the pupil's other sheets read-only on
 * the tabs after it. The constructor hangs its callbacks on the result frame; Init then hands the
 * frame its sheet and starts it. From there the frame leads: before it opens results the old extra
 * tabs go and the edit right is set, and afterwards the extra tabs are built from the header row.
 * Leaving the first tab or closing the form first has the frame ask about unsaved input.
 */
#include "Frmdkoinvullenevaluatiefiche.h"

#include "Dkoevaluatiefiche.h"
#include "Fradkoevaluatieresultaat.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAndereProvider = "DSPAndereEvaluatieFiches";
constexpr int cJobHerbereken = 291;

} // namespace

TDKOInvullenEvaluatieFicheForm::TDKOInvullenEvaluatieFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Invullen evaluatiefiche"));
    SetTabCaption(S("Invullen evaluatiefiche"));
    SetGroup(S("Leerling"));

    FAndere = Basescreens::NewReadOnlyDataSet(*this, S(cAndereProvider), S("CDSAndereFiches"));

    FTabs = Named<QTabWidget>(S("PCFiche"), this);
    auto* invullen = Named<QWidget>(S("TSInvullen"), FTabs);
    auto* invullenLayout = new QVBoxLayout(invullen);
    FInvullen = Named<TDKOEvaluatieResultaatFrame>(S("fraInvullen"), invullen);
    FInvullen->ScoreLabel()->setText(S("Score:"));
    invullenLayout->addWidget(FInvullen);
    FTabs->addTab(invullen, S("Invullen"));
    FInvullen->BeforeOpenResultaten = [this](TDKOEvaluatieResultaatFrame& frame) {
        // Tabs of other sheets are made again for the rows now opened.
        while (FTabs->count() > 1) {
            // Removing a tab shifts the next one to index 1, so the same index is taken until only
            // the input tab is left. removeTab does not delete the page, hence the deleteLater.
            QWidget* tab = FTabs->widget(1);
            FTabs->removeTab(1);
            tab->deleteLater();
        }
        frame.SetMayEdit((RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0);
    };
    FInvullen->AfterOpenResultaten = [this](TDKOEvaluatieResultaatFrame&) { ResultatenGeopend(); };
    connect(FInvullen->SBHerbereken(), &QToolButton::clicked, this, Guarded([this] { Herbereken(); }));
    // Connected after the first addTab, whose own change of index therefore does not reach
    // TabGewijzigd; FVorigeTab starts at 0 to match.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { TabGewijzigd(index); }); });
    SetMainDataSource(FInvullen->DSResultaat());
    SetFieldsToParams({S("DEF_ID=DER_DKOEVALUATIEFICHE_FK"), S("P_ID=DER_PERIODE_FKP")});
    AddReportDef(S("Resultaten alle periodes"), S("dkoevaluatieficheOpSelectie.arf"), true);
    AddReportDef(S("Resultaten geselecteerde periode"), S("dkoevaluatiefichePeriodeOpSelectie.arf"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs);
    resize(900, 640);
}

void TDKOInvullenEvaluatieFicheForm::Init(TQumoParamClientDataset* DS, bool CheckPeriode)
{
    FPeriodes = DS != nullptr ? DS : FInvullen->DSPeriode();
    FInvullen->SetControlePeriode(CheckPeriode);
    FInvullen->SBHerbereken()->setVisible(true);
    FInvullen->SBHerbereken()->setToolTip(S("Punten herberekenen"));
    // The screen lives for the sheet it was opened on, wherever the list
    // it came from moves (it reads its rows again after each change).
    if (TDataSource* master = FindDataSourceWithField(MasterBrowserSource(), S("DEF_ID")))
        FInvullen->SetFicheID(master->DataSet()->FieldByName(S("DEF_ID"))->AsLargeInt());
    FInvullen->SetIsReadOnly(false);
    FInvullen->Init();
}

// Relies on the old tabs having been removed before the opening, or each reopening would add the
// same sheets again. An empty header, or one without the flag, leaves just the input tab.
void TDKOInvullenEvaluatieFicheForm::ResultatenGeopend()
{
    TQumoClientDataSet* header = FInvullen->CDSHeader();
    if (header->IsEmpty())
        return;
    const int flags = header->FieldByName(S("IS_FLAGS"))->AsInteger();
    if ((flags & (1 << Dkoevaluatiefiche::AndereFichesBit)) == 0)
        return;
    // Closed before the parameters change, so that Open runs the query for the header row of this
    // moment.
    FAndere->Close();
    FAndere->ParamByName(S("iu_id"))->SetValue(header->FieldByName(S("IU_ID"))->Value());
    FAndere->ParamByName(S("def_id"))->SetValue(header->FieldByName(S("DEF_ID"))->Value());
    FAndere->ParamByName(S("dom_id"))->SetValue(header->FieldByName(S("AG_DKODOMEIN_FKP"))->Value());
    FAndere->Open();
    for (FAndere->First(); !FAndere->Eof(); FAndere->Next()) {
        // Sheet 30301 gives the page "_30301" and its frame "fra_30301", so the names differ per
        // sheet.
        const QString naam = u'_' + FAndere->FieldByName(S("DEF_ID"))->AsString();
        auto* tab = Named<QWidget>(naam, FTabs);
        auto* tabLayout = new QVBoxLayout(tab);
        auto* frame = Named<TDKOEvaluatieResultaatFrame>(S("fra") + naam, tab);
        frame->SetIsReadOnly(true);
        frame->SetFicheID(FAndere->FieldByName(S("DEF_ID"))->AsLargeInt());
        tabLayout->addWidget(frame);
        FTabs->addTab(tab, FAndere->FieldByName(S("PS_NAAM"))->AsString() + u'/' +
                               FAndere->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString());
        frame->Init();
    }
}

void TDKOInvullenEvaluatieFicheForm::Herbereken()
{
    // An id of -1 means that no sheet is set. The header is read again only after the job, so the
    // screen does not keep values from before it.
    const qint64 fiche = FInvullen->FicheID();
    if (fiche == -1)
        return;
    ExecuteJob(cJobHerbereken, -1, CreateJobData({fiche}));
    FInvullen->HeaderOpnieuw();
}

void TDKOInvullenEvaluatieFicheForm::TabGewijzigd(int index)
{
    // The index being left is put aside before it is overwritten. Going from 0 to 2 asks about
    // unsaved input; 2 to 1 and 1 to 0 do not, as the tabs left there are read-only.
    const int vorige = FVorigeTab;
    FVorigeTab = index;
    if (vorige == 0 && index != 0)
        FInvullen->VraagBewaren();
}

TCloseQueryResult TDKOInvullenEvaluatieFicheForm::CloseQuery()
{
    RunUserAction([this] { FInvullen->VraagBewaren(); });
    return TCloseQueryResult::cqDiscard;
}

void TDKOInvullenEvaluatieFicheForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* header = FInvullen->CDSHeader();
    // Active is tested before IsEmpty; a header that is closed or has no row gives the institution
    // -1.
    const QString instelling = header->Active() && !header->IsEmpty() ? header->FieldByName(S("IS_ID"))->AsString()
                                                                      : S("-1");
    params << S("IS_ID=") + instelling << S("P_ID=") + QString::number(FInvullen->PeriodeID())
           << S("DEF_ID=") + QString::number(FInvullen->FicheID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
