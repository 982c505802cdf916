/*
 * Fits the selection list and its course list to the pupil selection on top of
 * TDKOLoopbaanSelectieBaseForm. The constructor names the provider, prepares the columns whenever
 * CDSSelectie has opened and adds the links; the overrides answer the base's questions from the
 * current row of that dataset. The table cLinks feeds both AddFormLink and RegisterFormLinks, so a
 * screen added there is linked and registered together. Opendata lets the base go first, then sets
 * the domains and opens the course lines.
 */
#include "Frmdkoleerlingselectie.h"

#include "Colorbutton.h"
#include "Dkonaamsortering.h"
#include "Dkoselectieregels.h"
#include "Dkoverificatieregels.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectieProvider = "DSPDKOSelectieLeerlingen";

// The pupil's detail screens, in the order of the pupil lists' links.
const char* const cLinks[][2] = {{"Fiche", "TDKOLeerlingFicheForm"},
                                 {"Gezin", "TDKOLeerlingGezinForm"},
                                 {"Adressen", "TLeerlingAdresForm"},
                                 {"Memo", "TLeerlingMemoForm"},
                                 {"Vrije velden", "TLeerlingVrijVeldForm"},
                                 {"Inschrijvingen", "TDKOInuitForm"},
                                 {"Betalingen", "TDKOBetalingForm"},
                                 {"Instrumenten", "TDKOLeerlingInstrumentenForm"},
                                 {"Cursussen", "TDKOLeerlingCursussenForm"},
                                 {"Vakken in andere scholen", "TDKOVakkenInAndereScholenForm"},
                                 {"Studiebewijzen", "TDKOLeerlingStudiebewijzenForm"},
                                 {"Evaluaties", "TDKOLeerlingEvaluatieFichesForm"}};

} // namespace

TDKOLeerlingSelectieForm::TDKOLeerlingSelectieForm(QWidget* parent)
    : TDKOLoopbaanSelectieBaseForm(parent, TDKOLoopbaanLijstDef{})
{
    SetCaption(S("DKO leerling selectie"));
    SetTabCaption(S("Leerling selectie"));
    // The answer is no whatever the row, so an enrolment can't be deleted from this list.
    OnCanDelete = [](TQumoDBForm&) { return false; };

    CDSSelectie->SetProvName(S(cSelectieProvider));
    CDSSelectie->SetIDField(S("J_ID"));
    // Runs after each opening of the list, when its fields are there to receive labels, visibility
    // and date formats.
    CDSSelectie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_LEEFTIJD", "Leeftijd op 31/12"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"financierbaarheid", "Financierbaarheid"},
                                  {"DKV_GESLAAGD", "Geslaagd"},
                                  {"AGOmschrijving", "Adm. groep"}});
        // Hidden fields stay in the dataset and can still be read: GetAGID takes DKV_ADMGROEP_FK
        // from the current row.
        dataSet.HideFields({"J_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "IU_ID", "DIU_ID", "DKV_ID",
                            "DKV_ADMGROEP_FK", "DKV_FINANCIERBAARHEID_FKP", "DKV_FLAGS", "AG_DKODOMEIN_FKP", "SC_ID",
                            "IS_ID"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Comes after the general column set-up, so the choice for unique pupils has the last word
        // on its two columns.
        VolgUniek();
    };
    DBGSelectie->OnGetSortField = Dkonaamsortering::NaamSortering;

    // The text serves as both the first and the second argument. The last argument is true for
    // "Fiche" alone; the comparison is on text, since comparing two char pointers would compare
    // addresses.
    for (const auto& link : cLinks)
        AddFormLink(S(link[0]), S(link[0]), S(link[1]), QLatin1String(link[0]) == QLatin1String("Fiche"));

    SetLoopbaanFilter(1);
}

// --- the base's operations

QDate TDKOLeerlingSelectieForm::GetGeboorteDatum()
{
    return CDSSelectie->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
}

// Reads the current row of the selection, not of the course list below it.
int TDKOLeerlingSelectieForm::GetAGID()
{
    return CDSSelectie->FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger();
}

// Leaves the base's step empty; this screen does its set-up in the constructor.
void TDKOLeerlingSelectieForm::SetupForm() {}

// Reads the check box afresh at each call and gives 1 or 2, never 0, so the result can't be used
// as a boolean. VolgUniek compares it with 1.
int TDKOLeerlingSelectieForm::GetUniek()
{
    return CBLLUniek->isChecked() ? 1 : 2;
}

