/*
 * Handles requests to move an arts school lesson: the staff member's form with its mailing, and
 * the read-only lists for school and inspection. In the staff form a move record holds the
 * original moment and a detail list holds the new ones; the hours of the two are compared on
 * posting. The current move steers the subject and room lists, the status and thereby the enabled
 * actions. Mailing pupils runs from Mailen, which lets a server job fill a recipient list, through
 * Verzenden to Reset, which clears that job again. The browse form loads moves on request and
 * shows the details of the current one.
 */
#include "Frmdkolesverplaatsingen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkolesverplaatsingregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "net/Massmailer.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cMovesProvider = "DSPDKOLesverplaatsingen";
constexpr auto cNaarProvider = "DSPDKOLesverplaatsingenDetails";
constexpr auto cMailProvider = "DSPDKOMailLesverplaatsing";
constexpr auto cDienstverbandProvider = "DSPSelectDienstVerband";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cVakkenProvider = "DSPSelectIngVakLLPS";
constexpr auto cLokaalProvider = "DSPSelectLokaalPerIS";
constexpr auto cPersoneelProvider = "DSPPersoneelFiche";
constexpr auto cBrowseProvider = "DSPDKOSelectLesverplaatsingen";
constexpr auto cBrowseDetailsProvider = "DSPDKOSelectLesverplaatsingDetails";
constexpr auto cKast = "DKOLV";
constexpr auto cJaarFilterKey = "JaarFilter";

// Accepts a time as date-time, as time or as a number in which the fraction is the part of the
// day, so 0.75 is 18:00. A null field gives an invalid QTime, whose text is empty.
QTime TijdVan(const TField* field)
{
    const QVariant v = field->Value();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().time();
    if (v.metaType().id() == QMetaType::QTime)
        return v.toTime();
    return Sysutils::DateTimeToQTime(v.toDouble());
}

// Makes a lookup editor that chooses from one dataset (lijst) and stores the id in a field of
// another (bron).
TQumoLookupEdit* Lookup(QWidget* parent, const char* naam, TDataSource* bron, const char* veld, TDataSet* lijst,
                        const char* id, const char* tekst)
{
    auto* edit = Schermdelen::Keuze(parent, naam, lijst, id, tekst);
    edit->Bind(bron, S(veld));
    return edit;
}

} // namespace

