/*
 * Shows, read-only, the hours of one staff member within one lesson distribution, split into
 * performed, non-performed and replacement hours. The member is the PS_ID parameter of the
 * assignments dataset, which CopyPSID hands to the institution list and the three hour lists. From
 * there control runs downwards: choosing an institution reopens its distributions and takes the
 * first, and choosing a distribution reopens the hour lists. FInstelling and FLesverdeling hold
 * what is loaded, with -1 for none, and the Choose methods compare against them to skip a reload.
 * PS_ID has to be set before an hour list opens.
 */
#include "Frmlesverdelingtoopdracht.h"

#include "Iscolor.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDienstVerbandProvider = "DSPSelectDienstVerband";
constexpr auto cLesverdelingProvider = "DSPSelectLesverdeling";
constexpr auto cGepresteerdProvider = "DSPPersoneelLesVerdelingGepresteerd";
constexpr auto cNietGepresteerdProvider = "DSPPersoneelLesVerdelingNietGepresteerd";
constexpr auto cVervangingProvider = "DSPPersoneelLesVerdelingVervanging";
// Filter on the distribution list while "Alleen actieve" is on; SetS applies and removes it.
constexpr auto cActief = "(LT_ACTIEF='+')";
constexpr auto cPrefs = "Prefs";

// Joins the two columns with one space, family name first. With an empty first name the trailing
// space stays in the result.
QString Naam(const TDataSet& dataSet, const char* naam, const char* voornaam)
{
    return dataSet.FieldByName(S(naam))->AsString() + QLatin1Char(' ') + dataSet.FieldByName(S(voornaam))->AsString();
}

} // namespace

