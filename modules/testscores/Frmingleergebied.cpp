/*
 * Two screens put an official list on the left and the list set up by the institution on the
 * right, with four buttons between them that add or remove rows through a shared selection
 * manager. A common base builds the grade and category row, the buttons and the splitter; the
 * screens for areas and domains supply the datasets and the fields to copy. The grade is a server
 * parameter for the set-up lists and fetches rows again, while the category filters rows already
 * fetched. A derived constructor has to create its datasets, call MaakSelectie and finish with
 * Opbouw, in that order. Two small dialogs ask for the defaults when adding all domains and for
 * the grade to copy from.
 */
#include "Frmingleergebied.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsschermen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOffLeergebiedenProvider = "DSPSelectOffLeergebied";
constexpr auto cIngLeergebiedenProvider = "DSPIngLeergebieden";
constexpr auto cLeergebiedenProvider = "DSPSelectIngLeergebied";
constexpr auto cOffLeerdomeinenProvider = "DSPSelectIngLeergebiedDomeinen";
constexpr auto cIngLeerdomeinenProvider = "DSPIngLeerdomeinen";
constexpr auto cCategorieen = "LGCAT";
// Section of the settings file where a stored Width may still be found; DoRestoreQumoFormSettings
// moves it to the section of the screen before reading it.
constexpr auto cOudeBreedteSectie = "POffDomeinen";
constexpr int cJobKopieerLeerdomeinen = 269;

// The width of the button column between the two sides.
constexpr int cKnoppenBreedte = 40;

// An action of the screen that ends by reading the set-up rows again.
QAction* Actie(QWidget* owner, const char* caption, const char* name, std::function<void()> handler)
{
    return Basescreens::NewAction(owner, S(caption), S(name), std::move(handler));
}

// Adds rows to the selection with the list's controls frozen.
template <class F>
void Bevroren(TDataSet* dataSet, F&& werk)
{
    dataSet->DisableControls();
    // The guard thaws the controls on every way out, also when the work throws. Without it a
    // failed row would leave the grid frozen.
    const auto vrij = qScopeGuard([dataSet] { dataSet->EnableControls(); });
    werk();
}

// Leaving the allowed letters (while they are shown): trimmed and
// upper-cased; none is refused with its message and the row (or the
// dialog) stays as it is.
class TLettersVerlaten : public QObject
{
public:
    // The edit is both the watched object and the Qt parent, so the filter is deleted together
    // with it. That is why callers can create one with new and drop the pointer.
    explicit TLettersVerlaten(QLineEdit* letters) : QObject(letters), FLetters(letters)
    {
        letters->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A hidden edit is skipped, because its contents do not count for the chosen quotation and
        // must not cause a refusal. The check runs inside RunUserAction, and if VerlaatLetters
        // refuses, setText is not reached and the typed text stays.
        if (watched == FLetters && event->type() == QEvent::FocusOut && !FLetters->isHidden())
            TQumoForm::RunUserAction([this] { FLetters->setText(Toetsregels::VerlaatLetters(FLetters->text())); });
        // The event is passed on after the check, so the edit still handles its loss of focus in
        // the normal way.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* FLetters;
};

// The letters and their label show for a quotation with letters only.
void ToonLetters(QLabel* label, QLineEdit* letters, int type)
{
    // Any type other than tqLetter hides both, including the -1 that the domain screen passes when
    // there is no row.
    letters->setVisible(type == Toetsregels::tqLetter);
    label->setVisible(type == Toetsregels::tqLetter);
}

} // namespace

// ------------------------------------------------------------ the base

TIngLeerBasisForm::TIngLeerBasisForm(QWidget* parent, const QString& linksTitel, const QString& rechtsTitel)
    : TQumoDBForm(parent), FSelectie(std::make_unique<TRecSelectionManager>()), FLinksTitel(linksTitel),
      FRechtsTitel(rechtsTitel)
{
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));
    FCategorieen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cCategorieen)));
    FCategorieen->SetName(S("CDSCategorieen"));

    FTools = CreateRecordToolBar(S("TBIngericht"));
    auto* top = new QWidget(this);
    FTop = new QHBoxLayout(top);
    auto* leerjaarLabel = new QLabel(S("&Leerjaar"), top);
    FLeerjaar = Named<QSpinBox>(S("SELeerjaar"), top);
    FLeerjaar->setRange(Toetsregels::MinLeerjaar, Toetsregels::MaxLeerjaar);
    // Range and starting value are set before the signal is connected. The handler calls
    // LeerjaarGewijzigd, which uses datasets that the derived constructor has yet to create, so a
    // signal at this point would come too early.
    FLeerjaar->setValue(1);
    leerjaarLabel->setBuddy(FLeerjaar);
    connect(FLeerjaar, &QSpinBox::valueChanged, this, Guarded([this] { LeerjaarGewijzigd(); }));
    auto* categorieLabel = new QLabel(S("&Categorie"), top);
    FCategorie = Named<TQumoCustomLookupEdit>(S("LUCategorie"), top);
    FCategorie->SetLookupDataSet(FCategorieen, S("P_ID"), S("P_OMSCHRIJVING"));
    FCategorie->OnChange = [this] { CategorieGewijzigd(); };
    categorieLabel->setBuddy(FCategorie->Editor());
    FTop->addWidget(leerjaarLabel);
    FTop->addWidget(FLeerjaar);
    FTop->addSpacing(12);
    FTop->addWidget(categorieLabel);
    FTop->addWidget(FCategorie);

    FLinks = Named<QGroupBox>(S("PNLinks"), FLinksTitel, this);
    FKnoppen = Named<QWidget>(S("PNKnoppen"), this);
    FKnoppen->setFixedWidth(cKnoppenBreedte);
    // The layout is created empty here and belongs to FKnoppen. AddKnop and Opbouw fetch it again
    // through layout() and cast it, so it has to stay a QVBoxLayout.
    new QVBoxLayout(FKnoppen);
    FRechts = Named<QGroupBox>(S("PNRechts"), FRechtsTitel, this);
    // The splitter is missing from this layout until Opbouw adds it, because the derived class
    // makes the grids that go in it. Opbouw casts this layout to QVBoxLayout as well.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTools);
    layout->addWidget(top);
    resize(1000, 600);
}

