/*
 * Builds a preference page for assignments and carries its values to and from the open screen and
 * the shared settings. Init must run before Load, because it creates the two id lists and ties the
 * grid to the screen's own dataset; Final undoes both. Load ticks the grid rows from the stored
 * ids and keeps those ids in idlOld, while GatherChecked collects the ticked rows in idlNew, so
 * Modified can compare the two and Save can store the new list. Without a screen, Load and Save do
 * nothing and Modified reports false.
 */
#include "Fraopdrachtensettings.h"

#include "Frmpersoneelopdrachten.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Frmpersoneelopdrachten;

TOpdrachtenSettingsFrame::TOpdrachtenSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TOpdrachtenSettingsFrame"));
    FOfferRL1 =
        Named<QCheckBox>(S("CBOfferRL1"), S("Aanbieden RL&1 na wijziging officiele opdrachten."), this);
    FRefreshCache = Named<QPushButton>(S("BRefreshCache"), S("&Cache controles hernieuwen"), this);
    connect(FRefreshCache, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { BRefreshCacheClick(); }));

    auto* pages = Named<QTabWidget>(S("PCSettings"), this);
    auto* periodeType = Named<QWidget>(S("TSPeriodeType"), pages);
    auto* periodeLayout = new QVBoxLayout(periodeType);
    FPeriode = std::make_unique<TPeriodeKeuze>(
        periodeType,
        std::array<TPeriodeKeuze::TKnop, 5>{
            {{"RBAlle", "&Alle opdrachten"},
             {"RBbeginSchooljaar", "Opdrachten tussen de &start van het schooljaar en de werkdatum"},
             {"RBHuidigschooljaar", "Alle opdrachten in d&it schooljaar"},
             {"RBHuidig", "Alle opdrachten op &werkdatum"},
             {"RBCustom", "Opdrachten gedurende deze &periode:"}}});
    periodeLayout->addWidget(FPeriode->Box());

    auto* nieuw =
        Named<QGroupBox>(S("RGNieuweOpdracht"), S("Voor een nieuwe opdracht is het type:"), periodeType);
    auto* nieuwRows = new QVBoxLayout(nieuw);
    int index = 0;
    // The position of a caption is the setting's value: Load checks the button at index
    // NieuweOpdracht() and Save casts the index back to TNieuweOpdracht. Reordering these captions
    // would change the meaning of stored choices. Value 2, for example, selects "Lineaire
    // opdracht, met bevestiging", named RBNieuweOpdracht2.
    for (const char* caption : {"Steeds lineaire opdracht  (standaard)", "Steeds modulaire opdracht (alleen voor CVO en VWO)",
                                "Lineaire opdracht, met bevestiging",
                                "Modulaire opdracht, met bevestiging (alleen voor CVO en VWO)"}) {
        auto* radio = new QRadioButton(S(caption), nieuw);
        radio->setObjectName(S("RBNieuweOpdracht%1").arg(index++));
        nieuwRows->addWidget(radio);
        FNieuweOpdracht << radio;
    }
    periodeLayout->addWidget(nieuw);
    periodeLayout->addStretch(1);
    pages->addTab(periodeType, S("Periode/Type"));

    auto* structuren = Named<QWidget>(S("TSHoofdstructuren"), pages);
    auto* structuurLayout = new QVBoxLayout(structuren);
    structuurLayout->addWidget(
        new QLabel(S("Toon in de keuzelijsten enkel vakken en ambten geldig in de volgende hoofdstructuren:"), structuren));
    FGrid = Named<TQumoDBgrid>(S("GRHoofdstructuren"), structuren);
    structuurLayout->addWidget(FGrid, 1);
    pages->addTab(structuren, S("Hoofdstructuren"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FOfferRL1);
    layout->addWidget(pages, 1);
    layout->addWidget(FRefreshCache);
}

// Owns: the source it shows the list through.
TOpdrachtenSettingsFrame::~TOpdrachtenSettingsFrame()
{
    // Final leaves a null pointer here, so the delete then has no effect.
    delete FSource;
}

QString TOpdrachtenSettingsFrame::GetTabCaption()
{
    return S("Opdrachten");
}

TPersoneelOpdrachtenForm* TOpdrachtenSettingsFrame::Screen() const
{
    return FormAs<TPersoneelOpdrachtenForm>();
}

void TOpdrachtenSettingsFrame::Init()
{
    idlOld = std::make_unique<TIDList>();
    idlNew = std::make_unique<TIDList>();
    if (TPersoneelOpdrachtenForm* screen = Screen()) {
        TQumoClientDataSet* list = screen->CDSHSInst();
        // Set before Open so that opening the list runs it. The lambda captures nothing from the
        // frame, so the dataset can keep it after this page is gone. The code and description
        // become read-only, which leaves the tick as the visible column to edit.
        list->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"P_SELECTED", " "}, {"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
            dataSet.HideFields({"P_ID"});
            dataSet.FieldByName(S("P_CODE"))->SetReadOnly(true);
            dataSet.FieldByName(S("P_OMSCHRIJVING"))->SetReadOnly(true);
        };
        if (!list->Active())
            list->Open();
        // Only the source belongs to the frame; the dataset it points to stays the screen's.
        FSource = new TDataSource(list);
        FGrid->SetDataSource(FSource);
        FGrid->SetCheckField(S("P_SELECTED"));
    }
}

