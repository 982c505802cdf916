/*
 * Builds and runs the class screen in two variants, old and new decree, chosen by one constructor
 * flag. FKlas is the centre: its handlers refresh the room and subdivision filters, the lesson
 * moments and the actions whenever the current class changes. DoSetMasterBrowser opens the look-up
 * lists before the classes, since the calculated teacher name needs them. Subjects pass through
 * FVakManager, after which FKlas is refreshed for its subject count. FHerladen suspends the tab
 * check during a reload or a new record. A small dialog gathers a bit mask that goes to a job
 * together with the class and its pupils.
 */
#include "Frmdkoklas.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "types/Dbchecks.h"
#include "pupils/Dkocommon.h"
#include "Dkoklasregels.h"
#include "Dkovakkenregels.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cKlasProvider = "DSPDKOKlassen";
constexpr auto cLesmomentenProvider = "DSPDKOKlasLesmomenten";
constexpr auto cKlasIngVakProvider = "DSPDKOKlasIngVak";
constexpr auto cIngVakNDProvider = "DSPDKOSelectIngVak";
constexpr auto cIngVakODProvider = "DSPSelectIngVak";
constexpr auto cLeerlingenProvider = "DSPDKOBrowseLeerlingenPerKlas";
constexpr auto cPersoneelProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLokalenProvider = "DSPSelectLokaalPerIS";
constexpr auto cKlassengroepProvider = "DSPDKOKlassenGroep";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cParamProvider = "ParmDropDown";
constexpr auto cOnderverdelingProvider = "dspdkooptieonderverdeling";
constexpr int cJobLeerlingVakken = 228;
constexpr int cBitIndividueleLesmomenten = 28;
// These indexes follow the order of the addTab calls in the constructor: Fiche 0, the grade matrix
// 1, Vakken 2, Lesmomenten 3. Moving a tab means changing them too.
constexpr int cTabFiche = 0;
constexpr int cTabVakken = 2;
constexpr int cTabLesmomenten = 3;

// An empty field gives an invalid QTime, which toString turns into an empty text, so a missing
// hour prints as nothing.
QTime Tijd(const TField& field)
{
    return field.IsNull() ? QTime() : field.Value().toDateTime().time();
}

// A time field shown and typed as "hh:nn", stored on the zero date.
void TijdVeld(TField* field)
{
    field->OnGetText = [](TField& f, QString& text, bool) {
        text = f.IsNull() ? QString() : Tijd(f).toString(S("HH:mm"));
    };
    // Accepts a colon or a point: "8:30" passes the first pattern, "8.30" the second, and both are
    // shown back as "08:30". Blank input empties the field. "25:00" or a bare "8" fits neither
    // pattern and raises the error.
    field->OnSetText = [](TField& f, const QString& text) {
        const QString kaal = text.trimmed();
        if (kaal.isEmpty()) {
            f.Clear();
            return;
        }
        QTime tijd = QTime::fromString(kaal, S("H:mm"));
        if (!tijd.isValid())
            tijd = QTime::fromString(kaal, S("H.mm"));
        if (!tijd.isValid())
            Qumoutils::RaiseClientError(S("\"%s\" is geen geldig uur."), {text});
        // Typed hours all get the same date part, so two of them differ by their time alone; Tijd
        // drops the date again on reading.
        f.SetValue(QDateTime(QDate(1899, 12, 30), tijd));
    };
}

// A maximum of points above 300 is stored as 300.
void Max300Veld(TField* field)
{
    // Writing the field inside its own change handler may call the handler again; the comparison
    // ends that. 350 is stored as 300, and for 300 there is nothing left to change. An empty field
    // stays empty.
    field->OnChange = [](TField& f) {
        if (!f.IsNull() && f.AsInteger() != Dkoklasregels::Max300(f.AsInteger()))
            f.SetValue(Dkoklasregels::Max300(f.AsInteger()));
    };
}

} // namespace

