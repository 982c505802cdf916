/*
 * Supplies what the participant lists have in common: their links, the choice of period and the
 * parameters of each load. A click on a period button, or SetSituatie, leads to Herlaad, which
 * closes and reopens the list; DoBeforeOpen then fills the date parameters through BeginDatum and
 * EindDatum, which both rely on Periode. The checked button is the only place where the choice is
 * held, and the print parameters and saved settings read it there too. The offered links are
 * settled in InitDataModule, in one pass before the base class sets up and one after.
 */
#include "Frmbrowsecursisten.h"

#include "Adminprefs.h"
#include "Cursrijkleur.h"
#include "types/Dbchecks.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Naam serves as both name and caption of a link and is the key by which FindFormLink finds it
// again; Scherm is the class name of the screen to open.
struct TLink
{
    const char* Naam;
    const char* Scherm;
};

// The links in their order; the index is the one the rules name.
const TLink cLinks[] = {
    {"Fiche", "TFicheCursistForm"},
    {"Extra adressen", "TLeerlingAdresForm"},
    {"Intake gegevens", "TCursistMatrixForm"},
    {"Bezochte scholen", "TCursistInuitForm"},
    {"Inschrijfmomenten", "TCursistOSPInschrijvingenForm"},
    {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
    {"Curriculum andere scholen", "TCursistAndereCurriculaForm"},
    {"Studiebewijzen", "TOSPGetuigschriftForm"},
    {"Vrije Velden", "TCursistVrijveldForm"},
    {"Vrijstellingen", "TOSPVrijstellingenForm"},
    {"Cursist memos", "TLeerlingMemoForm"},
    {"Stages/Contracten", "TCursistStageForm"},
};
constexpr int cLinkCount = int(std::size(cLinks));

constexpr auto cDefaults = ".Defaults";
constexpr auto cSituationOn = "SituationOn";

// "ddddd" is the format code for the short date notation of the regional settings.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

} // namespace

TBrowseCursistenForm::TBrowseCursistenForm(QWidget* parent, const QString& providerName)
    : TBrowseBasisForm(parent, providerName, S("LL_ID"))
{
    SetGroup(S("Cursisten"));
    for (const TLink& link : cLinks)
        AddFormLink(S(link.Naam), S(link.Naam), S(link.Scherm));
    SetDefaultLink(S("Fiche"));
    TQumoDBgrid* grid = DBGBrowse();
    Cursrijkleur::Gebruik(*grid);
    // The grid's dataset is asked for at the moment of sorting, not when the handler is set.
    grid->OnGetSortField = [grid](QString& fieldName) { Dbchecks::DoLeerlingSortField(grid->DataSet(), fieldName); };

    FSituatieBox = Named<QGroupBox>(S("RGSituatie"), S("Toon lijst cursisten voor"), this);
    auto* rij = new QHBoxLayout(FSituatieBox);
    FSituatie = new QButtonGroup(FSituatieBox);
    // The captions are made once, from the work year and date at construction, whereas BeginDatum
    // and EindDatum read the preferences at each call.
    const int jaar = Adminprefs::WerkJaar();
    const bool systeem = Adminprefs::GebruikSysteemDatum();
    const QStringList captions{
        (systeem ? S("Vandaag ") : S("Werkdatum ")) + Adminprefs::WerkdatumAsString(),
        (systeem ? S("Dit schooljaar %1 - %2 ") : S("schooljaar %1 - %2 ")).arg(jaar).arg(jaar + 1),
        S("1ste semester %1 - %2 ").arg(jaar).arg(jaar + 1), S("2de semester %1 - %2 ").arg(jaar).arg(jaar + 1)};
    // The position in the captions becomes the button's id and so the item that Periode receives;
    // the order of the captions must match its cases.
    for (int item = 0; item < captions.size(); ++item) {
        auto* button = Named<QRadioButton>(S("RBSituatie%1").arg(item), captions.at(item), FSituatieBox);
        FSituatie->addButton(button, item);
        rij->addWidget(button);
    }
    FSituatie->button(0)->setChecked(true);
    // idClicked reports clicks by the user and not setChecked, which is why SetSituatie has to
    // call Herlaad itself.
    connect(FSituatie, &QButtonGroup::idClicked, this, Guarded([this] { Herlaad(); }));
    MainLayout()->insertWidget(1, FSituatieBox);
    ShowLinkBar();
}

QStringList TBrowseCursistenForm::LinkNamen()
{
    QStringList names;
    for (const TLink& link : cLinks)
        names << S(link.Naam);
    return names;
}

// The index must lie within cLinks, as it is used unchecked. The cast is needed to call
// FindFormLink from a const method; the link found is only read.
bool TBrowseCursistenForm::LinkAvailable(int index) const
{
    const TQumoFormLink* link = const_cast<TBrowseCursistenForm*>(this)->FindFormLink(S(cLinks[index].Naam));
    return link != nullptr && link->Available;
}

void TBrowseCursistenForm::SetLinkAvailable(int index, bool available)
{
    TQumoFormLink* link = FindFormLink(S(cLinks[index].Naam));
    if (link == nullptr)
        return;
    // The flag alone does not change a bar that has already been built, so the action is looked up
    // by its object name, "ALink_" plus the link's name, and shown or hidden as well.
    link->Available = available;
    if (LinkBar())
        if (auto* action = LinkBar()->findChild<QAction*>(S("ALink_") + link->Name))
            action->setVisible(available);
}