TDKOLesverplaatsingenForm::TDKOLesverplaatsingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Personeel lesverplaatsingen"));
    SetTabCaption(S("DKO Lesverplaatsingen"));
    SetGroup(S("DKO Personeel"));
    SetDefaultBrowserForm(S("TPersoneelPerInstellingForm"));
    SetShippedReportFolder(S(":/artscourses/structure/reports"));
    AddReportDef(S("Aanvraagformulier"), S("DKOAanvraagLesverplaatsing.arf"), true);
    AddReportDef(S("Brief"), S("DKOBriefLesverplaatsing.arf"));

    FDienstverband = Basescreens::NewReadOnlyDataSet(*this, S(cDienstverbandProvider), S("CDSDienstverband"));
    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSJ"));
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSSelectIngVak"));
    FLokalen = Basescreens::NewReadOnlyDataSet(*this, S(cLokaalProvider), S("CDSSelectLokaal"));
    FNaarLokalen = Basescreens::NewReadOnlyDataSet(*this, S(cLokaalProvider), S("CDSSelectNaarLokaal"));
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelProvider), S("CDSPersoneel"));
    FRedenen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKRLV"), GetConnection()));
    FRedenen->SetName(S("CDSDKRLV"));

    FMoves = CreateClientDataSet(S(cMovesProvider), S("CDSLesverplaatsingen"));
    FMoves->SetIDField(S("DLV_ID"));
    FMoves->SetChangedByField(S("DLV_VERANDERDDOOR"));
    FMoves->SetChangedOnField(S("DLV_VERANDERDOP"));
    FMoves->AddCalcField(S("DLV_STATUS_OMSCHRIJVING"), TFieldType::ftString, 20);
    FMoves->AddCalcField(S("DLVD_LANGEDATUM"), TFieldType::ftString, 40);
    FMoves->AddCalcField(S("DLVD_UREN"), TFieldType::ftString, 20);
    // Builds the texts for the grid: 14:00 and 15:30 become "14:00 - 15:30". Without times only
    // the dash is left, as TijdVan then gives an invalid time with an empty text.
    FMoves->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLVD_UREN"))
            ->SetAsString(TijdVan(dataSet.FieldByName(S("DLVD_VANUUR"))).toString(S("hh:mm")) + S(" - ")
                          + TijdVan(dataSet.FieldByName(S("DLVD_TOTUUR"))).toString(S("hh:mm")));
        dataSet.FieldByName(S("DLV_STATUS_OMSCHRIJVING"))
            ->SetAsString(Dkolesverplaatsingregels::StatusTekst(dataSet.FieldByName(S("DLV_STATUS"))->AsInteger()));
        dataSet.FieldByName(S("DLVD_LANGEDATUM"))
            ->SetAsString(Dkolesverplaatsingregels::LangeDatum(dataSet.FieldByName(S("DLVD_DATUM"))->AsDate()));
    };
    // A new request starts as a concept, dated today, in the work year. FPSID has to be set by
    // then, which DoSetMasterBrowser does before it opens the list.
    FMoves->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLV_PERSONEEL_FK"))->SetValue(FPSID);
        dataSet.FieldByName(S("DLV_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("DLV_STATUS"))->SetAsInteger(Dkolesverplaatsingregels::lvConcept);
        dataSet.FieldByName(S("DLV_AANVRAAGOP"))->SetValue(QDate::currentDate());
        dataSet.FieldByName(S("DLV_SCHOOLJAAR_FK"))->SetValue(Adminprefs::WerkJaarID());
    };
    // The record holds the request (DLV_) together with the original moment (DLVD_). The foreign
    // keys are hidden as columns, but the editors on the Detail tab are still bound to them.
    FMoves->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DLV_INSTELLING_FK", "Instelling"}, {"DLV_SCHOOLJAAR_FK", "Schooljaar"},
                                  {"DLV_INGVAK_FK", "Vak"}, {"IV_NAAMGEBRUIKER", "Vak"},
                                  {"DLV_REDEN_FKP", "Reden verplaatsing"}, {"DLV_MOTIVERING", "Motivering"},
                                  {"DLV_STATUS", "Status"}, {"DLV_STATUS_OMSCHRIJVING", "Status"},
                                  {"DLV_WEIGERING", "Motivatie weigering"}, {"DLV_AANVRAAGOP", "Datum aanvraag"},
                                  {"DLVD_DATUM", "Datum"}, {"DLVD_LANGEDATUM", "Datum"}, {"DLVD_VANUUR", "Van uur"},
                                  {"DLVD_TOTUUR", "tot"}, {"DLVD_LOKAAL_FK", "Lokaal"},
                                  {"DLVD_LESUREN", "Aantal lesuren"}});
        dataSet.HideFields({"DLV_ID", "DLV_PERSONEEL_FK", "DLVD_ID", "DLV_FLAGS", "DLV_VERANDERDDOOR", "DLV_VERANDERDOP",
                            "DLV_INSTELLING_FK", "DLV_SCHOOLJAAR_FK", "DLV_INGVAK_FK", "DLV_REDEN_FKP", "DLV_STATUS",
                            "DLVD_LOKAAL_FK", "DLV_WEIGERING"});
        // In this display format "nn" stands for the minutes, unlike Qt's toString above, where
        // "mm" does.
        dataSet.FieldByName(S("DLVD_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        dataSet.FieldByName(S("DLVD_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
    };
    FDSMoves = CreateDataSource(FMoves);
    SetMainDataSource(FDSMoves);
    // Another move can belong to another school and have another status, so both the lookup lists
    // and the buttons are looked at again.
    FMoves->AfterScroll = [this](TDataSet&) {
        OpenLijsten();
        UpdateActions();
    };
    // Posting does not have to scroll, yet it can change the school or the status, so the same
    // refresh is needed here.
    FMoves->AfterPost = [this](TDataSet&) {
        OpenLijsten();
        UpdateActions();
    };

    FNaar = CreateClientDataSet(S(cNaarProvider), S("CDSNaar"));
    FNaar->SetIDField(S("DLVD_ID"));
    FNaar->SetChangedByField(S("DLVD_VERANDERDDOOR"));
    FNaar->SetChangedOnField(S("DLVD_VERANDERDOP"));
    // The new moments follow the current move through DLV_ID and change when the user scrolls
    // through the moves.
    FNaar->SetMasterdataSource(FDSMoves, S("DLV_ID"));
    FNaar->AddCalcField(S("DLVD_LANGEDATUM"), TFieldType::ftString, 40);
    FNaar->AddCalcField(S("DLVD_UREN"), TFieldType::ftString, 20);
    FNaar->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLVD_UREN"))
            ->SetAsString(TijdVan(dataSet.FieldByName(S("DLVD_VANUUR"))).toString(S("hh:mm")) + S(" - ")
                          + TijdVan(dataSet.FieldByName(S("DLVD_TOTUUR"))).toString(S("hh:mm")));
        dataSet.FieldByName(S("DLVD_LANGEDATUM"))
            ->SetAsString(Dkolesverplaatsingregels::LangeDatum(dataSet.FieldByName(S("DLVD_DATUM"))->AsDate()));
    };
    // Links the moment to the current move. TabGekozen posts a move that is still being edited
    // before this tab is used, so the link points to a saved record.
    FNaar->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLVD_DKOLESVERPLAATSING_FK"))->SetValue(FMoves->FieldByName(S("DLV_ID"))->Value());
        dataSet.FieldByName(S("DLVD_TYPE"))->SetAsInteger(1);
        dataSet.FieldByName(S("DLVD_FLAGS"))->SetAsInteger(0);
    };
    FNaar->BeforePost = [this](TDataSet& dataSet) { NaarBeforePost(dataSet); };
    FNaar->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DLVD_DATUM", "Datum"}, {"DLVD_LANGEDATUM", "Datum"}, {"DLVD_VANUUR", "Van uur"},
                                  {"DLVD_TOTUUR", "tot"}, {"DLVD_LOKAAL_FK", "Lokaal"},
                                  {"DLVD_LESUREN", "Aantal lesuren"}});
        dataSet.HideFields({"DLVD_ID", "DLVD_DKOLESVERPLAATSING_FK", "DLVD_TYPE", "DLVD_FLAGS", "DLVD_VERANDERDDOOR",
                            "DLVD_VERANDERDOP", "DLVD_LOKAAL_FK"});
        dataSet.FieldByName(S("DLVD_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        dataSet.FieldByName(S("DLVD_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        // Keeps the total right while hours are typed, before the row is posted. FNaarUren need
        // not be read again, as NaarSom takes the current row from the field itself.
        dataSet.FieldByName(S("DLVD_LESUREN"))->OnChange = [this](TField&) { FTotaal->setText(NaarTotaal()); };
        LeesNaarUren();
        FTotaal->setText(NaarTotaal());
        UpdateActions();
    };
    // FNaarUren holds the posted hours, so it has to be read again before the total is worked out;
    // the delete handler below keeps the same order.
    FNaar->AfterPost = [this](TDataSet&) {
        LeesNaarUren();
        FTotaal->setText(NaarTotaal());
        UpdateActions();
    };
    FNaar->AfterDelete = [this](TDataSet&) {
        LeesNaarUren();
        FTotaal->setText(NaarTotaal());
        UpdateActions();
    };
    FDSNaar = CreateDataSource(FNaar);
    // Typing into the editors of an empty list starts its first moment:
    // from then on another can be added.
    FDSNaar->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    FMail = CreateClientDataSet(S(cMailProvider), S("CDSMail"));
    FMail->SetIDField(S("J_ID"));
    FMail->SetCheckField(S("J_BOOLEAN1"));
    for (const char* veld : {"LLEMAIL", "LLVADEREMAIL", "LLMOEDEREMAIL"})
        FMail->AddCalcField(S(veld), TFieldType::ftString, 100);
    // The addresses shown and used for sending come from the rules unit, which gets the raw
    // address and the pupil's flags. The raw address fields are hidden from the grid, so the user
    // sees what Verzenden will use.
    FMail->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("LL_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("LLEMAIL"))
            ->SetAsString(Dkolesverplaatsingregels::LeerlingEmail(dataSet.FieldByName(S("LL_EMAIL"))->AsString(), flags));
        dataSet.FieldByName(S("LLVADEREMAIL"))
            ->SetAsString(Dkolesverplaatsingregels::VaderEmail(dataSet.FieldByName(S("LL_VADEREMAIL"))->AsString(), flags));
        dataSet.FieldByName(S("LLMOEDEREMAIL"))
            ->SetAsString(Dkolesverplaatsingregels::MoederEmail(dataSet.FieldByName(S("LL_MOEDEREMAIL"))->AsString(), flags));
    };
    FMail->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Versturen"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"LLEMAIL", "Email cursist"}, {"LLVADEREMAIL", "Email vader"},
                                  {"LLMOEDEREMAIL", "Email moeder"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_EMAIL", "LL_VADEREMAIL",
                            "LL_MOEDEREMAIL", "LL_VOOGDEMAIL", "LL_FLAGS"});
    };
    TDataSource* mail = CreateDataSource(FMail);

    // --- the actions
    FAMailen = Basescreens::NewAction(this, S("Mail leerlingen"), S("AMailen"), [this] { Mailen(); });
    FAMailenPersoneel =
        Basescreens::NewAction(this, S("Mail personeelslid"), S("AMailenPersoneel"), [this] { MailenPersoneel(); });
    FAVerzenden = Basescreens::NewAction(this, S("Verzenden"), S("AVerzenden"), [this] { Verzenden(); });
    FAToevoegen = Basescreens::NewAction(this, S("&Toevoegen"), S("AToevoegen"), [this] {
        FNaar->Append();
        UpdateActions();
    });
    FAVerwijderen = Basescreens::NewAction(this, S("&Verwijderen"), S("AVerwijderen"), [this] {
        FNaar->Delete();
        UpdateActions();
    });
    FAHuidigJaar = Basescreens::NewAction(this, S("&Huidig  schooljaar"), S("AHuidigJaar"), [this] { SetJaarFilter(0); });
    FAAlleJaren = Basescreens::NewAction(this, S("&Alle schooljaren"), S("AAlleJaren"), [this] { SetJaarFilter(1); });
    FAHuidigJaar->setCheckable(true);
    FAAlleJaren->setCheckable(true);
    // Ticks or clears the recipients; Verzenden later mails only rows whose tick is "+".
    auto* selAlles = Basescreens::NewAction(this, S("Alles selecteren"), S("ASelAlles"),
                                            [this] { FMail->SetSelectedField(S("J_BOOLEAN1"), true); });
    auto* selNiets = Basescreens::NewAction(this, S("Niets selecteren"), S("ASelNiets"),
                                            [this] { FMail->SetSelectedField(S("J_BOOLEAN1"), false); });
    auto* annuleren = Basescreens::NewAction(this, S("Annuleren"), S("AAnnuleren"), [this] { Reset(); });

    // --- the year filter above the list
    auto* jaarPaneel = new QWidget(this);
    auto* jaarLayout = new QHBoxLayout(jaarPaneel);
    jaarLayout->setContentsMargins(0, 0, 0, 0);
    FJaarTitel = Named<QLabel>(S("LJaarFilter"), jaarPaneel);
    auto* jaarKnop = Named<QToolButton>(S("BJaarFilter"), jaarPaneel);
    jaarKnop->setPopupMode(QToolButton::InstantPopup);
    auto* jaarMenu = new QMenu(jaarKnop);
    jaarMenu->addAction(FAHuidigJaar);
    jaarMenu->addAction(FAAlleJaren);
    jaarKnop->setMenu(jaarMenu);
    jaarLayout->addWidget(FJaarTitel, 1);
    jaarLayout->addWidget(jaarKnop);
    auto* lijst = Schermdelen::Grid(this, "DBGLesverplaatsingen", FDSMoves);

    // --- Detail
    FTabs = Named<QTabWidget>(S("PCLesverplaatsing"), this);
    FTSDetail = Named<QWidget>(S("TSDetail"), FTabs);
    auto* detail = new QFormLayout(FTSDetail);
    auto* instelling = Lookup(FTSDetail, "LEInstelling", FDSMoves, "DLV_INSTELLING_FK", FDienstverband, "IS_ID", "IS_CODE");
    // OpenLijsten reads the school from the move's field and returns quickly when it is still the
    // same one.
    instelling->OnChange = [this] { RunUserAction([this] { OpenLijsten(); }); };
    detail->addRow(S("&Instelling"), instelling);
    detail->addRow(S("&Schooljaar"),
                   Lookup(FTSDetail, "LESchooljaar", FDSMoves, "DLV_SCHOOLJAAR_FK", FSchooljaren, "SJ_ID", "SJ_CODE"));
    auto* vak = Lookup(FTSDetail, "LEVak", FDSMoves, "DLV_INGVAK_FK", FVakken, "IV_ID", "IV_CODE");
    // Copies the subject's name into the move when its id is chosen, since the grid and the staff
    // mail read IV_NAAMGEBRUIKER from there. While merely browsing it must not write to the
    // record.
    vak->OnChange = [this, vak] {
        // The subject's name shows with the move.
        if (FMoves->State() == TDataSetState::dsBrowse || !FVakken->Active())
            return;
        const QVariant naam = FVakken->Lookup(S("IV_ID"), vak->GetLookupID(), S("IV_NAAMGEBRUIKER"));
        FMoves->FieldByName(S("IV_NAAMGEBRUIKER"))->SetValue(naam);
    };
    detail->addRow(S("&Vak"), vak);
    auto* reden = Named<TQumoParamLookupCombo>(S("CBReden"), FTSDetail);
    reden->SetParamType(S("DKRLV"));
    reden->Bind(FDSMoves, S("DLV_REDEN_FKP"));
    detail->addRow(S("Re&den verplaatsing"), reden);
    detail->addRow(S("M&otivering"),
                   Schermdelen::Veld<TQumoDBEdit>(FTSDetail, "EMotivering", FDSMoves, "DLV_MOTIVERING"));
    auto* status = Named<TQumoDBComboBox>(S("CBStatus"), FTSDetail);
    // The first list is what the user sees and the second what is stored, paired by position:
    // choosing the text of status 2 stores "2".
    status->SetItems({Dkolesverplaatsingregels::StatusTekst(0), Dkolesverplaatsingregels::StatusTekst(1),
                      Dkolesverplaatsingregels::StatusTekst(2), Dkolesverplaatsingregels::StatusTekst(3)},
                     {S("0"), S("1"), S("2"), S("3")});
    status->Bind(FDSMoves, S("DLV_STATUS"));
    detail->addRow(S("Stat&us"), status);
    auto* weigering = Named<TQumoDBMemo>(S("MWeigering"), FTSDetail);
    weigering->Bind(FDSMoves, S("DLV_WEIGERING"));
    detail->addRow(S("Motivatie &weigering"), weigering);
    auto* contingent = Named<TQumoDBCheckFlags>(S("CBContingent"), FTSDetail);
    contingent->setText(S("Meetellen in &contingent"));
    // The last argument is the bit number: this box sets bit 0 of DLV_FLAGS and leaves the field's
    // other bits for other uses.
    contingent->Bind(FDSMoves, S("DLV_FLAGS"), 0);
    detail->addRow(QString(), contingent);
    auto* aanvraag = Basescreens::DateBox(FTSDetail, S("EAanvraag"));
    aanvraag->Bind(FDSMoves, S("DLV_AANVRAAGOP"));
    detail->addRow(S("Datu&m aanvraag"), aanvraag);
    auto* vanDatum = Basescreens::DateBox(FTSDetail, S("EVanDatum"));
    // Bound to the move, so this is the original date. The "naar" tab has an editor on a field
    // with the same name, but in FNaar.
    vanDatum->Bind(FDSMoves, S("DLVD_DATUM"));
    detail->addRow(S("Lesverplaatsing van: &Datum"), vanDatum);
    detail->addRow(S("Van &uur"),
                   Schermdelen::Veld<TQumoDBEdit>(FTSDetail, "EVanUur", FDSMoves, "DLVD_VANUUR"));
    detail->addRow(S("&tot"), Schermdelen::Veld<TQumoDBEdit>(FTSDetail, "EVanTot", FDSMoves, "DLVD_TOTUUR"));
    detail->addRow(S("&Lokaal"),
                   Lookup(FTSDetail, "LEVanLokaal", FDSMoves, "DLVD_LOKAAL_FK", FLokalen, "LK_ID", "LK_CODE"));
    detail->addRow(S("&Aantal lesuren"),
                   Schermdelen::Veld<TQumoDBEdit>(FTSDetail, "EVanLesuren", FDSMoves, "DLVD_LESUREN"));
    auto* mailKnoppen = new QHBoxLayout;
    mailKnoppen->addWidget(Basescreens::ActionButton(this, FAMailen, S("BMailen")));
    mailKnoppen->addWidget(Basescreens::ActionButton(this, FAMailenPersoneel, S("BMailenPersoneel")));
    mailKnoppen->addStretch(1);
    detail->addRow(mailKnoppen);
    FTabs->addTab(FTSDetail, S("Detail"));

    // --- Lesverplaatsing naar
    FTSNaar = Named<QWidget>(S("TSNaar"), FTabs);
    auto* naarLayout = new QVBoxLayout(FTSNaar);
    auto* naar = new QFormLayout;
    auto* naarDatum = Basescreens::DateBox(FTSNaar, S("ENaarDatum"));
    naarDatum->Bind(FDSNaar, S("DLVD_DATUM"));
    naar->addRow(S("&Datum"), naarDatum);
    naar->addRow(S("Van &uur"),
                 Schermdelen::Veld<TQumoDBEdit>(FTSNaar, "ENaarVanUur", FDSNaar, "DLVD_VANUUR"));
    naar->addRow(S("&tot"), Schermdelen::Veld<TQumoDBEdit>(FTSNaar, "ENaarTot", FDSNaar, "DLVD_TOTUUR"));
    naar->addRow(S("&Lokaal"),
                 Lookup(FTSNaar, "LENaarLokaal", FDSNaar, "DLVD_LOKAAL_FK", FNaarLokalen, "LK_ID", "LK_CODE"));
    naar->addRow(S("&Aantal lesuren"),
                 Schermdelen::Veld<TQumoDBEdit>(FTSNaar, "ENaarLesuren", FDSNaar, "DLVD_LESUREN"));
    auto* volledig = Named<TQumoDBCheckFlags>(S("CBVolledigeGroep"), FTSNaar);
    volledig->setText(S("Volledige &groep"));
    // Bit 0 of DLVD_FLAGS, the bit NaarBeforePost tests to decide whether the hours must add up.
    volledig->Bind(FDSNaar, S("DLVD_FLAGS"), 0);
    naar->addRow(QString(), volledig);
    naarLayout->addLayout(naar);
    FGridNaar = Schermdelen::Grid(FTSNaar, "DBGNaar", FDSNaar);
    naarLayout->addWidget(FGridNaar, 1);
    auto* naarKnoppen = new QHBoxLayout;
    FTotaal = Named<QLabel>(S("LTotaalLesuren"), FTSNaar);
    naarKnoppen->addWidget(FTotaal);
    naarKnoppen->addStretch(1);
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAToevoegen, S("BToevoegen")));
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAVerwijderen, S("BVerwijderen")));
    naarLayout->addLayout(naarKnoppen);
    FTabs->addTab(FTSNaar, S("Lesverplaatsing naar"));

    // --- Mailen
    FTSMailen = Named<QWidget>(S("TSMailen"), FTabs);
    auto* mailLayout = new QVBoxLayout(FTSMailen);
    FGridMail = Schermdelen::Grid(FTSMailen, "DBGMail", mail);
    // The tick column is the one meant for input here; the grid is made editable for it.
    FGridMail->SetCheckField(S("J_BOOLEAN1"));
    FGridMail->SetReadOnly(false);
    mailLayout->addWidget(FGridMail, 1);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), FTSMailen);
    FVoortgang->setVisible(false);
    mailLayout->addWidget(FVoortgang);
    auto* verzend = new QHBoxLayout;
    verzend->addWidget(Basescreens::ActionButton(this, FAVerzenden, S("BVerzenden")));
    verzend->addWidget(Basescreens::ActionButton(this, selAlles, S("BSelAlles")));
    verzend->addWidget(Basescreens::ActionButton(this, selNiets, S("BSelNiets")));
    verzend->addStretch(1);
    verzend->addWidget(Basescreens::ActionButton(this, annuleren, S("BAnnuleren")));
    mailLayout->addLayout(verzend);
    FTabs->addTab(FTSMailen, S("Mailen"));

    // --- Documenten
    FTSDocumenten = Named<QWidget>(S("TSDocumenten"), FTabs);
    auto* docLayout = new QVBoxLayout(FTSDocumenten);
    FDocumenten = Named<TDocumentsFrame>(S("FRDocumenten"), FTSDocumenten);
    docLayout->addWidget(FDocumenten);
    FTabs->addTab(FTSDocumenten, S("Documenten"));
    // The signal gives only the new index, so the tab being left is remembered in FVorigeTab. It
    // is updated even when FTabWissel is set, otherwise a switch made by code would leave a wrong
    // "previous" tab for the next one.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* vorige = FVorigeTab;
        FVorigeTab = FTabs->widget(index);
        if (!FTabWissel)
            RunUserAction([this, index, vorige] { TabGekozen(index, vorige); });
    });
    // The tabs were added before the signal was connected, so the first current tab has to be
    // recorded by hand.
    FVorigeTab = FTabs->currentWidget();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jaarPaneel);
    layout->addWidget(lijst, 1);
    layout->addWidget(FTabs, 2);
    resize(900, 700);
    // Needs the title label and both actions made above. The list is not open yet, so this only
    // sets the filter; a saved choice may replace it in DoRestoreQumoFormSettings.
    SetJaarFilter(0);
}