// The datasets and data sources are made first, because the pages built further down bind to them.
// Handlers that may run before the widgets exist test those pointers for null. The decree flag
// settles captions, providers, fields and checks.
TDKOKlasBaseForm::TDKOKlasBaseForm(QWidget* parent, bool nieuwDecreet)
    : TQumoDBForm(parent), FNieuwDecreet(nieuwDecreet), FVakManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(nieuwDecreet ? S("DKO Klassen (nieuw decreet)") : S("DKO Klassen (oud decreet)"));
    SetTabCaption(nieuwDecreet ? S("Klassen (nieuw decreet)") : S("Klassen (oud decreet)"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));
    AddReportDef(S("Overzicht klassen"), S("odkoklas.arf"), true);
    AddReportDef(S("Lesmomenten klas"), S("dkoklaslesmomenten.arf"));
    SetSaveOnPrint(true);

    // --- the classes
    FKlas = CreateClientDataSet(S(cKlasProvider), S("CDSKlas"));
    FKlas->SetIDField(S("KL_ID"));
    FKlas->SetChangedByField(S("KL_VERANDERDDOOR"));
    FKlas->SetChangedOnField(S("KL_VERANDERDOP"));
    // Calculated by Titularis from the names cached when the personnel list opens, which is why
    // that list must open before the classes. The width of 100 matches the cut made on the names.
    FKlas->AddCalcField(S("KL_TITULARIS"), TFieldType::ftString, 100);
    FKlas->OnCalcFields = [this](TDataSet& dataSet) { dataSet.FieldByName(S("KL_TITULARIS"))->SetValue(Titularis()); };
    // Both values are fetched at each opening, so reopening the classes picks up another work
    // year. FSJGeldigVan is not a parameter of this query; the filter on the candidate subjects
    // uses it.
    FKlas->BeforeOpen = [this](TDataSet&) {
        FKlas->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
        FSJGeldigVan = Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date());
    };
    FKlas->AfterOpen = [this](TDataSet& dataSet) {
        // Rows just read hold no changed flags. The reset also keeps the reload started by
        // KlasNaToepassen from starting another one.
        FFlagsGewijzigd = false;
        dataSet.SetDisplayLabels({{"KL_CODE", "&Code"},
                                  {"KL_OMSCHRIJVING", "&Omschrijving"},
                                  {"KL_VESTIGINGSPLAATS_FK", "&Vestigingsplaats"},
                                  {"KL_LOKAAL_FK", "&Lokaal"},
                                  {"KL_MAXLEERLINGEN", "&Max leerlingen"},
                                  {"KL_MAXLEERLINGENOIP", "OIP blokkeren vanaf aantal"},
                                  {"KL_MAXLLOIPVRIJGAVE", "vrijgave op"},
                                  {"KL_FREQUENTIE_FKP", "&Frequentie"},
                                  {"KL_PUNTENMAX", "Max. &leraar"},
                                  {"KL_JURYMAX", "Max. &jury"},
                                  {"KL_TITULARIS_FK", "&Titularis"},
                                  {"KL_TITULARIS", "Titularis"},
                                  {"IV_NAAMGEBRUIKER", "Vak"},
                                  {"KL_DKOKLASSENGROEP_FK", "Klassengroep"},
                                  {"KLASENGROEP", "Klassengroep"},
                                  {"AANTALVAKKEN", "Aantal vakken"},
                                  {"KL_LESTIJDEN", "Le&stijden"},
                                  {"KL_DKOOPTIEFILTER_FKP", "O&ptie"},
                                  {"KL_DKOONDFILTER_FKP", "Optieonderverdeling"},
                                  {"KL_DKOLEERTRAJECT_FKP", "Leertraject"},
                                  {"KL_DKOSTUDIERICHTING_FKP", "Studierichting"},
                                  {"KL_DKOSECTIE_FKP", "S&ectie"},
                                  {"KL_DKOSECTIE", "Sectie"},
                                  {"KL_LEEFTIJDVAN", "Leeftijd van"},
                                  {"KL_LEEFTIJDTOT", "Leeftijd tot"},
                                  {"KL_OVERGEDRAGEN", "Overgedragen"}});
        // Above a column a title has no accelerator.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            // The display label keeps its ampersand for the labels on the Fiche tab; just the grid
            // caption loses it, so "&Code" reads "Code" above the column.
            TField* field = dataSet.Fields(i);
            if (field->DisplayLabel().contains(u'&'))
                field->SetGridCaption(field->DisplayLabel().remove(u'&'));
        }
        // Hidden fields can still be read by name: Titularis uses the PS_ fields and FilterLokalen
        // uses KL_VESTIGINGSPLAATS_FK.
        QStringList verborgen{"KL_ID", "KL_INSTELLING_FK", "KL_SCHOOLJAAR_FK", "KL_VESTIGINGSPLAATS_FK",
                              "KL_LOKAAL_FK", "KL_FREQUENTIE_FKP", "KL_TITULARIS_FK", "KL_DKOKLASSENGROEP_FK",
                              "KL_FLAGS", "KL_DKOFLAGS", "KL_DKOFLAGSND", "KL_DKOOPTIEFILTER_FKP",
                              "KL_DKOONDFILTER_FKP", "KL_DKOLEERTRAJECT_FKP", "KL_DKOSTUDIERICHTING_FKP",
                              "KL_DKOSECTIE_FKP", "KL_VRIJVELD1", "KL_VRIJVELD2", "KL_VRIJVELD3", "KL_VRIJVELD4",
                              "KL_VRIJVELD5", "KL_VRIJDATUM1", "KL_VRIJDATUM2", "KL_VRIJDATUM3", "KL_VRIJDATUM4",
                              "KL_VRIJPARAM1_FKP", "KL_VRIJPARAM2_FKP", "KL_VRIJPARAM3_FKP", "KL_VRIJPARAM4_FKP",
                              "KL_VRIJPARAM5_FKP", "PS_CODE", "PS_NAAM", "PS_VOORNAAM", "VP_NAAM", "KL_FREQUENTIE",
                              "KL_VERANDERDDOOR", "KL_VERANDERDOP", "KL_MAXLLOIPVRIJGAVE"};
        // The section text is left out of the grid for the new decree. For the old decree the age
        // limits, the OIP maximum and the transfer column are left out, as they have no edits on
        // that variant's Fiche tab.
        if (FNieuwDecreet)
            verborgen << S("KL_DKOSECTIE");
        else
            verborgen << S("KL_MAXLEERLINGENOIP") << S("KL_LEEFTIJDVAN") << S("KL_LEEFTIJDTOT")
                      << S("KL_OVERGEDRAGEN");
        for (const QString& naam : std::as_const(verborgen))
            dataSet.FieldByName(naam)->SetVisible(false);
        dataSet.FieldByName(S("KL_CODE"))->SetRequired(true);
        dataSet.FieldByName(S("KL_MAXLLOIPVRIJGAVE"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (int i = 1; i <= 4; ++i)
            dataSet.FieldByName(S("KL_VRIJDATUM%1").arg(i))->SetDisplayFormat(S("dd/mm/yyyy"));
        Max300Veld(dataSet.FieldByName(S("KL_PUNTENMAX")));
        Max300Veld(dataSet.FieldByName(S("KL_JURYMAX")));
        // Changes to this field alone set the mark that KlasNaToepassen looks at; other edits of a
        // class do not lead to a reload.
        dataSet.FieldByName(S("KL_DKOFLAGSND"))->OnChange = [this](TField&) { FFlagsGewijzigd = true; };
        // Narrows the room list at once, without waiting for the class to be saved.
        dataSet.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->OnChange = [this](TField&) { FilterLokalen(); };
        if (!FNieuwDecreet)
            dataSet.FieldByName(S("KL_DKOOPTIEFILTER_FKP"))->OnChange = [this](TField& field) {
                // A new option: the subdivision of the previous one goes.
                if (FLUOnderverdeling)
                    FLUOnderverdeling->SetLookupID(-1);
                // Clearing the look-up alone is not relied on: the stored key is emptied as well,
                // so the class cannot keep a subdivision of another option. After that the list is
                // narrowed to the new option.
                field.DataSet()->FieldByName(S("KL_DKOONDFILTER_FKP"))->Clear();
                FilterOptieOnderverdeling();
            };
        FOverzicht->setText(S("Overzicht klassen schooljaar %1").arg(Adminprefs::WerkJaarAsString()));
        // The candidate list is opened before the classes, thus before BeforeOpen has set
        // FSJGeldigVan for this opening. Its rows are tested again here with the right start of
        // the school year.
        PasVakFilterToe();
        MaybeShowKlassengroep();
        BijwerkenActies();
    };
    // Year and institution come from the parameters the list was opened with, so the new class
    // falls within what is shown. The flag fields start at 0, giving the check boxes a number to
    // set their bits in.
    FKlas->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KL_SCHOOLJAAR_FK"))->SetValue(FKlas->ParamByName(S("SJ_ID"))->Value());
        dataSet.FieldByName(S("KL_INSTELLING_FK"))->SetValue(FKlas->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("KL_FLAGS"))->SetValue(0);
        dataSet.FieldByName(S("KL_DKOFLAGS"))->SetValue(0);
        dataSet.FieldByName(S("KL_DKOFLAGSND"))->SetValue(0);
    };
    FKlas->AfterInsert = [this](TDataSet&) {
        if (FNieuwDecreet) {
            // TabGewijzigd refuses a tab change while the class is not in browse state, which is
            // the case here. Raising FHerladen lets the jump to Fiche through; it can drop right
            // after, because the signal is handled inside setCurrentIndex.
            FHerladen = true;
            FTabs->setCurrentIndex(cTabFiche);
            FHerladen = false;
        }
        BijwerkenActies();
    };
    FKlas->BeforePost = [this](TDataSet& dataSet) { KlasBeforePost(dataSet); };
    // Whatever depends on the current class without a master link is brought up to date here.
    FKlas->AfterScroll = [this](TDataSet&) {
        MaybeShowKlassengroep();
        FilterLokalen();
        if (!FNieuwDecreet)
            FilterOptieOnderverdeling();
        // The lesson moments are tied to the class by a parameter, so they have to be reopened for
        // another class. The scrolls caused by a reload are skipped.
        if (FTabs && FTabs->currentIndex() == cTabLesmomenten && !FHerladen)
            TabGewijzigd(cTabLesmomenten);
        BijwerkenActies();
    };
    FKlas->AfterPost = [this](TDataSet&) { BijwerkenActies(); };
    FKlas->AfterCancel = [this](TDataSet&) { BijwerkenActies(); };
    FKlas->AddAppliedNotification([this](TQumoClientDataSet&) { KlasNaToepassen(); });
    DSKlas = CreateDataSource(FKlas);
    SetMainDataSource(DSKlas);
    SetMasterKey(FKlas, S("IS_ID"));

    // --- the organised subjects of the class and the candidates
    FKlasVakken = CreateClientDataSet(S(cKlasIngVakProvider), S("CDSKlasIngVak"));
    FKlasVakken->SetIDField(S("KIV_ID"));
    FKlasVakken->SetChangedByField(S("KIV_VERANDERDDOOR"));
    FKlasVakken->SetChangedOnField(S("KIV_VERANDERDOP"));
    // A subject is stored or removed without a separate save or question, and VakToevoegen and
    // VakVerwijderen refresh the class straight afterwards.
    FKlasVakken->SetAutoCommit(true);
    FKlasVakken->SetConfirmDelete(false);
    // The copy fields of FVakManager supply the subject but not the class, so the link to the
    // current class is laid here.
    FKlasVakken->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KIV_KLAS_FK"))->SetValue(FKlas->FieldByName(S("KL_ID"))->Value());
    };
    FKlasVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Vak"}});
        dataSet.HideFields({"KIV_ID", "KIV_INGVAK_FK", "KIV_KLAS_FK", "KIV_VERANDERDDOOR", "KIV_VERANDERDOP"});
        BijwerkenActies();
    };
    FKlasVakken->AfterScroll = [this](TDataSet&) { BijwerkenActies(); };
    DSKlasVakken = CreateDataSource(FKlasVakken);
    // The list follows the current class by KL_ID; no handler has to reopen it on a scroll.
    FKlasVakken->SetMasterdataSource(DSKlas, S("KL_ID"));

    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(FNieuwDecreet ? cIngVakNDProvider : cIngVakODProvider),
                                              S("CDSIngVak"));
    FVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Vak"}});
        QStringList verborgen{"IV_ID"};
        // These columns come along for the filter handler and for the link to the institution, and
        // are of no use in the grid.
        if (FNieuwDecreet)
            verborgen << S("IV_OFFICIEELVAK_FK") << S("IV_INSTELLING_FK") << S("IV_FLAGS") << S("OV_BEGINDATUM")
                      << S("OV_EINDDATUM");
        for (const QString& naam : std::as_const(verborgen))
            dataSet.FieldByName(naam)->SetVisible(false);
        PasVakFilterToe();
    };
    FVakken->AfterScroll = [this](TDataSet&) { BijwerkenActies(); };
    // The search box does not exist until MaakVakken has run; until then the search text counts as
    // empty.
    FVakken->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const QString tekst = FZoekVak ? FZoekVak->text().trimmed() : QString();
        const QString code = dataSet.FieldByName(S("IV_CODE"))->AsString();
        const QString naam = dataSet.FieldByName(S("IV_NAAMGEBRUIKER"))->AsString();
        // The old decree tests the text alone. It has to return here because the OV_ date fields
        // read below are handled for the new decree's provider only.
        if (!FNieuwDecreet) {
            accept = Dkovakkenregels::TekstIn(tekst, {code, naam});
            return;
        }
        // An empty begin or end date arrives as an invalid QDate. The dates are held against the
        // start of the school year, not against today.
        accept = Dkovakkenregels::KandidaatND(dataSet.FieldByName(S("OV_BEGINDATUM"))->Value().toDate(),
                                              dataSet.FieldByName(S("OV_EINDDATUM"))->Value().toDate(),
                                              FSJGeldigVan, dataSet.FieldByName(S("IV_FLAGS"))->AsInteger(), tekst,
                                              code, naam);
    };
    TDataSource* vakken = CreateDataSource(FVakken);
    FVakManager->SetListDatasource(vakken);
    FVakManager->SetSelectionDatasource(DSKlasVakken);
    // Code and name are copied so that the chosen row has its text at once; the copy of IV_ID to
    // KIV_INGVAK_FK is what records the choice.
    FVakManager->AddCopyField(S("IV_CODE"), S("IV_CODE"));
    FVakManager->AddCopyField(S("IV_NAAMGEBRUIKER"), S("IV_NAAMGEBRUIKER"));
    FVakManager->AddCopyField(S("IV_ID"), S("KIV_INGVAK_FK"));
    FVakManager->SetUniqueListKey(S("IV_ID"));

    // --- lesson moments
    FLesmomenten = CreateClientDataSet(S(cLesmomentenProvider), S("CDSLesmomenten"));
    FLesmomenten->SetIDField(S("DKM_ID"));
    FLesmomenten->SetChangedByField(S("DKM_VERANDERDDOOR"));
    FLesmomenten->SetChangedOnField(S("DKM_VERANDERDOP"));
    FLesmomenten->SetAutoCommit(true);
    FLesmomenten->AddCalcField(S("DKM_DAGNAAM"), TFieldType::ftString, 20);
    // The hours as text, for the print.
    FLesmomenten->AddCalcField(S("DKM_VANUUR"), TFieldType::ftString, 5);
    FLesmomenten->AddCalcField(S("DKM_TOTUUR"), TFieldType::ftString, 5);
    // The day number becomes a name and the two hours become text. For a lesson without an end
    // hour DKM_TOTUUR is an empty text.
    FLesmomenten->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKM_DAGNAAM"))
            ->SetValue(Dkoklasregels::DagNaam(dataSet.FieldByName(S("DKM_DAG"))->AsInteger()));
        dataSet.FieldByName(S("DKM_VANUUR"))->SetValue(Tijd(*dataSet.FieldByName(S("DKM_VAN"))).toString(S("HH:mm")));
        dataSet.FieldByName(S("DKM_TOTUUR"))->SetValue(Tijd(*dataSet.FieldByName(S("DKM_TOT"))).toString(S("HH:mm")));
    };
    FLesmomenten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKM_DAGNAAM", "Dag"},
                                  {"DKM_DAG", "&Dag"},
                                  {"DKM_VAN", "&Van"},
                                  {"DKM_TOT", "&Tot"},
                                  {"DKM_LOKAAL_FK", "&Lokaal"},
                                  {"LK_CODE", "Lokaal"}});
        dataSet.HideFields({"DKM_ID", "DKM_KLAS_FK", "DKM_DAG", "DKM_LOKAAL_FK", "DKM_VERANDERDDOOR",
                            "DKM_VERANDERDOP", "DKM_VANUUR", "DKM_TOTUUR"});
        // Set on the fields themselves, so the grid and the edits EDVan and EDTot show and read
        // hours in the same way.
        TijdVeld(dataSet.FieldByName(S("DKM_VAN")));
        TijdVeld(dataSet.FieldByName(S("DKM_TOT")));
    };
    // The class key is the parameter TabGewijzigd opened the list with. Day 1 is the first value
    // of the day combo, so a new moment has a valid day from the start.
    FLesmomenten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKM_KLAS_FK"))->SetValue(FLesmomenten->ParamByName(S("KL_ID"))->Value());
        dataSet.FieldByName(S("DKM_DAG"))->SetValue(1);
        // The class's room, when it has one.
        TField* lokaal = FKlas->FieldByName(S("KL_LOKAAL_FK"));
        // Null and 0 both count as no room, and then the room of the lesson moment stays empty for
        // the user to choose.
        if (!lokaal->IsNull() && lokaal->AsInteger() > 0)
            dataSet.FieldByName(S("DKM_LOKAAL_FK"))->SetValue(lokaal->Value());
    };
    // An hour that was not filled in reaches the check as an invalid QTime.
    FLesmomenten->BeforePost = [](TDataSet& dataSet) {
        Dkoklasregels::ControleerLesmoment(Tijd(*dataSet.FieldByName(S("DKM_VAN"))),
                                           Tijd(*dataSet.FieldByName(S("DKM_TOT"))));
    };
    DSLesmomenten = CreateDataSource(FLesmomenten);

    // --- the pupils of the class, for the copy into their courses
    FLeerlingen = Basescreens::NewReadOnlyDataSet(*this, S(cLeerlingenProvider), S("CDSLeerlingenKlas"));

    // --- look-up lists, following the institution of the browser
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelProvider), S("CDSPersoneel"));
    // Builds a map from PS_ID to code, name and first name. Titularis runs for calculated fields,
    // row after row, and can so find a name without moving the cursor of the look-up list. Rows
    // without a name are left out, which sends Titularis to the names in the class row.
    FPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        FPersoneelNamen.clear();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            const QString naam = dataSet.FieldByName(S("PS_NAAM"))->AsString();
            if (naam.isEmpty())
                continue;
            FPersoneelNamen.insert(dataSet.FieldByName(S("PS_ID"))->Value().toLongLong(),
                                   (dataSet.FieldByName(S("PS_CODE"))->AsString() + S(" ") + naam + S(" ")
                                    + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString())
                                       .left(100));
        }
        // The loop ends past the last row, so the cursor is put back at the start.
        dataSet.First();
    };
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    // The same provider a second time, on purpose: FLokalen is filtered on the location of the
    // class, while the lesson moments choose from this unfiltered list.
    FLokalenLM = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalenLM"));
    FKlassengroepen = CreateClientDataSet(S(cKlassengroepProvider), S("CDSKlassengroepen"));
    FKlassengroepen->BeforeOpen = [this](TDataSet&) {
        FKlassengroepen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    };
    FOmschrLabels = CreateClientDataSet(S(cISParamProvider), S("CDS_Omschrlabel"));
    FOmschrLabels->ParamByName(S("P_TYPE"))->SetValue(S("KLVVC"));
    // Runs as soon as the list opens in DoSetMasterBrowser, by which time MaakVrijeVelden has made
    // the labels it fills.
    FOmschrLabels->AfterOpen = [this](TDataSet& dataSet) { LabelsVrijeVelden(dataSet); };
    // The lists are added in the order KLVP1 to KLVP5, and MaakVrijeVelden fetches list i at index
    // i - 1.
    for (int i = 1; i <= 5; ++i) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(cISParamProvider), S("CDSVrijParam%1").arg(i));
        lijst->ParamByName(S("P_TYPE"))->SetValue(S("KLVP%1").arg(i));
        FVrijeParams << lijst;
    }
    FOpties = CodeLijst("CDSOpties", "DKOA");
    FSecties = CodeLijst("CDSSecties", "DKSC");
    // For the new decree this pointer stays unset, and the methods that use the list test it
    // first.
    if (!FNieuwDecreet) {
        FOnderverdelingen = CreateClientDataSet(S(cOnderverdelingProvider), S("CDSOptieOnderverdeling"));
        FOnderverdelingen->AfterOpen = [this](TDataSet&) { FilterOptieOnderverdeling(); };
    }

    // --- the layout
    auto* tools = CreateRecordToolBar(S("TBRecord"));
    FAKlasToCursus = Basescreens::NewAction(this, S("Overname klas"), S("AKlasToCursus"), [this] { KlasToCursus(); });
    FAKlasToCursus->setToolTip(S("Gegevens klas kopiëren naar cursussen"));
    FAKlasToCursus->setIcon(Basescreens::AdminIcon(abmCopy));
    FOverzicht = Named<QLabel>(S("LOverzicht"), this);
    auto* kop = new QHBoxLayout;
    kop->addWidget(FOverzicht, 1);
    kop->addWidget(Basescreens::ActionButton(this, FAKlasToCursus, S("BKlasToCursus")));

    FGridKlassen = Schermdelen::Grid(this, "DBGKlassen", DSKlas);

    FTabs = Named<QTabWidget>(S("PCKlas"), this);
    auto* fiche = new QWidget(FTabs);
    auto* matrix = new QWidget(FTabs);
    auto* vakPagina = new QWidget(FTabs);
    auto* lesmomenten = new QWidget(FTabs);
    FVrijeVeldenPagina = new QWidget(FTabs);
    FVrijeParamsPagina = new QWidget(FTabs);
    // The pages must be filled after the datasets and data sources exist. MaakMatrix and
    // MaakVakken also read FNieuwDecreet and FVakManager.
    MaakFiche(fiche);
    MaakMatrix(matrix);
    MaakVakken(vakPagina);
    MaakLesmomenten(lesmomenten);
    MaakVrijeVelden(FVrijeVeldenPagina, FVrijeParamsPagina);
    FTabs->addTab(fiche, S("Fiche"));
    FTabs->addTab(matrix, FNieuwDecreet ? S("Beperken tot") : S("Graad/Leerjaren"));
    FTabs->addTab(vakPagina, S("Vakken"));
    FTabs->addTab(lesmomenten, S("Lesmomenten"));
    FTabs->addTab(FVrijeVeldenPagina, S("Vrije velden"));
    FTabs->addTab(FVrijeParamsPagina, S("Vrije parameters"));
    // Connected after the pages are added, because the first addTab already makes a page current
    // and would send the signal while the form is still being built.
    connect(FTabs, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewijzigd(index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(kop);
    layout->addWidget(FGridKlassen, 1);
    layout->addWidget(FTabs, 2);
    BijwerkenActies();
}

TDKOKlasBaseForm::~TDKOKlasBaseForm() = default;

// Prepares a read-only list of one parameter type but leaves it closed; DoSetMasterBrowser opens
// it. For the new decree expired codes are filtered out.
TQumoClientDataSet* TDKOKlasBaseForm::CodeLijst(const char* name, const char* type)
{
    TQumoClientDataSet* lijst = CreateClientDataSet(S(cParamProvider), S(name));
    lijst->ParamByName(S("P_TYPE"))->SetValue(S(type));
    lijst->SetReadOnly(true);
    if (FNieuwDecreet) {
        // New decree: only the codes still valid from 1 September 2018.
        lijst->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
            // A code without an end date gives an invalid QDate here, and GeldigeParam decides
            // what that means.
            accept = Dkoklasregels::GeldigeParam(dataSet.FieldByName(S("P_GELDIGTOT"))->Value().toDate());
        };
        // The filter is switched on at each opening, once the rows are there to be tested.
        lijst->AfterOpen = [lijst](TDataSet&) { lijst->SetFiltered(true); };
    }
    return lijst;
}