TIngLeerBasisForm::~TIngLeerBasisForm() = default;

int TIngLeerBasisForm::Leerjaar() const
{
    return FLeerjaar->value();
}

qint64 TIngLeerBasisForm::Categorie() const
{
    return FCategorie->GetLookupID();
}

// Opens the categories for the lookup in the top row. Both derived screens call this first and
// then deal with their own lists.
void TIngLeerBasisForm::InitDataModule()
{
    FCategorieen->Open();
    FCategorieen->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    FCategorieen->HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT", "P_STANDAARD",
                              "P_VERANDERDDOOR", "P_VERANDERDOP"});
}

void TIngLeerBasisForm::AddKnop(QAction* action, const char* name)
{
    // Buttons are appended in the order of the calls. They have to be added before Opbouw puts the
    // stretches around them; a later one would end up below the lower stretch, at the bottom of
    // the column.
    auto* knoppen = static_cast<QVBoxLayout*>(FKnoppen->layout());
    // The narrow column shows the glyphs; the caption is the tooltip.
    QToolButton* knop = Basescreens::ActionButton(FKnoppen, action, S(name));
    knop->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knoppen->addWidget(knop);
}

// Last step of a derived constructor: places the finished grids and the panel for the current row.
// It also creates FSplitter, which saving and restoring the settings depend on. The panel may be
// null, and then the right side holds just the grid.
void TIngLeerBasisForm::Opbouw(TQumoDBgrid* links, TQumoDBgrid* rechts, QWidget* onder)
{
    auto* linksLayout = new QVBoxLayout(FLinks);
    links->setParent(FLinks);
    linksLayout->addWidget(links);
    auto* knoppen = static_cast<QVBoxLayout*>(FKnoppen->layout());
    // One stretch above and one below the buttons keep them in the middle of the column, whatever
    // the height of the window.
    knoppen->insertStretch(0, 1);
    knoppen->addStretch(1);
    auto* rechtsLayout = new QVBoxLayout(FRechts);
    rechts->setParent(FRechts);
    // The grid gets the stretch factor, so extra height goes to the rows and the panel below keeps
    // its own size.
    rechtsLayout->addWidget(rechts, 1);
    if (onder)
        rechtsLayout->addWidget(onder);
    FSplitter = Named<QSplitter>(S("SPLeerbasis"), Qt::Horizontal, this);
    FSplitter->addWidget(FLinks);
    FSplitter->addWidget(FKnoppen);
    FSplitter->addWidget(FRechts);
    // Index 1 is the button column. It cannot be dragged shut, as the buttons for moving rows
    // would vanish with it.
    FSplitter->setCollapsible(1, false);
    static_cast<QVBoxLayout*>(layout())->addWidget(FSplitter, 1);
}

// Ties both lists to the selection manager and makes the four actions with their buttons. The name
// in leerjaarParam is used for the print parameters, and the two screens spell it differently. An
// empty voegAllesToe means the plain VoegAllesToe; the domain screen passes its own, which first
// asks for defaults.
void TIngLeerBasisForm::MaakSelectie(TDataSource* officieel, TDataSource* ingericht, const char* leerjaarParam,
                                     const char* allesToevoegen, const char* allesVerwijderen,
                                     std::function<void()> voegAllesToe)
{
    FBasisOfficieel = officieel->DataSet();
    FBasisIngericht = dynamic_cast<TQumoClientDataSet*>(ingericht->DataSet());
    FLeerjaarParam = S(leerjaarParam);
    FSelectie->SetListDatasource(officieel);
    FSelectie->SetSelectionDatasource(ingericht);
    // Each move or change in either list can alter what may be added or removed, so both sources
    // update the actions. These handlers can fire before the actions below exist, which
    // UpdateActions allows for.
    officieel->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    ingericht->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    // The order of the list is fixed: add, add all, remove, remove all. UpdateActions addresses
    // the actions by index, and the arrays with button names and glyphs below run parallel to it.
    // The set-up list is read again only if SelectCurrent reports that a row was added.
    FSelectieActies << Actie(this, "Toevoegen", "AAdd", [this] {
        if (FSelectie->SelectCurrent())
            FBasisIngericht->Refresh();
    }) << Actie(this, allesToevoegen, "AAddAll", voegAllesToe ? std::move(voegAllesToe) : [this] { VoegAllesToe(); })
                    << Actie(this, "Verwijderen", "ADelete", [this] { FSelectie->UnSelectCurrent(); })
                    << Actie(this, allesVerwijderen, "ADeleteAll",
                             [this] { Bevroren(FBasisIngericht, [this] { FSelectie->UnSelectAll(); }); });
    const char* namen[] = {"BAdd", "BAddAll", "BDelete", "BDeleteAll"};
    const TAdminBitmapType glyphs[] = {abmNext, abmRightArrowPlus, abmPrevious, abmLeftArrowPlus};
    for (int i = 0; i < FSelectieActies.size(); ++i) {
        FSelectieActies.at(i)->setIcon(Basescreens::AdminIcon(glyphs[i]));
        AddKnop(FSelectieActies.at(i), namen[i]);
    }
}

