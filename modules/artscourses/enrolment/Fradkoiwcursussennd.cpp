/*
 * Edits an enrolment through two in-memory datasets, one row per option and one per followed
 * subject. OptiesToCDSOpties copies the model into them; the rows keep positions in the model's
 * lists, which RijOptie and cdsVakkenAfterScroll turn back into objects. The editors are bound to
 * the datasets, and the OnChange handlers of the fields pass an edit on to the model at once.
 * Subjects are filtered on the current option, so a scroll through the options renews that filter,
 * the lookup filters and the current line. FVullen silences the handlers while the datasets are
 * filled or emptied.
 */
#include "Fradkoiwcursussennd.h"

#include "Schermdelen.h"
#include "Dkoiwklasregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

using namespace Dkoiwklasregels;

constexpr auto cSchoolProvider = "DSPSelectDKOSchool";

// The enrolment keeps its dates as TDateTime, while the date rules called below are given a QDate.
QDate Datum(TDateTime waarde)
{
    return Sysutils::DateTimeToQDate(waarde);
}

// An empty reference gives a single space, so OptiesToCDSOpties trims the result before storing
// it.
QString Caption(const TReference* ref)
{
    return ref->Code() + S(" ") + ref->Description();
}

} // namespace

// The order of steps matters. Fields exist only after CreateDataSet, so labels, hidden fields and
// handlers follow it, and Bouw comes last because it binds the editors to both data sources.
TDKOCursussenNDFrame::TDKOCursussenNDFrame(QWidget* parent) : TDKOInschrijvingNDFrame(parent)
{
    CDSSelectFIND = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("FIND")));
    CDSSelectFIND->SetName(S("CDSSelectFIND"));
    CDSSelectFIND->AfterOpen = [this](TDataSet&) {
        FinCode02 = static_cast<int>(CDSSelectFIND->IDFromCode(S("02")));
        FinCode03 = static_cast<int>(CDSSelectFIND->IDFromCode(S("03")));
        FinCode04 = static_cast<int>(CDSSelectFIND->IDFromCode(S("04")));
    };
    CDSToelatingsvw = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKTVW")));
    CDSToelatingsvw->SetName(S("CDSToelatingsvw"));
    CDSOnderwijsbehoeften = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ONDB")));
    CDSOnderwijsbehoeften->SetName(S("CDSOnderwijsbehoeften"));
    CDSSelectSchool = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchoolProvider)));
    CDSSelectSchool->SetName(S("CDSSelectSchool"));

    cdsOpties = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    cdsOpties->SetName(S("cdsOpties"));
    auto& o = cdsOpties->FieldDefs();
    // The position of the option in the enrolment's Opties(), not a stored id. It is the row's
    // only way back to the model, so the rows must be rebuilt when options are added, removed or
    // reordered.
    o.Add(S("OptieIndex"), TFieldType::ftInteger);
    // The size of 6 goes with the left(6) that OptiesToCDSOpties applies to the code; change both
    // together.
    o.Add(S("AGCODE"), TFieldType::ftString, 6);
    o.Add(S("AGOmschrijving"), TFieldType::ftString, 200);
    o.Add(S("FinancierbaarheidCode"), TFieldType::ftString, 10);
    o.Add(S("ToelatingsVoorwaardeCode"), TFieldType::ftString, 10);
    o.Add(S("Optie"), TFieldType::ftString, 1024);
    o.Add(S("OnderwijsbehoeftenCode"), TFieldType::ftString, 10);
    o.Add(S("StudieRichting"), TFieldType::ftString, 1024);
    o.Add(S("GraadCode"), TFieldType::ftString, 5);
    o.Add(S("LeerJaarCode"), TFieldType::ftString, 5);
    o.Add(S("TweedeOptie"), TFieldType::ftBoolean);
    o.Add(S("NietOff"), TFieldType::ftBoolean);
    // The name is spelled this way wherever the field is used, while the grid shows the label
    // "Leertraject". Renaming it means changing the label list and OptiesToCDSOpties too.
    o.Add(S("Leertracject"), TFieldType::ftString, 1024);
    o.Add(S("AGID"), TFieldType::ftInteger);
    o.Add(S("FinancierbaarheidID"), TFieldType::ftInteger);
    o.Add(S("ToelatingsVoorwaardeID"), TFieldType::ftInteger);
    o.Add(S("OnderwijsbehoeftenID"), TFieldType::ftInteger);
    cdsOpties->CreateDataSet();
    cdsOpties->SetDisplayLabels({{"AGCODE", "Adm groep code"}, {"AGOmschrijving", "Adm groep omschrijving"},
                                 {"FinancierbaarheidCode", "Fin. code"}, {"ToelatingsVoorwaardeCode", "Toel. vw."},
                                 {"Optie", "Optie"}, {"OnderwijsbehoeftenCode", "Onderwijsbehoeften"},
                                 {"StudieRichting", "Studierichting"}, {"GraadCode", "Graad"},
                                 {"LeerJaarCode", "Leerjaar"}, {"TweedeOptie", "2e optie"}, {"NietOff", "nt. off."},
                                 {"Leertracject", "Leertraject"}});
    // Hidden but needed: the index leads back to the model, and the lookup editors are bound to
    // the last three ids.
    cdsOpties->HideFields({"OptieIndex", "AGID", "FinancierbaarheidID", "ToelatingsVoorwaardeID",
                           "OnderwijsbehoeftenID"});
    // Filling moves the cursor with each added row. Without the FVullen test such a move could
    // redo the filters and change the current option halfway through.
    cdsOpties->AfterScroll = [this](TDataSet&) {
        if (!FVullen)
            cdsOptiesAfterScroll();
    };
    // The lookup writes only the id into the row. This handler makes the row's option current and
    // lets ZetRef bring id, code and description into the model; the next two fields work the same
    // way.
    cdsOpties->FieldByName(S("FinancierbaarheidID"))->OnChange = [this](TField&) {
        if (!FVullen)
            if (TDKOOptie* optie = RijOptie()) {
                SetCurrentOptie(optie);
                ZetRef(CDSSelectFIND, "FinancierbaarheidID", "FinancierbaarheidCode", optie->Financierbaarheid());
            }
    };
    cdsOpties->FieldByName(S("ToelatingsVoorwaardeID"))->OnChange = [this](TField&) {
        if (!FVullen)
            if (TDKOOptie* optie = RijOptie()) {
                SetCurrentOptie(optie);
                ZetRef(CDSToelatingsvw, "ToelatingsVoorwaardeID", "ToelatingsVoorwaardeCode",
                       optie->Toelatingsvoorwaarde());
            }
    };
    cdsOpties->FieldByName(S("OnderwijsbehoeftenID"))->OnChange = [this](TField&) {
        if (!FVullen)
            if (TDKOOptie* optie = RijOptie()) {
                SetCurrentOptie(optie);
                ZetRef(CDSOnderwijsbehoeften, "OnderwijsbehoeftenID", "OnderwijsbehoeftenCode",
                       optie->Onderwijsbehoeften());
            }
    };
    cdsOpties->FieldByName(S("TweedeOptie"))->OnChange = [this](TField& field) {
        if (FVullen)
            return;
        TDKOOptie* optie = RijOptie();
        if (!optie)
            return;
        SetCurrentOptie(optie);
        optie->SetTweedeOptie(field.AsBoolean());
        const int index = cdsOpties->FieldByName(S("OptieIndex"))->AsInteger();
        // The id field is set and not the model, so that its own handler fills both the option and
        // the code column. FinCode03 is -1 until the fundability list has been opened, and then
        // nothing is set. Clearing the second option does not bring the earlier fundability back.
        if (TweedeOptieKrijgtCode03(field.AsBoolean(),
                                    FInschrijving->Opties()->IsSpecialisatieGraad4Combinatie(index)) &&
            FinCode03 > 0)
            cdsOpties->FieldByName(S("FinancierbaarheidID"))->SetAsInteger(FinCode03);
    };
    DSOpties = FData.CreateDataSource(cdsOpties);

    cdsVakken = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    cdsVakken->SetName(S("cdsVakken"));
    auto& v = cdsVakken->FieldDefs();
    // The position within the option's own Loopbanen(). It identifies a line only together with
    // OptieIndex, as two options can each have a row with LoopbaanIndex 0.
    v.Add(S("LoopbaanIndex"), TFieldType::ftInteger);
    v.Add(S("OptieIndex"), TFieldType::ftInteger);
    v.Add(S("Klas"), TFieldType::ftString, 100);
    v.Add(S("IVVak"), TFieldType::ftString, 100);
    v.Add(S("Leerkracht"), TFieldType::ftString, 120);
    v.Add(S("Vrijstelling"), TFieldType::ftString, 100);
    v.Add(S("Toelatingsperiode"), TFieldType::ftBoolean);
    v.Add(S("Vestiging"), TFieldType::ftString, 100);
    v.Add(S("RedenVrijstelling"), TFieldType::ftString, 50);
    v.Add(S("VrijstellingSchoolID"), TFieldType::ftInteger);
    v.Add(S("VrijstellingCode"), TFieldType::ftString, 10);
    cdsVakken->CreateDataSet();
    cdsVakken->SetDisplayLabels({{"Klas", "Klas"}, {"IVVak", "Vak"}, {"Leerkracht", "Leerkracht"},
                                 {"Vrijstelling", "Vrijstelling"}, {"Toelatingsperiode", "Toelatingsperiode"},
                                 {"Vestiging", "Vestiging"}});
    cdsVakken->HideFields({"LoopbaanIndex", "OptieIndex", "RedenVrijstelling", "VrijstellingSchoolID",
                           "VrijstellingCode"});
    // Lets through the subjects of the option under the cursor of cdsOpties. The result depends on
    // another dataset's cursor, so RefreshFilter has to be called whenever that cursor moves.
    // Without options no subject passes.
    cdsVakken->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = !cdsOpties->IsEmpty() && ds.FieldByName(S("OptieIndex"))->AsInteger() ==
                                              cdsOpties->FieldByName(S("OptieIndex"))->AsInteger();
    };
    cdsVakken->SetFiltered(true);
    cdsVakken->AfterScroll = [this](TDataSet&) {
        if (!FVullen)
            cdsVakkenAfterScroll();
    };
    // Writes to the line that cdsVakkenAfterScroll found for the current row, so that method must
    // have run since the last move. With no such line the model stays unchanged.
    cdsVakken->FieldByName(S("Toelatingsperiode"))->OnChange = [this](TField& field) {
        if (!FVullen && FCurrentLoopbaan)
            FCurrentLoopbaan->SetFlag(2, field.AsBoolean());
    };
    DSVakken = FData.CreateDataSource(cdsVakken);
    Bouw();
}