// The look-up shows the display column of the list and stores the id column in the given field of
// the current class.
TQumoLookupEdit* TDKOKlasBaseForm::Lookup(QWidget* owner, const char* name, TQumoClientDataSet* lijst,
                                          const char* id, const char* display, const char* field)
{
    auto* lookup = Schermdelen::Keuze(owner, name, lijst, id, display);
    lookup->Bind(DSKlas, S(field));
    return lookup;
}

void TDKOKlasBaseForm::MaakFiche(QWidget* pagina)
{
    auto* form = new QFormLayout(pagina);
    // The label is bound to the field and so takes its caption from the display labels set when
    // the classes open. With the control as buddy, the ampersand in that caption becomes a key
    // that moves the focus there.
    const auto rij = [&](const char* veld, QWidget* control) {
        auto* label = new TQumoFieldLabel(pagina);
        label->Bind(DSKlas, S(veld));
        label->setBuddy(control);
        form->addRow(label, control);
    };
    const auto edit = [&](const char* naam, const char* veld) {
        auto* ed = Schermdelen::Veld<TQumoDBEdit>(pagina, naam, DSKlas, veld);
        rij(veld, ed);
        return ed;
    };
    // These combos are told a parameter type and need no list dataset of this form, unlike the
    // controls made by Lookup.
    const auto code = [&](const char* naam, const char* veld, const char* type) {
        auto* combo = Named<TQumoParamLookupCombo>(S(naam), pagina);
        combo->SetParamType(S(type));
        combo->Bind(DSKlas, S(veld));
        rij(veld, combo);
    };
    edit("EDCode", "KL_CODE");
    edit("EDOmschrijving", "KL_OMSCHRIJVING");
    FLUVestiging = Lookup(pagina, "LUVestigingsplaats", FVestigingen, "VP_ID", "VP_CODE", "KL_VESTIGINGSPLAATS_FK");
    rij("KL_VESTIGINGSPLAATS_FK", FLUVestiging);
    FLULokaal = Lookup(pagina, "LULokaal", FLokalen, "LK_ID", "LK_CODE", "KL_LOKAAL_FK");
    // Filters once more when the list drops down, so the rooms offered fit the location the class
    // has at that moment.
    FLULokaal->OnDropDown = [this](qint64&) { FilterLokalen(); };
    rij("KL_LOKAAL_FK", FLULokaal);
    edit("EDMaxLeerlingen", "KL_MAXLEERLINGEN");
    // KlasBeforePost checks this maximum together with the ordinary one and the age limits further
    // down.
    if (FNieuwDecreet) {
        edit("EDMaxLeerlingenOIP", "KL_MAXLEERLINGENOIP");
        auto* vrijgave = Basescreens::DateBox(pagina, S("DEVrijgave"));
        vrijgave->Bind(DSKlas, S("KL_MAXLLOIPVRIJGAVE"));
        rij("KL_MAXLLOIPVRIJGAVE", vrijgave);
    }
    code("CBFrequentie", "KL_FREQUENTIE_FKP", "LSFRQ");
    edit("EDPuntenMax", "KL_PUNTENMAX");
    edit("EDJuryMax", "KL_JURYMAX");
    rij("KL_TITULARIS_FK", Lookup(pagina, "LUTitularis", FPersoneel, "PS_ID", "PS_CODE", "KL_TITULARIS_FK"));
    FLUOptie = Lookup(pagina, "LUOptie", FOpties, "P_ID", "P_CODE", "KL_DKOOPTIEFILTER_FKP");
    rij("KL_DKOOPTIEFILTER_FKP", FLUOptie);
    if (FNieuwDecreet) {
        code("CBLeertraject", "KL_DKOLEERTRAJECT_FKP", "DKLT");
        code("CBStudierichting", "KL_DKOSTUDIERICHTING_FKP", "DKRI");
        edit("EDLeeftijdVan", "KL_LEEFTIJDVAN");
        edit("EDLeeftijdTot", "KL_LEEFTIJDTOT");
    } else {
        // Kept in a member because the change handler of the option has to empty it.
        FLUOnderverdeling =
            Lookup(pagina, "LUOptieOnderverdeling", FOnderverdelingen, "OOID", "OOCODE", "KL_DKOONDFILTER_FKP");
        rij("KL_DKOONDFILTER_FKP", FLUOnderverdeling);
    }
    rij("KL_DKOSECTIE_FKP", Lookup(pagina, "LUSectie", FSecties, "P_ID", "P_CODE", "KL_DKOSECTIE_FKP"));

    // The class group, shown only below two subjects (new decree).
    FKlassengroepVeld = Named<QWidget>(S("PKlassengroep"), pagina);
    auto* groep = new QHBoxLayout(FKlassengroepVeld);
    groep->setContentsMargins(0, 0, 0, 0);
    auto* groepLabel = Named<QLabel>(S("LKlassengroep"), S("Klassengroep"), FKlassengroepVeld);
    auto* groepLookup = Lookup(FKlassengroepVeld, "LUKlassengroep", FKlassengroepen, "DKLG_ID", "DKLG_CODE",
                               "KL_DKOKLASSENGROEP_FK");
    groepLabel->setBuddy(groepLookup);
    auto* groepOmschrijving = Named<QLabel>(S("LKlassengroepOmschrijving"), FKlassengroepVeld);
    // The order of the tests matters: a search is made only with a real id and an open list. If
    // the group is not found, the description is emptied, so no text of an earlier group stays
    // behind.
    groepLookup->OnChange = [this, groepOmschrijving, groepLookup] {
        groepOmschrijving->setText(groepLookup->GetLookupID() > 0 && FKlassengroepen->Active()
                                           && FKlassengroepen->LocateID(groepLookup->GetLookupID())
                                       ? FKlassengroepen->FieldByName(S("DKLG_OMSCHRIJVING"))->AsString()
                                       : QString());
    };
    groep->addWidget(groepLabel);
    groep->addWidget(groepLookup, 1);
    groep->addWidget(groepOmschrijving, 1);
    form->addRow(FKlassengroepVeld);
}

