/*
 * Lets a teacher build pupil groups for a school year, and lets groups be moved or copied between
 * two teachers. In the first form a choice runs downwards: the institution filters years and
 * pupils, the year opens the groups, and the group opens its members, which a selection manager
 * fills from the pupil list. In the second form institution and year give the teachers, both sides
 * open the groups of their own teacher, and a job does the transfer before the lists are read
 * again. Closing a dataset is the usual way to reset what depends on it, and UpdateActies derives
 * the enabled actions from the resulting state.
 */
#include "Frmleerlinggroepen.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cGroepenProvider = "DSPMijnLeerlingGroepen";
constexpr auto cLedenProvider = "DSPLeerlingGroepDetails";
constexpr auto cMijnLeerlingenProvider = "DSPBrowseMijnLeerlingen";
constexpr auto cLeerjaarKlasProvider = "DSPLeerjaarKlas";
constexpr auto cAlleLedenProvider = "DSPLeerlingGroepenSchooljaar";
constexpr auto cInstellingSchoolProvider = "DSPSelectInstellingSchool";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cLeerkrachtenProvider = "DSPPersoneelMetLoginInPeriode";
constexpr auto cLKGroepenProvider = "DSPBrowseLKleerlingGroepen";
constexpr auto cLKLeerlingenProvider = "DSPBrowseLeerlingGroepenleerlingen";

// These titles also work as keys: ListReportDataSet compares the requested report name with
// cRapportAlle. Registration and comparison must keep using the same constant.
constexpr auto cRapportGroep = "Overzicht leerlinggroep";
constexpr auto cRapportPunten = "Overzicht leerlinggroep met vakje punten";
constexpr auto cRapportAlle = "Overzicht leerlinggroep voor alle groepen in een schooljaar";

// Takes a callback so that both forms can register the same three reports through their own
// AddReportDef. The last argument marks the default report, which is the first one here.
void VoegRapportenToe(const std::function<void(const QString&, const QString&, bool)>& add)
{
    add(S(cRapportGroep), S("pupiladmingroep.arf"), true);
    add(S(cRapportPunten), S("leerlinggroeppuntenblad.arf"), false);
    add(S(cRapportAlle), S("leerlinggroepalle.arf"), false);
}

// Shared by the member list, the pupil list and the two pupil grids of the second form. Their
// columns need not be the same, so nothing here demands that a field exists.
void LeerlingVelden(TDataSet& dataSet)
{
    const std::pair<const char*, const char*> titels[] = {{"LB_KLASNUMMER", "Nr"},
                                                          {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                                          {"LL_NAAM", "Naam"},
                                                          {"LL_VOORNAAM", "Voornaam"},
                                                          {"KL_CODE", "Klas"},
                                                          {"KG_CODE", "Klasgroep"},
                                                          {"LB_VAN", "Vanaf"},
                                                          {"LB_TOT", "Tot"},
                                                          {"LL_GEBOORTEDATUM", "Geboortedatum"}};
    // A title whose column is missing from this dataset is skipped, because FindField then gives
    // null.
    for (const auto& [veld, titel] : titels)
        if (TField* field = dataSet.FindField(S(veld)))
            field->SetDisplayLabel(S(titel));
    // Keys are hidden by name pattern, so a new key column disappears without a change here. For
    // instance IU_ID and TLD_INUIT_FK are hidden while KL_CODE stays. Hidden fields remain
    // readable in code, which the class check and the copying of pupils depend on.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const QString naam = dataSet.Fields(i)->FieldName();
        if (naam.endsWith(S("_ID")) || naam.endsWith(S("_FK")) || naam.startsWith(S("FA_")) || naam.startsWith(S("TLD_"))
            || naam == S("KL_SCHOOLJAAR_FK"))
            dataSet.Fields(i)->SetVisible(false);
    }
}

} // namespace

// ---------------------------------------------------------------- the group dialog

TLeerlingGroepDialog::TLeerlingGroepDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Groep leerlingen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FCode = Named<QLineEdit>(S("EDCode"), this);
    // The limit holds for typing and for text set from code, which QLineEdit cuts at the same
    // length.
    FCode->setMaxLength(Toetsgroepregels::MaxGroepCode);
    FOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), this);
    FOmschrijving->setMaxLength(80);
    FLeerjaar = Named<QComboBox>(S("CBLeerjaar"), this);
    FLeerjaar->addItems(Toetsregels::Leerjaren());
    form->addRow(S("&Code"), FCode);
    form->addRow(S("&Omschrijving"), FOmschrijving);
    form->addRow(S("&Leerjaar"), FLeerjaar);
    layout->addLayout(form);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    // Year 0 selects the first entry of the list when the list has no 0, so a new group starts
    // with a year filled in.
    SetWaarden(QString(), QString(), 0);
}

void TLeerlingGroepDialog::SetWaarden(const QString& code, const QString& omschrijving, int leerjaar)
{
    FCode->setText(code);
    FOmschrijving->setText(omschrijving);
    // findText gives -1 for a year that is not in the list, and max turns that into 0. The combo
    // box therefore falls back to its first entry instead of standing on none.
    FLeerjaar->setCurrentIndex(std::max(0, FLeerjaar->findText(QString::number(leerjaar))));
}

QString TLeerlingGroepDialog::Code() const { return FCode->text(); }
QString TLeerlingGroepDialog::Omschrijving() const { return FOmschrijving->text(); }
// toInt gives 0 when the text is not a number, as with an empty list.
int TLeerlingGroepDialog::Leerjaar() const { return FLeerjaar->currentText().toInt(); }

// ---------------------------------------------------------------- my pupil groups

