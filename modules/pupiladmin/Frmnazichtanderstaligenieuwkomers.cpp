/*
 * Builds a screen with two tabs over one institution and one school year: a check list whose marks
 * can be changed, and a read-only overview that prints. A choice goes through Keuze, which clears
 * both lists; Ophalen then opens them with the same two ids. Edits collect in the check list's
 * change log until Verwerken or the save question of BekijkWijzigingen sends them, after which the
 * open overview is refreshed. FGewijzigd, FOpgehaald and the change count together steer the
 * buttons through UpdateActions. FBezig must be set around lookup changes made by code, or Keuze
 * takes them for the user's.
 */
#include "Frmnazichtanderstaligenieuwkomers.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRechten = "TNazichtAnderstaligeNieuwkomersForm";
constexpr auto cNazichtProvider = "DSPLeerlingInJaarANK";
constexpr auto cOverzichtProvider = "DSPANGANInJaar";
constexpr auto cAN = "LB_ANDERSTALIGENIEUWKOMER";
constexpr auto cGAN = "LB_GEWEZENANDERSTALIG";
constexpr int cTabNazicht = 0;
constexpr int cTabOverzicht = 1;

// Shared by all instances of the form; it stays null, meaning the system date, until SetVandaag
// fills it.
QDate gVandaag;

// Names a school year by its two calendar years, so 2023 gives "2023-2024".
QString Jaren(int jaar)
{
    return QString::number(jaar) + S("-") + QString::number(jaar + 1);
}

} // namespace

bool TNazichtAnderstaligeNieuwkomersForm::KanGANZijn(const QDate& geboortedatum, int schooljaar)
{
    // An unknown birth date is no ground to refuse the mark, so the check lets it pass.
    if (!geboortedatum.isValid())
        return true;
    // For school year 2023 the limit is 31 December 2017: a pupil born that day turns 6 on the
    // last day that counts, one born on 1 January 2018 is a day late.
    return geboortedatum <= QDate(schooljaar - 6, 12, 31);
}

// Makes up to three passes: one for the year that holds the date, one for the last ended year if
// none does, and one for the first year to start after the year found. With years 1-9-2022 to
// 30-6-2023 and 1-9-2023 to 30-6-2024, the date 15-7-2023 gives the first as current and the
// second as next. A date before all the years finds no end date, so both ids stay -1.
QPair<int, int> TNazichtAnderstaligeNieuwkomersForm::AangebodenSchooljaren(TDataSet& schooljaren, const QDate& datum)
{
    int huidig = -1;
    QDate einde;
    int volgend = -1;
    QDate volgendBegin;
    // The passes move the cursor of the caller's data set, so bound controls are switched off and
    // the current row is remembered, to be put back at the end.
    schooljaren.DisableControls();
    const TBookmark terug = schooljaren.GetBookmark();
    for (schooljaren.First(); !schooljaren.Eof(); schooljaren.Next()) {
        const QDate van = schooljaren.FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        const QDate tot = schooljaren.FieldByName(S("SJ_GELDIGTOT"))->AsDate();
        // A year lacking either date is passed over, and both bounds count as part of the year.
        // Should two years hold the date, the later row in the data set's order wins.
        if (van.isValid() && tot.isValid() && van <= datum && datum <= tot) {
            huidig = schooljaren.FieldByName(S("SJ_ID"))->AsInteger();
            einde = tot;
        }
    }
    // Between two school years (the summer) the date belongs to the one
    // that ended last.
    if (huidig == -1) {
        for (schooljaren.First(); !schooljaren.Eof(); schooljaren.Next()) {
            const QDate tot = schooljaren.FieldByName(S("SJ_GELDIGTOT"))->AsDate();
            // Keeps the latest end date before the given date, whatever order the rows come in.
            if (tot.isValid() && tot < datum && (!einde.isValid() || tot > einde)) {
                huidig = schooljaren.FieldByName(S("SJ_ID"))->AsInteger();
                einde = tot;
            }
        }
    }
    // The next year is sought from the end of the year found, not from the date itself. Without a
    // year found there is nothing to follow and volgend stays -1.
    if (einde.isValid()) {
        for (schooljaren.First(); !schooljaren.Eof(); schooljaren.Next()) {
            const QDate van = schooljaren.FieldByName(S("SJ_GELDIGVAN"))->AsDate();
            if (van.isValid() && van > einde && (!volgendBegin.isValid() || van < volgendBegin)) {
                volgend = schooljaren.FieldByName(S("SJ_ID"))->AsInteger();
                volgendBegin = van;
            }
        }
    }
    if (schooljaren.BookmarkValid(terug))
        schooljaren.GotoBookmark(terug);
    schooljaren.EnableControls();
    return {huidig, volgend};
}