void TIngLeerBasisForm::VoegAllesToe()
{
    // The official list is frozen while all its rows are handled, so the grid does not follow
    // along. The set-up list is read again after the thaw, and not at all if adding fails with an
    // exception.
    Bevroren(FBasisOfficieel, [this] { FSelectie->SelectAll(); });
    FBasisIngericht->Refresh();
}

void TIngLeerBasisForm::UpdateActions()
{
    // Changes in the data can arrive while MaakSelectie is still busy or before it has run; until
    // the four actions are there, indexing them would go out of range.
    if (FSelectieActies.size() < 4)
        return;
    FSelectieActies[0]->setEnabled(FSelectie->GetAllowSelectCurrent());
    FSelectieActies[1]->setEnabled(FSelectie->GetAllowSelectAll());
    FSelectieActies[2]->setEnabled(FSelectie->GetAllowUnSelectCurrent());
    FSelectieActies[3]->setEnabled(FSelectie->GetAllowUnSelectAll());
}

void TIngLeerBasisForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution comes from the parameter of the set-up list, so the print matches the rows
    // on screen. With institution 1 and grade 3 the area screen adds "IS_ID=1" and "Leerjaar=3".
    // Without a set-up list both lines are left out, while the category is still passed.
    if (FBasisIngericht)
        params << S("IS_ID=") + FBasisIngericht->ParamByName(S("IS_ID"))->Value().toString()
               << FLeerjaarParam + u'=' + QString::number(Leerjaar());
    params << S("CategorieID=") + QString::number(Categorie());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TIngLeerBasisForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The width of the left side alone is stored; the column in the middle is fixed and the right
    // side takes what remains, as the restore below calculates.
    ini.WriteInteger(section, S("Width"), FLinks->width());
}

void TIngLeerBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The move comes before the read, otherwise a width kept in the other section would be missed
    // and the default taken instead.
    MoveOldSettings(ini, S(cOudeBreedteSectie), section, {S("Width")});
    // Without a stored width both sides are equal: a window of 1000 gives (1000 - 40) / 2 = 480
    // for each.
    const int standaard = (width() - cKnoppenBreedte) / 2;
    const int breedte = ini.ReadInteger(section, S("Width"), standaard);
    // A stored width can be larger than the present window. With 1200 in a window of 1000 the rest
    // would be 1000 - 40 - 1200 = -240, and qMax makes that 1, so the splitter never gets a
    // negative size.
    const int rest = qMax(width() - cKnoppenBreedte - breedte, 1);
    FSplitter->setSizes({breedte, cKnoppenBreedte, rest});
}

// ------------------------------------------------------- set-up areas