// Makes one row per grade with a box per year, each box bound to one bit of the flag field of this
// decree. The rows and their first bits come from Dkoklasregels, so the layout follows those
// tables.
void TDKOKlasBaseForm::MaakMatrix(QWidget* pagina)
{
    auto* grid = new QGridLayout(pagina);
    const QString veld = FNieuwDecreet ? S("KL_DKOFLAGSND") : S("KL_DKOFLAGS");
    const QList<Dkoklasregels::TMatrixRij> rijen = FNieuwDecreet ? Dkoklasregels::MatrixND() : Dkoklasregels::MatrixOD();
    int r = 0;
    for (const Dkoklasregels::TMatrixRij& rij : rijen) {
        grid->addWidget(new QLabel(rij.Graad, pagina), r, 0);
        for (int jaar = 0; jaar < rij.Jaren; ++jaar) {
            auto* box = Named<TQumoDBCheckFlags>(S("CBGraad%1Jaar%2").arg(r + 1).arg(jaar + 1), pagina);
            box->setText(QString::number(jaar + 1));
            // The bits of a grade lie side by side. A row with first bit 4 and three years would
            // give boxes 1, 2 and 3 on bits 4, 5 and 6.
            box->Bind(DSKlas, veld, rij.EersteBit + jaar);
            grid->addWidget(box, r, jaar + 1);
        }
        ++r;
    }
    // This mark sits in the same flag field as the years; it is read-only, so it can be seen here
    // but not changed.
    if (!FNieuwDecreet) {
        auto* overgedragen = Named<TQumoDBCheckFlags>(S("CBOvergedragen"), pagina);
        overgedragen->setText(S("Overgedragen"));
        overgedragen->Bind(DSKlas, veld, Dkoklasregels::BitOvergedragen);
        overgedragen->Link().SetReadOnly(true);
        grid->addWidget(overgedragen, r, 0, 1, 3);
    }
    // The empty row and column take the spare space and keep the boxes together at the top left.
    grid->setRowStretch(r + 1, 1);
    grid->setColumnStretch(11, 1);
}