void TOpdrachtenSettingsFrame::Final()
{
    // The grid lets go of the source first, so it never holds a pointer to a deleted one.
    FGrid->SetDataSource(nullptr);
    delete FSource;
    FSource = nullptr;
    idlOld.reset();
    idlNew.reset();
}

void TOpdrachtenSettingsFrame::Load()
{
    TPersoneelOpdrachtenForm* screen = Screen();
    if (!screen)
        return;
    FPeriode->Load(screen->OpdrachtenPeriode(), screen->CustomBeginDatum(), screen->CustomEindDatum());
    FOfferRL1->setChecked(OfferRL1());
    FNieuweOpdracht.at(NieuweOpdracht())->setChecked(true);
    idlOld->SetAsString(IDLHoofdstructuren().GetAsString());
    // The ticks are about to be rewritten, so anything gathered earlier no longer counts.
    FGathered = false;
    TQumoClientDataSet* list = screen->CDSHSInst();
    list->DisableControls();
    // Every row gets an explicit "+" or "-", which also wipes ticks left from an earlier visit.
    // With stored ids 3 and 7, the row with P_ID 7 gets "+" and the row with P_ID 5 gets "-".
    // Controls are disabled meanwhile so the grid does not follow the cursor through each row.
    for (list->First(); !list->Eof(); list->Next()) {
        list->Edit();
        list->FieldByName(S("P_SELECTED"))
            ->SetAsString(idlOld->Contains(list->FieldByName(S("P_ID"))->AsInteger()) ? S("+") : S("-"));
        list->Post();
    }
    list->First();
    list->EnableControls();
}

// Returns the position of the checked button, or -1 when none is checked.
int TOpdrachtenSettingsFrame::NieuweOpdrachtIndex() const
{
    for (int i = 0; i < FNieuweOpdracht.size(); ++i)
        if (FNieuweOpdracht.at(i)->isChecked())
            return i;
    return -1;
}

void TOpdrachtenSettingsFrame::GatherChecked()
{
    if (TPersoneelOpdrachtenForm* screen = Screen()) {
        TQumoClientDataSet* list = screen->CDSHSInst();
        // A tick just changed may still sit in an unposted row; posting it first makes it count in
        // the gathered list.
        if (list->State() == dsEdit || list->State() == dsInsert)
            list->Post();
        list->GetChecked(*idlNew, S("P_ID"));
    }
    FGathered = true;
}

bool TOpdrachtenSettingsFrame::Modified()
{
    TPersoneelOpdrachtenForm* screen = Screen();
    if (!screen)
        return false;
    // Gathers on each call, so the comparison sees the current ticks; Save then reuses this
    // result.
    GatherChecked();
    bool modified = FPeriode->Modified(screen->OpdrachtenPeriode(), screen->CustomBeginDatum(),
                                       screen->CustomEindDatum());
    modified = modified || FOfferRL1->isChecked() != OfferRL1();
    modified = modified || NieuweOpdrachtIndex() != int(NieuweOpdracht());
    // Both sides are text produced by TIDList, since Load passed the stored ids through idlOld.
    modified = modified || idlNew->GetAsString() != idlOld->GetAsString();
    return modified;
}

void TOpdrachtenSettingsFrame::Save()
{
    TPersoneelOpdrachtenForm* screen = Screen();
    if (!screen)
        return;
    // Needed when Save runs without a preceding Modified; idlNew would otherwise not hold the
    // ticks.
    if (!FGathered)
        GatherChecked();
    FPeriode->Save(*screen, &TPersoneelOpdrachtenForm::SetOpdrachtenPeriode);
    OfferRL1() = FOfferRL1->isChecked();
    const int nieuw = NieuweOpdrachtIndex();
    // With no button checked the stored type is kept, as -1 is not a position in the list.
    if (nieuw >= 0)
        NieuweOpdracht() = TNieuweOpdracht(nieuw);
    IDLHoofdstructuren().SetAsString(idlNew->GetAsString());
    // Comes last, once the new ids are stored, so the screen does not reopen its lists on the old
    // selection.
    screen->OpenHSLists();
}

// Takes effect at once on the screen's dataset, independent of Save.
void TOpdrachtenSettingsFrame::BRefreshCacheClick()
{
    if (TPersoneelOpdrachtenForm* screen = Screen())
        screen->CDSAmbtControle()->RefreshCache();
}