TDKOLesverplaatsingenForm::~TDKOLesverplaatsingenForm() = default;

// Gives -1 when there is no current move. Status values start at 0, so -1 matches none of them and
// UpdateActions then turns both mail buttons off.
int TDKOLesverplaatsingenForm::Status() const
{
    return FMoves->Active() && !FMoves->IsEmpty() ? FMoves->FieldByName(S("DLV_STATUS"))->AsInteger() : -1;
}

QString TDKOLesverplaatsingenForm::NaarTotaal() const
{
    return Sysutils::CurrToStr(NaarSom());
}

// Adds the stored hours of the other rows to the hours now in the current row, typed or posted.
// With rows of 1.5 and 2 where the second is being changed to 2.5, it skips the stored 2 and
// returns 1.5 + 2.5 = 4. It does not move the cursor, so it can be used during an edit and inside
// BeforePost.
Currency TDKOLesverplaatsingenForm::NaarSom() const
{
    Currency som;
    if (!FNaar->Active() || FNaar->IsEmpty())
        return som;
    const qint64 huidig = FNaar->FieldByName(S("DLVD_ID"))->AsLargeInt();
    for (auto it = FNaarUren.cbegin(); it != FNaarUren.cend(); ++it)
        if (it.key() != huidig)
            som = som + it.value();
    return som + FNaar->FieldByName(S("DLVD_LESUREN"))->AsCurrency();
}

