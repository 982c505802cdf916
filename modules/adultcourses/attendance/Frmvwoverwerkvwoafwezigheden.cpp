/*
 * Collects two job options on a panel inside the inherited class job screen and hands them over as
 * job parameters. The ticks are never stored apart: the option sum is worked out from the check
 * boxes whenever it is needed, both for the job data and for deciding whether the job may run.
 * Each toggle passes through one handler that keeps the date box and the actions in step.
 */
#include "Frmvwoverwerkvwoafwezigheden.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int cJobVerwerkenAfwezigheden = 315;
// These values are added up, so each option needs its own bit: both ticked gives 4 + 8 = 12.
constexpr int cOptieGevolgdeUren = 4;
constexpr int cOptieTotDatum = 8;

} // namespace

TVWOVerwerkVWOAfwezighedenForm::TVWOVerwerkVWOAfwezighedenForm(QWidget* parent) : TVWOKlasJobExecutorForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Verwerken afwezigheden"));
    SetTabCaption(S("Verwerken afwezigheden"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    auto* aanpassen = Named<QGroupBox>(S("GBAanpassen"), S("Aanpassen"), this);
    FCBGevolgdeUren = Named<QCheckBox>(S("CBGevolgdeUren"), S("Aantal gevolgde uren (voor BEV)"), aanpassen);
    FCBGevolgdeUren->setChecked(true);
    FCBTotDatum =
        Named<QCheckBox>(S("CBTotDatum"), S("Alleen lessen tellen die vallen voor datum"), aanpassen);
    FDETotDatum = Basescreens::DateBox(aanpassen, S("DETotDatum"));
    FDETotDatum->SetDate(Adminprefs::WerkDatum().date());
    auto* datum = new QHBoxLayout();
    datum->addWidget(FCBTotDatum);
    datum->addWidget(FDETotDatum);
    datum->addStretch(1);
    auto* opties = new QVBoxLayout(aanpassen);
    opties->addWidget(FCBGevolgdeUren);
    opties->addLayout(datum);
    // Index 1 places the group after the first item of the inherited layout.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(1, aanpassen);
    connect(FCBGevolgdeUren, &QCheckBox::toggled, this, [this] { OptiesChanged(); });
    connect(FCBTotDatum, &QCheckBox::toggled, this, [this] { OptiesChanged(); });
    // The default tick was set before the signals were connected, so the first state has to be
    // applied here.
    OptiesChanged();
}

void TVWOVerwerkVWOAfwezighedenForm::OptiesChanged()
{
    FDETotDatum->setEnabled(FCBTotDatum->isChecked());
    // AllowExecute depends on the ticks, so the actions are refreshed after each toggle.
    UpdateActions();
}

int TVWOVerwerkVWOAfwezighedenForm::Opties() const
{
    return (FCBGevolgdeUren->isChecked() ? cOptieGevolgdeUren : 0) + (FCBTotDatum->isChecked() ? cOptieTotDatum : 0);
}

void TVWOVerwerkVWOAfwezighedenForm::MakeJobData(QVariant& jobData)
{
    // Without the limit the date is the date-time 0.
    const QVariant datum = FCBTotDatum->isChecked() ? QVariant(FDETotDatum->Date()) : QVariant(0.0);
    // The values are positional, and the class id comes from the current row of CDSKlassen, which
    // must therefore stand on the class to process. The 0.0 date goes only with an option sum that
    // lacks bit 8.
    jobData = CreateJobData({CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger(), 0, Opties(), datum});
}

int TVWOVerwerkVWOAfwezighedenForm::GetJobtype()
{
    return cJobVerwerkenAfwezigheden;
}

bool TVWOVerwerkVWOAfwezighedenForm::AllowExecute()
{
    // The date limit alone gives 8 and is enough to run.
    return Opties() != 0;
}
