/*
 * Manages the criteria per administrative group: the groups are on the left, the criteria of the
 * current group on the right. FCriteria takes its AG_ID from FDSAdmGroep, so moving, searching or
 * filtering in the group list also decides which criteria are shown and to which group a new one
 * belongs. Kopieren asks for a scope and options in the dialog at the end and leaves the copying
 * to a server job. For the two overview reports DoBeforePrint first loads FOverzicht for the
 * current group's option or domain.
 */
#include "Frmdkocriteria.h"

#include "Schermdelen.h"
#include "Dkocriteriaregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAdmGroepProvider = "DSPSelectDKOAdmGroep";
constexpr auto cCriteriaProvider = "DSPDKOCriteria";
constexpr auto cVakkengroepProvider = "DSPSelectDKOVakkengroep";
constexpr auto cOverzichtProvider = "DSPDKOCriteriaOverzicht";
constexpr auto cOverzichtOptie = "Overzicht criteria optie";
constexpr auto cOverzichtDomein = "Overzicht alle criteria in domein";
constexpr auto cOptiesProvider = "ParmDropDown";
constexpr auto cOptieType = "DKOA";
constexpr int cJobKopieerCriteria = 235;
constexpr auto cSplitterPos = "SplitterPos";

// One domain button: Code is what the filter works with, Tekst the face of the button, Naam its
// object name and Hint its tooltip.
struct TDomeinKnop
{
    const char* Code;
    const char* Tekst;
    const char* Naam;
    const char* Hint;
};

// The rows give the order of the buttons. With the button "M" down, DomeinCode returns "3".
const TDomeinKnop cDomeinKnoppen[] = {
    {"1", "B", "SBBeeldendeKunst", "Beeldende kunst"},
    {"2", "D", "SBDans", "Dans"},
    {"3", "M", "SBMuziek", "Muziek"},
    {"4", "W", "SBWoord", "Woord"},
    {"5", "O", "SBDomeinOverschrijdend", "Domeinoverschrijdend"},
};

} // namespace

