/*
 * Divides the pupils of a class over the lesson units of a partition. The user picks institution,
 * partition and class in that order, and each choice opens the dataset behind the next lookup.
 * Ophalen then loads the pupils and their current assignments, and VulSelectie merges these into
 * CDSSelectie, an in-memory list with check marks. Assigning pupils changes CDSLoopbaanEenheden
 * only, where the changes stay pending until Verwerken applies them. The ids FISID, FKRID, FKLID
 * and FLEID hold the choices, with -1 for none, and UpdateKnoppen derives the state of the buttons
 * from them.
 */
#include "Frmleerlinginleseenheid.h"

#include "Schermdelen.h"
#include "Frmklaspartities.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// BOphalen switches between these two captions, and the code compares its text with them to know
// which mode the screen is in. Set the caption through these constants only, ampersand included.
constexpr auto cOphalen = "&Ophalen";
constexpr auto cVerwerken = "Ver&werken";

QPushButton* Knop(QWidget* parent, QLayout* layout, const char* naam, const char* caption)
{
    auto* knop = Named<QPushButton>(S(naam), S(caption), parent);
    layout->addWidget(knop);
    return knop;
}

} // namespace

TLeerlingInLeseenheidForm::TLeerlingInLeseenheidForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerlingen over leseenheden verdelen"));
    SetTabCaption(S("Leerlingen over leseenheden verdelen"));
    SetGroup(S("Leerlingen"));
    SetRightsKey(S("TLeerlingInLeseenheidForm"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    // The work year is read once, when the form is built, and later goes into the SJ_ID parameter
    // of the lesson unit query.
    FSJID = Adminprefs::WerkJaarID();

    CDSPartities = CreateClientDataSet(S("DSPSelectKlasPartitie"), S("CDSPartities"));
    CDSPartities->SetReadOnly(true);
    CDSKlassen = CreateClientDataSet(S("DSPSelectKlas"), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->Sort(S("KL_CODE"));
    CDSLesEenheden = CreateClientDataSet(S("DSPSelectKlasLeseenheden"), S("CDSLesEenheden"));
    CDSLesEenheden->SetReadOnly(true);
    CDSLeerlingen = CreateClientDataSet(S("DSPLeerlingKlasLijst"), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);
    CDSLoopbaanEenheden = CreateClientDataSet(S("DSPKlasLoopbaanEenheden"), S("CDSLoopbaanEenheden"));
    CDSLoopbaanEenheden->SetIDField(S("LH_ID"));
    // The changes wait for "Verwerken".
    CDSLoopbaanEenheden->SetAutoCommit(false);

    // This dataset has no provider name; its fields are defined here and CreateDataSet makes it
    // ready for use. It holds one row per pupil for display and ticking, and nothing in it is
    // written to the database.
    CDSSelectie = CreateClientDataSet(QString(), S("CDSSelectie"));
    TFieldDefs& defs = CDSSelectie->FieldDefs();
    defs.Add(S("LB_ID"), TFieldType::ftInteger);
    defs.Add(S("LB_SELECTED"), TFieldType::ftBoolean);
    defs.Add(S("LB_KLASNUMMER"), TFieldType::ftInteger);
    defs.Add(S("LL_NAAM"), TFieldType::ftString, 60);
    defs.Add(S("LL_VOORNAAM"), TFieldType::ftString, 60);
    defs.Add(S("LL_NAAMSORT"), TFieldType::ftString, 60);
    defs.Add(S("LL_VOORNAAMSORT"), TFieldType::ftString, 60);
    defs.Add(S("LL_GESLACHT"), TFieldType::ftString, 1);
    defs.Add(S("LL_LBSW"), TFieldType::ftString, 10);
    defs.Add(S("LB_LESEENHEID"), TFieldType::ftString, 10);
    CDSSelectie->CreateDataSet();
    // Pupils are listed by class number, then by the sort forms of their names. LB_SELECTED is not
    // part of this index, so loops that change the check mark do not move the row they are on.
    CDSSelectie->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAMSORT;LL_VOORNAAMSORT"));
    CDSSelectie->SetDisplayLabels({{"LB_SELECTED", "?"},
                                   {"LB_KLASNUMMER", "Klasnummer"},
                                   {"LL_NAAM", "Naam"},
                                   {"LL_VOORNAAM", "Voornaam"},
                                   {"LL_GESLACHT", "Geslacht"},
                                   {"LL_LBSW", "LB"},
                                   {"LB_LESEENHEID", "Leseenheid"}});
    CDSSelectie->HideFields({"LB_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT"});
    DSSelectie = CreateDataSource(CDSSelectie);
    SetMainDataSource(DSSelectie);
    AddReportDef(S("Overzicht leerlingen per klaspartitie"), S("oklaspartitie.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // This lookup starts without a dataset; DoSetMasterBrowser sets it up through
    // InitInstellingLookup.
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", nullptr, "IS_ID", "IS_CODE");
    LUInstelling->OnChange = [this] { InstellingGekozen(); };
    form->addRow(S("&Instelling"), LUInstelling);
    LUPartitie = Schermdelen::Keuze(this, "LUPartitie", CDSPartities, "KR_ID", "KR_CODE");
    LUPartitie->OnChange = [this] { PartitieGekozen(); };
    form->addRow(S("&Partitie"), LUPartitie);
    LUKlas = Schermdelen::Keuze(this, "LUKlas", CDSKlassen, "KL_ID", "KL_CODE");
    LUKlas->OnChange = [this] { KlasGekozen(); };
    form->addRow(S("&Klas"), LUKlas);
    LULesEenheid = Schermdelen::Keuze(this, "LULesEenheid", CDSLesEenheden, "LE_ID", "LE_CODE");
    LULesEenheid->OnChange = [this] { EenheidGekozen(); };
    form->addRow(S("Leseenheid"), LULesEenheid);
    layout->addLayout(form);

    auto* knoppen = new QHBoxLayout;
    BLeegmaken = Knop(this, knoppen, "BLeegmaken", "&Leegmaken");
    BOphalen = Knop(this, knoppen, "BOphalen", cOphalen);
    BVolgendeKlas = Knop(this, knoppen, "BVolgendeKlas", "Volgende Klas");
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    GSelectie = Schermdelen::Grid(this, "GSelectie", DSSelectie);
    GSelectie->SetCheckField(S("LB_SELECTED"));
    layout->addWidget(GSelectie, 1);
    auto* onder = new QHBoxLayout;
    BAllesSelecteren = Knop(this, onder, "BAllesSelecteren", "&Alles selecteren ");
    BNietsSelecteren = Knop(this, onder, "BNietsSelecteren", "&Niets selecteren");
    BInEenheid = Knop(this, onder, "BInEenheid", "&Geselecteerde leerlingen in eenheid");
    BAutomatisch = Knop(this, onder, "BAutomatisch", "Automatisch Verdelen");
    onder->addStretch(1);
    layout->addLayout(onder);

    connect(BLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    // One button does two jobs. While it shows Ophalen a click loads the class, and after loading
    // it shows Verwerken and a click applies the changes.
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] {
                if (BOphalen->text() == S(cOphalen))
                    Ophalen();
                else
                    Verwerken();
            }));
    connect(BVolgendeKlas, &QPushButton::clicked, this, Guarded([this] { VolgendeKlas(); }));
    connect(BAllesSelecteren, &QPushButton::clicked, this, Guarded([this] { AllesSelecteren(true); }));
    connect(BNietsSelecteren, &QPushButton::clicked, this, Guarded([this] { AllesSelecteren(false); }));
    connect(BInEenheid, &QPushButton::clicked, this, Guarded([this] { InEenheid(); }));
    connect(BAutomatisch, &QPushButton::clicked, this, Guarded([this] { AutomatischVerdelen(); }));

    // A lookup stays disabled until the choice before it has been made: partition waits for
    // institution, class waits for partition.
    LUPartitie->setEnabled(false);
    LUKlas->setEnabled(false);
    UpdateKnoppen();
}

void TLeerlingInLeseenheidForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // All ids are cleared on opening (the work year kept); only the
    // institution can be chosen.
    FISID = FKRID = FKLID = FLEID = -1;
    Adminprefs::InitInstellingLookup(LUInstelling, master);
    LUInstelling->SetLookupID(-1);
}

void TLeerlingInLeseenheidForm::InstellingGekozen()
{
    FISID = static_cast<int>(LUInstelling->GetLookupID());
    CDSPartities->Close();
    // Without an institution CDSPartities stays closed, which makes PartitieGekozen read the
    // partition as -1 whatever the lookup still holds.
    if (FISID == -1) {
        LUPartitie->SetLookupID(-1);
        LUPartitie->setEnabled(false);
        UpdateKnoppen();
        return;
    }
    CDSPartities->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    CDSPartities->Open();
    LUPartitie->setEnabled(true);
    // Sets the id the lookup already holds again, now against the newly opened partitions. The
    // dataset has to be open first, since PartitieGekozen takes -1 from a closed one.
    LUPartitie->SetLookupID(LUPartitie->GetLookupID());
    UpdateKnoppen();
}

void TLeerlingInLeseenheidForm::PartitieGekozen()
{
    // An id left in the lookup counts only while its dataset is open.
    FKRID = CDSPartities->Active() ? static_cast<int>(LUPartitie->GetLookupID()) : -1;
    CDSKlassen->Close();
    if (FKRID == -1) {
        LUKlas->SetLookupID(-1);
        LUKlas->setEnabled(false);
        UpdateKnoppen();
        return;
    }
    CDSKlassen->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    // The class list depends on the working date as well as on the institution.
    CDSKlassen->ParamByName(S("STARTDAT"))->SetAsDate(Adminprefs::WerkDatum().date());
    CDSKlassen->Open();
    LUKlas->setEnabled(true);
    LUKlas->SetLookupID(LUKlas->GetLookupID());
    UpdateKnoppen();
}

void TLeerlingInLeseenheidForm::KlasGekozen()
{
    FKLID = CDSKlassen->Active() ? static_cast<int>(LUKlas->GetLookupID()) : -1;
    // The units of the previous class are closed in every case, so with no class chosen
    // EenheidGekozen ends up with FLEID -1.
    CDSLesEenheden->Close();
    if (FKLID != -1) {
        CDSLesEenheden->ParamByName(S("SJ_ID"))->SetAsInteger(FSJID);
        CDSLesEenheden->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        CDSLesEenheden->Open();
        // Limits the units to this class and partition. Class 12 with partition 3 gives (KL_ID =
        // 12) AND (LE_KLASPARTITIE_FK = 3). The lookups by code in AutomatischVerdelen rely on
        // this, as they search by LE_CODE alone.
        QStringList delen;
        delen << S("(KL_ID = %1)").arg(FKLID);
        if (FKRID != -1)
            delen << S("(LE_KLASPARTITIE_FK = %1)").arg(FKRID);
        CDSLesEenheden->SetFilter(delen.join(S(" AND ")));
        CDSLesEenheden->SetFiltered(true);
        if (CDSLoopbaanEenheden->Active()) {
            CDSLoopbaanEenheden->SetFilter(S("LH_KLASPARTITIE_FK = %1").arg(FKRID));
            CDSLoopbaanEenheden->SetFiltered(true);
        }
    }
    UpdateKnoppen();
}

// Looks up the flags of the chosen partition and gives 0 when the dataset is closed or the id is
// not found. Locate moves the cursor of CDSPartities as a side effect.
int TLeerlingInLeseenheidForm::PartitieFlags() const
{
    if (!CDSPartities->Active() || !CDSPartities->Locate(S("KR_ID"), FKRID))
        return 0;
    return CDSPartities->FieldByName(S("KR_FLAGS"))->AsInteger();
}

void TLeerlingInLeseenheidForm::Ophalen()
{
    if (FKRID == -1 || FKLID == -1)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Both datasets are closed before their parameters change and then reopened, so they hold the
    // same class on the same working date.
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("KL_ID"))->SetAsInteger(FKLID);
    CDSLeerlingen->ParamByName(S("WERKDATUM"))->SetAsDate(werkdatum);
    CDSLeerlingen->Open();
    CDSLoopbaanEenheden->Close();
    CDSLoopbaanEenheden->ParamByName(S("KL_ID"))->SetAsInteger(FKLID);
    CDSLoopbaanEenheden->ParamByName(S("WerkDatum"))->SetAsDate(werkdatum);
    CDSLoopbaanEenheden->Open();
    // Keeps only the assignments of the chosen partition in view. A pupil may also have a unit in
    // another partition, and without this filter the Locate on LH_LOOPBAAN_FK could find that
    // record.
    CDSLoopbaanEenheden->SetFilter(S("LH_KLASPARTITIE_FK = %1").arg(FKRID));
    CDSLoopbaanEenheden->SetFiltered(true);
    // The new caption switches the screen to processing mode. It must be set before VulSelectie,
    // which ends in UpdateKnoppen, where the caption is read. The lookups are locked so that the
    // choices keep matching the loaded data until Leegmaken.
    BOphalen->setText(S(cVerwerken));
    LUInstelling->setEnabled(false);
    LUPartitie->setEnabled(false);
    LUKlas->setEnabled(false);
    VulSelectie();
}