TDKOCursussenNDFrame::~TDKOCursussenNDFrame() = default;

// Both grids are read-only. Editing goes through the controls bound to the same data sources, so
// they follow the row selected in the grid and their changes reach the field handlers.
void TDKOCursussenNDFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);
    auto* overzicht = new QLabel(S("Overzicht opties"), Inhoud);
    layout->addWidget(overzicht);
    DBGOpties = Basescreens::NewReadOnlyGrid(Inhoud, "DBGOpties", DSOpties);
    layout->addWidget(DBGOpties, 2);

    auto* editors = new QFormLayout;
    LEFinancierbaarheid =
        Schermdelen::Keuze(Inhoud, "LEFinancierbaarheid", CDSSelectFIND, "P_ID", "P_OMSCHRIJVING");
    LEFinancierbaarheid->Bind(DSOpties, S("FinancierbaarheidID"));
    LEToelatingsVoorwaarde =
        Schermdelen::Keuze(Inhoud, "LEToelatingsVoorwaarde", CDSToelatingsvw, "P_ID", "P_OMSCHRIJVING");
    LEToelatingsVoorwaarde->Bind(DSOpties, S("ToelatingsVoorwaardeID"));
    LEOnderwijsbehoeften =
        Schermdelen::Keuze(Inhoud, "LEOnderwijsbehoeften", CDSOnderwijsbehoeften, "P_ID", "P_OMSCHRIJVING");
    LEOnderwijsbehoeften->Bind(DSOpties, S("OnderwijsbehoeftenID"));
    dbcTweedeOptie = new TQumoDBCheckBox(Inhoud);
    dbcTweedeOptie->setObjectName(S("dbcTweedeOptie"));
    dbcTweedeOptie->setText(S("&2de optie"));
    dbcTweedeOptie->Bind(DSOpties, S("TweedeOptie"));
    editors->addRow(S("&Financierbaarheid"), LEFinancierbaarheid);
    editors->addRow(S("Toelatings&voorwaarde"), LEToelatingsVoorwaarde);
    editors->addRow(S("Onderwijsbehoeften"), LEOnderwijsbehoeften);
    editors->addRow(dbcTweedeOptie);
    layout->addLayout(editors);

    lVakkentitel = new QLabel(Inhoud);
    lVakkentitel->setObjectName(S("lVakkentitel"));
    layout->addWidget(lVakkentitel);
    DBGLoopbanen = Basescreens::NewReadOnlyGrid(Inhoud, "DBGLoopbanen", DSVakken);
    layout->addWidget(DBGLoopbanen, 2);
    dbcToelatingsperiode = new TQumoDBCheckBox(Inhoud);
    dbcToelatingsperiode->setObjectName(S("dbcToelatingsperiode"));
    dbcToelatingsperiode->setText(S("&Toelatingsperiode"));
    dbcToelatingsperiode->Bind(DSVakken, S("Toelatingsperiode"));
    layout->addWidget(dbcToelatingsperiode);

    auto* onder = new QHBoxLayout;
    MOpmerking = new QPlainTextEdit(Inhoud);
    MOpmerking->setObjectName(S("MOpmerking"));
    MOpmerking->setPlaceholderText(S("Opmerking"));
    onder->addWidget(MOpmerking, 1);
    CBPublicatieBeeldmateriaal =
        Named<QCheckBox>(S("CBPublicatieBeeldmateriaal"), S("Toestemming publicatie beeldmateriaal"), Inhoud);
    onder->addWidget(CBPublicatieBeeldmateriaal);
    layout->addLayout(onder, 1);
}

