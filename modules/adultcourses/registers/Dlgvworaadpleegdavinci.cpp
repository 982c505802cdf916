/*
 * Shows the results of a consult job in one read-only grid. Init stores whom to ask about,
 * GetJobdata packs that into the job's input, and DoAfterJob opens the result set that feeds the
 * grid. The two dialogs at the end differ only in job number, provider, heading and caption.
 */
#include "Dlgvworaadpleegdavinci.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr auto cPlaatsingenProvider = "DSPVWOLiveCallsPlaatsingen";
constexpr auto cVrijstellingenProvider = "DSPVWOLiveCallsVrijstellingen";
} // namespace

TVWORaadpleegLijstForm::TVWORaadpleegLijstForm(QWidget* parent, int jobType, const char* provider, const char* kop)
    : TVWORaadpleegBasisForm(parent, jobType)
{
    FResultaat = CreateClientDataSet(S(provider), S("CDSResultaat"));
    // Set before the set is first opened, so the column labels are put in place at each opening.
    FResultaat->AfterOpen = [](TDataSet& dataSet) { ZetResultaatLabels(dataSet); };
    DSResultaat = CreateDataSource(FResultaat);
    SetMainDataSource(DSResultaat);

    auto* layout = new QVBoxLayout(this);
    auto* label = Named<QLabel>(S("LBKop"), S(kop), this);
    layout->addWidget(label);
    GRResultaat = new TQumoDBgrid(this);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetReadOnly(true);
    GRResultaat->SetDataSource(DSResultaat);
    layout->addWidget(GRResultaat, 1);
    layout->addWidget(FProgress);
    BOK = new QPushButton(S("&OK"), this);
    BOK->setObjectName(S("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, Guarded([this] { SetModalResult(mrOk); }));
    layout->addWidget(BOK, 0, Qt::AlignRight);
    resize(900, 400);
}

void TVWORaadpleegLijstForm::Init(const QString& INSZ, int ISID, int LLID, TDMQumo* dataModule)
{
    FINSZ = INSZ;
    FISID = ISID;
    // GetJobdata tests for exactly -1, so 0 or -5 must become -1 here or a missing participant
    // would go unnoticed; 12 stays 12.
    FLLID = LLID < 1 ? -1 : LLID;
    SetDataModule(dataModule);
}

QVariant TVWORaadpleegLijstForm::GetJobdata()
{
    // One of the two is enough: the consult is refused only when both the INSZ and the participant
    // are missing.
    if (FINSZ.isEmpty() && FLLID == -1)
        RaiseGeenINSZ();
    // The values have no names, so their order is part of the agreement with the job.
    return CreateJobData({FISID, DatabaseName(), FINSZ, FLLID});
}

void TVWORaadpleegLijstForm::DoAfterJob()
{
    OpenResult(FResultaat, 0);
}

void TVWORaadpleegLijstForm::SetControlsEnabled(bool enabled)
{
    // The base class handles its own controls first; the grid and OK belong to this class and have
    // to follow the same state.
    TVWORaadpleegBasisForm::SetControlsEnabled(enabled);
    GRResultaat->setEnabled(enabled);
    BOK->setEnabled(enabled);
}

TVWORaadpleegPlaatsingenForm::TVWORaadpleegPlaatsingenForm(QWidget* parent)
    : TVWORaadpleegLijstForm(parent, JobRaadpleegPlaatsingen, cPlaatsingenProvider, "Overzicht plaatsingen in DaVinci:")
{
    SetCaption(S("Raadpleeg plaatsingen in DaVinci"));
}

TVWORaadpleegVrijstellingenForm::TVWORaadpleegVrijstellingenForm(QWidget* parent)
    : TVWORaadpleegLijstForm(parent, JobRaadpleegVrijstellingen, cVrijstellingenProvider,
                             "Overzicht Vrijstellingen in DaVinci:")
{
    SetCaption(S("Raadpleeg vrijstellingen in DaVinci"));
}