void TNazichtAnderstaligeNieuwkomersForm::SetVandaag(const QDate& datum)
{
    gVandaag = datum;
}

QDate TNazichtAnderstaligeNieuwkomersForm::Vandaag()
{
    return gVandaag.isValid() ? gVandaag : QDate::currentDate();
}

// Sets up the data sets with their rules first, then the actions, the two tabs and the outer
// layout. The check boxes, grids and lookups rely on data sets and data sources made above them,
// so that order matters.
TNazichtAnderstaligeNieuwkomersForm::TNazichtAnderstaligeNieuwkomersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Anderstalige nieuwkomers"));
    SetTabCaption(S("Nazicht anderstalige nieuwkomers"));
    SetGroup(S("Hulpschermen"));
    SetRightsKey(S(cRechten));
    SetDefaultBrowserForm(S("TLLHulpBrowseISBasisForm"));
    Screenrights::NoInsertOrDelete(*this);

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectSchoolJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSchoolJaar"));
    CDSSelectSchoolJaar->SetReadOnly(true);

    CDSSelectLeerlingInJaarANK = CreateClientDataSet(S(cNazichtProvider), S("CDSSelectLeerlingInJaarANK"));
    CDSSelectLeerlingInJaarANK->SetIDField(S("LB_ID"));
    CDSSelectLeerlingInJaarANK->SetIndexFieldNames(S("LL_NAAM"));
    // With auto-commit off a posted row only enters the change log, and ApplyUpdates is what sends
    // it. That lets Annuleren take back several rows at once.
    CDSSelectLeerlingInJaarANK->SetAutoCommit(false);
    CDSSelectLeerlingInJaarANK->BeforePost = [this](TDataSet& dataSet) { CheckBeforePost(dataSet); };
    // Runs at each opening, also the one in HerlaadNazicht, so the hidden fields, the read-only
    // columns and the rules between the two marks are set anew each time.
    CDSSelectLeerlingInJaarANK->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.HideFields({"LB_ID", "LBID_NU", "IU_ID", "LL_ID", "LB_VERANDERDDOOR", "LB_VERANDERDOP"});
        for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "LL_GESLACHT", "IU_STAMBOEKNUMMER", "LL_GEBOORTEDATUM",
                                 "ANK_VORIG", "GANK_VORIG", "KLASNU", "KLASVORIG", "LB_VAN", "LB_TOT"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        // Ticking one mark clears the other.
        dataSet.FieldByName(S(cAN))->OnChange = [](TField& veld) {
            // Only "+" acts. Setting the other mark to "-" may fire that field's own rule, which
            // finds no "+" and ends there, so the two rules do not keep calling each other.
            if (veld.AsString() == S("+"))
                veld.DataSet()->FieldByName(S(cGAN))->SetAsString(S("-"));
        };
        dataSet.FieldByName(S(cGAN))->OnChange = [](TField& veld) {
            if (veld.AsString() == S("+"))
                veld.DataSet()->FieldByName(S(cAN))->SetAsString(S("-"));
        };
        // HerlaadNazicht reopens the list without setting headings itself, so they are set here.
        // If the school year has no usable code, the year follows from the date: January to August
        // belong to the year before, so May 2024 gives 2023.
        ZetKoppen(GekozenSchooljaar() > 0 ? GekozenSchooljaar() : Vandaag().year() - (Vandaag().month() < 9 ? 1 : 0));
    };
    FDSNazicht = CreateDataSource(CDSSelectLeerlingInJaarANK);
    // Going into edit marks the screen as changed at once, before the row is posted or the change
    // log holds anything. Leaving edit does not take the mark off again.
    FDSNazicht->OnStateChange = [this](TDataSource& source) {
        if (source.State() == dsEdit)
            FGewijzigd = true;
        UpdateActions();
    };
    SetMainDataSource(FDSNazicht);

    CDSOverzichtANGAN = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzichtANGAN"));
    CDSOverzichtANGAN->SetReadOnly(true);
    CDSOverzichtANGAN->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"KL_CODE", "Klas"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LB_ANDERSTALIGENIEUWKOMER", "AN"},
                                  {"LB_GEWEZENANDERSTALIG", "GAN"},
                                  {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"}});
        dataSet.HideFields({"LL_ID", "LB_ID"});
    };
    FDSOverzicht = CreateDataSource(CDSOverzichtANGAN);

    // TabGewisseld finds these links back by the same three names, so a change in this list must
    // be made there too.
    for (const char* link : {"Fiche", "Inschrijvingen", "Loopbanen"}) {
        const char* klasse = S(link) == S("Fiche")            ? "TLeerlingFicheForm"
                             : S(link) == S("Inschrijvingen") ? "TInUitschrijvingForm"
                                                              : "TLoopbaanForm";
        AddFormLink(S(link), S(link), S(klasse), S(link) == S("Fiche"));
    }
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
    AddReportDef(S(RapportOverzicht), S("OverzichtANGAN.arf"), true);
    SetSaveOnPrint(true);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    // The argument tells Keuze which lookup changed: false for the institution, true for the
    // school year.
    FLEInstelling->OnChange = [this] { RunUserAction([this] { Keuze(false); }); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(CDSSelectSchoolJaar, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { Keuze(true); }); };

    FAOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { OphalenOfLeegmaken(); });
    FAVerwerken = Basescreens::NewAction(this, S("Verwerken"), S("AVerwerken"), [this] { Verwerken(); });
    FAAnnuleren = Basescreens::NewAction(this, S("Annuleren"), S("AAnnulerenWijzigingen"), [this] { Annuleren(); });

    FPages = Named<QTabWidget>(S("PCMain"), this);
    auto* nazicht = Named<QWidget>(S("TSNazicht"), FPages);
    auto* overzicht = Named<QWidget>(S("TSOverzicht"), FPages);
    FPages->addTab(nazicht, S("Nazicht"));
    FPages->addTab(overzicht, S("Overzicht"));

    auto* uitleg = new QLabel(
        S("Hier krijg je een overzicht van alle leerlingen in de geselecteerde instelling die VORIG schooljaar AN of GAN "
          "leerling waren op 30 juni en die DIT schooljaar een nieuwe loopbaan hebben in deze school. Je kan de vinkjes "
          "hier aanpassen voor DIT schooljaar."),
        nazicht);
    uitleg->setObjectName(S("LBUitleg"));
    uitleg->setWordWrap(true);
    FGRNazicht = Named<TQumoDBgrid>(S("GRNazicht"), nazicht);
    FGRNazicht->SetDataSource(FDSNazicht);
    // The grid only shows the marks. They are changed through the two check boxes below it, which
    // are bound to the same data source and so follow the current row.
    FGRNazicht->SetReadOnly(true);
    FGRNazicht->Model().SetCheckBoxField(S("ANK_VORIG"));
    FGRNazicht->Model().SetCheckBoxField(S("GANK_VORIG"));
    FGRNazicht->Model().SetCheckBoxField(S(cAN));
    FGRNazicht->Model().SetCheckBoxField(S(cGAN));
    FCBAN = Named<TQumoDBCheckBox>(S("CBAN"), nazicht);
    FCBAN->Bind(FDSNazicht, S(cAN));
    FCBGAN = Named<TQumoDBCheckBox>(S("CBGAN"), nazicht);
    FCBGAN->Bind(FDSNazicht, S(cGAN));
    auto* vinkjes = new QHBoxLayout();
    vinkjes->addWidget(FCBAN);
    vinkjes->addWidget(FCBGAN);
    vinkjes->addStretch(1);
    vinkjes->addWidget(Basescreens::ActionButton(this, FAVerwerken, S("BVerwerken")));
    vinkjes->addWidget(Basescreens::ActionButton(this, FAAnnuleren, S("BAnnuleren")));
    auto* nazichtLayout = new QVBoxLayout(nazicht);
    nazichtLayout->addWidget(uitleg);
    nazichtLayout->addWidget(FGRNazicht, 1);
    nazichtLayout->addLayout(vinkjes);

    FLBJaar = Named<QLabel>(S("LBJaar"), overzicht);
    FGROverzicht = Named<TQumoDBgrid>(S("GROverzicht"), overzicht);
    FGROverzicht->SetDataSource(FDSOverzicht);
    FGROverzicht->SetReadOnly(true);
    FGROverzicht->Model().SetCheckBoxField(S(cAN));
    FGROverzicht->Model().SetCheckBoxField(S(cGAN));
    auto* kop = new QHBoxLayout();
    kop->addWidget(new QLabel(S("Hier zie je een overzicht van alle AN en GAN leerlingen voor schooljaar"), overzicht));
    kop->addWidget(FLBJaar);
    kop->addStretch(1);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    overzichtLayout->addLayout(kop);
    overzichtLayout->addWidget(FGROverzicht, 1);
    // Connected after the tabs are added, because QTabWidget already reports a change of tab when
    // it gets its first page, at a point where the grids and check boxes do not exist yet.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    keuze->addRow(instelling, FLEInstelling);
    auto* jaar = new QLabel(S("Huidig schooljaar"), this);
    jaar->setBuddy(FLESchooljaar);
    keuze->addRow(jaar, FLESchooljaar);
    auto* boven = new QHBoxLayout();
    boven->addLayout(keuze, 1);
    boven->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPages, 1);
    resize(900, 600);

    // Until a list is fetched the headings go by the date: September opens a new school year, so 1
    // September 2023 gives 2023 and 31 August 2023 gives 2022.
    const QDate vandaag = Vandaag();
    ZetKoppen(vandaag.month() >= 9 ? vandaag.year() : vandaag.year() - 1);
    // FVorigeTab starts at this same index, so the call asks nothing about pending edits and only
    // ties the links to the check list.
    TabGewisseld(cTabNazicht);
    UpdateActions();
}