// --- the page base's operations

bool TDKOCursussenNDFrame::GetNextOK()
{
    if (!FInschrijving)
        return false;
    TDKOOpties* opties = FInschrijving->Opties();
    // Each option judges its own lines through HeeftAanTeMakenVak, and the first that agrees ends
    // the search. An enrolment without options gives false.
    for (int i = 0; i < opties->Count(); ++i)
        if (opties->GetOptie(i)->HeeftAanTeMakenVak())
            return true;
    return false;
}

void TDKOCursussenNDFrame::GetNextCaption(QString& text)
{
    text = VolgendeCaption(FInschrijving ? FInschrijving->Domein()->Code() : QString());
}

void TDKOCursussenNDFrame::GetPreviousCaption(QString& text)
{
    text = S("Nieuwe optie");
}

bool TDKOCursussenNDFrame::GetPreviousOK()
{
    return true;
}

void TDKOCursussenNDFrame::GetSpecialCaption(QString& text)
{
    text = S("Bewerk optie");
}

bool TDKOCursussenNDFrame::GetSpecialOK()
{
    // Tests the current option and not the grid row; the scroll and change handlers keep the two
    // together through SetCurrentOptie.
    return FCurrentOptie != nullptr;
}

bool TDKOCursussenNDFrame::GetSpecialVisible()
{
    return true;
}