// --- the period choice

void TBrowseCursistenForm::Periode(int item, const QDate& werkdatum, int jaar, QDate& begin, QDate& eind)
{
    switch (item) {
    case 1:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 6, 30);
        break;
    case 2:
        begin = QDate(jaar, 9, 1);
        eind = QDate(jaar + 1, 1, 31);
        break;
    case 3:
        begin = QDate(jaar + 1, 2, 1);
        eind = QDate(jaar + 1, 6, 30);
        break;
    default:
        begin = werkdatum;
        eind = werkdatum;
        break;
    }
}

int TBrowseCursistenForm::Situatie() const
{
    return FSituatie->checkedId();
}

QString TBrowseCursistenForm::SituatieCaption(int item) const
{
    QAbstractButton* button = FSituatie->button(item);
    return button ? button->text() : QString();
}

void TBrowseCursistenForm::SetSituatie(int item)
{
    QAbstractButton* button = FSituatie->button(item);
    // Choosing the item that is already checked ends here, which spares a needless reload.
    if (button == nullptr || button->isChecked())
        return;
    button->setChecked(true);
    Herlaad();
}

QDate TBrowseCursistenForm::BeginDatum() const
{
    QDate begin, eind;
    Periode(Situatie(), Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar(), begin, eind);
    return begin;
}

QDate TBrowseCursistenForm::EindDatum() const
{
    QDate begin, eind;
    Periode(Situatie(), Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar(), begin, eind);
    return eind;
}

void TBrowseCursistenForm::Herlaad()
{
    // A closed list stays closed; its first opening picks up the chosen period by itself.
    if (!CDSBrowse()->Active())
        return;
    CDSBrowse()->Close();
    CDSBrowse()->Open();
}

// The list's own dataset goes first, and only when it lacks the field is the search continued from
// the master's source. Without a master the result is nullptr.
TDataSource* TBrowseCursistenForm::BronMetVeld(const QString& fieldName) const
{
    if (TDataSource* eigen = MainDataSource())
        if (eigen->DataSet() != nullptr && eigen->DataSet()->FindField(fieldName) != nullptr)
            return eigen;
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, fieldName) : nullptr;
}

// --- opening

void TBrowseCursistenForm::InitDataModule()
{
    // The links of an institution's participant.
    SetLinkAvailable(7, true);
    // First pass: it depends only on HaveInstelling and can therefore run before the base class
    // sets up the data.
    for (int index : {4, 5, 6, 7, 9})
        SetLinkAvailable(index, HaveInstelling());
    if (cLinkCount > 11)
        SetLinkAvailable(11, HaveInstelling());
    TBrowseBasisForm::InitDataModule();
    // The data are open as far as they can be: the list opened from an
    // institution list has it as its master form already; opened from the
    // menu it has none yet.
    TDataSource* instelling = BronMetVeld(S("IS_ID"));
    // When the master form is absent or of another type the cast gives nullptr, and instelling
    // stays empty.
    if (instelling == nullptr)
        if (auto* master = dynamic_cast<TQumoDBForm*>(GetMasterBrowserForm()); master && master->MainDataSource())
            instelling = FindDataSourceWithField(master->MainDataSource(), S("IS_ID"));
    // Second pass: it can take links away but never bring one back, because the present state is
    // part of the condition. With an "IS_ID" found but HaveInstelling false, link 3 stays and link
    // 4 remains hidden.
    for (int index : {3, 4, 5, 6, 8})
        SetLinkAvailable(index, instelling != nullptr && LinkAvailable(index));
}

void TBrowseCursistenForm::DoBeforeOpen()
{
    TQumoClientDataSet* ds = CDSBrowse();
    // Providers differ in the parameters they have, so each is looked up first and passed over
    // when absent.
    if (TParam* param = ds->FindParam(S("werkdatum")))
        param->SetValue(Adminprefs::WerkDatum().date());
    if (TParam* param = ds->FindParam(S("einddatum")))
        param->SetValue(EindDatum());
    if (TParam* param = ds->FindParam(S("begindatum")))
        param->SetValue(BeginDatum());
}

void TBrowseCursistenForm::DoAfterOpen()
{
    CDSBrowse()->SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
}

// --- printing

void TBrowseCursistenForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution is passed only when its dataset is open and has a row; otherwise the
    // parameter is left out altogether, not sent empty.
    if (TDataSource* instelling = BronMetVeld(S("IS_ID"));
        instelling != nullptr && instelling->DataSet()->Active() && !instelling->DataSet()->IsEmpty())
        params << S("IS_ID=") + instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Year, month and last day follow the work date, whatever period is chosen: 15 February 2024
    // gives JAAR=2024, MAAND=2 and LAATSTEDAG=29.
    params << S("Begindatum=") + KorteDatum(BeginDatum()) << S("Einddatum=") + KorteDatum(EindDatum())
           << S("JAAR=%1").arg(werkdatum.year()) << S("MAAND=%1").arg(werkdatum.month())
           << S("LAATSTEDAG=%1").arg(werkdatum.daysInMonth());
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// --- settings

void TBrowseCursistenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(cDefaults), S(cSituationOn), Situatie());
}

void TBrowseCursistenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    const int item = ini.ReadInteger(section + S(cDefaults), S(cSituationOn), 0);
    // Goes through SetSituatie, so a restored school year also reloads a list that is already
    // open, while a restored 0 on a new form changes nothing.
    SetSituatie(item == 1 ? 1 : 0);
}