TNazichtAnderstaligeNieuwkomersForm::~TNazichtAnderstaligeNieuwkomersForm() = default;

void TNazichtAnderstaligeNieuwkomersForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
    CDSSelectSchoolJaar->Open();
    // Today's school year and the next one, found by their dates rather
    // than by assuming the next one's id follows.
    const QPair<int, int> jaren = AangebodenSchooljaren(*CDSSelectSchoolJaar, Vandaag());
    // The filter limits the lookup to the offered years, and goes on before the current one is
    // chosen in it.
    CDSSelectSchoolJaar->SetFilter(S("(SJ_ID = %1) OR (SJ_ID = %2)").arg(jaren.first).arg(jaren.second));
    CDSSelectSchoolJaar->SetFiltered(true);
    // While FBezig is set, Keuze ignores the lookup's change. FSchooljaarID is therefore filled by
    // hand just below, from what the lookup really took.
    FBezig = true;
    FLESchooljaar->SetLookupID(jaren.first);
    FBezig = false;
    FSchooljaarID = FLESchooljaar->GetLookupID();
    UpdateActions();
}

void TNazichtAnderstaligeNieuwkomersForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the institution lookup stays as it is. Both ids are read back from the
    // lookups afterwards, since FBezig kept Keuze from storing them.
    if (master) {
        FBezig = true;
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
        FBezig = false;
    }
    FInstellingID = FLEInstelling->GetLookupID();
    FSchooljaarID = FLESchooljaar->GetLookupID();
    UpdateActions();
}