void TDKOCursussenNDFrame::InitFrame()
{
    TDKOInschrijvingNDFrame::InitFrame();
}

void TDKOCursussenNDFrame::ResetData()
{
    TDKOInschrijvingNDFrame::ResetData();
    // Emptying can run the scroll handlers while one dataset is empty and the other is not, so
    // they are silenced. cdsVakkenAfterScroll therefore does not reset FCurrentLoopbaan, and it is
    // cleared by hand below; otherwise it would still point to a line of the previous enrolment.
    FVullen = true;
    cdsOpties->EmptyDataSet();
    cdsVakken->EmptyDataSet();
    FVullen = false;
    FCurrentLoopbaan = nullptr;
}

void TDKOCursussenNDFrame::DebugLog() {}

bool TDKOCursussenNDFrame::GetToestemmingBeeldmateriaal() const
{
    // The check box itself holds the answer; SaveData writes the remark to the enrolment but not
    // this value.
    return CBPublicatieBeeldmateriaal->isChecked();
}

void TDKOCursussenNDFrame::SetToestemmingBeeldmateriaal(bool value)
{
    TDKOIWCursussenRol::SetBeeldToestemming(value);
    CBPublicatieBeeldmateriaal->setChecked(value);
}

void TDKOCursussenNDFrame::SetDetailsInschrijvingFrameActive(bool value)
{
    TDKOIWCursussenRol::SetDetailsInschrijvingFrameActive(value);
    FDetailsInschrijvingFrameActive = value;
    if (value && FInschrijving && cdsOpties->Active())
        DBGOpties->Model().Invalidate();
}