TIngLeerGebiedForm::TIngLeerGebiedForm(QWidget* parent)
    : TIngLeerBasisForm(parent, S("Officiële &leergebieden"), S("Ingerichte leergebieden"))
{
    SetCaption(S("Struc Ingerichte leergebieden"));
    SetTabCaption(S("Ingerichte leergebieden"));

    FOfficieel = CreateClientDataSet(S(cOffLeergebiedenProvider), S("CDSOffLeergebieden"));
    FOfficieel->SetReadOnly(true);
    FOfficieel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLG_CODE", "Code"}, {"OLG_OMSCHRIJVING", "Omschrijving"}, {"OLG_CATEGORIE", "Categorie"}});
        dataSet.HideFields({"OLG_ID", "OLG_CATEGORIE_FKP"});
    };

    FIngericht = CreateClientDataSet(S(cIngLeergebiedenProvider), S("CDSIngLeergebieden"));
    FIngericht->SetIDField(S("ILG_ID"));
    FIngericht->SetChangedByField(S("ILG_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("ILG_VERANDERDOP"));
    // Set before the dataset is opened, so that the first rows fetched belong to the grade shown
    // in the spin box.
    FIngericht->ParamByName(S("LeerJaar"))->SetValue(Leerjaar());
    // The linked screens get the official area as OLG_ID.
    FIngericht->AddCalcField(S("OLG_ID"), TFieldType::ftInteger);
    // OLG_ID does not come from the server in this list but is filled from the foreign key for
    // each row. SetFieldsToParams below can therefore use the same field name that the official
    // list has.
    FIngericht->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OLG_ID"))->SetValue(dataSet.FieldByName(S("ILG_OFFLEERGEBIED_FK"))->Value());
    };
    // Runs after each opening. The category filter has to be set here too, as CategorieGewijzigd
    // skips a closed dataset and a category chosen before the opening would otherwise have no
    // effect.
    FIngericht->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"ILG_VOLGORDE", "&Volgorde"},
                                  {"OLG_OMSCHRIJVING", "Leergebied"},
                                  {"OLG_CATEGORIE", "Categorie"}});
        // The ampersand in the display label marks the shortcut letter for the edit in the panel.
        // The grid header gets a caption of its own without it.
        dataSet.SetGridCaptions({{"ILG_VOLGORDE", "Volgorde"}});
        dataSet.HideFields({"ILG_ID", "ILG_INSTELLING_FK", "ILG_LEERJAAR", "ILG_OFFLEERGEBIED_FK", "ILG_VERANDERDDOOR",
                            "ILG_VERANDERDOP", "OLG_CATEGORIE_FKP", "OLG_ID"});
        dataSet.FieldByName(S("ILG_VOLGORDE"))->SetRequired(true);
        Toetsschermen::ZetFilter(dataSet, Toetsregels::VeldFilter("OLG_CATEGORIE_FKP", Categorie()));
        UpdateActions();
    };
    // The rows are counted before the insert starts, so the new row itself is not included.
    // OnNewRecord passes this count on to get the next order number.
    FIngericht->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.RecordCount(); };
    // The institution and the grade are the list's.
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("ILG_INSTELLING_FK"))->SetValue(FIngericht->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("ILG_LEERJAAR"))->SetValue(FIngericht->ParamByName(S("LeerJaar"))->Value());
        dataSet.FieldByName(S("ILG_VOLGORDE"))->SetAsInteger(Toetsregels::NieuweVolgorde(FAantal));
    };
    TDataSource* officieel = CreateDataSource(FOfficieel);
    TDataSource* ingericht = CreateDataSource(FIngericht);
    SetMainDataSource(ingericht);
    SetMasterKey(FIngericht, S("IS_ID"));
    SetStatusFields({S("OLG_OMSCHRIJVING")});
    SetFieldsToParams({S("OLG_ID"), S("ILG_ID")});
    AddReportDef(S("Overzicht van alle ingerichte leergebieden"), S("ingleergebied.arf"), true);
    AddReportDef(S("Overzicht ingerichte leerdomeinen binnen leergebied"), S("fingleergebied.arf"));

    // Gives no callback for adding all, so that button runs the plain VoegAllesToe of the base.
    MaakSelectie(officieel, ingericht, "Leerjaar", "Alle leergebieden toevoegen", "Alle leergebieden verwijderen");
    FSelectie->SetUniqueListKey(S("OLG_ID"));
    // The key of the official area becomes the foreign key of the new row; this pair is what links
    // the two lists.
    FSelectie->AddCopyField(S("OLG_ID"), S("ILG_OFFLEERGEBIED_FK"));
    // These fields are copied under their own names to complete the new row. OLG_CATEGORIE_FKP
    // matters most: the category filter tests it, and a row without it would not match a chosen
    // category.
    for (const char* veld : {"OLG_CATEGORIE", "OLG_OMSCHRIJVING", "OLG_CATEGORIE_FKP"})
        FSelectie->AddCopyField(S(veld), S(veld));

    auto* officieelGrid = Named<TQumoDBgrid>(S("GROffLeergebieden"), this);
    officieelGrid->SetDataSource(officieel);
    officieelGrid->SetReadOnly(true);
    auto* ingerichtGrid = Named<TQumoDBgrid>(S("GRIngLeergebieden"), this);
    ingerichtGrid->SetDataSource(ingericht);
    ingerichtGrid->SetReadOnly(true);
    // Both grids are read-only, so the order number is edited in this panel, for the current row
    // of the set-up list.
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, ingericht, "ILG_VOLGORDE", "EDVolgorde");
    Opbouw(officieelGrid, ingerichtGrid, fiche);
}

// Opens the official areas explicitly; the constructor gave the master key IS_ID to the set-up
// list and not to this one. The actions are updated afterwards, when there are rows to judge them
// by.
void TIngLeerGebiedForm::InitDataModule()
{
    TIngLeerBasisForm::InitDataModule();
    FOfficieel->Open();
    UpdateActions();
}

void TIngLeerGebiedForm::LeerjaarGewijzigd()
{
    // Only the set-up areas depend on the grade. The official list has no grade parameter here and
    // stays as it is.
    FIngericht->RefreshParam(S("LeerJaar"), Leerjaar());
}

void TIngLeerGebiedForm::CategorieGewijzigd()
{
    // One filter text fits both lists, as both have OLG_CATEGORIE_FKP. A closed list is skipped;
    // the set-up list catches up in its AfterOpen.
    const QString filter = Toetsregels::VeldFilter("OLG_CATEGORIE_FKP", Categorie());
    if (FOfficieel->Active())
        Toetsschermen::ZetFilter(*FOfficieel, filter);
    if (FIngericht->Active())
        Toetsschermen::ZetFilter(*FIngericht, filter);
    // A filter changes which row is current and whether there are rows at all, so the actions are
    // judged again.
    UpdateActions();
}

// ----------------------------------------------------- set-up domains