// Gives the first calendar year of the chosen school year, taken from the text in SJ_CODE: "2023"
// gives 2023, a code that is not a whole number gives -1. No choice, a closed list or an unknown
// id give -1 as well. The search moves the cursor of the school year list.
int TNazichtAnderstaligeNieuwkomersForm::GekozenSchooljaar() const
{
    if (FSchooljaarID < 0 || !CDSSelectSchoolJaar->Active())
        return -1;
    TDataSet* jaren = CDSSelectSchoolJaar;
    if (!jaren->Locate(S("SJ_ID"), FSchooljaarID))
        return -1;
    bool ok = false;
    const int jaar = jaren->FieldByName(S("SJ_CODE"))->AsString().trimmed().toInt(&ok);
    return ok ? jaar : -1;
}

// For 2023 last year's columns read "2022-2023" and this year's "2023-2024". The column headings
// are set only while the check list is open; the check boxes and the label on the second tab
// change either way.
void TNazichtAnderstaligeNieuwkomersForm::ZetKoppen(int jaar)
{
    if (CDSSelectLeerlingInJaarANK->Active()) {
        CDSSelectLeerlingInJaarANK->SetDisplayLabels({{"LL_NAAM", "Naam"},
                                                      {"LL_VOORNAAM", "Voornaam"},
                                                      {"LL_GESLACHT", "Geslacht"},
                                                      {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                                      {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                                      {"LB_VAN", "Van"},
                                                      {"LB_TOT", "Tot"}});
        const QList<std::pair<const char*, QString>> koppen = {
            {"KLASVORIG", S("Klas ") + Jaren(jaar - 1)}, {"KLASNU", S("Klas ") + Jaren(jaar)},
            {"ANK_VORIG", S("AN ") + Jaren(jaar - 1)},   {"GANK_VORIG", S("GAN ") + Jaren(jaar - 1)},
            {cAN, S("AN ") + Jaren(jaar)},               {cGAN, S("GAN ") + Jaren(jaar)}};
        for (const auto& [veld, kop] : koppen)
            CDSSelectLeerlingInJaarANK->FieldByName(S(veld))->SetDisplayLabel(kop);
    }
    FCBAN->setText(S("AN ") + Jaren(jaar));
    FCBGAN->setText(S("GAN ") + Jaren(jaar));
    FLBJaar->setText(Jaren(jaar));
}

void TNazichtAnderstaligeNieuwkomersForm::UpdateActions()
{
    // The data source can report a state change while the constructor has not made the actions
    // yet.
    if (!FAOphalen)
        return;
    TQumoClientDataSet* lijst = CDSSelectLeerlingInJaarANK;
    // A row still in edit is not in the change count, so the state is looked at as well.
    if (lijst->State() == dsEdit)
        FGewijzigd = true;
    const bool open = lijst->Active() && !lijst->IsEmpty();
    const bool wijzigingen = open && (FGewijzigd || lijst->ChangeCount() > 0);
    FAOphalen->setText(FOpgehaald ? S("Leegmaken") : S("Ophalen"));
    // Once the lists are fetched the button clears them and stays available, as Leegmaken itself
    // asks about pending edits. Before that both ids are needed.
    FAOphalen->setEnabled(FOpgehaald ? true : (FSchooljaarID >= 0 && FInstellingID >= 0 && !FGewijzigd));
    FAVerwerken->setEnabled(wijzigingen);
    FAAnnuleren->setEnabled(wijzigingen);
    const bool bewerkbaar = open && FOpgehaald;
    FCBAN->setEnabled(bewerkbaar);
    FCBGAN->setEnabled(bewerkbaar);
}

// Another institution or school year: the screen is cleared first.
void TNazichtAnderstaligeNieuwkomersForm::Keuze(bool schooljaar)
{
    // Changes the form makes itself, in InitDataModule and DoSetMasterBrowser, stop here.
    if (FBezig)
        return;
    const qint64 nieuw = schooljaar ? FLESchooljaar->GetLookupID() : FLEInstelling->GetLookupID();
    // Choosing the same entry again keeps the fetched lists and the pending edits.
    if (nieuw == (schooljaar ? FSchooljaarID : FInstellingID))
        return;
    // Comes before the new id is stored, so the save question and the refresh after it still
    // concern the lists of the old choice.
    Leegmaken();
    if (schooljaar)
        FSchooljaarID = nieuw;
    else
        FInstellingID = nieuw;
    UpdateActions();
}

void TNazichtAnderstaligeNieuwkomersForm::OphalenOfLeegmaken()
{
    if (FOpgehaald)
        Leegmaken();
    else
        Ophalen();
}

void TNazichtAnderstaligeNieuwkomersForm::Ophalen()
{
    // Repeats the conditions of the button, so that a call while edits are pending cannot close
    // the list over them.
    if (FSchooljaarID < 0 || FInstellingID < 0 || FGewijzigd)
        return;
    TCursorGuard wacht;
    const int jaar = GekozenSchooljaar();
    // Both lists get the same two ids, so the tabs show the same institution and year. The
    // parameters are set while a list is closed and take effect when it opens.
    for (TQumoClientDataSet* lijst : {CDSSelectLeerlingInJaarANK, CDSOverzichtANGAN}) {
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
        lijst->ParamByName(S("SJ_ID"))->SetValue(FSchooljaarID);
        lijst->Open();
    }
    ZetKoppen(jaar);
    // Reached only when both lists opened without an exception; after a failure the button still
    // reads "Ophalen".
    FOpgehaald = true;
    FGewijzigd = false;
    UpdateActions();
}

void TNazichtAnderstaligeNieuwkomersForm::Leegmaken()
{
    // Comes first, because closing the list would take the unsaved edits with it. An exception
    // while saving leaves both lists open.
    BekijkWijzigingen();
    CDSSelectLeerlingInJaarANK->Close();
    CDSOverzichtANGAN->Close();
    FOpgehaald = false;
    FGewijzigd = false;
    UpdateActions();
}

// Reads the check list again without the pending edits.
void TNazichtAnderstaligeNieuwkomersForm::HerlaadNazicht()
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingInJaarANK;
    // The row in edit is not in the change log yet, so it is cancelled apart from the logged
    // updates.
    if (lijst->State() == dsEdit || lijst->State() == dsInsert)
        lijst->Cancel();
    lijst->CancelUpdates();
    // Closing and opening reads the rows again with the parameters still set, and AfterOpen renews
    // the headings. A list that was closed stays closed.
    if (lijst->Active()) {
        lijst->Close();
        lijst->Open();
    }
    FGewijzigd = false;
}

void TNazichtAnderstaligeNieuwkomersForm::BekijkWijzigingen()
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingInJaarANK;
    // Either sign is enough to ask: the flag covers a row still in edit, the count covers posted
    // rows.
    if (!FGewijzigd && !(lijst->Active() && lijst->ChangeCount() > 0))
        return;
    // The question offers no way to stay: Yes saves, any other answer drops the edits, and the
    // caller then goes on with clearing or changing tab.
    if (Qumodlg::MessageDlg(S("Er zijn nog wijzigingen, wil u deze opslaan?"), mtWarning, {mbYes, mbNo}, 0) == mrYes) {
        // The row in edit must be posted first, or ApplyUpdates would leave it out. Posting runs
        // CheckBeforePost, which sets FGewijzigd, so the flag can only be cleared afterwards.
        if (lijst->State() == dsEdit)
            lijst->Post();
        lijst->ApplyUpdates(0);
        FGewijzigd = false;
        if (CDSOverzichtANGAN->Active())
            CDSOverzichtANGAN->Refresh();
    } else {
        HerlaadNazicht();
    }
    UpdateActions();
}