// Lays the candidates on the left, the two actions in the middle and the subjects of the class on
// the right. Buttons and double-clicks end in the same two methods.
void TDKOKlasBaseForm::MaakVakken(QWidget* pagina)
{
    auto* links = new QVBoxLayout;
    auto* zoek = new QHBoxLayout;
    FZoekVak = Named<QLineEdit>(S("EZoekVak"), pagina);
    auto* zoekLabel = Buddylabel::Label(S("&Zoeken"), FZoekVak, pagina);
    zoek->addWidget(zoekLabel);
    zoek->addWidget(FZoekVak, 1);
    // The candidates are filtered again at each change of the text; the filter handler reads the
    // search box itself.
    connect(FZoekVak, &QLineEdit::textChanged, this, Guarded([this] { PasVakFilterToe(); }));
    links->addLayout(zoek);
    auto* kandidaten = Named<TQumoDBgrid>(S("DBGIngVak"), pagina);
    kandidaten->SetDataSource(FVakManager->ListDatasource());
    // A double-click does not pass through the action and its enabled state, so VakToevoegen tests
    // rights and rules itself.
    kandidaten->OnDblClick = Guarded([this] { VakToevoegen(); });
    links->addWidget(kandidaten, 1);

    auto* midden = new QToolBar(pagina);
    midden->setOrientation(Qt::Vertical);
    FAVakToevoegen = Basescreens::NewAction(this, S("Vak toevoegen"), S("AVakToevoegen"), [this] { VakToevoegen(); });
    FAVakToevoegen->setIcon(Basescreens::AdminIcon(abmAdd));
    FAVakVerwijderen =
        Basescreens::NewAction(this, S("Vak verwijderen"), S("AVakVerwijderen"), [this] { VakVerwijderen(); });
    FAVakVerwijderen->setIcon(Basescreens::AdminIcon(abmDelete));
    midden->addAction(FAVakToevoegen);
    midden->addAction(FAVakVerwijderen);

    auto* gekozen = Schermdelen::Grid(pagina, "DBGKlasIngVak", DSKlasVakken);
    gekozen->OnDblClick = Guarded([this] { VakVerwijderen(); });

    auto* h = new QHBoxLayout(pagina);
    h->addLayout(links, 1);
    h->addWidget(midden);
    h->addWidget(gekozen, 1);
}