TIngLeerDomeinForm::TIngLeerDomeinForm(QWidget* parent)
    : TIngLeerBasisForm(parent, S("Officiële leerdomeinen"), S("Ingerichte leerdomeinen"))
{
    SetCaption(S("Struc Ingerichte leerdomeinen"));
    SetTabCaption(S("Ingerichte leerdomeinen"));

    FLeergebieden = CreateClientDataSet(S(cLeergebiedenProvider), S("CDSLeergebieden"));
    FLeergebieden->SetReadOnly(true);
    // The lookup holds set-up areas of several grades, and the grade is part of its filter. The
    // filter is therefore needed after each opening, before the user can choose from it.
    FLeergebieden->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLG_CODE", "Code"}, {"OLG_OMSCHRIJVING", "Omschrijving"},
                                  {"ILG_LEERJAAR", "Leerjaar"}, {"OLG_CATEGORIE", "Categorie"}});
        dataSet.HideFields({"ILG_ID", "OLG_ID", "OLG_CATEGORIE_FKP", "AANTALLEERDOMEINEN"});
        FilterLeergebieden();
    };

    FOfficieel = CreateClientDataSet(S(cOffLeerdomeinenProvider), S("CDSOffLeerdomeinen"));
    FOfficieel->SetReadOnly(true);
    // Unlike in the area screen, the official list depends on the grade too, since its rows carry
    // the ILG_ID of an area set up for that grade.
    FOfficieel->ParamByName(S("Leerjaar"))->SetValue(Leerjaar());
    FOfficieel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLG_OMSCHRIJVING", "Leergebied"}, {"OLM_OMSCHRIJVING", "Leerdomein"},
                                  {"OLG_CATEGORIE", "Categorie"}});
        dataSet.HideFields({"ILG_LEERJAAR", "OLG_CATEGORIE_FKP", "OLG_ID", "OLM_ID", "ILG_ID"});
        FilterDomeinen();
    };

    FIngericht = CreateClientDataSet(S(cIngLeerdomeinenProvider), S("CDSIngLeerdomeinen"));
    FIngericht->SetIDField(S("ILM_ID"));
    FIngericht->SetChangedByField(S("ILM_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("ILM_VERANDERDOP"));
    FIngericht->ParamByName(S("Leerjaar"))->SetValue(Leerjaar());
    FIngericht->AddCalcField(S("ILM_TYPEQUOTERINGTEXT"), TFieldType::ftString, 10);
    FIngericht->AddCalcField(S("ILM_ACTIEF"), TFieldType::ftString, 1);
    // The linked screens get the set-up area and the official domain as
    // ILG_ID and OLM_ID.
    FIngericht->AddCalcField(S("ILG_ID"), TFieldType::ftInteger);
    FIngericht->AddCalcField(S("OLM_ID"), TFieldType::ftInteger);
    // Fills the four calculated fields of a row from its stored ones: two keys copied for linked
    // screens and two texts for the grid. None of them is stored, so they follow when the stored
    // fields change.
    FIngericht->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("ILG_ID"))->SetValue(dataSet.FieldByName(S("ILM_INGLEERGEBIED_FK"))->Value());
        dataSet.FieldByName(S("OLM_ID"))->SetValue(dataSet.FieldByName(S("ILM_OFFLEERDOMEIN_FK"))->Value());
        dataSet.FieldByName(S("ILM_TYPEQUOTERINGTEXT"))
            ->SetAsString(Toetsregels::TypeQuoteringTekst(dataSet.FieldByName(S("ILM_TYPEQUOTERING"))->Value()));
        // Only the lowest bit of ILM_FLAGS counts for this column: the values 1 and 3 give "+",
        // while 0 and 2 give "-".
        dataSet.FieldByName(S("ILM_ACTIEF"))
            ->SetAsString(S((dataSet.FieldByName(S("ILM_FLAGS"))->AsInteger() & 1) != 0 ? "+" : "-"));
    };
    FIngericht->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLG_OMSCHRIJVING", "Leergebied"},
                                  {"OLM_OMSCHRIJVING", "Leerdomein"},
                                  {"ILM_TYPEQUOTERING", "&Quotering"},
                                  {"ILM_TYPEQUOTERINGTEXT", "Quotering"},
                                  {"ILM_LETTERS", "Toegestane Letters"},
                                  {"ILM_APPRECIATIE", "Appreciatie"},
                                  {"ILM_ACTIEF", "Actief"},
                                  {"ILM_VOLGORDE", "&Volgorde"},
                                  {"OLG_CATEGORIE", "Categorie"}});
        dataSet.SetGridCaptions({{"ILM_VOLGORDE", "Volgorde"}, {"ILM_LETTERS", "Letters"}});
        dataSet.HideFields({"ILM_ID", "ILM_INSTELLING_FK", "ILM_LEERJAAR", "ILM_INGLEERGEBIED_FK", "ILM_OFFLEERDOMEIN_FK",
                            "ILM_TYPEQUOTERING", "ILM_FLAGS", "ILM_VERANDERDDOOR", "ILM_VERANDERDOP", "OLG_ID",
                            "OLG_CATEGORIE_FKP", "ILG_ID", "OLM_ID"});
        // Shows or hides the letters as soon as the quotation type of the row changes, without
        // waiting for the row to be posted.
        dataSet.FieldByName(S("ILM_TYPEQUOTERING"))->OnChange = [this](TField&) { ToonLetters(); };
        FilterDomeinen();
    };
    FIngericht->BeforeInsert = [this](TDataSet& dataSet) { FAantal = dataSet.RecordCount(); };
    // Each new row starts here, whether added singly or as part of adding all. The quotation type,
    // letters and appreciation come from FStandaard, which AllesToevoegen fills from its dialog
    // before the rows are made.
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        const Toetsregels::TNieuwDomein nieuw = Toetsregels::NieuwDomein(FStandaard);
        dataSet.FieldByName(S("ILM_INSTELLING_FK"))->SetValue(FIngericht->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("ILM_LEERJAAR"))->SetAsInteger(Leerjaar());
        dataSet.FieldByName(S("ILM_VOLGORDE"))->SetAsInteger(Toetsregels::NieuweVolgorde(FAantal));
        // Flags 0 means that a new domain starts as not active and shows "-" until the box in the
        // panel is ticked.
        dataSet.FieldByName(S("ILM_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("ILM_TYPEQUOTERING"))->SetAsInteger(nieuw.TypeQuotering);
        dataSet.FieldByName(S("ILM_APPRECIATIE"))->SetAsString(nieuw.Appreciatie);
        if (!nieuw.Letters.isEmpty())
            dataSet.FieldByName(S("ILM_LETTERS"))->SetAsString(nieuw.Letters);
    };
    // Decides at the last moment which letters are kept, from the quotation type the row has by
    // then. An empty result is stored as null and not as an empty text, which agrees with
    // OnNewRecord leaving the field alone when there are no letters.
    FIngericht->BeforePost = [](TDataSet& dataSet) {
        TField* letters = dataSet.FieldByName(S("ILM_LETTERS"));
        const QString bewaard =
            Toetsregels::BewaarLetters(dataSet.FieldByName(S("ILM_TYPEQUOTERING"))->AsInteger(), letters->AsString());
        if (bewaard.isEmpty())
            letters->Clear();
        else
            letters->SetAsString(bewaard);
    };
    TDataSource* officieel = CreateDataSource(FOfficieel);
    TDataSource* ingericht = CreateDataSource(FIngericht);
    SetMainDataSource(ingericht);
    // Here all three lists are given the institution as master key, so a change of institution
    // concerns the area lookup as well as both domain lists.
    SetMasterKey(FLeergebieden, S("IS_ID"));
    SetMasterKey(FOfficieel, S("IS_ID"));
    SetMasterKey(FIngericht, S("IS_ID"));
    SetStatusFields({S("OLG_OMSCHRIJVING"), S("OLM_OMSCHRIJVING")});
    SetFieldsToParams({S("OLG_ID"), S("ILG_ID"), S("OLM_ID")});
    AddReportDef(S("Overzicht ingerichte leerdomeinen"), S("fingleergebied.arf"), true);

    // The last argument replaces the plain add-all: AllesToevoegen first asks for the defaults and
    // then calls VoegAllesToe itself.
    MaakSelectie(officieel, ingericht, "leerjaar", "Alle leerdomeinen toevoegen", "Alle leerdomeinen verwijderen",
                 [this] { AllesToevoegen(); });
    FSelectie->SetUniqueListKey(S("OLM_ID"));
    // A domain row needs two foreign keys, the set-up area and the official domain. Both come from
    // the same official row, which is why that list carries ILG_ID next to OLM_ID.
    FSelectie->AddCopyField(S("ILG_ID"), S("ILM_INGLEERGEBIED_FK"));
    FSelectie->AddCopyField(S("OLM_ID"), S("ILM_OFFLEERDOMEIN_FK"));
    // Copied to complete the new row for the grid. The category key is needed as well, because the
    // filter on the set-up list looks at it.
    for (const char* veld : {"OLG_OMSCHRIJVING", "OLM_OMSCHRIJVING", "OLG_CATEGORIE", "OLG_CATEGORIE_FKP"})
        FSelectie->AddCopyField(S(veld), S(veld));
    // Takes the place of the handler that MaakSelectie installed, so it has to come after that
    // call and has to update the actions itself. It adds the letters, which depend on the row that
    // has become current.
    ingericht->OnDataChange = [this](TDataSource&, TField*) {
        UpdateActions();
        ToonLetters();
    };

    QAction* kopie = Actie(this, "Kopieer van leerjaar...", "AKopieer", [this] { Kopieer(); });
    kopie->setToolTip(S("Kopieer domeinen vanuit een bestaand leerjaar."));
    Tools()->addSeparator();
    Tools()->addAction(kopie);

    auto* gebiedLabel = new QLabel(S("Leer&gebied"), this);
    FLeergebied = Named<TQumoCustomLookupEdit>(S("LULeergebied"), this);
    FLeergebied->SetLookupDataSet(FLeergebieden, S("ILG_ID"), S("OLG_OMSCHRIJVING"));
    // The chosen area narrows both domain lists through their filters; nothing is fetched from the
    // server for it.
    FLeergebied->OnChange = [this] { FilterDomeinen(); };
    gebiedLabel->setBuddy(FLeergebied->Editor());
    TopRij()->addSpacing(12);
    TopRij()->addWidget(gebiedLabel);
    TopRij()->addWidget(FLeergebied);
    TopRij()->addStretch(1);

    auto* officieelGrid = Named<TQumoDBgrid>(S("GROffLeerdomeinen"), this);
    officieelGrid->SetDataSource(officieel);
    officieelGrid->SetReadOnly(true);
    auto* ingerichtGrid = Named<TQumoDBgrid>(S("GRIngLeerdomeinen"), this);
    ingerichtGrid->SetDataSource(ingericht);
    ingerichtGrid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* type = Named<TQumoDBComboBox>(S("CBTypeQuotering"), fiche);
    // The field stores the position in the list and not the text. The order of TypeQuoteringen is
    // therefore part of the stored data: moving an entry would give existing rows another
    // quotation type.
    type->SetStoreIndex(true);
    type->SetItems(Toetsregels::TypeQuoteringen());
    type->Bind(ingericht, S("ILM_TYPEQUOTERING"));
    Basescreens::FieldRow(form, fiche, ingericht, "ILM_TYPEQUOTERING", type);
    FLetters = Named<TQumoDBEdit>(S("EDLetters"), fiche);
    FLetters->setMaxLength(26);
    FLetters->Bind(ingericht, S("ILM_LETTERS"));
    // No pointer is kept, because the edit owns the filter.
    new TLettersVerlaten(FLetters);
    FLettersLabel = Named<QLabel>(S("LLetters"), S("Toegestane Letters"), fiche);
    FLettersLabel->setBuddy(FLetters);
    form->addRow(FLettersLabel, FLetters);
    auto* appreciatie = Named<TQumoDBCheckBox>(S("CBAppreciatie"), fiche);
    appreciatie->setText(S("&Appreciatie"));
    appreciatie->Bind(ingericht, S("ILM_APPRECIATIE"));
    form->addRow(QString(), appreciatie);
    auto* actief = Named<TQumoDBCheckFlags>(S("CBActief"), fiche);
    actief->setText(S("A&ctief"));
    // Edits the same ILM_FLAGS from which OnCalcFields derives the "+" or "-" in the grid, so the
    // two have to agree on the bit they use.
    actief->Bind(ingericht, S("ILM_FLAGS"), 0);
    form->addRow(QString(), actief);
    Basescreens::FieldEdit(form, fiche, ingericht, "ILM_VOLGORDE", "EDVolgorde");
    Opbouw(officieelGrid, ingerichtGrid, fiche);
    // Sets the starting state. As long as there is no row the type counts as -1, and the letters
    // and their label are hidden.
    ToonLetters();
}