TLesVerdelingNaarOpdrachtForm::TLesVerdelingNaarOpdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Consultatie lesverdeling"));
    SetTabCaption(S("Consultatie lesverdeling"));
    SetGroup(S("Personeel"));

    FDienstVerband = CreateClientDataSet(S(cDienstVerbandProvider), S("CDSSelectDienstVerband"));
    // Rows without an institution are left out because IS_ID is the key of the institution lookup,
    // where -1 already stands for no choice.
    FDienstVerband->SetFilter(S("NOT (IS_ID IS NULL)"));
    FDienstVerband->SetFiltered(true);
    FDienstVerband->SetIndexFieldNames(S("IS_CODE;SC_INSTELLINGSNUMMER"));
    SetMainDataSource(CreateDataSource(FDienstVerband));
    FLesVerdeling = CreateClientDataSet(S(cLesverdelingProvider), S("CDSSelectLesVerdeling"));
    FLesVerdeling->ParamByName(S("FilterSJ"))->SetValue(0);
    FGepresteerd = CreateClientDataSet(S(cGepresteerdProvider), S("CDSPersoneelLesverdelingGepresteerd"));
    // The calculated columns are added while the dataset is still closed, so that they are among
    // its fields when it opens and the AfterOpen handler can label them.
    FGepresteerd->AddCalcField(S("TITULARIS"), TFieldType::ftString, 101);
    FGepresteerd->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("TITULARIS"))->SetAsString(Naam(dataSet, "PS_NAAM", "PS_VOORNAAM"));
    };
    FNietGepresteerd = CreateClientDataSet(S(cNietGepresteerdProvider), S("CDSPersoneelLesverdelingNietGepresteerd"));
    FVervangingen = CreateClientDataSet(S(cVervangingProvider), S("CDSPersoneelLesverdelingVervangingen"));
    FVervangingen->AddCalcField(S("Titularis"), TFieldType::ftString, 100);
    FVervangingen->AddCalcField(S("Vervanger"), TFieldType::ftString, 100);
    FVervangingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Titularis"))->SetAsString(Naam(dataSet, "PS_NAAM", "PS_VOORNAAM"));
        dataSet.FieldByName(S("Vervanger"))->SetAsString(Naam(dataSet, "VERVANGER_NAAM", "VERVANGER_VOORNAAM"));
    };
    // Captions and hidden columns shared by the three hour lists. Their columns differ, so
    // FindField is used and a column that a list lacks is skipped. It runs from AfterOpen, thus
    // again at every reopening. The handlers keep their own copy, since they outlive the
    // constructor.
    const auto uren = [](TDataSet& dataSet) {
        const std::pair<const char*, const char*> labels[] = {{"IS_NAAMGEBRUIKER", "Instelling"},
                                                              {"UREN", "Uren"},
                                                              {"LTD_NOEMER", "Noemer"},
                                                              {"LTD_VAN", "Van"},
                                                              {"LTD_TOT", "Tot"},
                                                              {"OV_CODE", "Off. vak code"},
                                                              {"OV_OMSCHRIJVING", "Off. vak"},
                                                              {"OV_RUBRICERING", "Rubricering"},
                                                              {"GRAAD", "Graad"},
                                                              {"PLAGEUUR", "Plageuur"},
                                                              {"ONDVORM", "Onderwijsvorm"}};
        for (const auto& [name, label] : labels)
            if (TField* field = dataSet.FindField(S(name)))
                field->SetDisplayLabel(S(label));
        for (const char* hidden : {"IS_ID", "OV_ID", "OV_RUBRICERING_FKP", "PS_NAAM", "PS_VOORNAAM"})
            if (TField* field = dataSet.FindField(S(hidden)))
                field->SetVisible(false);
    };
    FGepresteerd->AfterOpen = [uren](TDataSet& dataSet) {
        uren(dataSet);
        dataSet.FieldByName(S("TITULARIS"))->SetDisplayLabel(S("Titularis"));
    };
    FNietGepresteerd->AfterOpen = [uren](TDataSet& dataSet) {
        uren(dataSet);
        dataSet.FieldByName(S("PS_OMSCHRIJVING"))->SetDisplayLabel(S("Personeelslid"));
    };
    // The shared captions go first because this list overrides one of them: UREN reads "Uren"
    // after the shared step and "Uren vervanging" after the next. The replacement's own name
    // columns are hidden since the calculated Vervanger column shows them joined.
    FVervangingen->AfterOpen = [uren](TDataSet& dataSet) {
        uren(dataSet);
        dataSet.SetDisplayLabels({{"UREN", "Uren vervanging"},
                                  {"LTV_VAN", "Vervanging van"},
                                  {"LTV_TOT", "Vervanging tot"},
                                  {"IS_ID", "Instelling id"}});
        for (const char* hidden : {"VERVANGER_NAAM", "VERVANGER_VOORNAAM"})
            dataSet.FieldByName(S(hidden))->SetVisible(false);
    };
    // Only shows.
    Screenrights::NoRecordChanges(*this);

    FTop = Named<QWidget>(S("PTop"), this);
    auto* top = new QHBoxLayout(FTop);
    auto* instellingLabel = new QLabel(S("&Instelling:"), FTop);
    FSelectInstelling = Named<TQumoCustomLookupEdit>(S("LESelectInstelling"), FTop);
    FSelectInstelling->SetLookupDataSet(FDienstVerband, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    instellingLabel->setBuddy(FSelectInstelling->Editor());
    // Reloads without comparing to FInstelling, unlike ChooseInstelling, so every reported change
    // starts again at the institution's first distribution.
    FSelectInstelling->OnChange = [this] { RunUserAction([this] { RefreshLesVerdelingen(int(FSelectInstelling->GetLookupID())); }); };
    FLinstelling = Named<QLabel>(S("Linstelling"), FTop);
    auto* lesverdelingLabel = new QLabel(S("&Lesverdeling"), FTop);
    FSelectLesVerdeling = Named<TQumoCustomLookupEdit>(S("LESelectLesVerdeling"), FTop);
    FSelectLesVerdeling->SetLookupDataSet(FLesVerdeling, S("LT_ID"), S("LT_OMSCHRIJVING"));
    lesverdelingLabel->setBuddy(FSelectLesVerdeling->Editor());
    // An emptied choice (-1) must not reach RefreshPersoneelLesVerdeling, which would open the
    // lists for distribution -1 and show the invalid-distribution text. The caption is cleared and
    // the lists are closed instead.
    FSelectLesVerdeling->OnChange = [this] {
        RunUserAction([this] {
            const int id = int(FSelectLesVerdeling->GetLookupID());
            if (id != -1) {
                RefreshPersoneelLesVerdeling(id);
                return;
            }
            FLesverdeling = -1;
            FLLesverdeling->clear();
            for (TQumoClientDataSet* list : {FGepresteerd, FNietGepresteerd, FVervangingen})
                list->Close();
        });
    };
    FAlleenActieve = Named<QCheckBox>(S("CBAlleenActieve"), S("Alleen actieve"), FTop);
    // Uses clicked and not toggled: setChecked does not emit clicked, so when SetS adjusts the box
    // from code it does not come back here.
    connect(FAlleenActieve, &QCheckBox::clicked, this, [this](bool checked) { RunUserAction([this, checked] { SetS(checked); }); });
    top->addWidget(instellingLabel);
    top->addWidget(FSelectInstelling, 1);
    top->addWidget(FLinstelling);
    top->addWidget(lesverdelingLabel);
    top->addWidget(FSelectLesVerdeling, 1);
    top->addWidget(FAlleenActieve);

    auto* header = Named<QWidget>(S("PHeader"), this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(new QLabel(S("Lesverdeling:"), header));
    FLLesverdeling = Named<QLabel>(S("LLesverdeling"), header);
    QFont bold = FLLesverdeling->font();
    bold.setBold(true);
    FLLesverdeling->setFont(bold);
    headerLayout->addWidget(FLLesverdeling, 1);
    FASelect = Named<QAction>(S("ASelect"), S("Selecteren"), this);
    FAHideSelect = Named<QAction>(S("AHideSelect"), S("Selectie verbergen"), this);
    FFind = Named<QToolButton>(S("SBFind"), header);
    // The one button alternates between two actions: each handler switches the visibility of the
    // selection bar and then puts the opposite action on the button.
    connect(FASelect, &QAction::triggered, this, Guarded([this] {
        FTop->setVisible(true);
        FFind->setDefaultAction(FAHideSelect);
    }));
    connect(FAHideSelect, &QAction::triggered, this, Guarded([this] {
        FTop->setVisible(false);
        FFind->setDefaultAction(FASelect);
    }));
    // The selection bar starts visible, so the first action offered is the one that hides it.
    FFind->setDefaultAction(FAHideSelect);
    headerLayout->addWidget(FFind);
    auto* aclose = Named<QAction>(S("AClose"), S("Sluiten"), this);
    connect(aclose, &QAction::triggered, this, [this] { close(); });
    auto* closeButton = Named<QToolButton>(S("BClose"), header);
    closeButton->setDefaultAction(aclose);
    headerLayout->addWidget(closeButton);

    // The layout has to be installed before the AddGrid calls, which append to the form's layout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTop);
    layout->addWidget(header);
    AddGrid(this, "GOpdrachten", S("Gepresteerde uren"), FGepresteerd);
    AddGrid(this, "GNietGepresteerde", S("Niet gepresteerde uren"), FNietGepresteerd);
    AddGrid(this, "GVervangingen", S("Vervangingen"), FVervangingen);
    resize(900, 700);
}

TLesVerdelingNaarOpdrachtForm::~TLesVerdelingNaarOpdrachtForm() = default;

// Puts a titled box with a read-only grid at the bottom of the form's layout, with a data source
// of its own. The cast relies on that layout being a QVBoxLayout. All boxes get stretch 1, so they
// share the height left under the selection bar and header.
TQumoDBgrid* TLesVerdelingNaarOpdrachtForm::AddGrid(QWidget* parent, const char* name, const QString& title,
                                                     TQumoClientDataSet* dataSet)
{
    auto* box = new QGroupBox(title, parent);
    auto* boxLayout = new QVBoxLayout(box);
    auto* grid = Named<TQumoDBgrid>(S(name), box);
    grid->SetDataSource(CreateDataSource(dataSet));
    grid->SetReadOnly(true);
    Iscolor::UseISColorScheme(*grid);
    boxLayout->addWidget(grid);
    static_cast<QVBoxLayout*>(layout())->addWidget(box, 1);
    return grid;
}

// Looks for the assignments only when none were set, so a dataset given earlier through
// SetOpdrachten is kept. When the opener is not a TQumoDBForm, or its main dataset has another
// type, the form stays without a member.
void TLesVerdelingNaarOpdrachtForm::InitDataModule()
{
    // Opened from an assignments tab: its working copy is the member's.
    if (!FOpdrachten)
        if (auto* owner = dynamic_cast<TQumoDBForm*>(GetMasterBrowserForm()))
            if (auto* opdrachten = dynamic_cast<TQumoClientDataSet*>(owner->MainDataSet()))
                SetOpdrachten(opdrachten);
}

// Takes over the member only. The hour lists are not reopened and no institution is chosen;
// RefreshForm does that.
void TLesVerdelingNaarOpdrachtForm::SetOpdrachten(TQumoClientDataSet* opdrachten)
{
    FOpdrachten = opdrachten;
    CopyPSID();
}

// Brings the member's PS_ID from the assignments to the other datasets. The institution list is
// reopened only when it is closed or belongs to another member. The hour lists just get the new
// parameter: they use it at their next opening, in RefreshPersoneelLesVerdeling. Without
// assignments nothing changes.
void TLesVerdelingNaarOpdrachtForm::CopyPSID()
{
    if (!FOpdrachten)
        return;
    const QVariant psID = FOpdrachten->ParamByName(S("PS_ID"))->Value();
    if (!FDienstVerband->Active() || FDienstVerband->ParamByName(S("PS_ID"))->Value() != psID) {
        FDienstVerband->Close();
        FDienstVerband->ParamByName(S("PS_ID"))->SetValue(psID);
        FDienstVerband->Open();
    }
    for (TQumoClientDataSet* list : {FGepresteerd, FNietGepresteerd, FVervangingen})
        list->ParamByName(S("PS_ID"))->SetValue(psID);
}

// Institution of the assignment row the cursor is on, or -1 when there are no assignments, the
// dataset is closed or empty, or the row has no institution.
int TLesVerdelingNaarOpdrachtForm::CurrentOpdrachtInstelling() const
{
    if (!FOpdrachten || !FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return -1;
    TField* field = FOpdrachten->FindField(S("IS_ID"));
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

void TLesVerdelingNaarOpdrachtForm::ChooseInstelling(int instellingID)
{
    FSelectInstelling->SetLookupID(instellingID);
    // An institution that is not in the list chooses none.
    const int chosen = int(FSelectInstelling->GetLookupID());
    // Compares with what is loaded, so nothing is reloaded when the lookup's OnChange has already
    // done it. A caller that wants a reload for the same institution first sets FInstelling to -1.
    if (chosen != FInstelling)
        RefreshLesVerdelingen(chosen);
}

// Brings the lookup and the loaded hours to the given distribution, each only when it differs. For
// -1 it does not close the hour lists; within this class -1 comes only from RefreshLesVerdelingen,
// which has closed them by then.
void TLesVerdelingNaarOpdrachtForm::ChooseLesverdeling(int lesverdelingID)
{
    if (int(FSelectLesVerdeling->GetLookupID()) != lesverdelingID)
        FSelectLesVerdeling->SetLookupID(lesverdelingID);
    if (FLesverdeling != lesverdelingID) {
        if (lesverdelingID == -1) {
            FLesverdeling = -1;
            FLLesverdeling->clear();
        } else {
            RefreshPersoneelLesVerdeling(lesverdelingID);
        }
    }
}

// To be called when the assignments moved to another member or institution. CopyPSID goes first,
// since the hour lists opened below read PS_ID. With an unchanged institution the chosen
// distribution is kept and its hours are reopened, which is what shows a new member's hours.
void TLesVerdelingNaarOpdrachtForm::RefreshForm(int instellingID)
{
    CopyPSID();
    if (instellingID != FInstelling) {
        FLinstelling->clear();
        ChooseInstelling(instellingID);
    }
    if (FLesverdeling != -1) {
        RefreshPersoneelLesVerdeling(FLesverdeling);
    } else {
        FGepresteerd->Close();
        FNietGepresteerd->Close();
    }
}

void TLesVerdelingNaarOpdrachtForm::RefreshLesVerdelingen(int instellingID)
{
    FInstelling = instellingID;
    // Reset before the choice at the end, so that ChooseLesverdeling sees a difference and loads
    // the hours, even when the first distribution has the same LT_ID as the one shown before.
    FLesverdeling = -1;
    for (TQumoClientDataSet* list : {FGepresteerd, FNietGepresteerd, FVervangingen, FLesVerdeling})
        list->Close();
    FLesVerdeling->ParamByName(S("IS_ID"))->SetValue(instellingID);
    FLesVerdeling->Open();
    FLesVerdeling->First();
    // The first row is taken in the order of the list and within its filter: with rows 7 and 9 it
    // is 7, but with "Alleen actieve" on and 7 not active it is 9. An institution without
    // distributions gives -1.
    ChooseLesverdeling(FLesVerdeling->IsEmpty() ? -1 : FLesVerdeling->FieldByName(S("LT_ID"))->AsInteger());
}

// Loads the three hour lists for one distribution. PS_ID is not set here, so CopyPSID must have
// run. The description comes from the distribution list; when that is closed or has no such row,
// for instance 42, the header reads "Ongeldige lesverdeling : 42" and the lists are opened all the
// same.
void TLesVerdelingNaarOpdrachtForm::RefreshPersoneelLesVerdeling(int lesverdelingID)
{
    FLesverdeling = lesverdelingID;
    const QVariant omschrijving =
        FLesVerdeling->Active() ? FLesVerdeling->Lookup(S("LT_ID"), lesverdelingID, S("LT_OMSCHRIJVING")) : QVariant();
    FLLesverdeling->setText(omschrijving.isNull() ? S("Ongeldige lesverdeling : %1").arg(lesverdelingID)
                                                  : omschrijving.toString());
    for (TQumoClientDataSet* list : {FGepresteerd, FNietGepresteerd, FVervangingen}) {
        list->Close();
        // A filter left on the list is dropped, so that it cannot hide rows of the newly chosen
        // distribution.
        list->SetFiltered(false);
        list->SetFilter(QString());
        list->ParamByName(S("LT_ID"))->SetValue(lesverdelingID);
        list->Open();
    }
}

QString TLesVerdelingNaarOpdrachtForm::LesverdelingCaption() const
{
    return FLLesverdeling->text();
}

// The dataset's Filtered flag holds the setting; the check box merely follows it.
bool TLesVerdelingNaarOpdrachtForm::GetS() const
{
    return FLesVerdeling->Filtered();
}

// Switches the filter on the distribution list. The expression is set before filtering starts and
// removed after it stops, so filtering is never on with an empty expression. No other distribution
// is chosen here and the hour lists are not reloaded.
void TLesVerdelingNaarOpdrachtForm::SetS(bool active)
{
    if (active) {
        FLesVerdeling->SetFilter(S(cActief));
        FLesVerdeling->SetFiltered(true);
    } else {
        FLesVerdeling->SetFiltered(false);
        FLesVerdeling->SetFilter(QString());
    }
    if (FAlleenActieve->isChecked() != active)
        FAlleenActieve->setChecked(active);
}

void TLesVerdelingNaarOpdrachtForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S(cPrefs), section + S(".Prefs"),
                    {S("Actieve"), S("Instelling"), S("Lesverdeling")});
    // The filter is restored before an institution is chosen, because both the first distribution
    // and the search for the saved one depend on the rows it leaves.
    SetS(ini.ReadBool(section + S(".Prefs"), S("Actieve"), GetS()));
    FInstelling = ini.ReadInteger(section + S(".Prefs"), S("Instelling"), FInstelling);
    FLesverdeling = ini.ReadInteger(section + S(".Prefs"), S("Lesverdeling"), FLesverdeling);
    const int current = CurrentOpdrachtInstelling();
    // The saved choice counts only when it belongs to the institution of the current assignment.
    // Saved 12 and 34 with current 12 loads institution 12 and then distribution 34; with current
    // 15 the saved pair is dropped and 15 opens with its first distribution.
    if (FInstelling != -1 && FInstelling == current) {
        // Choosing the institution takes its first distribution; the saved
        // one is chosen after it when the list still holds it.
        const int saved = FLesverdeling;
        // The field already holds the saved number although nothing is loaded yet. Without this
        // reset ChooseInstelling would find no difference and could skip the loading.
        FInstelling = -1;
        ChooseInstelling(current);
        if (saved != -1 && FLesVerdeling->Active() && FLesVerdeling->Locate(S("LT_ID"), saved))
            ChooseLesverdeling(saved);
    } else {
        FInstelling = -1;
        FLesverdeling = -1;
        ChooseInstelling(current);
    }
}

// Writes the loaded choice, -1 included; restoring treats that as nothing saved.
void TLesVerdelingNaarOpdrachtForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".Prefs"), S("Actieve"), GetS());
    ini.WriteInteger(section + S(".Prefs"), S("Instelling"), FInstelling);
    ini.WriteInteger(section + S(".Prefs"), S("Lesverdeling"), FLesverdeling);
}

void TLesVerdelingNaarOpdrachtForm::changeEvent(QEvent* event)
{
    TQumoDBForm::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses activation; the
    // second test leaves only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunUserAction([this] { FormActivate(); });
}

// Sets the lookups again to the loaded choice when the window becomes active. It does nothing
// while no full choice is loaded or when the institution is no longer in the member's list.
void TLesVerdelingNaarOpdrachtForm::FormActivate()
{
    if (!FDienstVerband->Active() || FInstelling == -1 || FLesverdeling == -1)
        return;
    if (!FDienstVerband->Locate(S("IS_ID"), FInstelling))
        return;
    // Kept apart because a reload of the institution overwrites FLesverdeling with the first
    // distribution. The kept one is chosen again only if the list still has it; if no reload took
    // place, that choice changes nothing.
    const int lesverdeling = FLesverdeling;
    ChooseInstelling(FInstelling);
    if (FLesVerdeling->Active() && FLesVerdeling->Locate(S("LT_ID"), lesverdeling))
        ChooseLesverdeling(lesverdeling);
}