// Saves in the same order as the Yes answer in BekijkWijzigingen, but after a confirmation; Cancel
// leaves the edits pending.
void TNazichtAnderstaligeNieuwkomersForm::Verwerken()
{
    if (Qumodlg::MessageDlg(S("Let op: de wijzigingen die u heeft aangebracht worden opgeslaan"), mtWarning,
                            {mbOK, mbCancel}, 0)
        != mrOk)
        return;
    TQumoClientDataSet* lijst = CDSSelectLeerlingInJaarANK;
    if (lijst->State() == dsEdit)
        lijst->Post();
    lijst->ApplyUpdates(0);
    FGewijzigd = false;
    // The overview shows the same marks from its own query, so it has to be read again after a
    // save.
    if (CDSOverzichtANGAN->Active())
        CDSOverzichtANGAN->Refresh();
    UpdateActions();
}

// OK drops the posted rows as well as the one in edit, by way of HerlaadNazicht; Cancel keeps them
// all pending.
void TNazichtAnderstaligeNieuwkomersForm::Annuleren()
{
    if (Qumodlg::MessageDlg(S("Let op: de wijzigingen die u heeft aangebracht worden NIET opgeslaan"), mtWarning,
                            {mbOK, mbCancel}, 0)
        != mrOk)
        return;
    HerlaadNazicht();
    UpdateActions();
}