void TDKOKlasBaseForm::MaakLesmomenten(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* balk = new QToolBar(pagina);
    balk->addAction(Basescreens::NewAction(this, S("Nieuw lesmoment"), S("ALesmomentNieuw"), [this] {
        // TabGewijzigd leaves the list closed when there is no class, and then a new moment would
        // have nothing to belong to.
        if (!FLesmomenten->Active())
            Qumoutils::RaiseClientError(S("Kies eerst een klas."));
        FLesmomenten->Append();
    }));
    balk->addAction(Basescreens::NewAction(this, S("Lesmoment bewaren"), S("ALesmomentBewaren"), [this] {
        // Outside edit and insert there is nothing to save, and the button does nothing.
        if (FLesmomenten->State() == dsEdit || FLesmomenten->State() == dsInsert)
            FLesmomenten->Post();
    }));
    balk->addAction(Basescreens::NewAction(this, S("Lesmoment verwijderen"), S("ALesmomentVerwijderen"), [this] {
        if (FLesmomenten->Active() && !FLesmomenten->IsEmpty())
            FLesmomenten->Delete();
    }));
    v->addWidget(balk);
    auto* grid = Schermdelen::Grid(pagina, "DBGLesmomenten", DSLesmomenten);
    v->addWidget(grid, 1);

    auto* velden = new QFormLayout;
    auto* dag = Named<TQumoDBComboBox>(S("CBDag"), pagina);
    // The names and the stored values 1 to 7 are paired by position, so DagNamen has to give its
    // names in that same order.
    dag->SetItems(Dkoklasregels::DagNamen(), {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7")});
    dag->Bind(DSLesmomenten, S("DKM_DAG"));
    velden->addRow(S("&Dag"), dag);
    for (const auto& [naam, veld, caption] :
         {std::tuple{"EDVan", "DKM_VAN", "&Van"}, std::tuple{"EDTot", "DKM_TOT", "&Tot"}}) {
        auto* ed = Schermdelen::Veld<TQumoDBEdit>(pagina, naam, DSLesmomenten, veld);
        velden->addRow(S(caption), ed);
    }
    auto* lokaal = Schermdelen::Keuze(pagina, "LULokaalLesmoment", FLokalenLM, "LK_ID", "LK_CODE");
    lokaal->Bind(DSLesmomenten, S("DKM_LOKAAL_FK"));
    velden->addRow(S("&Lokaal"), lokaal);
    // This number belongs to the class and not to the lesson moment: it is bound to DSKlas and is
    // saved with the class, not by the button for lesson moments.
    auto* lestijden = Schermdelen::Veld<TQumoDBEdit>(pagina, "EDLestijden", DSKlas, "KL_LESTIJDEN");
    velden->addRow(S("Le&stijden"), lestijden);
    if (FNieuwDecreet) {
        auto* individueel = Named<TQumoDBCheckFlags>(S("CBIndividueleLesmomenten"), pagina);
        individueel->setText(S("Individuele lesmomenten"));
        // Also a setting of the class, kept as one bit of KL_FLAGS beside the other bits of that
        // field.
        individueel->Bind(DSKlas, S("KL_FLAGS"), cBitIndividueleLesmomenten);
        velden->addRow(QString(), individueel);
    }
    v->addLayout(velden);
}

void TDKOKlasBaseForm::MaakVrijeVelden(QWidget* velden, QWidget* parameters)
{
    auto* vv = new QFormLayout(velden);
    for (int i = 1; i <= 5; ++i) {
        // The object name is more than a name here: LabelsVrijeVelden finds the label by it. The
        // same goes for DAT and PARM below, so renaming one breaks the link with the captions from
        // the database. The text given here stays until a caption is loaded.
        auto* label = Named<QLabel>(S("VELD%1").arg(i), S("Vrij veld %1").arg(i), velden);
        auto* ed = Named<TQumoDBEdit>(S("EDVrijVeld%1").arg(i), velden);
        ed->Bind(DSKlas, S("KL_VRIJVELD%1").arg(i));
        label->setBuddy(ed);
        vv->addRow(label, ed);
    }
    for (int i = 1; i <= 4; ++i) {
        auto* label = Named<QLabel>(S("DAT%1").arg(i), S("Vrije datum %1").arg(i), velden);
        auto* datum = Basescreens::DateBox(velden, S("DEVrijDatum%1").arg(i));
        datum->Bind(DSKlas, S("KL_VRIJDATUM%1").arg(i));
        label->setBuddy(datum);
        vv->addRow(label, datum);
    }
    auto* pv = new QFormLayout(parameters);
    for (int i = 1; i <= 5; ++i) {
        auto* label = Named<QLabel>(S("PARM%1").arg(i), S("Vrije parameter %1").arg(i), parameters);
        auto* lookup = Named<TQumoLookupEdit>(S("LUVrijParam%1").arg(i), parameters);
        // The lists count from 0 and the controls from 1: LUVrijParam1 uses the list at index 0.
        lookup->SetLookupDataSet(FVrijeParams.at(i - 1), S("P_ID"), S("P_CODE"));
        lookup->Bind(DSKlas, S("KL_VRIJPARAM%1_FKP").arg(i));
        label->setBuddy(lookup);
        pv->addRow(label, lookup);
    }
}

void TDKOKlasBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    // The lists follow the browser's institution and open before the classes,
    // so the classes show their teacher and captions at once.
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr) {
        // The personnel query needs the work date besides the institution, so it is filled in
        // before the loop opens the list.
        FPersoneel->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        QList<TQumoClientDataSet*> lijsten{FPersoneel, FVestigingen, FLokalen, FLokalenLM, FVakken, FKlassengroepen};
        lijsten << FVrijeParams;
        for (TQumoClientDataSet* lijst : std::as_const(lijsten)) {
            // The link to the institution is laid before opening, so the first rows read are
            // already those of that institution.
            lijst->SetMasterdataSource(instelling, S("IS_ID"));
            lijst->Open();
        }
        // The code lists have no link to the institution, just their parameter type.
        for (TQumoClientDataSet* lijst : {FOpties, FSecties})
            lijst->Open();
        if (FOnderverdelingen)
            FOnderverdelingen->Open();
        // Opening this list writes the captions on the two tabs with free fields.
        FOmschrLabels->SetMasterdataSource(instelling, S("IS_ID"));
        FOmschrLabels->Open();
    }
    // The base class is called last on purpose: the personnel names must be cached by the time the
    // class rows are calculated.
    TQumoDBForm::DoSetMasterBrowser(master);
    // The class's subjects follow the class.
    if (FKlas->Active() && !FKlasVakken->Active())
        FKlasVakken->Open();
    BijwerkenActies();
}

// Compares the work date with the start of the new decree and turns the user away from the screen
// of the wrong variant. A work date on the first day itself counts as new.
void TDKOKlasBaseForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const bool nieuw = werkdatum >= Dkocommon::DatumNieuwDecreet();
    if (nieuw == FNieuwDecreet)
        return;
    Qumodlg::MessageDlg(FNieuwDecreet ? S("Voor klassen tot en met schooljaar 2017 gebruik je het scherm klassen "
                                          "onder menu Oud decreet")
                                      : S("Voor klassen vanaf schooljaar 2018 gebruik je het scherm klassen onder "
                                          "menu Nieuw decreet"),
                        mtInformation, {mbOK}, 0);
    // Closing is put off until control is back in the event loop, so the form does not close in
    // the middle of its own creation event.
    QTimer::singleShot(0, this, [this] { close(); });
}

// The fields are passed as raw values, so the check can tell an empty limit from a 0. The old
// decree has no such check.
void TDKOKlasBaseForm::KlasBeforePost(TDataSet& dataSet)
{
    if (!FNieuwDecreet)
        return;
    Dkoklasregels::ControleerKlasND(dataSet.FieldByName(S("KL_LEEFTIJDVAN"))->Value(),
                                    dataSet.FieldByName(S("KL_LEEFTIJDTOT"))->Value(),
                                    dataSet.FieldByName(S("KL_MAXLEERLINGEN"))->Value(),
                                    dataSet.FieldByName(S("KL_MAXLEERLINGENOIP"))->Value());
}

void TDKOKlasBaseForm::KlasNaToepassen()
{
    // New decree: changed grade flags of a class in a class group are read
    // again (the server may have changed the group's other classes).
    if (!FNieuwDecreet || !FFlagsGewijzigd || !FKlas->Active())
        return;
    if (FKlas->FieldByName(S("KL_DKOKLASSENGROEP_FK"))->IsNull())
        return;
    // Remembered now, because the cursor is lost when the dataset closes; LocateID brings the user
    // back to the same class.
    const qint64 id = FKlas->FieldByName(S("KL_ID"))->Value().toLongLong();
    // The reload waits for the event loop, so the dataset is not closed while it is still
    // reporting its own applied changes.
    QTimer::singleShot(0, this, [this, id] {
        RunUserAction([this, id] {
            // While the rows are read again the grid takes no clicks, and FHerladen keeps the
            // scrolls from reopening the lesson moments and the tab check from interfering.
            FGridKlassen->setEnabled(false);
            FHerladen = true;
            FKlas->Close();
            FKlas->Open();
            FKlas->LocateID(id);
            FHerladen = false;
            FGridKlassen->setEnabled(true);
        });
    });
}