void TDKOLeerlingSelectieForm::RegisterFormLinks()
{
    // Registers by form class name, the second column of cLinks, with false for each one, "Fiche"
    // included.
    for (const auto& link : cLinks)
        RegisteredFormlinks().RegisterFormlink(S(link[1]), false);
}

void TDKOLeerlingSelectieForm::Opendata()
{
    // The order counts: the flags for ZetDomeinen are asked for after the base has opened its
    // data, and the domains are set before the course lines open, as those are shown per domain.
    TDKOLoopbaanSelectieBaseForm::Opendata();
    ZetDomeinen(GetISFlags());
    OpenLoopbanen();
}

// Each pupil once: the columns of the option enrolment say nothing.
void TDKOLeerlingSelectieForm::VolgUniek()
{
    // With the box ticked GetUniek gives 1 and both columns are hidden; unticked it gives 2 and
    // they show again. FindField with a null test lets a missing column pass. As this runs from
    // AfterOpen, the columns follow the tick as it stood when the list opened.
    const bool uniek = GetUniek() == 1;
    for (const char* naam : {"financierbaarheid", "AGOmschrijving"})
        if (TField* veld = CDSSelectie->FindField(S(naam)))
            veld->SetVisible(!uniek);
}

// --- the course list

void TDKOLeerlingSelectieForm::LoopbaanKolommen(TDataSet& dataSet)
{
    // Names the columns of the course list. The loop below repeats the same field names to make
    // them visible, so a new column has to go into both lists.
    dataSet.SetDisplayLabels({{"DKB_VAN", "Van"},
                              {"DKB_TOT", "Tot"},
                              {"IV_CODE", "Vak"},
                              {"IV_Naamgebruiker", "Vak omschrijving"},
                              {"DKB_VRIJSTELLING", "Vrijstelling"},
                              {"GRAADCODE", "Graad"},
                              {"LEERJAARCODE", "Leerjaar"},
                              {"SECTIECODE", "Sectie"},
                              {"AGOmschrijving", "Adm. groep"},
                              {"DKB_LESTIJDEN", "Lestijden"},
                              {"KL_CODE", "Klas"},
                              {"KL_OMSCHRIJVING", "Klas omschrijving"},
                              {"DKB_Leerkracht", "Leerkracht"},
                              {"DKB_Financierbaarheid", "Financierbaarheid"},
                              {"DKB_REDEN", "Reden vrijstelling"},
                              {"DKB_SCORE", "Score"},
                              {"DKB_PUNTLERAAR", "Punten leraar"},
                              {"DKB_PUNTJURY", "Punten jury"},
                              {"Verified1", "Okt. Geverifieerd"},
                              {"VerifiedDoor1", "Okt. verificatie door"},
                              {"Verified2", "Feb. Geverifieerd"},
                              {"VerfiedDoor2", "Feb. verificatie door"},
                              {"DKV_GESLAAGD", "Geslaagd"}});
    // FieldByName is used without a null test here, unlike in VolgUniek, so the course dataset
    // must hold each of these fields.
    for (const char* naam : {"DKB_VAN", "DKB_TOT", "IV_CODE", "IV_Naamgebruiker", "DKB_VRIJSTELLING", "GRAADCODE",
                             "LEERJAARCODE", "SECTIECODE", "AGOmschrijving", "DKB_LESTIJDEN", "KL_CODE",
                             "KL_OMSCHRIJVING", "DKB_Leerkracht", "DKB_Financierbaarheid", "DKB_REDEN", "DKB_SCORE",
                             "DKB_PUNTLERAAR", "DKB_PUNTJURY", "Verified1", "VerifiedDoor1", "Verified2",
                             "VerfiedDoor2", "DKV_GESLAAGD"})
        dataSet.FieldByName(S(naam))->SetVisible(true);
}

// --- settings

TSettingsFrameClass TDKOLeerlingSelectieForm::SettingsFrameClass() const
{
    // The name given here is the same text the page's constructor passes to its base; change the
    // two together.
    return SettingsFrameClassOf<TLeerlingSelectieSettingsFrame>(S("TLeerlingSelectieSettingsFrame"));
}

// --- the settings page

TLeerlingSelectieSettingsFrame::TLeerlingSelectieSettingsFrame(QWidget* parent)
    : TDKOJaarKleurenSettingsFrame(parent, S("TLeerlingSelectieSettingsFrame"))
{
}

QString TLeerlingSelectieSettingsFrame::GetTabCaption()
{
    return S("DKO Leerling Selectie");
}