// Stores the hours per DLVD_ID for NaarSom. It walks through the whole list, which would end an
// edit in progress, so it is called after opening, posting and deleting and not while the user
// types.
void TDKOLesverplaatsingenForm::LeesNaarUren()
{
    FNaarUren.clear();
    if (!FNaar->Active() || FNaar->IsEmpty())
        return;
    // The bookmark and the disabled controls hide the walk: the user's row is current again
    // afterwards and the grid does not scroll along.
    const TBookmark plaats = FNaar->GetBookmark();
    FNaar->DisableControls();
    for (FNaar->First(); !FNaar->Eof(); FNaar->Next())
        FNaarUren.insert(FNaar->FieldByName(S("DLVD_ID"))->AsLargeInt(), FNaar->FieldByName(S("DLVD_LESUREN"))->AsCurrency());
    FNaar->GotoBookmark(plaats);
    FNaar->EnableControls();
}

// Opens the form for one staff member. Unlike the other forms here it does not accept a missing
// master: without PS_ID there is no one whose moves could be listed or added.
void TDKOLesverplaatsingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* ds = master ? master->DataSet() : nullptr;
    if (ds == nullptr || ds->FindField(S("PS_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Personeelslid niet gevonden"));
    // Set before anything opens, because the queries below, OpenLijsten and OnNewRecord all read
    // it.
    FPSID = ds->FieldByName(S("PS_ID"))->AsInteger();
    FDienstverband->Close();
    FDienstverband->ParamByName(S("PS_ID"))->SetValue(FPSID);
    FDienstverband->Open();
    FSchooljaren->Open();
    FMoves->Close();
    FMoves->ParamByName(S("ps_id"))->SetValue(FPSID);
    FMoves->Open();
    FNaar->Open();
    // Called explicitly as well, so that the lookup lists are also open when this person has no
    // moves yet.
    OpenLijsten();
    UpdateActions();
}