void TDKOCursussenNDFrame::OpenCodes()
{
    // A list that is already open is left alone. Opening CDSSelectFIND also fills the FinCode
    // fields through its AfterOpen handler.
    for (TQumoParamClientDataset* ds : {CDSSelectFIND, CDSToelatingsvw, CDSOnderwijsbehoeften})
        if (!ds->Active())
            ds->Open();
}

void TDKOCursussenNDFrame::LoadData()
{
    TDKOInschrijvingNDFrame::LoadData();
    // Has to come before the rows are made, because OptiesToCDSOpties takes the default admission
    // condition from one of these lists.
    OpenCodes();
    OptiesToCDSOpties();
    if (TDKOOptie* optie = RijOptie())
        SetCurrentOptie(optie);
    MOpmerking->setPlainText(FInschrijving ? FInschrijving->Opmerking() : QString());
    // FVullen kept the scroll handler quiet during the fill, so the title, the filters and the
    // current line are brought up to date by this call. It also clears the title when there are no
    // options.
    cdsOptiesAfterScroll();
}

// Discards the rows of both datasets and makes them again from the model, so an edit that has not
// reached the model is lost. It also writes to the model, by giving options without an admission
// condition the default one.
void TDKOCursussenNDFrame::OptiesToCDSOpties()
{
    FVullen = true;
    cdsOpties->DisableControls();
    cdsVakken->DisableControls();
    cdsOpties->EmptyDataSet();
    cdsVakken->EmptyDataSet();
    if (FInschrijving) {
        // A negative default is replaced by the entry with code "01". If the default is -1 and
        // "01" has id 8, an option with condition id 0 gets 8 and one with id 5 keeps 5. When no
        // positive id is found the options stay as they are.
        qint64 standaardVw = CDSToelatingsvw->GetDefaultID();
        if (standaardVw < 0)
            standaardVw = CDSToelatingsvw->IDFromCode(S("01"));
        TDKOOpties* opties = FInschrijving->Opties();
        for (int i = 0; i < opties->Count(); ++i) {
            TDKOOptie* optie = opties->GetOptie(i);
            if (optie->Toelatingsvoorwaarde()->ID() < 1 && standaardVw > 0) {
                optie->Toelatingsvoorwaarde()->SetID(static_cast<int>(standaardVw));
                optie->Toelatingsvoorwaarde()->SetCode(CDSToelatingsvw->CodeFromID(standaardVw));
                optie->Toelatingsvoorwaarde()->SetDescription(CDSToelatingsvw->DescriptionFromID(standaardVw));
            }
            cdsOpties->Append();
            TDataSet& r = *cdsOpties;
            r.FieldByName(S("OptieIndex"))->SetAsInteger(i);
            r.FieldByName(S("AGCODE"))->SetAsString(optie->Admgroep()->Code().left(6));
            r.FieldByName(S("AGOmschrijving"))->SetAsString(optie->Admgroep()->Description());
            r.FieldByName(S("AGID"))->SetAsInteger(optie->Admgroep()->ID());
            r.FieldByName(S("TweedeOptie"))->SetAsBoolean(optie->TweedeOptie());
            r.FieldByName(S("GraadCode"))->SetAsString(optie->Graad()->Code());
            r.FieldByName(S("LeerJaarCode"))->SetAsString(optie->Leerjaar()->Code());
            r.FieldByName(S("NietOff"))->SetAsBoolean(optie->NietOfficieel());
            r.FieldByName(S("Optie"))->SetAsString(optie->OptieParam()->Description());
            r.FieldByName(S("StudieRichting"))->SetAsString(optie->Studierichting()->Description());
            r.FieldByName(S("Leertracject"))->SetAsString(optie->Leertraject()->Description());
            // Fills the id column and the code column of one reference. The code is left empty for
            // an id of 0 or less, so the grid shows no code for a choice that was not made.
            const auto zet = [&r](const char* id, const char* code, const TReference* ref) {
                Fradkoinschrijving::CopyField(r.FieldByName(S(id)), ref->ID(), true);
                r.FieldByName(S(code))->SetAsString(ref->ID() > 0 ? ref->Code() : QString());
            };
            zet("FinancierbaarheidID", "FinancierbaarheidCode", optie->Financierbaarheid());
            zet("ToelatingsVoorwaardeID", "ToelatingsVoorwaardeCode", optie->Toelatingsvoorwaarde());
            zet("OnderwijsbehoeftenID", "OnderwijsbehoeftenCode", optie->Onderwijsbehoeften());
            cdsOpties->Post();
            TDKOLoopbanen* lijnen = optie->Loopbanen();
            for (int j = 0; j < lijnen->Count(); ++j) {
                const TDKOLoopbaan* lijn = lijnen->GetLoopbaan(j);
                if (lijn->NietGevolgd())
                    continue;
                cdsVakken->Append();
                TDataSet& v = *cdsVakken;
                v.FieldByName(S("LoopbaanIndex"))->SetAsInteger(j);
                v.FieldByName(S("OptieIndex"))->SetAsInteger(i);
                v.FieldByName(S("Klas"))->SetAsString(Caption(lijn->Klas()).trimmed());
                v.FieldByName(S("Leerkracht"))->SetAsString(Caption(lijn->Leerkracht()).trimmed());
                v.FieldByName(S("Vrijstelling"))->SetAsString(Caption(lijn->Vrijstelling()).trimmed());
                v.FieldByName(S("RedenVrijstelling"))->SetAsString(lijn->Reden());
                // The academy is kept per enrolment, so the rows all carry the same id whatever
                // their own exemption is.
                v.FieldByName(S("VrijstellingSchoolID"))->SetAsInteger(FInschrijving->AndereAcademie()->ID());
                // Mask 4 is 1 << 2, so this tests the bit numbered 2; the handler of this field
                // passes that same number 2 to SetFlag.
                v.FieldByName(S("Toelatingsperiode"))->SetAsBoolean((lijn->Flags() & 4) != 0);
                v.FieldByName(S("IVVak"))->SetAsString(Caption(lijn->IngVak()).trimmed());
                v.FieldByName(S("Vestiging"))->SetAsString(Caption(lijn->VestigingsPlaats()).trimmed());
                v.FieldByName(S("VrijstellingCode"))->SetAsString(lijn->Vrijstelling()->Code());
                cdsVakken->Post();
            }
        }
    }
    // Leaves the cursor on the last option of the enrolment, which is the one the page opens with.
    cdsOpties->Last();
    FVullen = false;
    // The subjects were added while the option cursor was still moving. Now that it rests on its
    // final row, the filter has to be worked out again to show the subjects of that option.
    cdsVakken->RefreshFilter();
    cdsVakken->EnableControls();
    cdsOpties->EnableControls();
}

