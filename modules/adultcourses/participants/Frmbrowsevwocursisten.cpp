/*
 * Gives the participant lists their tab links, row colours, period choice and load parameters. The
 * constructor adds the links; InitDataModule then drops those that need an institution, and
 * DoAfterOpen withdraws more once the masters can be searched. A click on a period runs through
 * SituatieGewijzigd and Herlaad to a reopened dataset, and DoBeforeOpen reads the new dates
 * through BeginDatum and EindDatum. A member that wants the choice calls ShowSituatie first, since
 * AddSituatie needs the box and button group made there.
 */
#include "Frmbrowsevwocursisten.h"

#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "Iscolor.h"
#include "rtl/Inifiles.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// When a link is offered.
enum class TAanbod
{
    // Neither InitDataModule nor DoAfterOpen takes these links away.
    Altijd,
    Instelling,       // the member answers HaveInstelling
    InstellingMaster, // a master holds an IS_ID once the data are open
    // Has to pass both tests: HaveInstelling before the open and an IS_ID among the masters after
    // it.
    Beide
};

// One tab link. Caption is also the link's name, by which FindFormLink looks it up, so it has to
// be unique in the table.
struct TTabLink
{
    const char* Caption;
    const char* Scherm;
    TAanbod Aanbod;
    bool ReadOnly;
};