// Rebuilds the list from the pupils and their assignments, pending changes included. Check marks
// set by hand are lost, because each row is created again. Controls are disabled during the refill
// so that the grid does not follow every step.
void TLeerlingInLeseenheidForm::VulSelectie()
{
    CDSSelectie->DisableControls();
    CDSSelectie->EmptyDataSet();
    if (CDSLeerlingen->Active())
        for (CDSLeerlingen->First(); !CDSLeerlingen->Eof(); CDSLeerlingen->Next()) {
            const int lbID = CDSLeerlingen->FieldByName(S("LB_ID"))->AsInteger();
            // Three outcomes are possible: empty when the pupil has no assignment in this
            // partition, the unit code when it is found, and a question mark when there is an
            // assignment but its unit is not among the units on view.
            QString eenheid;
            if (CDSLoopbaanEenheden->Locate(S("LH_LOOPBAAN_FK"), lbID)) {
                const QVariant code = CDSLesEenheden->Active()
                                          ? CDSLesEenheden->Lookup(S("LE_ID"),
                                                                   CDSLoopbaanEenheden->FieldByName(S("LH_LESEENHEID_FK"))->Value(),
                                                                   S("LE_CODE"))
                                          : QVariant();
                eenheid = code.isNull() ? S("?") : code.toString();
            }
            CDSSelectie->Append();
            CDSSelectie->FieldByName(S("LB_ID"))->SetAsInteger(lbID);
            // Pupils without a unit start ticked, ready to be assigned. A question mark counts as
            // assigned, so such a pupil starts unticked.
            CDSSelectie->FieldByName(S("LB_SELECTED"))->SetAsBoolean(eenheid.isEmpty());
            CDSSelectie->FieldByName(S("LB_KLASNUMMER"))->SetValue(CDSLeerlingen->FieldByName(S("LB_KLASNUMMER"))->Value());
            for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_GESLACHT"})
                CDSSelectie->FieldByName(S(veld))->SetValue(CDSLeerlingen->FieldByName(S(veld))->Value());
            CDSSelectie->FieldByName(S("LL_LBSW"))->SetValue(CDSLeerlingen->FieldByName(S("P_EXTRA"))->Value());
            CDSSelectie->FieldByName(S("LB_LESEENHEID"))->SetAsString(eenheid);
            CDSSelectie->Post();
        }
    CDSSelectie->First();
    CDSSelectie->EnableControls();
    UpdateKnoppen();
}