void TIngLeerDomeinForm::InitDataModule()
{
    TIngLeerBasisForm::InitDataModule();
    UpdateActions();
}

void TIngLeerDomeinForm::LeerjaarGewijzigd()
{
    // A set-up area belongs to one grade, so the choice is dropped before anything else; kept, it
    // would filter the rows of the new grade on an area of the old one. The area lookup is merely
    // filtered again, whereas both domain lists are fetched with the new parameter.
    FLeergebied->SetLookupID(-1);
    FilterLeergebieden();
    FOfficieel->RefreshParam(S("Leerjaar"), Leerjaar());
    FIngericht->RefreshParam(S("Leerjaar"), Leerjaar());
}

void TIngLeerDomeinForm::CategorieGewijzigd()
{
    // The order matters: filtering the areas may clear the chosen area, and FilterDomeinen reads
    // that choice. The other way round the lists would still be filtered on an area that has just
    // been dropped.
    FilterLeergebieden();
    FilterDomeinen();
}

// Limits the area lookup to the grade and category shown and then checks the choice against what
// is left. Locate searches the filtered rows, so an area of another category is not found and the
// choice goes back to -1. A closed lookup counts as not found too.
void TIngLeerDomeinForm::FilterLeergebieden()
{
    if (FLeergebieden->Active())
        Toetsschermen::ZetFilter(*FLeergebieden, Toetsregels::LeergebiedLookupFilter(Leerjaar(), Categorie()));
    // A chosen area that the filter leaves out is chosen no more.
    if (FLeergebied && FLeergebied->GetLookupID() != -1
        && !(FLeergebieden->Active() && FLeergebieden->Locate(S("ILG_ID"), FLeergebied->GetLookupID())))
        FLeergebied->SetLookupID(-1);
}