// The order here is the order in which links are added and TabLinks lists them, and WithdrawLink
// takes an index into it. The constructor names "Fiche" as the default link, so renaming that
// entry means changing both places.
const TTabLink cTabLinks[] = {
    {"Fiche", "TVWOFicheCursistForm", TAanbod::Altijd, false},
    {"Extra adressen", "TLeerlingAdresForm", TAanbod::Altijd, false},
    {"KBI uitwisseling", "TVWOCursistKBIForm", TAanbod::Instelling, false},
    {"Bezochte scholen", "TVWOCursistInuitForm", TAanbod::InstellingMaster, false},
    {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm", TAanbod::InstellingMaster, false},
    {"Loopbanen", "TVWOLoopbaanForm", TAanbod::Beide, false},
    {"Participaties", "TVWOCursistParticipatiesForm", TAanbod::Beide, false},
    {"Studiebewijzen", "TVWOGetuigschriftForm", TAanbod::Beide, false},
    {"Studiebewijzen andere scholen", "TVWOGetuigschriftAndereScholenForm", TAanbod::Beide, false},
    {"LED Studiebewijzen", "TVWOCursistLEDForm", TAanbod::Altijd, true},
    {"Vrijstellingen", "TVWOVrijstellingenForm", TAanbod::Altijd, false},
    {"Vrije Velden", "TVWOCursistVrijveldForm", TAanbod::Beide, false},
    {"Cursist memos", "TLeerlingMemoForm", TAanbod::Instelling, false},
    {"Stages/Contracten", "TVWOCursistStageForm", TAanbod::Instelling, false},
    {"Curriculum eigen school", "TCursistEigenCurriculumForm", TAanbod::Instelling, true},
    {"Curriculum andere scholen", "TCursistAndereCurriculaForm", TAanbod::Instelling, true},
    {"Vrijstellingen CVO", "TOSPVrijstellingenForm", TAanbod::Instelling, true},
    {"Gevolgde opleidingen", "TVWOCursistModulesForm", TAanbod::Instelling, false},
    {"Begeleidingen", "TVWOCursistBegeleidingenForm", TAanbod::Altijd, false},
    {"Plaatsingen", "TVWORaadpleegCursistPlaatsingenForm", TAanbod::Beide, false},
    {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm", TAanbod::Instelling, false},
};

constexpr auto cDefaults = ".Defaults";
constexpr auto cSituationOn = "SituationOn";

QString KorteDatum(const QDate& date)
{
    // In the RTL's format language "ddddd" stands for the short date format.
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

bool IsFocused(const TQumoDBgrid& grid, int row)
{
    const TDataSet* ds = grid.DataSet();
    // RecNo counts from 1 and grid rows from 0, so record 1 is row 0. A closed or absent dataset
    // has no focused row.
    return ds && ds->Active() && ds->RecNo() - 1 == row;
}

} // namespace

TBrowseVWOCursistenForm::TBrowseVWOCursistenForm(QWidget* parent, const QString& providerName)
    : TBrowseBasisForm(parent, providerName, S("LL_ID"))
{
    SetGroup(S("Cursisten"));
    AddTabLinks();
    SetDefaultLink(S("Fiche"));
    // Waiting-list rows in their colour, the focused row as it is.
    TQumoDBgrid* grid = DBGBrowse();
    grid->SetOnGetRowColor([grid](const TGridRow& row) -> QColor {
        const TDataSet* ds = grid->DataSet();
        // Lists without VL_FLAGS get no colouring. The empty QColor is an invalid one and means
        // that the row has no colour of its own.
        if (!ds || !ds->FindField(S("VL_FLAGS")) || IsFocused(*grid, row.Row()))
            return {};
        // Only bit 0 counts: flags of 5 (binary 101) colour the row, flags of 4 (100) do not.
        if ((row.Value(S("VL_FLAGS")).toLongLong() & 1) == 0)
            return {};
        return Iscolor::ColorToQColor(Adminprefs::WachtlijstKleur());
    });
    // The field name comes in by reference, so the called function can put another sort field in
    // its place.
    grid->OnGetSortField = [grid](QString& fieldName) { Dbchecks::DoLeerlingSortField(grid->DataSet(), fieldName); };
    ShowLinkBar();
}

QStringList TBrowseVWOCursistenForm::TabLinks()
{
    QStringList names;
    for (const TTabLink& link : cTabLinks)
        names << S(link.Caption);
    return names;
}

void TBrowseVWOCursistenForm::AddTabLinks()
{
    for (const TTabLink& link : cTabLinks) {
        AddFormLink(S(link.Caption), S(link.Caption), S(link.Scherm));
        // The link was added under this name on the line before, so the lookup result is used
        // without a null test.
        FindFormLink(S(link.Caption))->ReadOnly = link.ReadOnly;
    }
}

// Clears the link's flag and also hides its action on the toolbar, which is found by the object
// name "ALink_" plus the link's name. A missing link, bar or action is passed over.
void TBrowseVWOCursistenForm::WithdrawLink(int index)
{
    TQumoFormLink* link = FindFormLink(S(cTabLinks[index].Caption));
    if (!link)
        return;
    link->Available = false;
    if (LinkBar())
        if (auto* action = LinkBar()->findChild<QAction*>(S("ALink_") + link->Name))
            action->setVisible(false);
}

// --- the period choice

void TBrowseVWOCursistenForm::Periode(int item, const QDate& werkdatum, bool volgendSchooljaar, QDate& begin,
                                      QDate& eind)
{
    // The school year starts in September: a work date of 15/3/2024 gives 2023, one of 1/9/2024
    // gives 2024.
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    switch (item) {
    // With jaar 2023 this is 1/9/2023 to 30/6/2024, so a work date in July or August lies outside
    // the period it selects.
    case 1:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 6, 30);
        break;
    case 2:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 1, 31);
        break;
    // Starts the day after item 2 ends, so the two semesters together cover exactly item 1.
    case 3:
        begin = QDate(jaar + 1, 2, 1);
        eind = QDate(jaar + 1, 6, 30);
        break;
    case 4:
        // With jaar 2023 the next school year is 1/9/2024 to 30/6/2025.
        if (volgendSchooljaar) {
            begin = QDate(jaar + 1, 9, 1);
            eind = QDate(jaar + 2, 6, 30);
        } else {
            // Wide bounds instead of empty dates keep both period parameters filled when every
            // date is wanted.
            begin = QDate(1899, 12, 30);
            eind = QDate(2999, 12, 31);
        }
        break;
    // Item 0 comes here, and so does the -1 of a hidden choice: a period of one day.
    default:
        begin = werkdatum;
        eind = werkdatum;
        break;
    }
}

void TBrowseVWOCursistenForm::SetVerblijfKolommen()
{
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum in")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uit")},
                {S("LL_RIJKSREGISTERNR"), S("Rijksregisternummer")}});
    // One participant can have several stays and so several rows; the stay's id tells linked
    // screens which one was meant.
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
}