TMijnleerlingGroepenForm::TMijnleerlingGroepenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Mijn leerlinggroepen"));
    SetTabCaption(S("Mijn leerlinggroepen"));
    SetGroup(S("Toetsen"));

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetIDField(S("TL_ID"));
    FGroepen->SetChangedByField(S("TL_VERANDERDDOOR"));
    FGroepen->SetChangedOnField(S("TL_VERANDERDOP"));
    // Append fires this, so the code that creates groups fills in just the code, description and
    // year. Contract and school year come from the selection as it stands at that moment.
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TL_DIENSTVERBAND_FK"))->SetValue(FSelecties.DienstverbandID());
        dataSet.FieldByName(S("TL_SCHOOLJAAR_FK"))->SetValue(FSelecties.SchooljaarID());
    };
    FGroepen->AfterOpen = [this](TDataSet&) { UpdateActies(); };
    FGroepen->AfterClose = [this](TDataSet&) { UpdateActies(); };
    TDataSource* groepen = CreateDataSource(FGroepen);

    FLeden = CreateClientDataSet(S(cLedenProvider), S("CDSLeden"));
    FLeden->SetIDField(S("TLD_ID"));
    FLeden->SetChangedByField(S("TLD_VERANDERDDOOR"));
    FLeden->SetChangedOnField(S("TLD_VERANDERDOP"));
    // Gives the member rows the pupil key under the same name as in the pupil list. The selection
    // manager gets that one name, IU_ID, as its unique key for comparing the two.
    FLeden->AddCalcField(S("IU_ID"), TFieldType::ftInteger);
    FLeden->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("IU_ID"))->SetValue(dataSet.FieldByName(S("TLD_INUIT_FK"))->Value());
    };
    // Takes the group from the look-up, which is right when pupils are added by hand.
    // StandaardGroepen fills groups that the look-up does not stand on, and so overwrites this
    // value after Append.
    FLeden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TLD_TOETSLEERLINGGROEP_FK"))->SetValue(FGroep->GetLookupID());
    };
    FLeden->AfterOpen = [this](TDataSet& dataSet) {
        LeerlingVelden(dataSet);
        UpdateActies();
    };
    FLeden->AfterClose = [this](TDataSet&) { UpdateActies(); };
    FDSLeden = CreateDataSource(FLeden);
    SetMainDataSource(FDSLeden);

    FMijnLeerlingen = CreateClientDataSet(S(cMijnLeerlingenProvider), S("CDSMijnLeerlingen"));
    FMijnLeerlingen->SetReadOnly(true);
    FMijnLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        LeerlingVelden(dataSet);
        CheckKlassenSchooljaar();
    };
    FDSMijnLeerlingen = CreateDataSource(FMijnLeerlingen);
    FLeerjaarKlas = CreateClientDataSet(S(cLeerjaarKlasProvider), S("CDSLeerjaarKlas"));
    FLeerjaarKlas->SetReadOnly(true);
    FAlleLeden = CreateClientDataSet(S(cAlleLedenProvider), S("CDSAlleLeden"));
    FAlleLeden->SetReadOnly(true);

    // The pupil list is the source and the member dataset the target: selecting copies a pupil to
    // a member row, unselecting takes the member away. The allow methods of the manager also drive
    // the enabled state of the four buttons.
    FSelectie = std::make_unique<TRecSelectionManager>();
    FSelectie->SetListDatasource(FDSMijnLeerlingen);
    FSelectie->SetSelectionDatasource(FDSLeden);
    FSelectie->SetUniqueListKey(S("IU_ID"));
    // These columns have the same name on both sides. Copying them lets a new member row show its
    // pupil without the members being read again.
    for (const char* veld : {"IU_STAMBOEKNUMMER", "LB_KLASNUMMER", "LL_NAAM", "LL_VOORNAAM", "KL_CODE"})
        FSelectie->AddCopyField(S(veld), S(veld));
    // The two keys change name on the way: the pupil's IU_ID lands in TLD_INUIT_FK and LB_ID in
    // TLD_LOOPBAAN_FK. The group key is not copied, since it comes from OnNewRecord of the
    // members.
    FSelectie->AddCopyField(S("IU_ID"), S("TLD_INUIT_FK"));
    FSelectie->AddCopyField(S("LB_ID"), S("TLD_LOOPBAAN_FK"));
    VoegRapportenToe([this](const QString& naam, const QString& file, bool standaard) { AddReportDef(naam, file, standaard); });

    // --- controls
    const auto actie = [this](const char* caption, const char* name, std::function<void()> handler) {
        return Basescreens::NewAction(this, S(caption), S(name), [this, handler] {
            handler();
            UpdateActies();
        });
    };
    FNieuweGroep = actie("Nieuwe groep", "ANieuweGroep", [this] { NieuweGroep(); });
    FWijzigGroep = actie("Groep wijzigen", "AGroepWijzigen", [this] { WijzigGroep(); });
    FVerwijderGroep = actie("Groep verwijderen", "AGroepVerwijderen", [this] { VerwijderGroep(); });
    FStandaardGroepen = actie("Standaardgroepen aanmaken op basis van klassen", "AStandaardGroepen",
                              [this] { StandaardGroepen(); });
    FToevoegen = actie("Toevoegen", "AToevoegen", [this] { Toevoegen(); });
    FAllesToevoegen = actie("Alle leerlingen toevoegen", "AAllesToevoegen", [this] { AllesToevoegen(); });
    FVerwijderen = actie("Verwijderen", "AVerwijderen", [this] { Verwijderen(); });
    FAllesVerwijderen = actie("Verwijder alle leerlingen", "AAllesVerwijderen", [this] { AllesVerwijderen(); });
    // The caption starts as hide because the panel starts visible. WisselMijnLeerlingen swaps the
    // text later.
    FToonMijn = actie("Verberg Mijn leerlingen", "AToonMijnLeerlingen", [this] { WisselMijnLeerlingen(); });

    auto* tools = Named<QToolBar>(S("TBGroepen"), this);
    tools->addActions({FNieuweGroep, FWijzigGroep, FVerwijderGroep, FStandaardGroepen});
    tools->addSeparator();
    tools->addActions({FToevoegen, FAllesToevoegen, FVerwijderen, FAllesVerwijderen, FToonMijn});

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FSelecties.Instellingen(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), top);
    FSchooljaar->SetLookupDataSet(FSelecties.Schooljaren(), S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FSchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    FGroep = Named<TQumoCustomLookupEdit>(S("LUGroep"), top);
    FGroep->SetLookupDataSet(FGroepen, S("TL_ID"), S("TL_CODE"));
    FGroep->OnChange = [this] { GroepGewijzigd(); };
    // The cast gives the first pair the same type as the other two. Without it the braced list
    // would mix pair types and the compiler could not deduce one for the loop.
    for (const auto& [label, control] : {std::pair{"&Instelling", static_cast<TQumoCustomLookupEdit*>(FInstelling)},
                                         std::pair{"&Schooljaar", FSchooljaar}, std::pair{"&Groep", FGroep}}) {
        auto* caption = new QLabel(S(label), top);
        // The buddy makes the ampersand in the label work: Alt with the marked letter moves the
        // focus to the editor.
        caption->setBuddy(control->Editor());
        topLayout->addWidget(caption);
        topLayout->addWidget(control, 1);
    }
    (void)groepen;

    FSplitter = Named<QSplitter>(S("SPMijnLeerlingen"), this);
    auto* leden = Named<TQumoDBgrid>(S("DBGLeden"), FSplitter);
    leden->SetDataSource(FDSLeden);
    // A double click does not pass through an action, so the refresh of the enabled states that
    // the action wrapper gives has to be repeated here.
    leden->OnDblClick = Guarded([this] {
        Verwijderen();
        UpdateActies();
    });
    FPanelMijn = new QWidget(FSplitter);
    auto* mijnLayout = new QVBoxLayout(FPanelMijn);
    mijnLayout->setContentsMargins(0, 0, 0, 0);
    mijnLayout->addWidget(new QLabel(S("Mijn leerlingen"), FPanelMijn));
    FGridMijn = Named<TQumoDBgrid>(S("DBGMijnLeerlingen"), FPanelMijn);
    FGridMijn->SetDataSource(FDSMijnLeerlingen);
    // Lets the user mark several pupils, which Toevoegen then adds in one go.
    FGridMijn->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGridMijn->OnDblClick = Guarded([this] {
        Toevoegen();
        UpdateActies();
    });
    mijnLayout->addWidget(FGridMijn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(top);
    layout->addWidget(FSplitter, 1);
    resize(1000, 600);
    UpdateActies();
}

TMijnleerlingGroepenForm::~TMijnleerlingGroepenForm() = default;

void TMijnleerlingGroepenForm::InitDataModule()
{
    // The pupils first: the check of their classes waits for the school year.
    FMijnLeerlingen->Close();
    FMijnLeerlingen->ParamByName(S("U_ID"))->SetValue(GetUID());
    FMijnLeerlingen->Open();
    FSelecties.OpenSchooljaren();
    const qint64 instelling = FSelecties.OpenInstellingen();
    FInstelling->SetLookupID(instelling);
    // Without an institution the look-up may keep its value and then not fire OnChange. Calling
    // the handler directly still gives the filters, years and groups their empty state.
    if (instelling <= 0)
        InstellingGewijzigd();
}

// Narrows the school years and the pupils to the chosen institution, then selects the year of the
// working date, which in turn reopens the groups. It also runs with no institution chosen and then
// leaves everything below it empty.
void TMijnleerlingGroepenForm::InstellingGewijzigd()
{
    // Has to come first, because InstellingID below is read as the result of this choice.
    FSelecties.KiesInstelling(FInstelling->GetLookupID());
    TQumoClientDataSet* instellingen = FSelecties.Instellingen();
    TQumoClientDataSet* jaren = FSelecties.Schooljaren();
    // Stays -1 without an institution. The pupil filter then reads IU_SCHOOL_FK=-1, which matches
    // no valid school key, so the list goes empty instead of showing the pupils of other schools.
    FSCID = -1;
    if (FSelecties.InstellingID() > 0) {
        FSCID = instellingen->FieldByName(S("SC_ID"))->AsLargeInt();
        // Built from the start and end date of the contract at this institution, so the list of
        // years follows the contract.
        Toetsschermen::ZetFilter(*jaren, Toetsgroepregels::SchooljaarFilter(
                                             instellingen->FieldByName(S("DV_VAN"))->AsDate(),
                                             instellingen->FieldByName(S("DV_TOT"))->AsDate()));
    } else {
        Toetsschermen::ZetFilter(*jaren, QString());
    }
    Toetsschermen::ZetFilter(*FMijnLeerlingen, S("IU_SCHOOL_FK=%1").arg(FSCID));
    // Searches the list of years after the filter above has been set, so this order matters.
    const qint64 jaar = Dbchecks::GetSchooljaarIDFrom(jaren, Adminprefs::WerkDatum().date());
    const qint64 vorig = FSchooljaar->GetLookupID();
    FSchooljaar->SetLookupID(jaar);
    // A different year reaches SchooljaarGewijzigd through OnChange. When the year stays the same,
    // say 12 before and 12 after, no change is reported, yet the contract may differ. The direct
    // call makes sure the groups are opened again for it.
    if (FSchooljaar->GetLookupID() == vorig)
        SchooljaarGewijzigd();
    UpdateActies();
}

void TMijnleerlingGroepenForm::SchooljaarGewijzigd()
{
    // OpenGroepen reads the year back from the selection helper and not from the look-up, so the
    // helper must be updated before it.
    FSelecties.KiesSchooljaar(FSchooljaar->GetLookupID());
    OpenGroepen();
    if (FSelecties.SchooljaarID() > 0)
        CheckKlassenSchooljaar();
}

// Warns when at least one listed pupil sits in a class of another school year than the chosen one.
// It is called when the pupils open and when the year changes, and it returns quietly until both
// are known. An empty pupil list gives no warning.
void TMijnleerlingGroepenForm::CheckKlassenSchooljaar()
{
    if (FSelecties.SchooljaarID() <= 0 || !FMijnLeerlingen->Active())
        return;
    // The scan moves the current record, so the position is kept and put back afterwards. A
    // position of 0 or less means there is no record to return to.
    const int terug = FMijnLeerlingen->RecNo();
    bool anders = false;
    // The first deviating class ends the loop, as one is enough for the warning. The filter on
    // school applies here too, so pupils of other institutions do not count.
    for (FMijnLeerlingen->First(); !FMijnLeerlingen->Eof() && !anders; FMijnLeerlingen->Next())
        anders = FMijnLeerlingen->FieldByName(S("KL_SCHOOLJAAR_FK"))->AsLargeInt() != FSelecties.SchooljaarID();
    if (terug > 0)
        FMijnLeerlingen->SetRecNo(terug);
    if (anders)
        Qumodlg::MessageDlg(Toetsgroepregels::KlassenSchooljaarTekst(), mtWarning, {mbOK}, 0);
}

void TMijnleerlingGroepenForm::OpenGroepen()
{
    // The members go first because they belong to a group of the list that is about to close.
    FLeden->Close();
    FGroepen->Close();
    // Without a contract or a year the groups stay closed. UpdateActies takes that as the sign to
    // disable creating groups as well.
    if (FSelecties.DienstverbandID() > 0 && FSelecties.SchooljaarID() > 0) {
        FGroepen->ParamByName(S("DV_ID"))->SetValue(FSelecties.DienstverbandID());
        FGroepen->ParamByName(S("SJ_ID"))->SetValue(FSelecties.SchooljaarID());
        FGroepen->Open();
    }
    // Clears a choice from the previous list, whose id need not exist in the new one.
    FGroep->SetLookupID(-1);
    UpdateActies();
    Toetsschermen::ZetLookup(*FGroep);
}

void TMijnleerlingGroepenForm::GroepGewijzigd()
{
    // StandaardGroepen switches the member dataset itself while it posts groups. A look-up that
    // changes in the meantime must not close or reload the members under it.
    if (FBezig)
        return;
    const qint64 groep = FGroep->GetLookupID();
    if (groep <= 0) {
        FLeden->Close();
    } else {
        // Puts the group dataset on the same row as the look-up, so later code that reads the
        // current group sees the chosen one.
        FGroepen->Locate(S("TL_ID"), groep);
        FLeden->RefreshParam(S("TL_ID"), groep);
    }
    UpdateActies();
}

void TMijnleerlingGroepenForm::NieuweGroep()
{
    TLeerlingGroepDialog dialoog(this);
    dialoog.setWindowTitle(S("Groep leerlingen: Nieuwe groep aanmaken"));
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Append comes after the dialog, so cancelling the dialog leaves no new row behind.
    FGroepen->Append();
    try {
        FGroepen->FieldByName(S("TL_CODE"))->SetAsString(dialoog.Code());
        FGroepen->FieldByName(S("TL_OMSCHRIJVING"))->SetAsString(dialoog.Omschrijving());
        FGroepen->FieldByName(S("TL_LEERJAAR"))->SetAsInteger(dialoog.Leerjaar());
        FGroepen->Post();
    } catch (...) {
        // Returns the dataset to browse state when a field or Post fails, so the half-filled row
        // does not stay open. The error is thrown on for the caller to report.
        FGroepen->Cancel();
        throw;
    }
    // Reads the key after Post, so it must be known by then. Selecting the new group opens its
    // still empty member list through OnChange.
    FGroep->SetLookupID(FGroepen->FieldByName(S("TL_ID"))->AsLargeInt());
}

void TMijnleerlingGroepenForm::WijzigGroep()
{
    // Makes the chosen group the current row, as all reads and writes below work on the current
    // row. A choice that is no longer in the list ends the method.
    if (!FGroepen->Locate(S("TL_ID"), FGroep->GetLookupID()))
        return;
    TLeerlingGroepDialog dialoog(this);
    dialoog.setWindowTitle(S("Groep leerlingen: Bestaande groep wijzigen"));
    dialoog.SetWaarden(FGroepen->FieldByName(S("TL_CODE"))->AsString(),
                       FGroepen->FieldByName(S("TL_OMSCHRIJVING"))->AsString(),
                       FGroepen->FieldByName(S("TL_LEERJAAR"))->AsInteger());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The row goes into edit state after the dialog is accepted, not before, so it is not held in
    // edit while the user is typing.
    FGroepen->Edit();
    try {
        FGroepen->FieldByName(S("TL_CODE"))->SetAsString(dialoog.Code());
        FGroepen->FieldByName(S("TL_OMSCHRIJVING"))->SetAsString(dialoog.Omschrijving());
        FGroepen->FieldByName(S("TL_LEERJAAR"))->SetAsInteger(dialoog.Leerjaar());
        FGroepen->Post();
    } catch (...) {
        FGroepen->Cancel();
        throw;
    }
}

void TMijnleerlingGroepenForm::VerwijderGroep()
{
    if (!FGroepen->Locate(S("TL_ID"), FGroep->GetLookupID()))
        return;
    // The delete comes first: if it throws, the members and the look-up still show the group that
    // is still there.
    FGroepen->Delete();
    FLeden->Close();
    FGroep->SetLookupID(-1);
}

void TMijnleerlingGroepenForm::Toevoegen()
{
    const QModelIndexList gekozen = FGridMijn->selectionModel() ? FGridMijn->selectionModel()->selectedRows()
                                                                : QModelIndexList();
    // With no row or one row marked, the current record is the one to add. This also covers the
    // double click on a pupil.
    if (gekozen.size() <= 1) {
        FSelectie->SelectCurrent();
        return;
    }
    // Grid rows count from 0 and record numbers from 1, hence the added 1. They are collected
    // before any record is moved, because the loop below changes the current record.
    QList<int> rijen;
    for (const QModelIndex& index : gekozen)
        rijen << index.row() + 1;
    // The selection comes in the order of marking. Marked rows 4, 0 and 2 become 5, 1 and 3, and
    // after sorting 1, 3 and 5, so the pupils are added in list order.
    std::sort(rijen.begin(), rijen.end());
    for (int rij : std::as_const(rijen)) {
        // The numbers stay right as long as adding a pupil leaves the rows of the pupil list in
        // place. A change that removes added pupils from that list would make the later numbers
        // point at other pupils.
        FMijnLeerlingen->SetRecNo(rij);
        // The manager is asked again for each row, so a marked pupil that may not be added is
        // passed over and the rest still go in.
        if (FSelectie->GetAllowSelectCurrent())
            FSelectie->SelectCurrent();
    }
}

void TMijnleerlingGroepenForm::AllesToevoegen() { FSelectie->SelectAll(); }
// Works on the current member row, where Toevoegen takes several marked rows.
void TMijnleerlingGroepenForm::Verwijderen() { FSelectie->UnSelectCurrent(); }
void TMijnleerlingGroepenForm::AllesVerwijderen() { FSelectie->UnSelectAll(); }

void TMijnleerlingGroepenForm::WisselMijnLeerlingen()
{
    // isVisibleTo tells whether the panel would show once the form itself is shown. A plain
    // isVisible would give false while the form is hidden and turn the toggle the wrong way.
    const bool tonen = !FPanelMijn->isVisibleTo(this);
    FPanelMijn->setVisible(tonen);
    FToonMijn->setText(S(tonen ? "Verberg Mijn leerlingen" : "Toon Mijn leerlingen"));
}

// Makes one group per class found in the pupil list and puts each pupil in the group of their
// class. For pupils of classes 3A, 3A and 3B this gives two groups, with two members and one. It
// walks the pupil list as filtered, so it covers the chosen institution.
void TMijnleerlingGroepenForm::StandaardGroepen()
{
    // Maps the class key to the key of the group made for it, so a class met again reuses its
    // group.
    QHash<qint64, qint64> groepVanKlas;
    // Silences GroepGewijzigd during the run, as that would reload the members for the look-up's
    // group.
    FBezig = true;
    try {
        for (FMijnLeerlingen->First(); !FMijnLeerlingen->Eof(); FMijnLeerlingen->Next()) {
            const qint64 klas = FMijnLeerlingen->FieldByName(S("KL_ID"))->AsLargeInt();
            auto groep = groepVanKlas.constFind(klas);
            if (groep == groepVanKlas.constEnd()) {
                const QString klasCode = FMijnLeerlingen->FieldByName(S("KL_CODE"))->AsString();
                FLeerjaarKlas->Close();
                FLeerjaarKlas->ParamByName(S("klasID"))->SetValue(klas);
                FLeerjaarKlas->Open();
                // The first argument tells whether the class has a row at all, apart from what
                // P_CODE holds. The result is a QVariant and is stored with SetValue, so a year
                // that cannot be derived can stay empty.
                const QVariant leerjaar = Toetsgroepregels::StandaardGroepLeerjaar(
                    !FLeerjaarKlas->IsEmpty(), FLeerjaarKlas->FieldByName(S("P_CODE"))->AsString());
                FGroepen->Append();
                FGroepen->FieldByName(S("TL_CODE"))->SetAsString(Toetsgroepregels::StandaardGroepCode(klasCode));
                FGroepen->FieldByName(S("TL_OMSCHRIJVING"))
                    ->SetAsString(Toetsgroepregels::StandaardGroepOmschrijving(klasCode));
                FGroepen->FieldByName(S("TL_LEERJAAR"))->SetValue(leerjaar);
                FGroepen->Post();
                // insert returns an iterator to the new entry, so from here on groep is valid in
                // both branches and the code below needs no second look-up.
                groep = groepVanKlas.insert(klas, FGroepen->FieldByName(S("TL_ID"))->AsLargeInt());
                FLeden->RefreshParam(S("TL_ID"), *groep);
            } else if (FLeden->ParamByName(S("TL_ID"))->Value().toLongLong() != *groep) {
                // Pupils need not be sorted by class. With classes 7, 7, 9 and 7, the second pupil
                // needs no switch, the third opens the new group, and the fourth comes here to go
                // back to the group of class 7.
                FLeden->RefreshParam(S("TL_ID"), *groep);
            }
            FLeden->Append();
            // Overwrites the group that OnNewRecord took from the look-up, which does not stand on
            // the group being filled.
            FLeden->FieldByName(S("TLD_TOETSLEERLINGGROEP_FK"))->SetValue(*groep);
            FLeden->FieldByName(S("TLD_INUIT_FK"))->SetValue(FMijnLeerlingen->FieldByName(S("IU_ID"))->Value());
            FLeden->FieldByName(S("TLD_LOOPBAAN_FK"))->SetValue(FMijnLeerlingen->FieldByName(S("LB_ID"))->Value());
            FLeden->Post();
        }
    } catch (...) {
        // Reset on this path as well as on the normal one, otherwise the group look-up would stop
        // reacting for the rest of the form's life.
        FBezig = false;
        // The failure can come while either dataset is inserting, so both are checked and just an
        // open row is cancelled. Rows that were posted earlier remain.
        if (FLeden->State() != dsBrowse)
            FLeden->Cancel();
        if (FGroepen->State() != dsBrowse)
            FGroepen->Cancel();
        throw;
    }
    FBezig = false;
    // The loop ended past the last pupil, so the list is put back on its first row.
    FMijnLeerlingen->First();
    // A single group is opened right away. Clearing the look-up first makes the second assignment
    // a real change, so OnChange fires and loads the members even if the look-up already stood on
    // that group. With several groups, or none, the user chooses.
    if (FGroepen->RecordCount() == 1) {
        FGroep->SetLookupID(-1);
        FGroepen->First();
        FGroep->SetLookupID(FGroepen->FieldByName(S("TL_ID"))->AsLargeInt());
    } else {
        FLeden->Close();
        FGroep->SetLookupID(-1);
    }
}

void TMijnleerlingGroepenForm::UpdateActies()
{
    // Dataset events can call this during construction. FToonMijn is the last action to be
    // created, so once it is set the other actions exist too.
    if (!FToonMijn)
        return;
    const bool groepenOpen = FGroepen->Active();
    const bool gekozen = groepenOpen && FGroep->GetLookupID() > 0;
    FNieuweGroep->setEnabled(groepenOpen);
    FWijzigGroep->setEnabled(gekozen);
    FVerwijderGroep->setEnabled(gekozen);
    // Offered while the list holds no groups, so a second run cannot add the same standard groups
    // next to the first.
    FStandaardGroepen->setEnabled(groepenOpen && FGroepen->IsEmpty());
    // isHidden looks at the panel's own state, so it is already right while the form has not been
    // shown. With the panel hidden the user cannot see whom they would add, so adding is off.
    const bool toevoegen = FLeden->Active() && !FPanelMijn->isHidden();
    FToevoegen->setEnabled(toevoegen && FSelectie->GetAllowSelectCurrent());
    FAllesToevoegen->setEnabled(toevoegen && FSelectie->GetAllowSelectAll());
    FVerwijderen->setEnabled(FLeden->Active() && FSelectie->GetAllowUnSelectCurrent());
    FAllesVerwijderen->setEnabled(FLeden->Active() && FSelectie->GetAllowUnSelectAll());
    FGroep->setEnabled(groepenOpen && !FGroepen->IsEmpty());
}

void TMijnleerlingGroepenForm::DoOnGetPrintParams(QStringList& params)
{
    // The Locate at the end puts the group dataset on the chosen group, because the contract is
    // read from that row and not from the selection. If any part fails, DV_ID goes out as -1.
    const bool groep = FGroepen->Active() && FGroep->GetLookupID() > 0
                       && FGroepen->Locate(S("TL_ID"), FGroep->GetLookupID());
    params << S("DV_ID=") + QString::number(groep ? FGroepen->FieldByName(S("TL_DIENSTVERBAND_FK"))->AsLargeInt() : -1)
           << S("SJ_ID=") + QString::number(FSelecties.SchooljaarID() > 0 ? FSelecties.SchooljaarID() : -1)
           << S("TL_ID=") + QString::number(FGroep->GetLookupID());
    // Called last, so the base form gets the list with the parameters above already in it.
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TMijnleerlingGroepenForm::ListReportDataSet(const QString& reportName)
{
    // This report covers the groups of a whole year, while FLeden holds one group. It has its own
    // dataset, which is reopened for each request so that it reflects the current groups. The
    // other reports print the members on screen.
    if (reportName == S(cRapportAlle)) {
        FAlleLeden->Close();
        FAlleLeden->ParamByName(S("DV_ID"))->SetValue(FSelecties.DienstverbandID());
        FAlleLeden->ParamByName(S("SJ_ID"))->SetValue(FSelecties.SchooljaarID());
        FAlleLeden->Open();
        return FAlleLeden;
    }
    return FLeden;
}

void TMijnleerlingGroepenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".PMijnLeerlingen"), S("Width"), FPanelMijn->width());
}

void TMijnleerlingGroepenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Without a saved width the pupil panel gets half of the form.
    const int breedte = ini.ReadInteger(section + S(".PMijnLeerlingen"), S("Width"), width() / 2);
    // Keeps both parts at 100 or more. With a form of 1000 and a saved width of 950, the members
    // get 100 instead of 50, and QSplitter scales the two sizes to the space there is.
    FSplitter->setSizes({std::max(100, width() - breedte), std::max(100, breedte)});
}

// ---------------------------------------------------------------- the print choice

TCopyLeerlingGroepenDialog::TCopyLeerlingGroepenDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Keuze leerkracht tbv afdruk"));
    auto* layout = new QVBoxLayout(this);
    FKeuze1 = Named<QRadioButton>(S("RBLeerkracht1"), this);
    FKeuze2 = Named<QRadioButton>(S("RBLeerkracht2"), this);
    layout->addWidget(FKeuze1);
    layout->addWidget(FKeuze2);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
}

// An empty name stands for a side without a teacher: its button shows N/A and cannot be chosen.
// The first teacher is preselected when there is one, otherwise the second.
void TCopyLeerlingGroepenDialog::SetLeerkrachten(const QString& leerkracht1, const QString& leerkracht2)
{
    FKeuze1->setText(leerkracht1.isEmpty() ? S("N/A") : leerkracht1);
    FKeuze1->setEnabled(!leerkracht1.isEmpty());
    FKeuze2->setText(leerkracht2.isEmpty() ? S("N/A") : leerkracht2);
    FKeuze2->setEnabled(!leerkracht2.isEmpty());
    (leerkracht1.isEmpty() ? FKeuze2 : FKeuze1)->setChecked(true);
}