// Choosing a unit proposes the pupils that fit it: those without a unit whose gender or LL_LBSW
// equals the unit code. With flags 1, unit code M ticks an unassigned pupil with LL_GESLACHT M and
// unticks the others. Earlier check marks are overwritten.
void TLeerlingInLeseenheidForm::EenheidGekozen()
{
    FLEID = CDSLesEenheden->Active() ? static_cast<int>(LULesEenheid->GetLookupID()) : -1;
    if (FLEID != -1 && CDSSelectie->RecordCount() > 0) {
        const QString code = CDSLesEenheden->Locate(S("LE_ID"), FLEID)
                                 ? CDSLesEenheden->FieldByName(S("LE_CODE"))->AsString()
                                 : QString();
        const int flags = PartitieFlags();
        const TBookmark plaats = CDSSelectie->GetBookmark();
        for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
            QString tekst;
            // The whole flags value is compared, not single bits. For 0 or 3 the text stays empty
            // and matches no unit that has a code.
            if (flags == 1)
                tekst = CDSSelectie->FieldByName(S("LL_GESLACHT"))->AsString();
            else if (flags == 2)
                tekst = CDSSelectie->FieldByName(S("LL_LBSW"))->AsString();
            const bool zonder = CDSSelectie->FieldByName(S("LB_LESEENHEID"))->AsString().isEmpty();
            CDSSelectie->Edit();
            CDSSelectie->FieldByName(S("LB_SELECTED"))->SetAsBoolean(zonder && tekst == code);
            CDSSelectie->Post();
        }
        // Returns the user to the row that was current before the loop.
        CDSSelectie->GotoBookmark(plaats);
    }
    UpdateKnoppen();
}

