/*
 * Lets the user choose what the lesson-moment job has to compute for a class and packs the choices
 * into one number of option bits. Each tick runs through one handler that enables the limit date
 * where it applies and refreshes the actions. The job data then carries the class id, the bits and
 * the date as a number, and the job may start only when the choices form a complete request.
 */
#include "Frmvwoverwerklesmomenten.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int cJobVerwerkenLesmomenten = 316;
// Each option has its own bit, because the values are combined into one number for the job.
// Counting lesson periods (2) up to a date (1) gives 3; adding the lesson days (16) gives 19.
constexpr int cOptieTotDatum = 1;
constexpr int cOptieLestijden = 2;
constexpr int cOptieRegistratiemoment = 4;
constexpr int cOptieAfstand = 8;
constexpr int cOptieLesdagen = 16;

} // namespace

TVWOVerwerkLesmomentenForm::TVWOVerwerkLesmomentenForm(QWidget* parent) : TVWOKlasJobExecutorForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - verwerken lesmomenten"));
    SetTabCaption(S("Verwerken lesmomenten"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));

    auto* opties = Named<QGroupBox>(S("GBOpties"), S("Opties"), this);
    const auto box = [opties](const char* tekst, const char* naam) {
        auto* cb = Named<QCheckBox>(S(naam), S(tekst), opties);
        return cb;
    };
    FCBRegistratiemoment = box("Registratiemoment berekenen", "CBRegistratiemoment");
    FCBLestijden = box("Aantal lestijden tellen", "CBLestijden");
    FCBTotDatum = box("Lesmomenten tot volgende datum gebruiken", "CBTotDatum");
    FCBAfstand = box("Lestijden afstandsonderwijs berekenen", "CBAfstand");
    // The box is hidden and starts unticked, so bit 8 stays out of the mask unless code ticks it.
    // It still takes part in the mask and in the start condition.
    FCBAfstand->setVisible(false);
    FCBLesdagen = box("Lesdagen berekenen", "CBLesdagen");
    FDETotDatum = Named<TQumoDBDateEdit>(S("DETotDatum"), opties);
    auto* datum = new QHBoxLayout();
    datum->setContentsMargins(20, 0, 0, 0);
    datum->addWidget(FCBTotDatum);
    datum->addWidget(FDETotDatum);
    datum->addStretch(1);
    auto* rijen = new QVBoxLayout(opties);
    rijen->addWidget(FCBRegistratiemoment);
    rijen->addWidget(FCBLestijden);
    rijen->addLayout(datum);
    rijen->addWidget(FCBAfstand);
    rijen->addWidget(FCBLesdagen);
    if (auto* layout = qobject_cast<QBoxLayout*>(this->layout()))
        layout->insertWidget(1, opties);
    for (QCheckBox* cb : {FCBRegistratiemoment, FCBLestijden, FCBTotDatum, FCBAfstand, FCBLesdagen})
        connect(cb, &QCheckBox::toggled, this, [this] { OptiesChanged(); });
    // Typing a date toggles no box, so the actions need this signal of their own to follow it.
    connect(FDETotDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    // Brings the controls into their starting state: with nothing ticked, the limit box and its
    // date are both disabled.
    OptiesChanged();
}

void TVWOVerwerkLesmomentenForm::OptiesChanged()
{
    // The limit date only narrows the counting of the lesson periods.
    FCBTotDatum->setEnabled(FCBLestijden->isChecked());
    FDETotDatum->setEnabled(FCBTotDatum->isEnabled() && FCBTotDatum->isChecked());
    UpdateActions();
}

int TVWOVerwerkLesmomentenForm::Opties() const
{
    int opties = 0;
    const std::pair<QCheckBox*, int> bits[] = {{FCBTotDatum, cOptieTotDatum},
                                               {FCBLestijden, cOptieLestijden},
                                               {FCBRegistratiemoment, cOptieRegistratiemoment},
                                               {FCBAfstand, cOptieAfstand},
                                               {FCBLesdagen, cOptieLesdagen}};
    for (const auto& [cb, bit] : bits)
        if (cb->isChecked())
            opties |= bit;
    return opties;
}

// Works on the current row of the class list. Without a valid date the last value is 0.0; the
// option bits tell whether a limit date was asked for.
void TVWOVerwerkLesmomentenForm::MakeJobData(QVariant& jobData)
{
    const QDate datum = FDETotDatum->Date();
    jobData = CreateJobData({CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger(), 0, Opties(),
                             datum.isValid() ? Sysutils::QDateToDateTime(datum) : 0.0});
}

int TVWOVerwerkLesmomentenForm::GetJobtype()
{
    return cJobVerwerkenLesmomenten;
}

// At least one real calculation must be chosen. A ticked limit date alone gives mask 1, which
// shares no bit with the four tested here (together 30), so the job cannot start. With counting
// added the mask is 3, and the start then depends on a valid date.
bool TVWOVerwerkLesmomentenForm::AllowExecute()
{
    const int opties = Opties();
    if ((opties & (cOptieRegistratiemoment | cOptieLestijden | cOptieAfstand | cOptieLesdagen)) == 0)
        return false;
    return !FCBTotDatum->isChecked() || FDETotDatum->Date().isValid();
}