// Finds the model object behind the current option row. The bounds check gives null if the model
// has since lost options, for example index 2 while only 2 are left; callers have to test for it.
TDKOOptie* TDKOCursussenNDFrame::RijOptie() const
{
    if (!FInschrijving || cdsOpties->IsEmpty())
        return nullptr;
    const int index = cdsOpties->FieldByName(S("OptieIndex"))->AsInteger();
    TDKOOpties* opties = FInschrijving->Opties();
    return index >= 0 && index < opties->Count() ? opties->GetOptie(index) : nullptr;
}

// Brings whatever depends on the chosen option in line with the current row. When the row has no
// option the title is emptied and SetCurrentOptie is not called.
void TDKOCursussenNDFrame::cdsOptiesAfterScroll()
{
    TDKOOptie* optie = RijOptie();
    if (optie) {
        SetCurrentOptie(optie);
        lVakkentitel->setText(S("Overzicht vakken: opleiding %1, optie %2")
                                  .arg(optie->IngerichtOplAanbod()->Description(), optie->Admgroep()->Description()));
    } else {
        lVakkentitel->clear();
    }
    // Must come before cdsVakkenAfterScroll. That method reads the subject row under the cursor,
    // and with the old filter this could be a subject of the option just left.
    cdsVakken->RefreshFilter();
    FilterOnderwijsbehoeften();
    FilterFinancierbaarheid();
    cdsVakkenAfterScroll();
}