void TNazichtAnderstaligeNieuwkomersForm::TabGewisseld(int index)
{
    // Leaving a tab raises the question about pending edits. A call with the index that is already
    // current, like the constructor's, does not.
    if (FVorigeTab != index)
        BekijkWijzigingen();
    FVorigeTab = index;
    // The links follow the row of the list on the tab.
    TDataSource* bron = index == cTabOverzicht ? FDSOverzicht : FDSNazicht;
    for (const char* link : {"Fiche", "Inschrijvingen", "Loopbanen"})
        if (TQumoFormLink* gevonden = FindFormLink(S(link)))
            gevonden->MasterSource = bron;
    // Marks changed elsewhere since the fetch show up at each switch to the overview.
    if (index == cTabOverzicht && CDSOverzichtANGAN->Active())
        CDSOverzichtANGAN->Refresh();
    UpdateActions();
}

// Tests a row before it enters the change log; only "+" counts as ticked. AN is refused after a
// year as GAN, and GAN is refused to a pupil who is too young.
void TNazichtAnderstaligeNieuwkomersForm::CheckBeforePost(TDataSet& dataSet)
{
    if (dataSet.FieldByName(S(cAN))->AsString() == S("+") && dataSet.FieldByName(S("GANK_VORIG"))->AsString() == S("+"))
        Qumoutils::RaiseClientError(
            S("Let op: deze leerling kan geen AN leerling meer zijn, omdat hij/zij vorig jaar GAN was."));
    if (dataSet.FieldByName(S(cGAN))->AsString() == S("+")) {
        const int jaar = GekozenSchooljaar();
        // If the school year gives no number, the age cannot be judged and the check is left out.
        // In school year 2023 a pupil born on 3 March 2018 is refused, one born on 3 March 2017
        // passes.
        if (jaar > 0 && !KanGANZijn(dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(), jaar))
            Qumoutils::RaiseClientError(S("Let op: deze leerling kan geen GAN leerling zijn, omdat hij/zij geen 6 jaar "
                                          "is op 31 december van dit schooljaar."));
    }
    FGewijzigd = true;
}