// Gives a pupil one unit within the current partition, changing the existing assignment or adding
// one. The search sees only the filtered partition, so CDSLoopbaanEenheden must be open with its
// filter on. Calling it twice for a pupil leaves one record with the last unit.
void TLeerlingInLeseenheidForm::ZetEenheid(int lbID, int leID)
{
    if (CDSLoopbaanEenheden->Locate(S("LH_LOOPBAAN_FK"), lbID)) {
        CDSLoopbaanEenheden->Edit();
    } else {
        CDSLoopbaanEenheden->Append();
        // A new record needs the partition key, also to stay visible under the active filter and
        // be found by the next Locate.
        CDSLoopbaanEenheden->FieldByName(S("LH_KLASPARTITIE_FK"))->SetAsInteger(FKRID);
        CDSLoopbaanEenheden->FieldByName(S("LH_LOOPBAAN_FK"))->SetAsInteger(lbID);
    }
    CDSLoopbaanEenheden->FieldByName(S("LH_LESEENHEID_FK"))->SetAsInteger(leID);
    CDSLoopbaanEenheden->Post();
}

void TLeerlingInLeseenheidForm::InEenheid()
{
    if (FLEID == -1)
        return;
    // ZetEenheid touches only CDSLoopbaanEenheden, so the walk through CDSSelectie is not
    // disturbed. The list may be rebuilt only after the loop, since VulSelectie empties it. A
    // ticked pupil who already had a unit is moved to the chosen one.
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next())
        if (CDSSelectie->FieldByName(S("LB_SELECTED"))->AsBoolean())
            ZetEenheid(CDSSelectie->FieldByName(S("LB_ID"))->AsInteger(), FLEID);
    VulSelectie();
}