TDKOCriteriaForm::TDKOCriteriaForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Beheer criteria"));
    SetTabCaption(S("Criteria"));
    SetGroup(S("DKO Gegevens"));
    SetRightsKey(StaticClassName());

    FAdmGroep = CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmGroep"));
    FAdmGroep->SetIDField(S("AG_ID"));
    FAdmGroep->SetReadOnly(true);
    FAdmGroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                                  {"AG_DOMEIN", "Domein"},
                                  {"AG_DKOGRAAD", "Graad"},
                                  {"AG_LEERJAAR", "Leerjaar"},
                                  {"AG_OMSCHRIJVING", "Adm. groep"},
                                  {"AG_OPTIEDESCR", "Optie"},
                                  {"AG_OPTIECODE", "Optiecode"}});
        dataSet.HideFields({"AG_ID", "AG_DKODOMEIN_FKP", "AG_DKOGRAAD_FKP", "AG_LEERJAAR_FKP", "AG_DKOOPTIE_FKP",
                            "AG_DKOSECTIE_FKP", "AG_DKOOPTIEONDERVERDELING_FKP", "AG_OPTIEONDERVERDELING",
                            "AG_DOMEINCODE"});
    };
    FDSAdmGroep = CreateDataSource(FAdmGroep);

    FVakkengroep = CreateClientDataSet(S(cVakkengroepProvider), S("CDSVakkengroep"));
    FVakkengroep->SetIDField(S("DVG_ID"));
    FVakkengroep->SetReadOnly(true);

    FOverzicht = Basescreens::NewReadOnlyDataSet(*this, S(cOverzichtProvider), S("CDSCriteriaOverzicht"));

    FCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSDKOCriteria"));
    FCriteria->SetIDField(S("DKC_ID"));
    FCriteria->SetChangedByField(S("DKC_VERANDERDDOOR"));
    FCriteria->SetChangedOnField(S("DKC_VERANDERDOP"));
    // The current group supplies the AG_ID parameter, so another group in the left grid brings in
    // other criteria. OnNewRecord relies on this same parameter.
    FCriteria->SetMasterdataSource(FDSAdmGroep, S("AG_ID"));
    FCriteria->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKC_VOLGORDE", "Vo&lgorde"},
                                  {"DKC_DKOVAKKENGROEP_FK", "Vakken&groep"},
                                  {"DKC_VAKKENGROEP", "Vakkengroep"},
                                  {"DKC_BOODSCHAP", "B&oodschap"},
                                  {"DKC_MIN", "M&in. vakken"},
                                  {"DKC_MAX", "M&ax. vakken"}});
        // The display labels carry an "&" for the shortcut keys of the field labels beside the
        // editors. A grid heading has no use for it, hence the separate captions.
        dataSet.SetGridCaptions({{"DKC_VOLGORDE", "Volgorde"},
                                 {"DKC_BOODSCHAP", "Boodschap"},
                                 {"DKC_MIN", "Min."},
                                 {"DKC_MAX", "Max."}});
        dataSet.HideFields({"DKC_ID", "DKC_ADMGROEP_FK", "DKC_DKOVAKKENGROEP_FK", "DKC_FLAGS", "DKC_VERANDERDDOOR",
                            "DKC_VERANDERDOP"});
        // Set in AfterOpen because the field is looked up in the opened dataset. Each opening sets
        // it again.
        dataSet.FieldByName(S("DKC_DKOVAKKENGROEP_FK"))->OnChange = [this](TField&) { VakkengroepGewijzigd(); };
        UpdateKopieren();
    };
    // Closing, posting, deleting and refreshing can each change whether there are criteria, and
    // the copy action depends on that.
    FCriteria->AfterClose = [this](TDataSet&) { UpdateKopieren(); };
    FCriteria->AfterPost = [this](TDataSet&) { UpdateKopieren(); };
    FCriteria->AfterDelete = [this](TDataSet&) { UpdateKopieren(); };
    FCriteria->AfterRefresh = [this](TDataSet&) { UpdateKopieren(); };
    // The order follows the criteria shown before the new one.
    FCriteria->BeforeInsert = [this](TDataSet& dataSet) {
        // Counted before the insert starts, so the new record cannot influence the count, and kept
        // in a member for OnNewRecord, which runs after this.
        FNieuweVolgorde = Dkocriteriaregels::NieuweVolgorde(dataSet.RecordCount());
    };
    FCriteria->OnNewRecord = [this](TDataSet& dataSet) {
        // The key comes from the parameter the shown list was fetched with, so the new criterion
        // lands in the group whose criteria are on screen.
        dataSet.FieldByName(S("DKC_ADMGROEP_FK"))->SetValue(FCriteria->ParamByName(S("AG_ID"))->Value());
        dataSet.FieldByName(S("DKC_MIN"))->SetAsInteger(1);
        dataSet.FieldByName(S("DKC_MAX"))->SetAsInteger(1);
        dataSet.FieldByName(S("DKC_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("DKC_VOLGORDE"))->SetAsInteger(FNieuweVolgorde);
    };
    // The first empty field in this order stops the post. The "&" is taken out of its label for
    // the message: "Vo&lgorde" becomes "Volgorde is verplicht."
    FCriteria->BeforePost = [](TDataSet& dataSet) {
        for (const char* veld : {"DKC_VOLGORDE", "DKC_DKOVAKKENGROEP_FK", "DKC_MIN", "DKC_MAX"})
            if (dataSet.FieldByName(S(veld))->IsNull())
                Qumoutils::RaiseClientError(S("%s is verplicht."),
                                            {dataSet.FieldByName(S(veld))->DisplayLabel().remove(QLatin1Char('&'))});
    };
    FDSCriteria = CreateDataSource(FCriteria);
    SetMainDataSource(FDSCriteria);

    SetShippedReportFolder(S(":/artscourses/results/reports"));
    AddReportDef(S("Fiche criterium"), S("dkofcriterium.arf"), true);
    // These two names are constants because DoBeforePrint recognises the overviews by them.
    AddReportDef(S(cOverzichtOptie), S("dkoocriteria.arf"));
    AddReportDef(S(cOverzichtDomein), S("dkoacriteria.arf"));
    SetSaveOnPrint(true);

    FAKopieren = Basescreens::NewAction(this, S("&Kopiëren"), S("AKopieren"), [this] { Kopieren(); });

    // The groups: search, filter, domain buttons and the list.
    FGroepPaneel = Named<QWidget>(S("PNAdmGroep"), this);
    auto* links = new QVBoxLayout(FGroepPaneel);
    links->setContentsMargins(0, 0, 0, 0);
    auto* groepLabel = new QLabel(S("Adm. groepen:"), FGroepPaneel);
    links->addWidget(groepLabel);
    auto* zoekRij = new QHBoxLayout;
    FEFilter = Named<QLineEdit>(S("EFilter"), FGroepPaneel);
    groepLabel->setBuddy(FEFilter);
    connect(FEFilter, &QLineEdit::textChanged, this, Guarded([this] { ZoektekstGewijzigd(); }));
    zoekRij->addWidget(FEFilter, 1);
    FSBFilter = Named<QToolButton>(S("SBFilter"), FGroepPaneel);
    FSBFilter->setText(S("Filter"));
    FSBFilter->setCheckable(true);
    // Starts disabled because the search text is still empty; ZoektekstGewijzigd decides again at
    // each change of the text.
    FSBFilter->setEnabled(false);
    connect(FSBFilter, &QToolButton::clicked, this, Guarded([this] { Filteren(); }));
    zoekRij->addWidget(FSBFilter);
    for (const TDomeinKnop& domein : cDomeinKnoppen) {
        auto* knop = Named<QToolButton>(S(domein.Naam), FGroepPaneel);
        knop->setText(S(domein.Tekst));
        knop->setToolTip(S(domein.Hint));
        knop->setCheckable(true);
        // DomeinKnop and DomeinCode find the button and its code through this property, so the
        // list needs no second table beside it.
        knop->setProperty("DomeinCode", S(domein.Code));
        connect(knop, &QToolButton::clicked, this, Guarded([this, knop] { DomeinGeklikt(knop); }));
        zoekRij->addWidget(knop);
        FDomeinKnoppen << knop;
    }
    links->addLayout(zoekRij);
    FGRAdmGroep = Schermdelen::Grid(FGroepPaneel, "GRAdmGroep", FDSAdmGroep);
    links->addWidget(FGRAdmGroep, 1);

    // The criteria of the current group.
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(new QLabel(S("Criteria voor geselecteerde adm. groep"), rechts));
    auto* bar = Named<QToolBar>(S("TBCriteria"), rechts);
    bar->addActions(RecordActions());
    bar->addSeparator();
    bar->addAction(FAKopieren);
    rechtsLayout->addWidget(bar);
    FGRCriteria = Schermdelen::Grid(rechts, "GRCriteria", FDSCriteria);
    rechtsLayout->addWidget(FGRCriteria, 1);

    auto* editors = new QWidget(rechts);
    auto* rooster = new QGridLayout(editors);
    int rij = 0;
    // Puts a label and an editor on the next grid row. The buddy is a separate argument because a
    // lookup has an inner editor that must receive the focus, while for a plain edit both are the
    // same widget.
    const auto plaats = [&](const char* veld, QWidget* editor, QWidget* buddy) {
        auto* label = new TQumoFieldLabel(editors);
        label->Bind(FDSCriteria, S(veld));
        label->setBuddy(buddy);
        rooster->addWidget(label, rij, 0);
        rooster->addWidget(editor, rij, 1);
        ++rij;
    };
    const auto edit = [&](const char* veld, const char* naam) {
        auto* editor = Schermdelen::Veld<TQumoDBEdit>(editors, naam, FDSCriteria, veld);
        plaats(veld, editor, editor);
        return editor;
    };
    edit("DKC_BOODSCHAP", "EDBoodschap")->setMaxLength(80);
    edit("DKC_MAX", "EDMax");
    edit("DKC_MIN", "EDMin");
    edit("DKC_VOLGORDE", "EDVolgorde");
    FLUVakkengroep = Schermdelen::Keuze(editors, "LUVakkengroep", FVakkengroep, "DVG_ID", "DVG_OMSCHRIJVING");
    FLUVakkengroep->Bind(FDSCriteria, S("DKC_DKOVAKKENGROEP_FK"));
    plaats("DKC_DKOVAKKENGROEP_FK", FLUVakkengroep, FLUVakkengroep->Editor());
    rechtsLayout->addWidget(editors);

    FSplitter = Named<QSplitter>(S("Splitter"), Qt::Horizontal, this);
    FSplitter->addWidget(FGroepPaneel);
    FSplitter->addWidget(rechts);
    // Only the criteria side has a stretch factor, so it takes the extra width when the window
    // grows.
    FSplitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);
    UpdateKopieren();
}