bool TNazichtAnderstaligeNieuwkomersForm::AllowsPrint() const
{
    // FPages is tested because it is null until the constructor has built the tabs.
    return FPages && FPages->currentIndex() == cTabOverzicht && CDSOverzichtANGAN->Active();
}

bool TNazichtAnderstaligeNieuwkomersForm::DoBeforePrint(const QString& reportName)
{
    if (!AllowsPrint())
        return false;
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TNazichtAnderstaligeNieuwkomersForm::DoOnGetPrintParams(QStringList& params)
{
    // Ophalen gives the overview query these same ids, so the report covers the selection on the
    // screen.
    params << S("IS_ID=%1").arg(FInstellingID) << S("SJ_ID=%1").arg(FSchooljaarID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TNazichtAnderstaligeNieuwkomersForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSOverzichtANGAN;
}

bool TNazichtAnderstaligeNieuwkomersForm::event(QEvent* event)
{
    // Coming back to the screen shows what others changed meanwhile; edits
    // not yet saved are kept.
    if (event->type() == QEvent::WindowActivate && FOpgehaald && !FGewijzigd) {
        RunUserAction([this] {
            // The change count is asked again for the list itself, so that logged rows never meet
            // a refresh. The overview is read-only and needs no such test.
            if (CDSSelectLeerlingInJaarANK->Active() && CDSSelectLeerlingInJaarANK->ChangeCount() == 0)
                CDSSelectLeerlingInJaarANK->Refresh();
            if (CDSOverzichtANGAN->Active())
                CDSOverzichtANGAN->Refresh();
        });
    }
    return TQumoDBForm::event(event);
}