void TDKOCursussenNDFrame::cdsVakkenAfterScroll()
{
    // Starts from null, so that an empty subject list or an index out of range leaves no earlier
    // line for the Toelatingsperiode handler to write to.
    FCurrentLoopbaan = nullptr;
    bool toelating = false;
    if (!cdsVakken->IsEmpty()) {
        TDKOOptie* optie = RijOptie();
        const int index = cdsVakken->FieldByName(S("LoopbaanIndex"))->AsInteger();
        if (optie && index >= 0 && index < optie->Loopbanen()->Count())
            FCurrentLoopbaan = optie->Loopbanen()->GetLoopbaan(index);
        // The admission period can be edited only for exemption code "1"; for another code, or
        // without subjects, the box is disabled. The code is the copy stored in the row when it
        // was filled.
        toelating = cdsVakken->FieldByName(S("VrijstellingCode"))->AsString() == S("1");
    }
    dbcToelatingsperiode->setEnabled(toelating);
}

void TDKOCursussenNDFrame::FilterFinancierbaarheid()
{
    if (!FInschrijving)
        return;
    // The filter follows from the date in Van() alone and is the same for each option. Without an
    // enrolment the filter already set stays in force.
    CDSSelectFIND->MaybeApplyFilter(FinancierbaarheidFilter(Datum(FInschrijving->Van())));
}

void TDKOCursussenNDFrame::FilterOnderwijsbehoeften()
{
    // One followed subject with exemption "4" is enough to set this for the whole option. With
    // exemptions "1", "4" and "1" the loop stops after the second. A "4" on a line that is not
    // followed has no effect.
    bool vier = false;
    if (TDKOOptie* optie = RijOptie()) {
        TDKOLoopbanen* lijnen = optie->Loopbanen();
        for (int i = 0; i < lijnen->Count() && !vier; ++i)
            vier = !lijnen->GetLoopbaan(i)->NietGevolgd() && lijnen->GetLoopbaan(i)->Vrijstelling()->Code() == S("4");
    }
    CDSOnderwijsbehoeften->MaybeApplyFilter(OnderwijsbehoeftenFilter(vier));
}

// Carries a changed id from the option row to the model and to the code column of the grid. The id
// column is only read, so its OnChange is not set off again from here. The caller must pass the
// reference that belongs to the current row.
void TDKOCursussenNDFrame::ZetRef(TQumoParamClientDataset* codes, const char* idVeld, const char* codeVeld,
                                  TReference* ref)
{
    TField* id = cdsOpties->FieldByName(S(idVeld));
    // Null and ids below 1 both mean that nothing is chosen. The model and the code column are
    // then emptied together, so the grid does not keep showing the old code.
    if (id->IsNull() || id->AsInteger() < 1) {
        ref->Clear();
        cdsOpties->FieldByName(S(codeVeld))->SetAsString(QString());
        return;
    }
    ref->SetID(id->AsInteger());
    ref->SetCode(codes->CodeFromID(id->AsInteger()));
    ref->SetDescription(codes->DescriptionFromID(id->AsInteger()));
    cdsOpties->FieldByName(S(codeVeld))->SetAsString(ref->Code());
}

void TDKOCursussenNDFrame::CheckData()
{
    TDKOInschrijvingNDFrame::CheckData();
    // The requirement depends on the date of the enrolment; where it does not apply, the checks of
    // the page base are all there is.
    if (!FInschrijving || !OnderwijsbehoeftenVerplicht(Datum(FInschrijving->Van())))
        return;
    // Ends an edit still open on the option row before the model is looked at.
    cdsOpties->CheckBrowseMode();
    TDKOOpties* opties = FInschrijving->Opties();
    // Covers the options in the model and not just the current row. With ids 4, 0 and 6 the second
    // option leads to the error, even when another row is selected.
    for (int i = 0; i < opties->Count(); ++i)
        if (opties->GetOptie(i)->Onderwijsbehoeften()->ID() < 1)
            Qumoutils::RaiseClientError(OnderwijsbehoeftenFout());
}

void TDKOCursussenNDFrame::SaveData()
{
    TDKOInschrijvingNDFrame::SaveData();
    // Ends edits still open in either dataset. Their values went to the model through the field
    // handlers, but the remark is bound to no dataset and is copied only here.
    cdsOpties->CheckBrowseMode();
    cdsVakken->CheckBrowseMode();
    if (FInschrijving)
        FInschrijving->SetOpmerking(MOpmerking->toPlainText());
}