// Runs after a click on a tab and also from the scroll of the classes with the tab unchanged. It
// saves what is pending on the detail lists, then reopens the lesson moments if their tab is in
// front. FHuidigeTab holds the last tab that was accepted.
void TDKOKlasBaseForm::TabGewijzigd(int index)
{
    // With no class, or with one being edited or inserted, the move is refused. A call for the tab
    // already in front passes, which is what the scroll handler needs.
    if (!FHerladen && index != FHuidigeTab
        && (!FKlas->Active() || FKlas->IsEmpty() || FKlas->State() != dsBrowse)) {
        // Tabs change only while the class list shows a class at rest.
        const QSignalBlocker blocker(FTabs);
        // The signal is blocked, otherwise putting the old tab back would call this method again.
        FTabs->setCurrentIndex(FHuidigeTab);
        return;
    }
    // Must come before the Close below, which would drop a half-typed moment. The moment got its
    // class key when it was added, so after a scroll it is still saved with the class it was typed
    // for.
    if (FLesmomenten->State() == dsEdit || FLesmomenten->State() == dsInsert)
        FLesmomenten->Post();
    if (FKlasVakken->State() == dsEdit || FKlasVakken->State() == dsInsert)
        FKlasVakken->Post();
    FLesmomenten->Close();
    // The parameter is set while the dataset is closed and counts for the opening that follows. On
    // the other tabs this method leaves the list closed.
    if (index == cTabLesmomenten && FKlas->Active() && !FKlas->IsEmpty()) {
        FLesmomenten->ParamByName(S("KL_ID"))->SetValue(FKlas->FieldByName(S("KL_ID"))->Value());
        FLesmomenten->Open();
    }
    FHuidigeTab = index;
}

void TDKOKlasBaseForm::PasVakFilterToe()
{
    if (!FVakken->Active())
        return;
    // After the first call the filter is already on; switching it off and on has the rows tested
    // again with the new text or date.
    FVakken->SetFiltered(false);
    FVakken->SetFiltered(true);
    BijwerkenActies();
}

// Does nothing for the old decree or before MaakFiche has made the field. The number of subjects
// comes from the class row, so after adding or removing one the class has to be refreshed first.
void TDKOKlasBaseForm::MaybeShowKlassengroep()
{
    if (!FKlassengroepVeld || !FNieuwDecreet)
        return;
    const int aantal = FKlas->Active() ? FKlas->FieldByName(S("AANTALVAKKEN"))->AsInteger() : 0;
    FKlassengroepVeld->setVisible(Dkoklasregels::ToonKlassengroep(aantal));
}

// Called on a scroll, on a change of location and when the room list drops down. Both datasets
// must be open, as the filter is built from the current class.
void TDKOKlasBaseForm::FilterLokalen()
{
    if (!FLokalen->Active() || !FKlas->Active())
        return;
    const TField* vestiging = FKlas->FieldByName(S("KL_VESTIGINGSPLAATS_FK"));
    // A class without a location may choose from all rooms in the list. With location 12 the
    // filter reads "LK_VESTIGINGSPLAATS_FK = 12".
    if (vestiging->IsNull() || vestiging->AsInteger() == 0)
        FLokalen->MaybeApplyFilter(QString());
    else
        FLokalen->MaybeApplyFilter(S("LK_VESTIGINGSPLAATS_FK = %1").arg(vestiging->AsInteger()));
}

// Keeps the subdivisions of the option of the current class: option 7 gives the filter "oid=7". It
// also runs when the list itself opens, since the class may be there earlier or later.
void TDKOKlasBaseForm::FilterOptieOnderverdeling()
{
    if (!FOnderverdelingen || !FOnderverdelingen->Active() || !FKlas->Active())
        return;
    FOnderverdelingen->MaybeApplyFilter(
        S("oid=%1").arg(FKlas->FieldByName(S("KL_DKOOPTIEFILTER_FKP"))->AsInteger()));
}

// The code of a row is the object name of a label and the description is its new caption. The page
// with fields and dates is searched first, then the page with parameters.
void TDKOKlasBaseForm::LabelsVrijeVelden(TDataSet& dataSet)
{
    const auto zoek = [](QWidget* pagina, const QString& naam) -> QLabel* {
        for (QLabel* label : pagina->findChildren<QLabel*>())
            if (label->objectName().compare(naam, Qt::CaseInsensitive) == 0)
                return label;
        return nullptr;
    };
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        const QString code = dataSet.FieldByName(S("P_CODE"))->AsString().trimmed();
        QLabel* label = zoek(FVrijeVeldenPagina, code);
        if (!label)
            label = zoek(FVrijeParamsPagina, code);
        // A code that fits no label is reported by name instead of being passed over.
        if (!label)
            Qumoutils::RaiseClientError(S("Kon label \"%s\" niet vinden."), {code});
        label->setText(dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    dataSet.First();
}

// Gives the text for the calculated teacher column: empty without a teacher, else the cached name,
// else the name that came with the class row. Both forms are built and cut in the same way, so the
// column reads alike.
QString TDKOKlasBaseForm::Titularis() const
{
    const TField* id = FKlas->FieldByName(S("KL_TITULARIS_FK"));
    if (id->IsNull())
        return QString();
    const auto found = FPersoneelNamen.constFind(id->Value().toLongLong());
    if (found != FPersoneelNamen.constEnd())
        return *found;
    // A teacher no longer in service: the provider's names of the stored row.
    const QString naam = FKlas->FieldByName(S("PS_NAAM"))->AsString();
    if (naam.isEmpty())
        return QString();
    return (FKlas->FieldByName(S("PS_CODE"))->AsString() + S(" ") + naam + S(" ")
            + FKlas->FieldByName(S("PS_VOORNAAM"))->AsString())
        .left(100);
}

// Combines three tests: the class is at rest and its subject list open, the selection manager
// accepts the current candidate, and the rule of the decree allows one more subject given the
// class group and the number already there.
bool TDKOKlasBaseForm::AllowAddVak() const
{
    // The class must be in browse state because VakToevoegen refreshes it after adding.
    if (!FKlas->Active() || FKlas->IsEmpty() || FKlas->State() != dsBrowse || !FKlasVakken->Active())
        return false;
    if (!FVakManager->GetAllowSelectCurrent())
        return false;
    return Dkoklasregels::MagVakToevoegen(FNieuwDecreet, !FKlas->FieldByName(S("KL_DKOKLASSENGROEP_FK"))->IsNull(),
                                          FKlas->FieldByName(S("AANTALVAKKEN"))->AsInteger());
}

void TDKOKlasBaseForm::VakToevoegen()
{
    if (!CanInsert() || !AllowAddVak())
        return;
    // The refresh reads AANTALVAKKEN again, on which the class group field and the next
    // AllowAddVak depend. If nothing was added, the class is left alone.
    if (FVakManager->SelectCurrent())
        FKlas->Refresh();
    MaybeShowKlassengroep();
    BijwerkenActies();
}

// The counterpart of VakToevoegen. Removing has no rule on the number of subjects; the right to
// delete and the answer of the manager decide.
void TDKOKlasBaseForm::VakVerwijderen()
{
    if (!CanDelete() || !FVakManager->GetAllowUnSelectCurrent())
        return;
    if (FVakManager->UnSelectCurrent())
        FKlas->Refresh();
    MaybeShowKlassengroep();
    BijwerkenActies();
}

void TDKOKlasBaseForm::BijwerkenActies()
{
    // Dataset handlers can call this while the constructor is still at work; until the first
    // action exists there is nothing to set.
    if (!FAKlasToCursus)
        return;
    // A class being edited counts too, because KlasToCursus posts it first. A class being inserted
    // does not.
    const bool klas = FKlas->Active() && !FKlas->IsEmpty() && FKlas->State() != dsInsert;
    FAKlasToCursus->setEnabled(klas);
    // The subject actions are made later than the copy action, in MaakVakken, and so have a test
    // of their own.
    if (FAVakToevoegen) {
        FAVakToevoegen->setEnabled(CanInsert() && AllowAddVak());
        FAVakVerwijderen->setEnabled(CanDelete() && FKlasVakken->Active() && FVakManager->GetAllowUnSelectCurrent());
    }
}

// Collects the DKV_ID of the pupils in the current class for the job, limited to the work year.
// The list is emptied and the query reopened on each call, so nothing of an earlier class remains.
void TDKOKlasBaseForm::FillUIDS()
{
    FDKVIds.clear();
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("KL_ID"))->SetValue(FKlas->FieldByName(S("KL_ID"))->Value());
    FLeerlingen->ParamByName(S("BeginDatum"))->SetValue(Adminprefs::StartOfWerkJaar());
    FLeerlingen->ParamByName(S("EindDatum"))->SetValue(Adminprefs::EndOfWerkJaar());
    FLeerlingen->Open();
    for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next())
        FDKVIds << FLeerlingen->FieldByName(S("DKV_ID"))->AsString();
}