// Assigns each ticked pupil to the unit whose code equals the pupil's gender or, failing that,
// LL_LBSW. With values A and B and only a unit B on view, A finds nothing and B decides; if both
// units exist, A wins. A pupil without a match gets no change. The unit chosen in the lookup plays
// no part.
void TLeerlingInLeseenheidForm::AutomatischVerdelen()
{
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        if (!CDSSelectie->FieldByName(S("LB_SELECTED"))->AsBoolean())
            continue;
        QVariant eenheid;
        for (const char* veld : {"LL_GESLACHT", "LL_LBSW"}) {
            const QString code = CDSSelectie->FieldByName(S(veld))->AsString();
            // An empty value is skipped so that it cannot match a unit with an empty code.
            if (!code.isEmpty())
                eenheid = CDSLesEenheden->Lookup(S("LE_CODE"), code, S("LE_ID"));
            if (!eenheid.isNull())
                break;
        }
        if (!eenheid.isNull())
            ZetEenheid(CDSSelectie->FieldByName(S("LB_ID"))->AsInteger(), eenheid.toInt());
    }
    VulSelectie();
}

// Tells whether no changes are waiting. A closed dataset counts as processed, which covers the
// time before Ophalen and after Leegmaken.
bool TLeerlingInLeseenheidForm::Verwerkt() const
{
    return !CDSLoopbaanEenheden->Active() || CDSLoopbaanEenheden->ChangeCount() == 0;
}

void TLeerlingInLeseenheidForm::Verwerken()
{
    // The partition filter is off while the updates are applied and is put back afterwards,
    // because ZetEenheid and VulSelectie count on it for finding records.
    CDSLoopbaanEenheden->SetFiltered(false);
    CDSLoopbaanEenheden->ApplyUpdates(-1);
    CDSLoopbaanEenheden->SetFilter(S("LH_KLASPARTITIE_FK = %1").arg(FKRID));
    CDSLoopbaanEenheden->SetFiltered(true);
    UpdateKnoppen();
}