// The subject groups come first, because the lookup and VakkengroepGewijzigd read them. The
// administrative groups precede the criteria, which need the current AG_ID.
void TDKOCriteriaForm::InitDataModule()
{
    FVakkengroep->Open();
    FAdmGroep->Open();
    FCriteria->Open();
}

// Returns nullptr for a code no button has, so a caller must check the result.
QToolButton* TDKOCriteriaForm::DomeinKnop(const QString& code) const
{
    for (QToolButton* knop : FDomeinKnoppen)
        if (knop->property("DomeinCode").toString() == code)
            return knop;
    return nullptr;
}

// An empty result means that no button is down, and so no domain is chosen. DomeinGeklikt keeps at
// most one button down, so the first hit is the only one.
QString TDKOCriteriaForm::DomeinCode() const
{
    for (QToolButton* knop : FDomeinKnoppen)
        if (knop->isChecked())
            return knop->property("DomeinCode").toString();
    return {};
}

void TDKOCriteriaForm::ZoektekstGewijzigd()
{
    FSBFilter->setEnabled(Dkocriteriaregels::FilterMogelijk(FEFilter->text()));
    // With the filter button down, each change of the text narrows the list again; otherwise the
    // cursor only moves to the first match.
    if (FSBFilter->isChecked())
        Filteren();
    else
        Zoeken();
}