// Loads the subjects and rooms for the school of the current move, with -1 when there is no move
// or no school filled in.
void TDKOLesverplaatsingenForm::OpenLijsten()
{
    const QVariant instelling =
        FMoves->Active() && !FMoves->IsEmpty() ? FMoves->FieldByName(S("DLV_INSTELLING_FK"))->Value() : QVariant(-1);
    const int is = instelling.isNull() ? -1 : instelling.toInt();
    // The parameter of the open subject list tells which school is loaded. Scrolling over moves of
    // schools 7, 7 and 9 therefore reloads only at the 9.
    if (FVakken->Active() && FVakken->ParamByName(S("is_id"))->AsInteger() == is)
        return;
    FVakken->Close();
    FVakken->ParamByName(S("is_id"))->SetValue(is);
    FVakken->ParamByName(S("ps_id"))->SetValue(FPSID);
    FVakken->Open();
    // The two room lists serve the editors of the original and the new moment, and both belong to
    // the school of the move.
    for (TQumoClientDataSet* lokalen : {FLokalen, FNaarLokalen}) {
        lokalen->Close();
        lokalen->ParamByName(S("IS_ID"))->SetValue(is);
        lokalen->Open();
    }
}

void TDKOLesverplaatsingenForm::SetJaarFilter(int filter)
{
    // Anything but 1 becomes 0, so an unexpected number from the settings file falls back to the
    // current school year.
    FJaarFilter = filter == 1 ? 1 : 0;
    const auto keuze = Dkolesverplaatsingregels::JaarFilter(FJaarFilter, Adminprefs::WerkDatum().date());
    FJaarTitel->setText(keuze.Titel);
    // Clicking a checkable action toggles it by itself, so both marks are set from FJaarFilter;
    // choosing the active filter again leaves it checked.
    FAHuidigJaar->setChecked(FJaarFilter == 0);
    FAAlleJaren->setChecked(FJaarFilter == 1);
    FMoves->SetFilter(keuze.Filter);
    // An empty filter text means no restriction, and filtering is then switched off.
    FMoves->SetFiltered(!keuze.Filter.isEmpty());
    if (FMoves->Active())
        FMoves->Refresh();
}