int TCopyLeerlingGroepenDialog::Keuze() const
{
    // The enabled test keeps a side without a teacher from being returned as 1. Any other state
    // gives 2, which is right when just the second teacher is present.
    if (FKeuze1->isEnabled() && FKeuze1->isChecked())
        return 1;
    return 2;
}

// ---------------------------------------------------------------- the groups of two teachers

TCopyLeerlingGroepenForm::TCopyLeerlingGroepenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Beheer leerlinggroepen leerkrachten"));
    SetTabCaption(S("Beheer leerlinggroepen leerkrachten"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingSchoolProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FLeerkrachten = CreateClientDataSet(S(cLeerkrachtenProvider), S("CDSLeerkrachten"));
    FLeerkrachten->SetReadOnly(true);
    // The text the teacher look-ups show: name, first name and register number, as in "Naam
    // Voornaam - 123". It is cut at 100 characters because the field is declared with that size.
    FLeerkrachten->AddCalcField(S("CodeNaamStamboeknr"), TFieldType::ftString, 100);
    FLeerkrachten->OnCalcFields = [](TDataSet& dataSet) {
        const QString tekst = dataSet.FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                              + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + S(" - ")
                              + dataSet.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString();
        dataSet.FieldByName(S("CodeNaamStamboeknr"))->SetAsString(tekst.left(100));
    };
    // Opening and closing the teacher list switches both sides on and off. Other methods therefore
    // reset the sides simply by closing this dataset.
    FLeerkrachten->AfterOpen = [this](TDataSet&) { LeerkrachtenGeopend(true); };
    FLeerkrachten->AfterClose = [this](TDataSet&) { LeerkrachtenGeopend(false); };

    VoegRapportenToe([this](const QString& naam, const QString& file, bool standaard) { AddReportDef(naam, file, standaard); });

    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    // One factory for the four transfer actions. The direction is resolved when the action is
    // triggered, by passing the two sides in one order or the other. The mode travels as an int
    // and is cast back to its enum in Overdracht.
    const auto overdracht = [this](const char* caption, const char* name, bool naarRechts, int modus) {
        return Basescreens::NewAction(this, S(caption), S(name), [this, naarRechts, modus] {
            if (naarRechts)
                Overdracht(FZijde1, FZijde2, modus);
            else
                Overdracht(FZijde2, FZijde1, modus);
        });
    };
    FNaarRechts = overdracht("Verplaatsen naar rechts", "AVerplaatsenRechts", true, Toetsgroepregels::goVerplaatsen);
    FKopieRechts = overdracht("Copiëren naar rechts", "ACopierenRechts", true, Toetsgroepregels::goKopieren);
    FNaarLinks = overdracht("Verplaatsen naar links", "AVerplaatsenLinks", false, Toetsgroepregels::goVerplaatsen);
    FKopieLinks = overdracht("Copiëren naar links", "ACopierenLinks", false, Toetsgroepregels::goKopieren);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { SelectieGewijzigd(); };
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), top);
    FSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FSchooljaar->OnChange = [this] { SelectieGewijzigd(); };
    for (const auto& [label, control] : {std::pair{"&Instelling", static_cast<TQumoCustomLookupEdit*>(FInstelling)},
                                         std::pair{"&Schooljaar", FSchooljaar}}) {
        auto* caption = new QLabel(S(label), top);
        caption->setBuddy(control->Editor());
        topLayout->addWidget(caption);
        // The institution takes the spare width and the year keeps its own size.
        topLayout->addWidget(control, control == FSchooljaar ? 0 : 1);
    }
    topLayout->addWidget(Basescreens::ActionButton(top, FOphalen, S("BOphalen")));

    FSplitter = new QSplitter(this);
    auto* links = new QWidget(FSplitter);
    MaakZijde(FZijde1, 1, links);
    auto* midden = new QWidget(FSplitter);
    auto* middenLayout = new QVBoxLayout(midden);
    middenLayout->addStretch();
    // The button name is the action name with the leading letter replaced, so AVerplaatsenRechts
    // gets the button BVerplaatsenRechts.
    for (QAction* a : {FNaarRechts, FKopieRechts, FNaarLinks, FKopieLinks})
        middenLayout->addWidget(Basescreens::ActionButton(midden, a, S("B") + a->objectName().mid(1)));
    middenLayout->addStretch();
    auto* rechts = new QWidget(FSplitter);
    MaakZijde(FZijde2, 2, rechts);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FSplitter, 1);
    resize(1100, 650);
    // No teachers have been read yet, so both sides start out cleared and disabled.
    LeerkrachtenGeopend(false);
}