// Qt has already switched the clicked button when this runs. With "D" down, a click on "M" leaves
// M checked and lifts D here, so the filter uses "3". A second click on M arrives with M already
// up, and DomeinCode is empty. Lifting the others with setChecked emits no clicked signal, so this
// method is not called again.
void TDKOCriteriaForm::DomeinGeklikt(QToolButton* knop)
{
    // One button down at most; a second click lifts it.
    for (QToolButton* ander : std::as_const(FDomeinKnoppen))
        if (ander != knop)
            ander->setChecked(false);
    Filteren();
}

void TDKOCriteriaForm::Filteren()
{
    FAdmGroep->MaybeApplyFilter(
        Dkocriteriaregels::GroepFilter(FEFilter->text(), FSBFilter->isChecked(), DomeinCode()));
}

// Sorts the groups by description and moves to the first one that starts with the search text.
// Without text, or without groups, only the filter and the sorting are dealt with and the cursor
// stays where it is.
void TDKOCriteriaForm::Zoeken()
{
    const QString domein = Dkocriteriaregels::DomeinTerm(DomeinCode());
    if (domein.isEmpty()) {
        FAdmGroep->SetFiltered(false);
        FAdmGroep->SetFilter(QString());
    } else {
        FAdmGroep->SetFilter(domein);
    }
    // With this order the first hit is also the first in the alphabet. An index that is already
    // right is left alone.
    if (FAdmGroep->IndexFieldNames() != S("AG_OMSCHRIJVING"))
        FAdmGroep->SetIndexFieldNames(S("AG_OMSCHRIJVING"));
    const QString tekst = FEFilter->text();
    if (tekst.isEmpty() || FAdmGroep->IsEmpty())
        return;
    const QString omschrijving = S("AG_OMSCHRIJVING");
    // Keeps the linked controls from following the scan row by row. They are switched on again
    // before LocateID, so they see only the final move.
    FAdmGroep->DisableControls();
    // Stays -1 when nothing matches; an id of 0 would still count as found.
    qint64 gevonden = -1;
    for (FAdmGroep->First(); !FAdmGroep->Eof(); FAdmGroep->Next())
        if (Dkocriteriaregels::BegintMet(FAdmGroep->FieldByName(omschrijving)->AsString(), tekst)) {
            gevonden = FAdmGroep->FieldByName(S("AG_ID"))->AsLargeInt();
            break;
        }
    FAdmGroep->EnableControls();
    if (gevonden >= 0)
        FAdmGroep->LocateID(gevonden);
}