void TIngLeerDomeinForm::FilterDomeinen()
{
    // The value -1 stands for no chosen area. It is also used while the lookup edit has not been
    // created yet, since the AfterOpen handlers are installed earlier in the constructor than the
    // edit.
    const qint64 gebied = FLeergebied ? FLeergebied->GetLookupID() : -1;
    if (FOfficieel->Active())
        Toetsschermen::ZetFilter(*FOfficieel, Toetsregels::OffDomeinenFilter(Categorie(), gebied));
    if (FIngericht->Active())
        Toetsschermen::ZetFilter(*FIngericht, Toetsregels::IngDomeinenFilter(Categorie(), gebied));
    UpdateActions();
}

void TIngLeerDomeinForm::ToonLetters()
{
    // Handlers that end up here are installed in the constructor before the edit is made, so a
    // call may find nothing to show or hide yet.
    if (!FLetters)
        return;
    // The field is read only if there is a current row; a closed or empty list passes -1, which
    // hides the letters. The leading colons below are needed to reach the free function, as the
    // plain name would find this method.
    const bool rij = FIngericht->Active() && !FIngericht->IsEmpty();
    ::ToonLetters(FLettersLabel, FLetters, rij ? FIngericht->FieldByName(S("ILM_TYPEQUOTERING"))->AsInteger() : -1);
}