// Builds one side: teacher, details box, groups and pupils. The handlers keep a reference to
// zijde, so it must live as long as the form. The two callers pass members of the form, while a
// local variable would leave the handlers with a dangling reference.
void TCopyLeerlingGroepenForm::MaakZijde(TZijde& zijde, int nummer, QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    auto* kop = new QHBoxLayout;
    zijde.Leerkracht = Named<TQumoLookupEdit>(S("LULeerkracht%1").arg(nummer), parent);
    zijde.Leerkracht->SetLookupDataSet(FLeerkrachten, S("PS_ID"), S("CodeNaamStamboeknr"));
    zijde.Leerkracht->OnChange = [this, &zijde] { LeerkrachtGewijzigd(zijde); };
    zijde.Details = Named<QCheckBox>(S("CBDetails%1").arg(nummer), S("Details tonen"), parent);
    connect(zijde.Details, &QCheckBox::toggled, this, Guarded([this, &zijde] { DetailsGewijzigd(zijde); }));
    kop->addWidget(new QLabel(S("Leerkracht %1").arg(nummer), parent));
    kop->addWidget(zijde.Leerkracht, 1);
    kop->addWidget(zijde.Details);
    layout->addLayout(kop);

    zijde.Groepen = CreateClientDataSet(S(cLKGroepenProvider), S("CDSGroepen%1").arg(nummer));
    zijde.Groepen->SetReadOnly(true);
    zijde.Groepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TL_CODE", "Code"}, {"TL_OMSCHRIJVING", "Omschrijving"}, {"TL_LEERJAAR", "Leerjaar"}});
        dataSet.HideFields({"TL_ID", "TL_DIENSTVERBAND_FK"});
        UpdateActies();
    };
    zijde.Groepen->AfterClose = [this](TDataSet&) { UpdateActies(); };
    // Fires when another group becomes current, which lets the pupil grid follow the group grid
    // without a click handler.
    zijde.Groepen->AfterScroll = [this, &zijde](TDataSet&) { GroepGewijzigd(zijde); };
    zijde.DSGroepen = CreateDataSource(zijde.Groepen);
    // A form has one main data source, and the left side is given that role.
    if (nummer == 1)
        SetMainDataSource(zijde.DSGroepen);
    zijde.Leerlingen = CreateClientDataSet(S(cLKLeerlingenProvider), S("CDSLeerlingen%1").arg(nummer));
    zijde.Leerlingen->SetReadOnly(true);
    zijde.Leerlingen->AfterOpen = [](TDataSet& dataSet) { LeerlingVelden(dataSet); };

    // The object name of this splitter is also part of the key under which its height is saved.
    // Renaming it makes saved heights unreachable.
    auto* splitter = Named<QSplitter>(
        S(nummer == 1 ? "PLeerkracht1EnBronGroepen" : "PLeerkracht2EnDoelGroepen"), Qt::Vertical, parent);
    zijde.GridGroepen = Named<TQumoDBgrid>(S("DBGGroepen%1").arg(nummer), splitter);
    zijde.GridGroepen->SetDataSource(zijde.DSGroepen);
    zijde.GridLeerlingen = Named<TQumoDBgrid>(S("DBGLeerlingen%1").arg(nummer), splitter);
    zijde.GridLeerlingen->SetDataSource(CreateDataSource(zijde.Leerlingen));
    layout->addWidget(splitter, 1);
}