// Proposes the subject group's description as message, but only while the message is empty. Text
// the user typed therefore survives a change of group, and so does a description filled in by an
// earlier choice.
void TDKOCriteriaForm::VakkengroepGewijzigd()
{
    TField* boodschap = FCriteria->FieldByName(S("DKC_BOODSCHAP"));
    if (!boodschap->AsString().isEmpty())
        return;
    const QVariant groep = FCriteria->FieldByName(S("DKC_DKOVAKKENGROEP_FK"))->Value();
    if (groep.isNull())
        return;
    // Lookup searches the loaded rows, so the dataset must be open first.
    if (!FVakkengroep->Active())
        FVakkengroep->Open();
    const QVariant omschrijving = FVakkengroep->Lookup(S("DVG_ID"), groep, S("DVG_OMSCHRIJVING"));
    // An id that is not in the list gives null, and the message then stays empty.
    if (!omschrijving.isNull())
        boodschap->SetAsString(omschrijving.toString());
}

void TDKOCriteriaForm::UpdateKopieren()
{
    // The dataset events are set up earlier in the constructor than the action, so the pointers
    // are checked before use.
    if (FAKopieren)
        FAKopieren->setEnabled(FCriteria && FCriteria->Active() && !FCriteria->IsEmpty());
}

// Copies the criteria of the current group. Nothing happens without criteria or a group, or when
// the user cancels the dialog.
void TDKOCriteriaForm::Kopieren()
{
    if (!FCriteria->Active() || FCriteria->IsEmpty() || FAdmGroep->IsEmpty())
        return;
    TKopieerDKOCriteriaForm dialoog(this);
    // Fills the check list before the dialog is shown; the dialog's constructor does not do this
    // itself.
    dialoog.OpenOpties();
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const QList<qint64> opties = dialoog.AangevinkteOpties();
    // The ticked options go along in both modes. The value of ZelfdeOptie travels with them, as it
    // tells which of the two scope lists the scope number belongs to.
    const QVariantList data = Dkocriteriaregels::KopieerJobData(
        FAdmGroep->FieldByName(S("AG_ID"))->AsLargeInt(), dialoog.Scope(), dialoog.ZelfdeOptie(),
        FAdmGroep->FieldByName(S("AG_DKOOPTIE_FKP"))->AsLargeInt(), opties);
    ExecuteJob(cJobKopieerCriteria, -1, CreateJobData(data));
}

