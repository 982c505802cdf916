/*
 * Runs job 394 and spreads its answer over three grids: suggestions that can be ticked, errors,
 * and trainings with a paid fee. Three data sets share one provider, and DoAfterJob fills each
 * with its own record type. The handlers set in the constructor pick the visible columns on each
 * opening and keep the process button in step with the rows. Init must run before the job, since
 * GetJobdata sends the fields it stores. The dialog processes nothing itself: on OK the caller
 * reads the ticked rows.
 */
#include "Dlgvworaadpleegtarief.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr auto cTariefProvider = "DSPVWOLiveCallsTariefSuggestie";

// The columns each record type fills; the rest is hidden.
void ToonVelden(TDataSet& dataSet, const QStringList& velden)
{
    // Called from AfterOpen, so labels and visibility are set again at each opening.
    TVWORaadpleegBasisForm::ZetResultaatLabels(dataSet);
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        // Visibility is set both ways: a listed column is shown even if it was hidden before. The
        // name comparison ignores case.
        field->SetVisible(velden.contains(field->FieldName(), Qt::CaseInsensitive));
    }
}

} // namespace

TVWORaadpleegTariefForm::TVWORaadpleegTariefForm(QWidget* parent)
    : TVWORaadpleegBasisForm(parent, JobRaadpleegTarief)
{
    SetCaption(S("Raadpleeg tariefsuggestie"));
    FVolledig = CreateClientDataSet(S(cTariefProvider), S("CDSTariefSuggestiesVolledig"));
    FVolledig->AfterOpen = [](TDataSet& dataSet) {
        ToonVelden(dataSet, {S("J_SELECTED"), S("OPLEIDINGSVARIANT"), S("TARIEFCODE"), S("TARIEFOMSCHRIJVING"),
                             S("TARIEFVOLLEDIGHEID"), S("INSCHRIJFDATUM"), S("OPL_BET_INS_GELD_CODE"),
                             S("OPL_BET_INS_GELD_BEDRAG"), S("FOUT")});
    };
    // Moving through the rows, or to none, re-evaluates the button. This handler is in place
    // before the button is made, which is why UpdateVerwerken tests for null.
    FVolledig->AfterScroll = [this](TDataSet&) { UpdateVerwerken(); };
    FFouten = CreateClientDataSet(S(cTariefProvider), S("CDSTariefSuggestiesFouten"));
    FFouten->AfterOpen = [](TDataSet& dataSet) {
        ToonVelden(dataSet, {S("FOUT"), S("OPLEIDINGSVARIANT"), S("TARIEFCODE"), S("TARIEFOMSCHRIJVING"),
                             S("TARIEFVOLLEDIGHEID")});
    };
    FBetaald = CreateClientDataSet(S(cTariefProvider), S("CDSBetaaldInschrijvingsgeld"));
    FBetaald->AfterOpen = [](TDataSet& dataSet) {
        ToonVelden(dataSet, {S("OPLEIDINGSVARIANT"), S("OPL_BET_INS_GELD_CODE"), S("OPL_BET_INS_GELD_BEDRAG")});
    };
    // No main data source: a tick is no change to save when the dialog closes.
    TDataSource* dsVolledig = CreateDataSource(FVolledig);

    auto* layout = new QVBoxLayout(this);
    LBKop = new QLabel(this);
    LBKop->setObjectName(S("LBKop"));
    layout->addWidget(LBKop);
    // Captures by reference, which holds because it is used only inside this constructor.
    const auto grid = [&](const char* kop, const char* name, TQumoClientDataSet* dataSet) {
        layout->addWidget(new QLabel(S(kop), this));
        auto* g = Named<TQumoDBgrid>(S(name), this);
        // The first grid uses the data source made above; the other two get one of their own here.
        g->SetDataSource(dataSet == FVolledig ? dsVolledig : CreateDataSource(dataSet));
        // Only the complete suggestions can be edited, because the tick is a field of the row.
        g->SetReadOnly(dataSet != FVolledig);
        layout->addWidget(g, 1);
        return g;
    };
    GRVolledig = grid("Volledig bepaalde tariefsuggesties:", "GRVolledig", FVolledig);
    GRVolledig->SetCheckField(S("J_SELECTED"));
    GRFouten = grid("Fouten:", "GRFouten", FFouten);
    GRBetaald = grid("Opleidingen met betaald inschrijvingsgeld (Bron: DaVinci):", "GRBetaald", FBetaald);
    layout->addWidget(FProgress);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    BVerwerken = new QPushButton(S("Geselecteerde tariefsuggestie(s) &verwerken"), this);
    BVerwerken->setObjectName(S("BVerwerken"));
    BAnnuleren = new QPushButton(S("&Annuleren"), this);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    knoppen->addWidget(BVerwerken);
    knoppen->addWidget(BAnnuleren);
    layout->addLayout(knoppen);
    // The pending row is posted before the modal result is set. If Post raises, the result is not
    // set and the dialog does not close as accepted.
    connect(BVerwerken, &QPushButton::clicked, this, Guarded([this] {
                // A tick being set is kept in the rows the caller reads.
                if (FVolledig->Active() && FVolledig->State() != dsBrowse)
                    FVolledig->Post();
                SetModalResult(mrOk);
            }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { SetModalResult(mrCancel); }));
    UpdateVerwerken();
    resize(900, 560);
}