void TCopyLeerlingGroepenForm::InitDataModule()
{
    FInstellingen->Open();
    FSchooljaren->Open();
    // Selects the year of the working date once the years are open. The institution comes in
    // separately, through DoSetMasterBrowser.
    FSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date()));
    UpdateActies();
}

void TCopyLeerlingGroepenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

// Drops the teachers as soon as institution or year changes, so the sides cannot show groups of an
// earlier selection. The user has to fetch again. UpdateActies is called apart from the close,
// because closing a dataset that is already closed need not fire an event.
void TCopyLeerlingGroepenForm::SelectieGewijzigd()
{
    FLeerkrachten->Close();
    UpdateActies();
}

void TCopyLeerlingGroepenForm::Ophalen()
{
    // Both Locate calls also position the datasets, since the parameters below are read from the
    // current rows. If either choice is missing, the teachers already shown stay as they are.
    if (!FInstellingen->Locate(S("IS_ID"), FInstelling->GetLookupID())
        || !FSchooljaren->Locate(S("SJ_ID"), FSchooljaar->GetLookupID()))
        return;
    // Closing first clears both sides through AfterClose before the new teachers come in.
    FLeerkrachten->Close();
    FLeerkrachten->ParamByName(S("SC_ID"))->SetValue(FInstellingen->FieldByName(S("SC_ID"))->Value());
    // The period is that of the chosen school year, so the teachers depend on the year as well as
    // on the school.
    FLeerkrachten->ParamByName(S("BeginDatum"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
    FLeerkrachten->ParamByName(S("EindDatum"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate());
    FLeerkrachten->Open();
}

void TCopyLeerlingGroepenForm::LeerkrachtenGeopend(bool open)
{
    for (TZijde* zijde : {&FZijde1, &FZijde2}) {
        // A side whose controls have not been made yet is skipped, because a dataset event may
        // come before MaakZijde has run.
        if (!zijde->Leerkracht)
            continue;
        // The lists are closed before the teacher is cleared, so no groups stay open without a
        // teacher above them.
        if (!open) {
            zijde->Groepen->Close();
            zijde->Leerlingen->Close();
            zijde->Leerkracht->SetLookupID(-1);
        }
        zijde->Leerkracht->setEnabled(open);
        zijde->Details->setEnabled(open);
        // The box is cleared on opening too, so a new teacher list starts without pupil details.
        // Where it was checked, this also fires DetailsGewijzigd.
        zijde->Details->setChecked(false);
    }
    UpdateActies();
}

void TCopyLeerlingGroepenForm::LeerkrachtGewijzigd(TZijde& zijde)
{
    zijde.Groepen->Close();
    zijde.Leerlingen->Close();
    const qint64 leerkracht = zijde.Leerkracht->GetLookupID();
    if (leerkracht > 0) {
        zijde.Groepen->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar->GetLookupID());
        zijde.Groepen->ParamByName(S("PS_ID"))->SetValue(leerkracht);
        zijde.Groepen->Open();
        // The details box may still be checked from the previous teacher. This call then loads the
        // pupils of the first group of the new one.
        DetailsGewijzigd(zijde);
    }
    UpdateActies();
}

void TCopyLeerlingGroepenForm::DetailsGewijzigd(TZijde& zijde)
{
    if (zijde.Details->isChecked() && zijde.Groepen->Active())
        zijde.Leerlingen->RefreshParam(S("TL_ID"), zijde.Groepen->FieldByName(S("TL_ID"))->AsLargeInt());
    else
        zijde.Leerlingen->Close();
}

// Follows the current group while details are on. The scroll event can fire more than once for the
// same group, so the loaded TL_ID is compared first. Going from group 15 to 16 loads the pupils,
// and a second event on 16 does nothing.
void TCopyLeerlingGroepenForm::GroepGewijzigd(TZijde& zijde)
{
    if (!zijde.Details->isChecked() || !zijde.Groepen->Active())
        return;
    const qint64 groep = zijde.Groepen->FieldByName(S("TL_ID"))->AsLargeInt();
    if (!zijde.Leerlingen->Active() || zijde.Leerlingen->ParamByName(S("TL_ID"))->Value().toLongLong() != groep)
        zijde.Leerlingen->RefreshParam(S("TL_ID"), groep);
}

// The look-up holds a person, but groups belong to a contract, so the DV_ID is looked up in the
// row of that teacher. Gives -1 when no teacher is chosen, the list is closed or nothing is found.
qint64 TCopyLeerlingGroepenForm::Contract(const TZijde& zijde) const
{
    const qint64 leerkracht = zijde.Leerkracht->GetLookupID();
    if (leerkracht <= 0 || !FLeerkrachten->Active())
        return -1;
    const QVariant contract = FLeerkrachten->Lookup(S("PS_ID"), leerkracht, S("DV_ID"));
    return contract.isNull() ? -1 : contract.toLongLong();
}

// Transfers the current group of one side to the teacher on the other side, as a copy or a move.
// The work is done by a job, so the grids show the result after a refresh and not by themselves.
void TCopyLeerlingGroepenForm::Overdracht(TZijde& van, TZijde& naar, int modus)
{
    // The source needs a group to transfer. The target just has to be open, as a teacher without
    // groups can receive one.
    if (!van.Groepen->Active() || van.Groepen->IsEmpty() || !naar.Groepen->Active())
        return;
    const qint64 groep = van.Groepen->FieldByName(S("TL_ID"))->AsLargeInt();
    QString code = van.Groepen->FieldByName(S("TL_CODE"))->AsString();
    // Repeats until the code is free on the target side. InputQuery puts the new text in code, so
    // if 3A is taken and the user types 3A2, the loop tests 3A2 next. Cancelling stops the
    // transfer before any job has been started.
    while (!naar.Groepen->Lookup(S("TL_CODE"), code, S("TL_ID")).isNull()) {
        if (!Qumodlg::InputQuery(Toetsgroepregels::GroepBestaatTekst(code), S("Nieuwe code :"), code))
            return;
    }
    const qint64 vanContract = Contract(van);
    const qint64 naarContract = Contract(naar);
    ExecuteJob(Toetsgroepregels::JobKopieerLeerlingGroep, -1,
               CreateJobData(Toetsgroepregels::OverdrachtJobData(
                   vanContract, groep, naarContract, static_cast<Toetsgroepregels::TGroepOverdracht>(modus), code)));
    // A move takes the group away from the source, so that list is read again. A copy leaves the
    // source as it was, and the target changes in both cases.
    if (modus == Toetsgroepregels::goVerplaatsen)
        van.Groepen->Refresh();
    naar.Groepen->Refresh();
    UpdateActies();
}

void TCopyLeerlingGroepenForm::UpdateActies()
{
    // FKopieLinks is the last of the actions to be created, so the other actions exist once it is
    // set.
    if (!FKopieLinks)
        return;
    FOphalen->setEnabled(FInstelling->GetLookupID() > 0 && FSchooljaar->GetLookupID() > 0);
    // Both teachers must be chosen, and the sending side must have a group. With 3 groups on the
    // left and none on the right, the actions to the right are on and those to the left are off.
    const bool beide = FZijde1.Groepen->Active() && FZijde2.Groepen->Active();
    const bool links = beide && !FZijde1.Groepen->IsEmpty();
    const bool rechts = beide && !FZijde2.Groepen->IsEmpty();
    FNaarRechts->setEnabled(links);
    FKopieRechts->setEnabled(links);
    FNaarLinks->setEnabled(rechts && FZijde2.Leerkracht->GetLookupID() > 0);
    FKopieLinks->setEnabled(rechts);
}

bool TCopyLeerlingGroepenForm::DoBeforePrint(const QString& reportName)
{
    // The base form can refuse the print, and then no question is put to the user.
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The text counts when a teacher is really chosen. An empty string tells the dialog to disable
    // that side.
    const QString eerste = FZijde1.Leerkracht->GetLookupID() > 0 ? FZijde1.Leerkracht->Text() : QString();
    const QString tweede = FZijde2.Leerkracht->GetLookupID() > 0 ? FZijde2.Leerkracht->Text() : QString();
    // With no teacher on either side there is nothing to choose, so the print stops without
    // showing the dialog.
    if (eerste.isEmpty() && tweede.isEmpty())
        return false;
    TCopyLeerlingGroepenDialog dialoog(this);
    dialoog.SetLeerkrachten(eerste, tweede);
    if (dialoog.exec() != QDialog::Accepted)
        return false;
    // Kept in the form because DoOnGetPrintParams and ListReportDataSet use it to pick the side.
    // It must be set before they run, so this question belongs in the step before printing.
    FAfdrukLeerkracht = dialoog.Keuze();
    return true;
}

void TCopyLeerlingGroepenForm::DoOnGetPrintParams(QStringList& params)
{
    const TZijde& zijde = FAfdrukLeerkracht == 1 ? FZijde1 : FZijde2;
    // Passes -1 when the side has no current group, as Contract does for a missing teacher.
    const qint64 groep = zijde.Groepen->Active() && !zijde.Groepen->IsEmpty()
                             ? zijde.Groepen->FieldByName(S("TL_ID"))->AsLargeInt()
                             : -1;
    params << S("TL_ID=") + QString::number(groep) << S("DV_ID=") + QString::number(Contract(zijde))
           << S("SJ_ID=") + QString::number(FSchooljaar->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TCopyLeerlingGroepenForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    TZijde& zijde = FAfdrukLeerkracht == 1 ? FZijde1 : FZijde2;
    // Loads the pupils of the current group even when the details box is off, because the report
    // needs them. Without a current group the dataset is handed back in the state it is in.
    if (zijde.Groepen->Active() && !zijde.Groepen->IsEmpty())
        zijde.Leerlingen->RefreshParam(S("TL_ID"), zijde.Groepen->FieldByName(S("TL_ID"))->AsLargeInt());
    return zijde.Leerlingen;
}

void TCopyLeerlingGroepenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The parent of the group grid is the vertical splitter of the left side, so this is the width
    // of the left column.
    ini.WriteInteger(section + S(".PLeerkracht1"), S("Width"), FZijde1.GridGroepen->parentWidget()->width());
    for (const TZijde* zijde : {&FZijde1, &FZijde2}) {
        // The cast is not checked at run time. It holds because MaakZijde creates the group grid
        // as a child of a QSplitter, and putting another widget in between would break it.
        auto* splitter = static_cast<QSplitter*>(zijde->GridGroepen->parentWidget());
        ini.WriteInteger(section + S(".") + splitter->objectName(), S("Height"), zijde->GridGroepen->height());
    }
}

void TCopyLeerlingGroepenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const int breedte = ini.ReadInteger(section + S(".PLeerkracht1"), S("Width"), width() / 2);
    // The middle column with the buttons gets 120 and the right side what remains, with 100 as its
    // minimum. A width of 1100 and a saved 400 give 400, 120 and 580. A saved 1000 would leave
    // -20, which becomes 100.
    FSplitter->setSizes({breedte, 120, std::max(100, width() - breedte - 120)});
    for (const TZijde* zijde : {&FZijde1, &FZijde2}) {
        auto* splitter = static_cast<QSplitter*>(zijde->GridGroepen->parentWidget());
        // Without a saved height the grid keeps its present one.
        const int hoogte = ini.ReadInteger(section + S(".") + splitter->objectName(), S("Height"),
                                           zijde->GridGroepen->height());
        // The pupil grid gets the rest, at least 100. In a splitter 500 high with 450 saved for
        // the groups, it asks for 100 instead of 50.
        splitter->setSizes({hoogte, std::max(100, splitter->height() - hoogte)});
    }
}