void TBrowseVWOCursistenForm::ShowSituatie(bool volgendSchooljaar)
{
    // Kept for BeginDatum and EindDatum, which must read item 4 in the same sense as its caption
    // below.
    FVolgendSchooljaar = volgendSchooljaar;
    FSituatieBox = Named<QGroupBox>(S("RGSituatie"), S("Toon lijst cursisten voor"), this);
    // The parent argument installs the layout on the box; AddSituatie casts it back to a
    // QGridLayout, so another layout type would break it.
    new QGridLayout(FSituatieBox);
    FSituatie = new QButtonGroup(FSituatieBox);
    const int jaar = Adminprefs::WerkJaar();
    const bool systeem = Adminprefs::GebruikSysteemDatum();
    AddSituatie((systeem ? S("Vandaag ") : S("Werkdatum ")) + Adminprefs::WerkdatumAsString());
    AddSituatie((systeem ? S("Dit schooljaar %1 - %2 ") : S("schooljaar %1 - %2 ")).arg(jaar).arg(jaar + 1));
    AddSituatie(S("1ste semester %1 - %2 ").arg(jaar).arg(jaar + 1));
    AddSituatie(S("2de semester %1 - %2 ").arg(jaar).arg(jaar + 1));
    AddSituatie(volgendSchooljaar ? S("Volgend schooljaar %1 - %2 ").arg(jaar + 1).arg(jaar + 2) : S("Alle"));
    FSituatie->button(0)->setChecked(true);
    // The group emits idClicked for clicks and not for setChecked, so choosing an item in code
    // does not reload by itself.
    connect(FSituatie, &QButtonGroup::idClicked, this, Guarded([this] { SituatieGewijzigd(); }));
    MainLayout()->insertWidget(1, FSituatieBox);
}

// Places four buttons to a row: item 3 ends row 0, item 4 starts row 1, and item 5 sits in column
// 1 of row 1, spanning the three columns left.
void TBrowseVWOCursistenForm::AddSituatie(const QString& caption)
{
    // The count so far becomes the new id, so ids follow the order of the calls and a member's
    // first own item is 5.
    const int item = FSituatie->buttons().size();
    auto* button = Named<QRadioButton>(S("RBSituatie%1").arg(item), caption, FSituatieBox);
    FSituatie->addButton(button, item);
    // A member's own item takes the rest of its row.
    static_cast<QGridLayout*>(FSituatieBox->layout())->addWidget(button, item / 4, item % 4, 1, item > 4 ? 3 : 1);
}

int TBrowseVWOCursistenForm::Situatie() const
{
    return FSituatie ? FSituatie->checkedId() : -1;
}

int TBrowseVWOCursistenForm::SituatieCount() const
{
    return FSituatie ? int(FSituatie->buttons().size()) : 0;
}

QString TBrowseVWOCursistenForm::SituatieCaption(int item) const
{
    QAbstractButton* button = FSituatie ? FSituatie->button(item) : nullptr;
    return button ? button->text() : QString();
}

void TBrowseVWOCursistenForm::SetSituatie(int item)
{
    QAbstractButton* button = FSituatie ? FSituatie->button(item) : nullptr;
    // Choosing the checked item again must not cost a reload.
    if (!button || button->isChecked())
        return;
    button->setChecked(true);
    // Called by hand because setChecked does not raise idClicked.
    SituatieGewijzigd();
}

void TBrowseVWOCursistenForm::EigenPeriode(int item, QDate& begin, QDate& eind) const
{
    Q_UNUSED(item);
    begin = Adminprefs::WerkDatum().date();
    eind = begin;
}

QDate TBrowseVWOCursistenForm::BeginDatum() const
{
    QDate begin, eind;
    const int item = Situatie();
    // Items above 4 are the member's own; 0 to 4 and -1 go to Periode.
    if (item > 4)
        EigenPeriode(item, begin, eind);
    else
        Periode(item, Adminprefs::WerkDatum().date(), FVolgendSchooljaar, begin, eind);
    return begin;
}