void TVWORaadpleegTariefForm::Init(const QString& INSZ, int LLID, int VWIID, const QDate& inschrijfDatum,
                                   const QDate& startDatum, const TIDList& opleidingsVarianten,
                                   TDMQumo* dataModule)
{
    Q_UNUSED(VWIID);
    FINSZ = INSZ;
    // Every id below 1 becomes -1, the value GetJobdata tests for "no participant".
    FLLID = LLID < 1 ? -1 : LLID;
    FInschrijfDatum = inschrijfDatum;
    FStartDatum = startDatum;
    // Raises before the ids, the data module and the heading are set, so a form whose Init raised
    // is not ready to run its job.
    if (opleidingsVarianten.Count() == 0)
        Qumoutils::RaiseClientError(S("Er moet minstens één ingerichte opleidingsvariant zijn"));
    FOpleidingen = opleidingsVarianten.GetAsString();
    SetDataModule(dataModule);
    LBKop->setText(S("Resultaat raadpleeg tariefsuggestie voor inschrijving op ")
                   + Sysutils::FormatDateTime(S("dd/mm/yyyy"), inschrijfDatum) + S(" ..."));
}

QVariant TVWORaadpleegTariefForm::GetJobdata()
{
    // Either key is enough: INSZ "" with participant 57 passes, as does an INSZ with -1. Only when
    // both are missing is the error raised.
    if (FINSZ.isEmpty() && FLLID == -1)
        RaiseGeenINSZ();
    // The order of the values is the contract with the job. The variant ids travel as one text and
    // the dates as date-time values.
    return CreateJobData({DatabaseName(), FINSZ, FLLID, FOpleidingen,
                          Sysutils::QDateToDateTime(FInschrijfDatum), Sysutils::QDateToDateTime(FStartDatum)});
}

void TVWORaadpleegTariefForm::DoAfterJob()
{
    // The number is the record type, and each type goes to the data set whose columns suit it.
    OpenResult(FVolledig, 0);
    OpenResult(FFouten, 1);
    OpenResult(FBetaald, 3);
    // Called directly so that the button is right even when opening an empty result causes no
    // scroll.
    UpdateVerwerken();
}

void TVWORaadpleegTariefForm::SetControlsEnabled(bool enabled)
{
    TVWORaadpleegBasisForm::SetControlsEnabled(enabled);
    // Remembered because UpdateVerwerken also runs on scrolling; without it, a scroll while the
    // controls are disabled could enable the button again.
    FControlsEnabled = enabled;
    BAnnuleren->setEnabled(enabled);
    GRVolledig->setEnabled(enabled);
    UpdateVerwerken();
}

void TVWORaadpleegTariefForm::UpdateVerwerken()
{
    // Needs enabled controls and at least one row, but not a tick: with three rows and none ticked
    // the button works, and the caller then finds no chosen row.
    if (BVerwerken)
        BVerwerken->setEnabled(FControlsEnabled && FVolledig->Active() && !FVolledig->IsEmpty());
}