// Guards the posting of a new moment with two checks: a question about the date and, for a full
// group, a hard rule about the hours. Throwing is what stops the post, and the row stays in edit.
void TDKOLesverplaatsingenForm::NaarBeforePost(TDataSet& dataSet)
{
    TField* datum = dataSet.FieldByName(S("DLVD_DATUM"));
    // The question is asked for a new row or a changed date, so correcting a room or an hour does
    // not bring it up again.
    const bool gewijzigd = datum->Value() != datum->OldValue() || dataSet.State() == TDataSetState::dsInsert;
    // Compares the new date with the original date in the move, not with the date this row had
    // before. Any answer but yes ends in EAbort.
    if (gewijzigd
        && Dkolesverplaatsingregels::BuitenVeertienDagen(FMoves->FieldByName(S("DLVD_DATUM"))->AsDate(),
                                                         datum->AsDate())
        && Qumodlg::QumoQuestion(S("Opgelet! Nieuwe datum valt niet binnen een periode van 14 dagen ten opzichte van "
                                   "oude datum.\r\nWijzigingen bewaren?"))
               != mrYes)
        throw EAbort();
    // Without the full group mark the hours may differ. With it the sum has to match the move: for
    // a move of 2 hours, rows of 1 and 1 pass, while 1 and 0.5 give 1.5 and are refused. The
    // marked row can thus be posted only once the other moments are complete.
    if ((dataSet.FieldByName(S("DLVD_FLAGS"))->AsInteger() & 1) == 0)
        return;
    // The current row as edited with the others as they are.
    if (NaarSom() != FMoves->FieldByName(S("DLVD_LESUREN"))->AsCurrency())
        Qumoutils::RaiseClientError(S("Totaal aantal lesuren naar is verschillend van totaal aantal lesuren van."));
}

// Runs after the tab has already changed, so refusing a tab means switching back. Entering or
// leaving the "naar" tab saves pending input; the mail tab needs recipients, and the documents tab
// loads its content when chosen.
void TDKOLesverplaatsingenForm::TabGekozen(int index, QWidget* vorige)
{
    QWidget* tab = FTabs->widget(index);
    // Sets FTabWissel so that switching back does not call TabGekozen again through the signal.
    const auto terug = [this](QWidget* naar) {
        FTabWissel = true;
        FTabs->setCurrentWidget(naar);
        FTabWissel = false;
    };
    // Leaving the "naar" moments saves the one being typed; a refusal keeps
    // the user there with the moment as typed.
    if (vorige == FTSNaar && tab != FTSNaar && FNaar->Active() && FNaar->State() != TDataSetState::dsBrowse) {
        // The post can fail in NaarBeforePost, also through EAbort. The tab is put back first, and
        // the exception then goes on to the caller, so the rest of the switch is skipped.
        try {
            FNaar->Post();
        } catch (...) {
            terug(FTSNaar);
            throw;
        }
    }
    if (tab == FTSNaar) {
        // The new moments refer to the move, so it is saved before they can be entered.
        if (FMoves->State() != TDataSetState::dsBrowse)
            FMoves->Post();
        if (FMoves->IsEmpty())
            terug(FTSDetail);
    } else if (tab == FTSMailen) {
        // The recipient list has rows only after Mailen; choosing the tab directly before that
        // leads back to Detail.
        if (!FMail->Active() || FMail->IsEmpty())
            terug(FTSDetail);
    } else if (tab == FTSDocumenten) {
        ToonDocumenten();
    }
}

// Sets up the document cabinet on first use and then shows the documents of the current move.
// Without the cabinet, or with one linked by another field, nothing is loaded.
void TDKOLesverplaatsingenForm::ToonDocumenten()
{
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    if (!FDocumentenKlaar) {
        // Set before the lookup, so a cabinet that is not found is not searched for at every visit
        // to the tab.
        FDocumentenKlaar = true;
        if (GetConnection())
            manager.SetConnection(GetConnection());
        auto kasten = std::make_unique<TKasten>();
        manager.GetSchermKasten(ClassName(), *kasten, 0);
        if (TKast* kast = kasten->FindKast(S(cKast))) {
            // In capitals, so the comparison with DLV_ID below does not depend on how the cabinet
            // spells the field.
            FDocLinkField = kast->GetLinkField().toUpper();
            FDocumenten->SetKast(kast);
            FDocumenten->SetAllowAdd(kast->HasRecht(krToevoegen));
            FDocumenten->SetAllowDelete(kast->HasRecht(krVerwijderen));
            // The frame was given a cabinet that lives in this collection, so the form keeps the
            // collection. Moving the pointer does not move the collection itself.
            FKasten = std::move(kasten);
        }
    }
    if (FDocLinkField == S("DLV_ID") && FMoves->Active() && !FMoves->IsEmpty()) {
        FDocumenten->SetSourceID(FMoves->FieldByName(S("DLV_ID"))->AsInteger());
        FDocumenten->Open();
    }
}

// Prepares the mailing to pupils without sending anything: a job collects the recipients under a
// new job id, and the mail tab then shows them for selection.
void TDKOLesverplaatsingenForm::Mailen()
{
    FMailer = Screenmailer::Create(*this);
    if (!FMailer->HasDirectMailer(S("Elektronisch versturen van lesverplaatsingen kan enkel via")))
        return;
    TCursorGuard wacht;
    FJobID = GetJobID();
    // Clears whatever is stored under this id, so the list read below holds only rows of this run.
    CleanJob(JobDKOLesverplaatsing, FJobID, CreateJobData({}));
    // Describes the original lesson by school, year, subject, date and times, in the order the job
    // receives them. The times go through TijdVan first, as the fields can hold them in different
    // forms.
    FJobData = {FMoves->FieldByName(S("DLV_INSTELLING_FK"))->Value(), FMoves->FieldByName(S("DLV_SCHOOLJAAR_FK"))->Value(),
                FMoves->FieldByName(S("DLV_INGVAK_FK"))->Value(), FMoves->FieldByName(S("DLVD_DATUM"))->AsDate(),
                Sysutils::QTimeToDateTime(TijdVan(FMoves->FieldByName(S("DLVD_VANUUR")))),
                Sysutils::QTimeToDateTime(TijdVan(FMoves->FieldByName(S("DLVD_TOTUUR")))), QVariant()};
    ExecuteJob(JobDKOLesverplaatsing, FJobID, CreateJobData(FJobData));
    FMail->Close();
    FMail->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FMail->Open();
    if (FMail->IsEmpty()) {
        Qumodlg::ShowMessage(S("Er zijn geen lesmomenten die aan uw selectie voldoen."));
        // Also removes the job's data, which would otherwise stay behind when there is no one to
        // mail.
        Reset();
        return;
    }
    // With the flag set, TabGekozen is not run for this switch; the list has just been checked and
    // has rows.
    FTabWissel = true;
    FTabs->setCurrentWidget(FTSMailen);
    FTabWissel = false;
    UpdateActions();
}