QDate TBrowseVWOCursistenForm::EindDatum() const
{
    // Works out both ends and returns one. The split at item 4 has to match BeginDatum, or the two
    // dates would belong to different periods.
    QDate begin, eind;
    const int item = Situatie();
    if (item > 4)
        EigenPeriode(item, begin, eind);
    else
        Periode(item, Adminprefs::WerkDatum().date(), FVolgendSchooljaar, begin, eind);
    return eind;
}

void TBrowseVWOCursistenForm::SituatieGewijzigd()
{
    Herlaad();
}

void TBrowseVWOCursistenForm::Herlaad()
{
    // A closed list stays closed; it takes up the current choice when it is first opened.
    if (!CDSBrowse()->Active())
        return;
    CDSBrowse()->Close();
    CDSBrowse()->Open();
}

TDataSource* TBrowseVWOCursistenForm::MasterMetVeld(const QString& fieldName) const
{
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, fieldName) : nullptr;
}

// --- opening

void TBrowseVWOCursistenForm::InitDataModule()
{
    // Only flags are cleared here, ahead of the base's own initialisation. InstellingMaster links
    // are left alone whatever HaveInstelling answers, because DoAfterOpen judges them.
    if (!HaveInstelling())
        for (int i = 0; i < int(std::size(cTabLinks)); ++i)
            if (cTabLinks[i].Aanbod == TAanbod::Instelling || cTabLinks[i].Aanbod == TAanbod::Beide)
                FindFormLink(S(cTabLinks[i].Caption))->Available = false;
    TBrowseBasisForm::InitDataModule();
}

void TBrowseVWOCursistenForm::DoBeforeOpen()
{
    // The dates are worked out anew at each open, so a changed work date or period counts from the
    // next load.
    TQumoClientDataSet* ds = CDSBrowse();
    if (TParam* param = ds->FindParam(S("werkdatum")))
        param->SetValue(Adminprefs::WerkDatum().date());
    if (TParam* param = ds->FindParam(S("einddatum")))
        param->SetValue(EindDatum());
    if (TParam* param = ds->FindParam(S("begindatum")))
        param->SetValue(BeginDatum());
}

void TBrowseVWOCursistenForm::DoAfterOpen()
{
    // A list that follows a default master is judged once it has it: the
    // form manager opens the list before it puts it on its master.
    if (!MasterBrowserSource() && !DefaultBrowserForm().isEmpty())
        return;
    // One master with the field is enough to keep all links that are left.
    if (MasterMetVeld(S("IS_ID")))
        return;
    for (int i = 0; i < int(std::size(cTabLinks)); ++i)
        if (cTabLinks[i].Aanbod == TAanbod::InstellingMaster || cTabLinks[i].Aanbod == TAanbod::Beide)
            WithdrawLink(i);
}

// --- printing

bool TBrowseVWOCursistenForm::DoBeforePrint(const QString& reportName)
{
    // Stored before the base call, so HuidigRapport already gives this report's name while the
    // base runs.
    FRapport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

void TBrowseVWOCursistenForm::DoOnGetPrintParams(QStringList& params)
{
    if (TDataSource* instelling = MasterMetVeld(S("IS_ID")))
        params << S("IS_ID=") + instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    // Year, month and last day come from the work date, not from the chosen period: 10/2/2024
    // gives 2024, 2 and 29.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    params << S("Begindatum=") + KorteDatum(BeginDatum()) << S("Einddatum=") + KorteDatum(EindDatum())
           << S("JAAR=%1").arg(werkdatum.year()) << S("MAAND=%1").arg(werkdatum.month())
           << S("LAATSTEDAG=%1").arg(werkdatum.daysInMonth());
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// --- settings

void TBrowseVWOCursistenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    // Without a period choice nothing is written, which keeps the -1 of Situatie out of the
    // settings.
    if (FSituatie)
        ini.WriteInteger(section + S(cDefaults), S(cSituationOn), Situatie());
}

void TBrowseVWOCursistenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    if (!FSituatie)
        return;
    // A missing entry reads as 0. A stored 3 also becomes 0, and since item 0 is already checked
    // on a new form, SetSituatie then returns without a reload.
    const int item = ini.ReadInteger(section + S(cDefaults), S(cSituationOn), 0);
    SetSituatie(item == 1 ? 1 : 0);
}