// Gathers the pupils, asks which values to copy and starts the job. Nothing is started when the
// dialog is cancelled.
void TDKOKlasBaseForm::KlasToCursus()
{
    if (!FKlas->Active() || FKlas->IsEmpty() || FKlas->State() == dsInsert)
        return;
    // The job gets the class by its KL_ID and not by its values, so pending edits have to be saved
    // before it starts.
    if (FKlas->State() == dsEdit)
        FKlas->Post();
    FillUIDS();
    TKlasToVakForm dialoog(this);
    const auto tekst = [this](const char* veld) { return FKlas->FieldByName(S(veld))->AsString(); };
    // The values go in the order of the boxes in the dialog, teacher first and location last; a
    // swap here would put a value above the wrong box.
    dialoog.setlabels(tekst("KL_TITULARIS"), tekst("IV_NAAMGEBRUIKER"), tekst("KL_PUNTENMAX"), tekst("KL_JURYMAX"),
                      tekst("KL_FREQUENTIE"), tekst("KL_LESTIJDEN"), tekst("VP_NAAM"));
    if (dialoog.exec() != QDialog::Accepted)
        return;
    ExecuteJob(cJobLeerlingVakken, -1,
               CreateJobData(Dkoklasregels::KlasToCursusJobData(FKlas->FieldByName(S("KL_ID"))->Value().toLongLong(),
                                                                FDKVIds, dialoog.getOptions())));
}

void TDKOKlasBaseForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FKlas->ParamByName(S("IS_ID"))->Value().toString())
           << S("SJ_ID=%1").arg(Adminprefs::WerkJaarID());
    // Without a current class the key is left out, so reports get institution and school year
    // alone.
    if (FKlas->Active() && !FKlas->IsEmpty())
        params << S("KL_ID=%1").arg(FKlas->FieldByName(S("KL_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Besides giving the file name this prepares the data: the lesson moments may be closed, or not
// yet opened for this class, if their tab is not in front. The name compared here must stay equal
// to the one given to AddReportDef.
QString TDKOKlasBaseForm::GetReportFileName(const QString& reportName)
{
    // The lesson moments print for the current class.
    if (reportName == S("Lesmomenten klas") && FKlas->Active() && !FKlas->IsEmpty()) {
        FLesmomenten->Close();
        FLesmomenten->ParamByName(S("KL_ID"))->SetValue(FKlas->FieldByName(S("KL_ID"))->Value());
        FLesmomenten->Open();
    }
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Done before the print manager is asked for. If there is none, the name from the base class
    // is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/artscourses/structure/reports")) : fileName;
}

// Makes the lesson moments, with their hours as text, available to the reports.
QList<TDataSet*> TDKOKlasBaseForm::ExtraReportDataSets() const
{
    return {FLesmomenten};
}

// This form and the next differ in the flag they pass; the behaviour of both is in the base class.
TDKOKlasNDForm::TDKOKlasNDForm(QWidget* parent) : TDKOKlasBaseForm(parent, true) {}

TDKOKlasForm::TDKOKlasForm(QWidget* parent) : TDKOKlasBaseForm(parent, false) {}

// --- Overname klas --------------------------------------------------------------

TKlasToVakForm::TKlasToVakForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Overname klas"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Vink de parameters aan die dienen te worden overgenomen van de klas."), this));
    auto* grid = new QGridLayout;
    // The bits are powers of two, so any set of boxes fits in one number. The order of the rows is
    // fixed as well: setlabels hands out its values by position.
    const struct
    {
        int Bit;
        const char* Caption;
        const char* Name;
    } boxes[] = {{1, "&Leerkracht", "CBLeerkracht"},          {2, "V&ak", "CBVak"},
                 {4, "Max. &leraar", "CBMaxLeraar"},          {8, "Max. jur&y", "CBMaxJury"},
                 {16, "&Frequentie", "CBFrequentie"},         {32, "Le&stijden", "CBLestijden"},
                 {64, "Vestigings&plaats", "CBVestigingsplaats"}};
    int r = 0;
    for (const auto& b : boxes) {
        // Drops the "CB" of the box name, so the label above CBVak is called LVak.
        auto* waarde = Named<QLabel>(S("L%1").arg(S(b.Name).mid(2)), this);
        auto* box = Named<QCheckBox>(S(b.Name), S(b.Caption), this);
        // The row goes up twice per entry: the value of the class stands above its box. The seven
        // entries fill rows 0 to 13, and the box for the evaluation sheets comes in row 14.
        grid->addWidget(waarde, r++, 0);
        grid->addWidget(box, r++, 0);
        FWaarden << waarde;
        FBoxes.append({b.Bit, box});
    }
    auto* fiches = Named<QCheckBox>(S("CBEvaluatiefiches"),
                                    S("&Evaluatiefiches verhangen voor vak ''%1''").arg(QString()), this);
    // Starts disabled, as the teacher box is not ticked yet; LeerkrachtGewijzigd enables it.
    fiches->setEnabled(false);
    grid->addWidget(fiches, r, 0);
    // This box has no value label, so FBoxes has one entry more than FWaarden.
    FBoxes.append({128, fiches});
    layout->addLayout(grid);
    // Box finds nothing before the loop above has filled FBoxes, so the connection is made after
    // it.
    connect(Box(1), &QCheckBox::toggled, this, [this] { LeerkrachtGewijzigd(); });
    AddOkButton(S("OK"));
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
}

// Returns null for a bit without a box. The callers in this class pass bits from the table or 128
// and use the result directly.
QCheckBox* TKlasToVakForm::Box(int bit) const
{
    for (const auto& [b, box] : FBoxes)
        if (b == bit)
            return box;
    return nullptr;
}

// The values are matched to the labels by position, in the order of the table in the constructor.
// KlasToCursus calls this before it shows the dialog.
void TKlasToVakForm::setlabels(const QString& leerkracht, const QString& vak, const QString& maxLeraar,
                               const QString& maxJury, const QString& frequentie, const QString& lestijden,
                               const QString& vestigingsplaats)
{
    const QStringList waarden{leerkracht, vak, maxLeraar, maxJury, frequentie, lestijden, vestigingsplaats};
    for (int i = 0; i < FWaarden.size(); ++i)
        FWaarden.at(i)->setText(waarden.value(i));
    // The whole caption is built anew, replacing the one made with an empty subject name in the
    // constructor.
    Box(128)->setText(S("&Evaluatiefiches verhangen voor vak ''%1''").arg(vak));
}

void TKlasToVakForm::LeerkrachtGewijzigd()
{
    // The evaluation sheets move with the teacher only; the teacher's copy
    // goes on its own.
    const bool leerkracht = Box(1)->isChecked();
    // With the teacher ticked, bit 128 becomes available and the six boxes below are disabled;
    // without the teacher it is the other way round.
    Box(128)->setEnabled(leerkracht);
    for (int bit : {2, 4, 8, 16, 32, 64})
        Box(bit)->setEnabled(!leerkracht);
}

// Adds up the bits of the ticked boxes: subject and frequency give 2 + 16 = 18, teacher with
// evaluation sheets gives 1 + 128 = 129, and no tick gives 0.
int TKlasToVakForm::getOptions() const
{
    int opties = 0;
    for (const auto& [bit, box] : FBoxes)
        if (box->isChecked())
            opties |= bit;
    return opties;
}
