/*
 * Extends the class job screen with a button that asks for a lesson recipe and passes it to the
 * job for a class. ReceptClick stores the text, options and period from the dialog in members,
 * MakeJobData packs them together with the class key, and AllowExecute blocks the run while the
 * text is empty. Cancelling or clearing resets these members together, so no part of an old recipe
 * lingers.
 */
#include "Frmvwoklaslesmomentenuitrecept.h"

#include "Schermdelen.h"
#include "Dlgvwolesuitrecept.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

constexpr int cJobLesmomentenUitRecept = 313;

} // namespace

TVWOKlasLesMomentenUitReceptForm::TVWOKlasLesMomentenUitReceptForm(QWidget* parent) : TVWOKlasJobExecutorForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - klas lesmomenten uit recept"));
    SetTabCaption(S("Lesmomenten uit recept"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));
    FReceptKnop = Schermdelen::Knop(this, S("&Recept..."), "BRecept", [this] { ReceptClick(); });
    // The button goes to the top of the layout the base class made; the cast guards against a
    // layout that is not a box.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, FReceptKnop, 0, Qt::AlignLeft);
    // The base class may already have put a handler here. It is copied and called first, because
    // assigning a new one would replace it.
    const auto opened = CDSKlassen->AfterOpen;
    CDSKlassen->AfterOpen = [this, opened](TDataSet& dataSet) {
        if (opened)
            opened(dataSet);
        UpdateRecept();
    };
    const auto closed = CDSKlassen->AfterClose;
    CDSKlassen->AfterClose = [this, closed](TDataSet& dataSet) {
        if (closed)
            closed(dataSet);
        UpdateRecept();
    };
    UpdateRecept();
}

void TVWOKlasLesMomentenUitReceptForm::UpdateRecept()
{
    FReceptKnop->setEnabled(CDSKlassen->Active());
    UpdateActions();
}

void TVWOKlasLesMomentenUitReceptForm::ReceptClick()
{
    TVWOLesUitReceptDialoog dialog(this);
    dialog.SetBronScherm(this);
    // The recipe is not tied to one class, so the dialog gets -1 as its class; MakeJobData
    // supplies the real key later.
    dialog.SetKlasID(-1);
    dialog.SetDatum(1, DatumVan());
    dialog.SetDatum(2, DatumTot());
    dialog.SetStandaard(-1, -1, -1);
    dialog.SetGeenGeneratie(true);
    dialog.SetLokaalLesplaatsVerplicht(false);
    if (dialog.exec() == QDialog::Accepted) {
        FRecept = dialog.ReceptTekst();
        FOpties = dialog.GetOpties();
        FVan = dialog.GetDatum(1);
        FTot = dialog.GetDatum(2);
    } else {
        FRecept.clear();
        FOpties = 0;
        FVan = QDate();
        FTot = QDate();
    }
    UpdateActions();
}

void TVWOKlasLesMomentenUitReceptForm::DoClear()
{
    TVWOKlasJobExecutorForm::DoClear();
    FRecept.clear();
    FOpties = 0;
    FVan = QDate();
    FTot = QDate();
}

void TVWOKlasLesMomentenUitReceptForm::MakeJobData(QVariant& jobData)
{
    // The class key is read from the current row, so CDSKlassen must stand on the class the job is
    // for. The values go by position, and their order must stay as the job expects it.
    jobData = CreateJobData({CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger(), QString(), FOpties,
                             Sysutils::QDateToDateTime(FVan), Sysutils::QDateToDateTime(FTot), FRecept});
}

int TVWOKlasLesMomentenUitReceptForm::GetJobtype()
{
    return cJobLesmomentenUitRecept;
}

bool TVWOKlasLesMomentenUitReceptForm::AllowExecute()
{
    return HeeftRecept();
}
