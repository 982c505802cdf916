/*
 * Converts the lessons of several classes to class memo data, by running one job per ticked class.
 * The user picks an institution, fetches its classes for the current school year, ticks some and
 * starts the run. FISID, FSCID, the open state of CDSKlassen and the ticks in FAangevinkt together
 * form the state, and UpdateActions derives from them which buttons work. Code that changes one of
 * these has to see to it that UpdateActions runs afterwards.
 */
#include "Frmvwolesmomententomemoingroep.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPBrowseVWOKlas";
constexpr int cJobKlasmemo = 328;

} // namespace

TVWOLesmomentenToMemoInGroepForm::TVWOLesmomentenToMemoInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - lesmomenten naar klasmemo gegevens omzetten"));
    SetTabCaption(S("Lesmomenten naar klasmemo gegevens omzetten"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));

    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"VWK_CODE", "Code klas"}, {"VWK_OMSCHRIJVING", "Klas"}, {"VWK_VAN", "Van"}, {"VWK_TOT", "Tot"}});
        ds.FieldByName(S("VWK_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("VWK_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    CDSKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(CDSKlassen);
    SetMainDataSource(FDSKlassen);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("O&phalen"), S("AOphalen"), [this] { OphalenClick(); });
    FAAanmaken = NewAction(this, S("Aanma&ken"), S("AAanmaken"), [this] { AanmakenClick(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { LeegmakenClick(); });
    FAAlles = NewAction(this, S("Selecteer &alles"), S("AAllesSelecteren"), [this] { Selecteer(true); });
    FANiets = NewAction(this, S("Selecteer &niets"), S("ANietsSelecteren"), [this] { Selecteer(false); });

    FLEInstelling = Vwoinstellingkeuze::Maak(this, "LEInstelling", [this] { KiesInstelling(); });
    auto* label = new QLabel(S("&Instelling"), this);
    label->setBuddy(FLEInstelling);
    auto* selectie = new QHBoxLayout();
    selectie->addWidget(label);
    selectie->addWidget(FLEInstelling);
    selectie->addStretch(1);

    FGKlassen = Schermdelen::Grid(this, "GKlassen", FDSKlassen);
    // The grid works directly on FAangevinkt, with VWK_ID as the key of a tick, so the set is
    // shared between the grid and the methods below.
    FGKlassen->SetCheckList(&FAangevinkt, S("VWK_ID"));
    // A tick changes what "Aanma&ken" may do.
    connect(FGKlassen->model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateActions(); });

    FPBVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FPBVoortgang->setVisible(false);

    FBActie = Basescreens::ActionButton(this, FAOphalen, S("BActie"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(this, FANiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addWidget(FBActie);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addWidget(FGKlassen, 1);
    layout->addWidget(FPBVoortgang);
    layout->addLayout(knoppen);
    resize(700, 480);
    UpdateActions();
}

void TVWOLesmomentenToMemoInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // KiesInstelling returns at once while FBezig is set, so it is called explicitly after the
    // binding to take over the chosen institution.
    Vwoinstellingkeuze::Bind(FLEInstelling, master, FBezig);
    KiesInstelling();
}

void TVWOLesmomentenToMemoInGroepForm::KiesInstelling()
{
    if (FBezig)
        return;
    FISID = Vwoinstellingkeuze::GekozenIS(FLEInstelling);
    FSCID = Vwoinstellingkeuze::SchoolVan(FLEInstelling, FISID);
    UpdateActions();
}

void TVWOLesmomentenToMemoInGroepForm::UpdateActions()
{
    // Calls that come before the constructor has made the button have nothing to update yet.
    if (!FBActie)
        return;
    const bool open = CDSKlassen->Active();
    const bool rijen = open && !CDSKlassen->IsEmpty();
    // An open but empty list allows neither fetching nor creating: open is true and rijen is
    // false. "Leegmaken" is then the way back, as it closes the list.
    FAOphalen->setEnabled(FISID > 0 && !open);
    FAAanmaken->setEnabled(rijen && FAangevinkt.Count() > 0);
    FALeegmaken->setEnabled(FISID > 0);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
    // The institution is locked while a list is open, so the rows and ticks on screen belong to
    // the institution shown.
    FLEInstelling->setEnabled(!open);
    // One button serves both steps: it fetches until there are rows, and creates from then on.
    Basescreens::SwitchAction(FBActie, rijen ? FAAanmaken : FAOphalen);
}

void TVWOLesmomentenToMemoInGroepForm::OphalenClick()
{
    if (FISID <= 0)
        return;
    // The period covers the whole school year around the working date. A start on 1 September
    // gives an end on 31 August of the next year: one year further, minus one day.
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date());
    // Old ticks go first, because otherwise classes that are not in the new list would still count
    // and be processed.
    FAangevinkt.Clear();
    CDSKlassen->Close();
    CDSKlassen->ParamByName(S("SC_ID"))->SetValue(FSCID);
    CDSKlassen->ParamByName(S("BeginDatum"))->SetValue(begin);
    CDSKlassen->ParamByName(S("EindDatum"))->SetValue(begin.addYears(1).addDays(-1));
    CDSKlassen->Open();
    UpdateActions();
}

void TVWOLesmomentenToMemoInGroepForm::AanmakenClick()
{
    if (FAangevinkt.Count() == 0)
        return;
    // The run works on its own copy of the ticked ids, so the progress range and the final count
    // keep matching the classes handled.
    const QList<int> klassen = FAangevinkt.IDs();
    const Qumostatus::TCursorGuard cursor;
    FPBVoortgang->setRange(0, int(klassen.size()));
    FPBVoortgang->setValue(0);
    FPBVoortgang->setVisible(true);
    try {
        for (int klas : klassen) {
            ExecuteJob(cJobKlasmemo, -1, CreateJobData({klas}));
            FPBVoortgang->setValue(FPBVoortgang->value() + 1);
            // Lets the progress bar repaint during the run, but holds back mouse and keyboard
            // input so that no second run or change of ticks can start in between.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        // A failing job ends the run: classes before it have been done, those after it have not.
        // The bar is hidden before the error goes on to the caller.
        FPBVoortgang->setVisible(false);
        throw;
    }
    FPBVoortgang->setVisible(false);
    Qumodlg::ShowMessage(S("Klasmemo gegevens voor %1 klassen aangemaakt.").arg(klassen.size()));
}

void TVWOLesmomentenToMemoInGroepForm::LeegmakenClick()
{
    CDSKlassen->Close();
    FAangevinkt.Clear();
    FLEInstelling->SetLookupID(-1);
    // The keys are reset here as well, so the outcome does not depend on whether SetLookupID
    // triggers KiesInstelling.
    FISID = -1;
    FSCID = -1;
    UpdateActions();
}

void TVWOLesmomentenToMemoInGroepForm::Selecteer(bool alles)
{
    FAangevinkt.Clear();
    if (alles && CDSKlassen->Active()) {
        // The loop has to visit every row, so the position is saved and the linked controls are
        // switched off; otherwise the grid would follow each step.
        const TBookmark plaats = CDSKlassen->GetBookmark();
        CDSKlassen->DisableControls();
        for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
            FAangevinkt.Add(CDSKlassen->FieldByName(S("VWK_ID"))->AsInteger());
        CDSKlassen->GotoBookmark(plaats);
        CDSKlassen->EnableControls();
    }
    // The ticks were changed in the set itself and not through the grid's model, so no dataChanged
    // signal follows. The repaint and the update of the buttons therefore have to be asked for
    // here.
    FGKlassen->viewport()->update();
    UpdateActions();
}