void TIngLeerDomeinForm::AllesToevoegen()
{
    // AddAll is on while this method runs and off again through the guard on every way out, be it
    // cancel, success or an exception. Rows added singly afterwards therefore see it off.
    FStandaard.AddAll = true;
    const auto einde = qScopeGuard([this] { FStandaard.AddAll = false; });
    TIngDomeinPrefsDialog dialoog(this, FStandaard);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The choices stay in FStandaard after this, so the dialog opens with them next time and later
    // new rows use them too. After a cancel this line is not reached and the former defaults
    // remain.
    FStandaard = dialoog.Standaard();
    FStandaard.AddAll = true;
    // The defaults must be in place by now, since OnNewRecord reads them for each row that
    // SelectAll makes.
    VoegAllesToe();
}

void TIngLeerDomeinForm::Kopieer()
{
    // The grade on the screen is the target of the copy; the dialog shows it read-only and asks
    // for the source. With grade 3 on screen and 2 chosen, the job gets 2 as source and 3 as
    // target.
    TCopyIngLeerdomeinenDialog dialoog(this, Leerjaar());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const qint64 instelling = FIngericht->ParamByName(S("IS_ID"))->AsLargeInt();
    ExecuteJob(cJobKopieerLeerdomeinen, -1,
               CreateJobData(Toetsregels::KopieJobData(instelling, dialoog.VanLeerjaar(), Leerjaar())));
    // The job works on the server, outside these datasets, so they do not notice its rows. The
    // area lookup is read again along with the two domain lists, and this happens after the job
    // call has returned.
    FLeergebieden->Refresh();
    FOfficieel->Refresh();
    FIngericht->Refresh();
}

// --------------------------------------------------------- the dialogs

TIngDomeinPrefsDialog::TIngDomeinPrefsDialog(QWidget* parent, const Toetsregels::TDomeinStandaard& standaard)
    : TQumoDlg(parent), FStandaard(standaard)
{
    setWindowTitle(S("Zet opties ingerichte domeinen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FType = Named<QComboBox>(S("CBType"), this);
    FType->addItems(Toetsregels::TypeQuoteringen());
    FType->setCurrentIndex(standaard.TypeQuotering);
    // Connected after the index has been set, because ToonLetters uses the edit and the label that
    // are created further down. The call at the end of the constructor sets the first state.
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { ToonLetters(); });
    form->addRow(S("&Quotering"), FType);
    FAppreciatie = Named<QCheckBox>(S("CBAppreciatie"), S("&Appreciatie"), this);
    FAppreciatie->setChecked(standaard.Appreciatie);
    form->addRow(QString(), FAppreciatie);
    FLetters = Named<QLineEdit>(S("EDLetters"), standaard.Letters, this);
    FLetters->setMaxLength(26);
    new TLettersVerlaten(FLetters);
    FLettersLabel = new QLabel(S("Toegestane &Letters"), this);
    FLettersLabel->setBuddy(FLetters);
    form->addRow(FLettersLabel, FLetters);
    layout->addLayout(form);
    AddOkButton(S("&OK"), S("BOK"), [this] {
        // KeuzeStandaard returns a whole new set of defaults, so AddAll is kept aside and put
        // back; it is a state of the caller and not a choice in this dialog. FStandaard is a copy,
        // and the caller takes it over only after the dialog is accepted.
        const bool bezig = FStandaard.AddAll;
        FStandaard = Toetsregels::KeuzeStandaard(FStandaard, FType->currentIndex(), FAppreciatie->isChecked(),
                                                 FLetters->text());
        FStandaard.AddAll = bezig;
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    ToonLetters();
}

// Same rule as for the rows on the screen, with the position in the combo box as the type. This
// works because the box is filled from TypeQuoteringen in the same order.
void TIngDomeinPrefsDialog::ToonLetters()
{
    ::ToonLetters(FLettersLabel, FLetters, FType->currentIndex());
}

TCopyIngLeerdomeinenDialog::TCopyIngLeerdomeinenDialog(QWidget* parent, int naarLeerjaar)
    : TQumoDlg(parent), FNaarLeerjaar(naarLeerjaar)
{
    setWindowTitle(S("Kopieer ingerichte leerdomeinen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FVan = Named<QComboBox>(S("CBVanLeerjaar"), this);
    FVan->addItems(Toetsregels::Leerjaren());
    // Starts at grade 0 by looking up its text, so the position of that entry in the list does not
    // matter. If the text were absent, findText would give -1 and the box would start without a
    // choice.
    FVan->setCurrentIndex(FVan->findText(S("0")));
    form->addRow(S("Van &leerjaar"), FVan);
    FNaar = Named<QLineEdit>(S("EDNaarLeerjaar"), QString::number(naarLeerjaar), this);
    FNaar->setReadOnly(true);
    form->addRow(S("Naar leerjaar"), FNaar);
    layout->addLayout(form);
    AddOkButton(S("&OK"), S("BOK"), [this] {
        // The check comes before accept: if it refuses the pair of grades with an exception,
        // accept is not reached and the dialog stays open for another choice.
        Toetsregels::CheckKopie(VanLeerjaar(), FNaarLeerjaar);
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

int TCopyIngLeerdomeinenDialog::VanLeerjaar() const
{
    // The grade is read from the text and not from the index, as the two need not be equal. Text
    // that is no number, an empty box included, gives 0.
    return FVan->currentText().toInt();
}