// Sends one mail with the letter to each ticked pupil. The first mail is shown as an example, and
// refusing it stops the run before anything has gone out.
void TDKOLesverplaatsingenForm::Verzenden()
{
    if (!FMailer)
        FMailer = Screenmailer::Create(*this);
    // The loop below handles events while it sends, so a second click can arrive here; this ends
    // it before it can start a run inside the first.
    if (FMailer->Sending() || !FMailer->HasDirectMailer(S("Elektronisch versturen van lesverplaatsingen kan enkel via")))
        return;
    // Placed after the early return, so a missing mailer leaves the recipient list as it was. From
    // here on every way out, including an exception, closes the list and clears the job.
    const auto einde = qScopeGuard([this] { Reset(); });
    {
        TCursorGuard wacht;
        // Posts a tick still being edited; otherwise the filter below could miss the last choice.
        FMail->CheckBrowseMode();
        FMailer->StartSending();
        // Leaves only the ticked rows, so the loop and the maximum of the progress bar work with
        // the same number.
        FMail->SetFilter(S("J_BOOLEAN1 = '+'"));
        FMail->SetFiltered(true);
        FVoortgang->setMaximum(FMail->RecordCount());
        FVoortgang->setValue(0);
        FVoortgang->setVisible(true);
        bool bevestigd = false;
        for (FMail->First(); !FMail->Eof(); FMail->Next()) {
            const QString naam = FMail->FieldByName(S("LL_NAAM"))->AsString();
            const QString voornaam = FMail->FieldByName(S("LL_VOORNAAM"))->AsString();
            // Marks the first address that is filled in as the main one. If the pupil has none but
            // both parents do, the father's is added with true and the mother's with false.
            bool hoofd = true;
            for (const char* veld : {"LLEMAIL", "LLVADEREMAIL", "LLMOEDEREMAIL"}) {
                const QString adres = FMail->FieldByName(S(veld))->AsString();
                if (adres.isEmpty())
                    continue;
                FMailer->Addrecipient(adres, voornaam, naam, hoofd);
                hoofd = false;
            }
            FMailer->SetSubject(Dkolesverplaatsingregels::LeerlingOnderwerp(naam, voornaam));
            FMailer->SetBody(Dkolesverplaatsingregels::LeerlingBody(naam, voornaam));
            // "Brief" is the name under which the constructor registered the letter, so the two
            // have to stay the same.
            FMailer->CreateAtt(S("Brief"), S("PDF"), true, S("lvp"), S("Lesverplaatsing.pdf"));
            if (!bevestigd) {
                FMailer->ShowExample(false, true);
                // Leaves only the loop: the filter, the progress bar and the mailer are still put
                // back below.
                if (!FMailer->ExampleConfirmed())
                    break;
                bevestigd = true;
            }
            FMailer->SendMail();
            FVoortgang->setValue(FVoortgang->value() + 1);
            // Lets the progress bar repaint during the run, as the loop keeps the main thread
            // busy.
            QCoreApplication::processEvents();
        }
        FMail->SetFiltered(false);
        FVoortgang->setVisible(false);
        FMailer->ShowMailResult(S("lesverplaatsingen_") + FMoves->FieldByName(S("DLV_INSTELLING_FK"))->AsString());
        FMailer->StopSending();
    }
    Qumodlg::ShowMessage(S("Einde versturen lesverplaatsingen"));
}

// Ends a mailing, whether sent, cancelled or without recipients: it closes the list, removes the
// job's data and returns to Detail. The list is closed before the rows it shows are cleared.
void TDKOLesverplaatsingenForm::Reset()
{
    FMail->Close();
    // Without a job started by Mailen there is nothing to clear.
    if (FJobID > 0)
        CleanJob(JobDKOLesverplaatsing, FJobID, CreateJobData({}));
    FTabWissel = true;
    FTabs->setCurrentWidget(FTSDetail);
    FTabWissel = false;
    UpdateActions();
}

// Sends the staff member one mail about the decision on the current move. It uses a mailer of its
// own, so a pupil mailing kept in FMailer is not disturbed.
void TDKOLesverplaatsingenForm::MailenPersoneel()
{
    std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (!mailer->HasDirectMailer(S("Elektronisch versturen van lesverplaatsingen kan enkel via")))
        return;
    // Reopened each time, so the address is the one stored now and not the one from an earlier
    // mail.
    FPersoneel->Close();
    FPersoneel->ParamByName(S("PS_ID"))->SetValue(FPSID);
    FPersoneel->Open();
    mailer->StartSending();
    // Declared after the mailer and therefore run before the mailer is destroyed, on every way
    // out.
    const auto stop = qScopeGuard([&mailer] { mailer->StopSending(); });
    const QString adres = FPersoneel->IsEmpty() ? QString() : FPersoneel->FieldByName(S("PS_EMAIL"))->AsString();
    if (!adres.isEmpty())
        mailer->Addrecipient(adres, FPersoneel->FieldByName(S("PS_VOORNAAM"))->AsString(),
                             FPersoneel->FieldByName(S("PS_NAAM"))->AsString(), true);
    const QString vak = FMoves->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString();
    const QDate datum = FMoves->FieldByName(S("DLVD_DATUM"))->AsDate();
    const QTime van = TijdVan(FMoves->FieldByName(S("DLVD_VANUUR")));
    const QTime tot = TijdVan(FMoves->FieldByName(S("DLVD_TOTUUR")));
    // Subject and body both depend on the status, as this mail can report an approval as well as a
    // refusal; the body also receives the reason for refusing.
    mailer->SetSubject(Dkolesverplaatsingregels::PersoneelOnderwerp(vak, datum, van, tot, Status()));
    mailer->SetBody(Dkolesverplaatsingregels::PersoneelBody(vak, datum, van, tot, Status(),
                                                            FMoves->FieldByName(S("DLV_WEIGERING"))->AsString()));
    mailer->ShowExample(false, false);
    if (mailer->ExampleConfirmed())
        mailer->SendMail();
    mailer->ShowMailResult(S("lesverplaatsingen_") + FMoves->FieldByName(S("DLV_INSTELLING_FK"))->AsString());
}

// Pupils can be mailed only about an approved move, the staff member also about a refused one.
// Call this after every change of row, state or mail list, as the buttons do not follow by
// themselves.
void TDKOLesverplaatsingenForm::UpdateActions()
{
    const int status = Status();
    FAMailen->setEnabled(status == Dkolesverplaatsingregels::lvGoedgekeurd);
    FAMailenPersoneel->setEnabled(status == Dkolesverplaatsingregels::lvGoedgekeurd
                                  || status == Dkolesverplaatsingregels::lvGeweigerd);
    // Adding is for a second or later moment; an empty list counts once its first row is being
    // inserted.
    FAToevoegen->setEnabled(FNaar->Active() && (!FNaar->IsEmpty() || FNaar->State() == TDataSetState::dsInsert));
    FAVerwijderen->setEnabled(FNaar->Active() && !FNaar->IsEmpty());
    // FMailer is empty until a mailing has been started, hence the test before asking whether it
    // is sending.
    FAVerzenden->setEnabled(FMail->Active() && !(FMailer && FMailer->Sending()));
}

void TDKOLesverplaatsingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Passes -1 when there is no move, so the report still gets its parameter.
    params << S("dlv_id=%1").arg(FMoves->Active() && !FMoves->IsEmpty() ? FMoves->FieldByName(S("DLV_ID"))->AsInteger() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TDKOLesverplaatsingenForm::ExtraReportDataSets() const
{
    // The request form and the letter list the "naar" moments.
    return {FNaar};
}

void TDKOLesverplaatsingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Settings"), S(cJaarFilterKey), FJaarFilter);
}

void TDKOLesverplaatsingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Goes through SetJaarFilter so the title, the check marks and the filter change together.
    // Without a saved value the current school year is used.
    SetJaarFilter(ini.ReadInteger(section + S(".Settings"), S(cJaarFilterKey), 0));
}

// --- the lists of the school and the inspection

TDKOBrowseLesverplaatsingenForm::TDKOBrowseLesverplaatsingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Hulpschermen lesverplaatsingen"));
    SetTabCaption(S("Lesverplaatsingen"));
    SetDefaultBrowserForm(S("TDKOBrowseSelectieInstellingenForm"));

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSJ"));
    FMoves = Basescreens::NewReadOnlyDataSet(*this, S(cBrowseProvider), S("CDSLesverplaatsingen"));
    FMoves->AddCalcField(S("DLV_STATUS_OMSCHRIJVING"), TFieldType::ftString, 20);
    FMoves->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DLV_STATUS_OMSCHRIJVING"))
            ->SetAsString(Dkolesverplaatsingregels::StatusTekst(dataSet.FieldByName(S("DLV_STATUS"))->AsInteger()));
    };
    FMoves->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DLV_STATUS_OMSCHRIJVING", "Status"}, {"DLV_FLAGS", "Meetellen contingent"},
                                  {"DLV_WEIGERING", "Motivatie weigering"}, {"DLVD_DATUM", "Datum"},
                                  {"DLVD_VANUUR", "Van"}, {"DLVD_TOTUUR", "Tot"}, {"DLVD_LESUREN", "Lesuren"},
                                  {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"IV_NAAMGEBRUIKER", "Vak"},
                                  {"P_OMSCHRIJVING", "Reden"}, {"LK_CODE", "Lokaal"}});
        dataSet.HideFields({"DLV_ID", "DLVD_ID", "DLV_STATUS", "PS_NAAMSORT", "PS_VOORNAAMSORT"});
        dataSet.FieldByName(S("DLVD_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        dataSet.FieldByName(S("DLVD_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
    };
    TDataSource* moves = CreateDataSource(FMoves);
    SetMainDataSource(moves);
    FDetails = Basescreens::NewReadOnlyDataSet(*this, S(cBrowseDetailsProvider), S("CDSDetails"));
    // Loads the details by hand for each current move. They are closed first, so an empty list
    // does not keep showing the details of an earlier move.
    FMoves->AfterScroll = [this](TDataSet& dataSet) {
        FDetails->Close();
        if (dataSet.IsEmpty())
            return;
        FDetails->ParamByName(S("dlv_id"))->SetValue(dataSet.FieldByName(S("DLV_ID"))->Value());
        FDetails->Open();
    };
    TDataSource* details = CreateDataSource(FDetails);

    auto* keuze = new QWidget(this);
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { UpdateActions(); };
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->OnChange = [this] { UpdateActions(); };
    auto* velden = new QFormLayout(keuze);
    velden->addRow(S("&Instelling"), FLEInstelling);
    velden->addRow(S("&Schooljaar"), FLESchooljaar);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addStretch(1);
    auto* lijst = Schermdelen::Grid(this, "DBGLesverplaatsingen", moves);
    // Sorting on a name column uses the hidden sort field that belongs to it, while the column
    // still shows the name itself.
    lijst->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("PS_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("PS_NAAMSORT");
        else if (veld.compare(S("PS_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("PS_VOORNAAMSORT");
    };
    auto* detailGrid = Schermdelen::Grid(this, "DBGDetails", details);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(lijst, 2);
    layout->addWidget(detailGrid, 1);
    resize(1000, 600);
    UpdateActions();
}

// Opens the years before the work year is chosen, so the editor has a list in which to find the
// id.
void TDKOBrowseLesverplaatsingenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FSchooljaren->Open();
    FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    UpdateActions();
}

// Only fills in the school; the moves are not loaded until the user asks for them. A missing
// master is accepted, and the load button then stays off until a school is chosen.
void TDKOBrowseLesverplaatsingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

// Loads the moves for the chosen school and year and locks both editors, so the choice on screen
// keeps matching the rows below it.
void TDKOBrowseLesverplaatsingenForm::Ophalen()
{
    FMoves->Close();
    FMoves->ParamByName(S("is_id"))->SetValue(FLEInstelling->GetLookupID());
    FMoves->ParamByName(S("sj_id"))->SetValue(FLESchooljaar->GetLookupID());
    FMoves->Open();
    FLEInstelling->setEnabled(false);
    FLESchooljaar->setEnabled(false);
    UpdateActions();
}

// The counterpart of Ophalen: closes the lists and unlocks the editors for another choice.
void TDKOBrowseLesverplaatsingenForm::Leegmaken()
{
    FDetails->Close();
    FMoves->Close();
    FLEInstelling->setEnabled(true);
    FLESchooljaar->setEnabled(true);
    UpdateActions();
}

void TDKOBrowseLesverplaatsingenForm::UpdateActions()
{
    // Loading and clearing exclude each other: one needs a closed list and both ids above 0, the
    // other an open list.
    FAOphalen->setEnabled(!FMoves->Active() && FLEInstelling->GetLookupID() > 0 && FLESchooljaar->GetLookupID() > 0);
    FALeegmaken->setEnabled(FMoves->Active());
}

// The same screen for the inspection. The base constructor builds everything, and the calls here
// then replace its caption and default browser and set a group.
TDKOBrowseLesverplaatsingenVerificatieForm::TDKOBrowseLesverplaatsingenVerificatieForm(QWidget* parent)
    : TDKOBrowseLesverplaatsingenForm(parent)
{
    SetCaption(S("DKO Inspectie lesverplaatsingen"));
    SetGroup(S("DKO Inspectie"));
    SetDefaultBrowserForm(S("TDKOBrowseVerificatieInstellingenForm"));
}