// Moves to the next class in KL_CODE order and loads it at once, with the same partition. Pending
// changes are offered for processing first, and any answer other than yes or no leaves everything
// as it is.
void TLeerlingInLeseenheidForm::VolgendeKlas()
{
    if (!Verwerkt()) {
        const TModalResult antwoord = Qumodlg::QumoQuestion(S("Huidige klas eerst verwerken?"), mbYesNoCancel);
        if (antwoord == mrYes)
            Verwerken();
        else if (antwoord != mrNo)
            return;
    }
    // The cursor of CDSKlassen cannot be relied on, as UpdateKnoppen moves it, so the current
    // class is located again before stepping on.
    if (!CDSKlassen->Locate(S("KL_ID"), FKLID))
        return;
    CDSKlassen->Next();
    if (CDSKlassen->Eof())
        return;
    const int volgende = CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
    // Changes still pending, as after answering no, are dropped only once a next class is known.
    // On the last class the method has already returned and they remain.
    CDSLoopbaanEenheden->CancelUpdates();
    // Ophalen reads FKLID, which KlasGekozen takes from this lookup, so the lookup has to change
    // first.
    LUKlas->SetLookupID(volgende);
    Ophalen();
}

// Returns the screen to the loading mode but keeps the institution, so the partition can be chosen
// again at once if FISID is set. The datasets are closed before the lookups are reset, so the
// change handlers find no old rows to work on.
void TLeerlingInLeseenheidForm::Leegmaken()
{
    FKRID = FKLID = FLEID = -1;
    CDSLeerlingen->Close();
    CDSLoopbaanEenheden->Close();
    CDSLesEenheden->Close();
    CDSSelectie->EmptyDataSet();
    LULesEenheid->SetLookupID(-1);
    LUKlas->SetLookupID(-1);
    LUPartitie->SetLookupID(-1);
    LUInstelling->setEnabled(true);
    LUPartitie->setEnabled(FISID != -1);
    LUKlas->setEnabled(false);
    BOphalen->setText(S(cOphalen));
    UpdateKnoppen();
}

// Sets or clears the check mark on every row, including pupils who already have a unit; ticking
// those lets InEenheid move them.
void TLeerlingInLeseenheidForm::AllesSelecteren(bool selecteren)
{
    const TBookmark plaats = CDSSelectie->GetBookmark();
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        CDSSelectie->Edit();
        CDSSelectie->FieldByName(S("LB_SELECTED"))->SetAsBoolean(selecteren);
        CDSSelectie->Post();
    }
    CDSSelectie->GotoBookmark(plaats);
}

void TLeerlingInLeseenheidForm::UpdateKnoppen()
{
    // BAutomatisch is the last button the constructor creates, so once it is there the others
    // exist too. Until then a call from a change handler does nothing.
    if (!BAutomatisch)
        return;
    const bool verwerken = BOphalen->text() == S(cVerwerken);
    const bool gevuld = CDSSelectie->Active() && CDSSelectie->RecordCount() > 0;
    BLeegmaken->setEnabled(FKLID != -1);
    // In processing mode the button needs pending changes; in loading mode it needs both a
    // partition and a class.
    BOphalen->setEnabled(verwerken ? !Verwerkt() : FKRID != -1 && FKLID != -1);
    // Looks one row past the current class to see whether another follows. With classes 4, 7 and
    // 9, class 7 allows the next step and class 9 does not. If the class is not found, it is
    // treated as the last one.
    bool laatste = true;
    if (CDSKlassen->Active() && CDSKlassen->Locate(S("KL_ID"), FKLID)) {
        CDSKlassen->Next();
        laatste = CDSKlassen->Eof();
    }
    BVolgendeKlas->setEnabled(CDSKlassen->Active() && !laatste && FKRID != -1 && FKLID != -1 && verwerken);
    BAllesSelecteren->setEnabled(gevuld);
    BNietsSelecteren->setEnabled(gevuld);
    BInEenheid->setEnabled(gevuld && FLEID != -1);
    BAutomatisch->setEnabled(gevuld);
}

void TLeerlingInLeseenheidForm::DoOnGetPrintParams(QStringList& params)
{
    // The ids go out as they stand, so a choice not made reaches the report as -1.
    params << S("IS_ID=%1").arg(FISID) << S("KL_ID=%1").arg(FKLID)
           << S("WerkDatum=%1").arg(Adminprefs::WerkdatumAsString()) << S("KR_ID=%1").arg(FKRID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLeerlingInLeseenheidForm::GetReportFileName(const QString& reportName)
{
    return GedeeldRapport(TQumoDBForm::GetReportFileName(reportName));
}