void TDKOCriteriaForm::DoOnGetPrintParams(QStringList& params)
{
    // While the groups are closed the option and the domain are passed with an empty value, as in
    // "OPTIEID=". AG_ID comes from the criteria's own parameter, so it names the group they were
    // fetched for.
    params << S("OPTIEID=%1").arg(FAdmGroep->Active() ? FAdmGroep->FieldByName(S("AG_DKOOPTIE_FKP"))->AsString()
                                                       : QString())
           << S("DomeinID=%1").arg(FAdmGroep->Active() ? FAdmGroep->FieldByName(S("AG_DKODOMEIN_FKP"))->AsString()
                                                        : QString())
           << S("AG_ID=%1").arg(FCriteria->ParamByName(S("AG_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TDKOCriteriaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Only the width of the left side is stored; the right side follows from the total when
    // restoring.
    ini.WriteInteger(section, S(cSplitterPos), FGroepPaneel->width());
}

void TDKOCriteriaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the read, so that a value still stored in the "Settings" section is found
    // in the form's own section.
    MoveOldSettings(ini, S("Settings"), section, {S(cSplitterPos)});
    // The present width is the default, so without a stored value the division stays as it is.
    const int breedte = ini.ReadInteger(section, S(cSplitterPos), FGroepPaneel->width());
    QList<int> maten = FSplitter->sizes();
    if (maten.size() == 2 && breedte > 0) {
        const int totaal = maten.at(0) + maten.at(1);
        // The total stays the same: sizes of 300 and 700 with a stored 400 become 400 and 600. If
        // the stored width exceeds the total, the right side still gets 1 instead of zero or a
        // negative size.
        maten = {breedte, qMax(totaal - breedte, 1)};
        FSplitter->setSizes(maten);
    }
}

// --- the copy dialog -----------------------------------------------------------------------

TKopieerDKOCriteriaForm::TKopieerDKOCriteriaForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Kopiëren van criteria - Opties"));
    FOpties = FData.CreateClientDataSet(S(cOptiesProvider), S("CDSOpties"));
    FOpties->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Selecteer hier de opties waaraan je het criterium wil koppelen."), this));

    // Builds a box with one radio button per scope. The buttons enter knoppen in the order of the
    // scopes, so the position in that list is the scope number that Scope returns. Each box has
    // its own button group, which keeps its choice apart from the other box. The list of scopes
    // may not be empty, because the first button is checked right away.
    const auto groep = [this](const QString& titel, const QStringList& scopes, QList<QRadioButton*>& knoppen,
                              const char* naam) {
        auto* box = Named<QGroupBox>(S(naam), titel, this);
        auto* boxLayout = new QVBoxLayout(box);
        auto* knopGroep = new QButtonGroup(box);
        for (int i = 0; i < scopes.size(); ++i) {
            auto* knop = Named<QRadioButton>(S("%1%2").arg(S(naam)).arg(i), scopes.at(i), box);
            knopGroep->addButton(knop, i);
            boxLayout->addWidget(knop);
            knoppen << knop;
        }
        knoppen.first()->setChecked(true);
        return box;
    };
    auto* modi = new QButtonGroup(this);
    RBSameOption = Named<QRadioButton>(S("RBSameOption"), S("Kopieer criteria binnen dezelfde optie"), this);
    RBSameOption->setChecked(true);
    modi->addButton(RBSameOption);
    layout->addWidget(RBSameOption);
    layout->addWidget(groep(S("Graden/Leerjaren"), Dkocriteriaregels::ScopesZelfdeOptie(), RGZelfdeOptie,
                            "RGZelfdeOptie"));
    RBOtherOption = Named<QRadioButton>(S("RBOtherOption"), S("Kopieer criteria naar andere opties:"), this);
    modi->addButton(RBOtherOption);
    layout->addWidget(RBOtherOption);
    layout->addWidget(groep(S("Graden/leerjaren"), Dkocriteriaregels::ScopesAndereOpties(), RGAndereOpties,
                            "RGAndereOpties"));
    // One connection is enough: the two modes exclude each other, so this button toggles at every
    // switch in either direction.
    connect(RBSameOption, &QRadioButton::toggled, this, [this] { ModusGewijzigd(); });

    CLBCriteria = new QListWidget(this);
    CLBCriteria->setObjectName(S("CLBCriteria"));
    layout->addWidget(CLBCriteria, 1);

    // CheckKeuze raises an error when the choice is incomplete. In that case accept is not reached
    // and the dialog stays open.
    AddOkButton(S("&OK"), S("BOK"), [this] {
        CheckKeuze();
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    // RBSameOption was checked before its signal was connected, so the first state of the scope
    // buttons has to be set here.
    ModusGewijzigd();
}

// The type parameter must be set before opening, as it decides which parameters are fetched.
// Clearing the list first keeps a second call from showing each option twice.
void TKopieerDKOCriteriaForm::OpenOpties()
{
    FOpties->ParamByName(S("P_TYPE"))->SetAsString(S(cOptieType));
    FOpties->Open();
    FOpties->SetIndexFieldNames(S("P_CODE"));
    CLBCriteria->clear();
    // Not a dataset: a check list of the options, each line with its id.
    for (FOpties->First(); !FOpties->Eof(); FOpties->Next()) {
        auto* regel = new QListWidgetItem(Dkocriteriaregels::OptieRegel(FOpties->FieldByName(S("P_EXTRA"))->AsString(),
                                                                       FOpties->FieldByName(S("P_OMSCHRIJVING"))->AsString()),
                                          CLBCriteria);
        regel->setFlags(regel->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the unticked state is
        // set explicitly.
        regel->setCheckState(Qt::Unchecked);
        // AangevinkteOpties reads the id back from this role, so the text of the line plays no
        // part in the choice.
        regel->setData(Qt::UserRole, FOpties->FieldByName(S("P_ID"))->AsLargeInt());
    }
    FOpties->First();
}

bool TKopieerDKOCriteriaForm::ZelfdeOptie() const
{
    return RBSameOption->isChecked();
}

// The number counts within the buttons of the chosen mode, so it means something only together
// with ZelfdeOptie. With other options chosen and the second button of that box down, the result
// is 1.
int TKopieerDKOCriteriaForm::Scope() const
{
    const QList<QRadioButton*>& knoppen = ZelfdeOptie() ? RGZelfdeOptie : RGAndereOpties;
    for (int i = 0; i < knoppen.size(); ++i)
        if (knoppen.at(i)->isChecked())
            return i;
    return 0;
}

// Returns the ids in the order of the lines, and an empty list when nothing is ticked.
QList<qint64> TKopieerDKOCriteriaForm::AangevinkteOpties() const
{
    QList<qint64> ids;
    for (int i = 0; i < CLBCriteria->count(); ++i)
        if (CLBCriteria->item(i)->checkState() == Qt::Checked)
            ids << CLBCriteria->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

void TKopieerDKOCriteriaForm::CheckKeuze()
{
    // Copying within the same option needs no ticks; copying to other options needs at least one.
    if (!ZelfdeOptie() && AangevinkteOpties().isEmpty())
        Qumoutils::RaiseClientError(S("Gelieve een of meerdere opties te kiezen"));
}

// Only the scope buttons of the chosen mode can be used. The others are disabled but keep their
// check, so switching back brings the earlier choice back.
void TKopieerDKOCriteriaForm::ModusGewijzigd()
{
    for (QRadioButton* knop : std::as_const(RGZelfdeOptie))
        knop->setEnabled(ZelfdeOptie());
    for (QRadioButton* knop : std::as_const(RGAndereOpties))
        knop->setEnabled(!ZelfdeOptie());
}

bool TDKOCriteriaForm::DoBeforePrint(const QString& reportName)
{
    // The inherited step can stop the print; the overview is then not fetched.
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    const bool optie = reportName == S(cOverzichtOptie);
    const bool domein = reportName == S(cOverzichtDomein);
    if (optie || domein) {
        const bool groep = FAdmGroep->Active() && !FAdmGroep->IsEmpty();
        // Gives -1 when there is no current group or when its field is null.
        const auto id = [&](const char* veld) {
            return groep && !FAdmGroep->FieldByName(S(veld))->IsNull() ? FAdmGroep->FieldByName(S(veld))->AsLargeInt()
                                                                       : qint64(-1);
        };
        FOverzicht->Close();
        // Just one of the two parameters gets a real id. For the option overview on a group with
        // option 7, OPTIEID is 7 and DOMEINID is -1; the domain overview does the reverse.
        FOverzicht->ParamByName(S("OPTIEID"))->SetAsLargeInt(optie ? id("AG_DKOOPTIE_FKP") : -1);
        FOverzicht->ParamByName(S("DOMEINID"))->SetAsLargeInt(domein ? id("AG_DKODOMEIN_FKP") : -1);
        // Without a group both ids would be -1. OPTIEID then becomes 0, whichever of the two
        // overviews was asked for.
        if (!groep)
            FOverzicht->ParamByName(S("OPTIEID"))->SetAsLargeInt(0);
        FOverzicht->Open();
    }
    return true;
}

// Makes the overview rows available to the reports. DoBeforePrint loads them only for the two
// overviews, not for the criterion sheet.
QList<TDataSet*> TDKOCriteriaForm::ExtraReportDataSets() const
{
    return {FOverzicht};
}
