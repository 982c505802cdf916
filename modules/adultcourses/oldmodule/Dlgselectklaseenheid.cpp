/*
 * Offers class units in a grid that four look-ups narrow, and copies the chosen row into result
 * members. The constructor builds the five lists and the widgets; InitDataModule gives the lists a
 * connection and fetches the parameters that Openen fills when the dialog is first shown. A
 * look-up change stores an id, with -1 for no choice, and calls Filter, which derives the filters
 * of the loaded lists from those ids. Ok reads the current row into members, some of them the very
 * ids the look-ups use, and then accepts.
 */
#include "Dlgselectklaseenheid.h"

#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Dlgselectklaseenheid {

// Only -1 means no filter; 0 would give a real condition. For "EE_ID" and 34 the result is
// "(EE_ID=34)".
QString IDFilter(const char* field, int id)
{
    return id == -1 ? QString() : S("(%1=%2)").arg(S(field)).arg(id);
}

void ZetFilter(TDataSet& dataSet, const QString& filter)
{
    dataSet.SetFilter(filter);
    dataSet.SetFiltered(!filter.isEmpty());
}

void OfficieleEenheid(TDataSet& eenheden, int oeID, QString& code, QString& naam)
{
    code.clear();
    naam.clear();
    if (!eenheden.Active())
        return;
    // The text and the switch are saved apart, because a list can hold a filter text while
    // filtering is off; both have to come back as they were.
    const QString filter = eenheden.Filter();
    const bool gefilterd = eenheden.Filtered();
    // The list's own filter may hide the wanted unit, for instance when it is narrowed to another
    // group, so it is replaced and not extended.
    ZetFilter(eenheden, S("(OE_ID=%1)").arg(oeID));
    if (!eenheden.IsEmpty()) {
        eenheden.First();
        code = eenheden.FieldByName(S("OE_CODE"))->AsString();
        naam = eenheden.FieldByName(S("OE_NAAM"))->AsString();
    }
    // Only the filter is put back; the row that was current before the call is not remembered.
    eenheden.SetFilter(filter);
    eenheden.SetFiltered(gefilterd);
}

} // namespace Dlgselectklaseenheid

using namespace Dlgselectklaseenheid;

namespace {

// FData takes ownership of the list and the returned pointer only refers to it. Being held by
// FData is also what brings the list into the loop of InitDataModule.
TQumoCachedClientDataSet* Lijst(TScreenData& data, const char* provider, const char* naam, const char* id)
{
    auto* lijst = data.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(provider)));
    lijst->SetName(S(naam));
    lijst->SetIDField(S(id));
    return lijst;
}

TQumoLookupEdit* Opzoeking(QWidget* parent, QFormLayout* form, const char* label, const char* naam,
                          TDataSet* lijst, const char* id, const char* tekst)
{
    auto* edit = Named<TQumoLookupEdit>(S(naam), parent);
    edit->SetLookupDataSet(lijst, S(id), S(tekst));
    auto* caption = Buddylabel::Label(S(label), edit->Editor(), parent);
    form->addRow(caption, edit);
    return edit;
}

// Brings every id of zero or less down to -1, the one value that IDFilter and Filter take as no
// choice: 0 gives -1, 34 stays 34.
int Id(const TQumoLookupEdit* edit)
{
    const qint64 id = edit->GetLookupID();
    return id <= 0 ? -1 : int(id);
}

} // namespace

TSelectKlaseenheidForm::TSelectKlaseenheidForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectKlaseenheidForm"));
    setWindowTitle(S("Selecteer een klaseenheid/cursus"));
    FOpleidingen = Lijst(FData, "DSPSelectIngerichteOpleiding", "CDSOpleidingen", "IO_ID");
    FGroepen = Lijst(FData, "DSPBrowseIngerichteAdmGroep", "CDSGroepen", "AG_ID");
    FEenheden = Lijst(FData, "DSPSelectIngEenheid", "CDSEenheden", "EE_ID");
    FKlassen = Lijst(FData, "DSPSelectOSPKlasInJaar", "CDSKlassen", "KL_ID");
    FKlasEenheden = Lijst(FData, "DSPSelectOSPKlasEenheid", "CDSKlasEenheden", "KH_ID");
    FKlasEenheden->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"KL_CODE", "Klas"},
                            {"KL_OMSCHRIJVING", "Klasomschrijving"},
                            {"KH_LESVAN", "Les vanaf"},
                            {"KH_LESTOT", "Les tot"},
                            {"EE_CODE", "Eenheid"},
                            {"EE_NAAMGEBRUIKER", "Naam eenheid"},
                            {"AG_CODE", "Adm. groep"},
                            {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                            {"KL_TRAJECTCODE", "Traject"}});
    };

    auto* layout = new QVBoxLayout(this);
    auto* filterBox = new QGroupBox(S("Filter"), this);
    auto* filters = new QFormLayout(filterBox);
    FOpleiding = Opzoeking(filterBox, filters, "Opleiding", "LUOpleiding", FOpleidingen, "IO_ID", "IO_CODE");
    FGroep = Opzoeking(filterBox, filters, "Adm. groep", "LUAdmGroep", FGroepen, "AG_ID", "AG_CODE");
    FEenheid = Opzoeking(filterBox, filters, "Eenheid", "LUEenheid", FEenheden, "EE_ID", "EE_CODE");
    FKlas = Opzoeking(filterBox, filters, "Klas", "LUKlas", FKlassen, "KL_ID", "KL_CODE");
    // A training brings two keys: its IO_ID filters the classes, while the OO_ID found in the same
    // row filters the groups, units and class units. FOOID is reset first, so that an emptied
    // look-up or a row without OO_ID leaves -1 and thus no condition.
    FOpleiding->OnChange = [this] {
        FIOID = Id(FOpleiding);
        FOOID = -1;
        if (FIOID != -1) {
            const QVariant oo = FOpleidingen->Lookup(S("IO_ID"), FIOID, S("OO_ID"));
            FOOID = oo.isValid() && !oo.isNull() ? oo.toInt() : -1;
        }
        Filter();
    };
    FGroep->OnChange = [this] {
        FAGID = Id(FGroep);
        Filter();
    };
    FEenheid->OnChange = [this] {
        FEEID = Id(FEenheid);
        Filter();
    };
    FKlas->OnChange = [this] {
        FKLID = Id(FKlas);
        Filter();
    };
    layout->addWidget(filterBox);
    layout->addWidget(new QLabel(S("Klaseenheden (cursussen):"), this));
    FGrid = Named<TQumoDBgrid>(S("GRKlasEenheden"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FData.CreateDataSource(FKlasEenheden));
    // A double click takes the same path as the button, so the check on an empty list in Ok covers
    // both.
    FGrid->OnDblClick = Guarded([this] { Ok(); });
    layout->addWidget(FGrid, 1);
    FCopyDates = Named<QCheckBox>(S("CBCopyDates"), S("Datums overnemen op curriculum"), this);
    layout->addWidget(FCopyDates);
    AddOkButton(S("&OK"), S("BOK"), [this] { Ok(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Has to run before the dialog is shown: Openen sets the parameters by name, and they are fetched
// here over the connection set just before.
void TSelectKlaseenheidForm::InitDataModule(TDMQumo& session)
{
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
}

bool TSelectKlaseenheidForm::CopyDates() const
{
    return FCopyDates->isChecked();
}

void TSelectKlaseenheidForm::SetCopyDates(bool value)
{
    FCopyDates->setChecked(value);
}

void TSelectKlaseenheidForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and must not load the lists again. FGeopend does the same for a later show by the program.
    if (!event->spontaneous() && !FGeopend)
        Qumodlg::RunAction([this] { Openen(); });
}

void TSelectKlaseenheidForm::Openen()
{
    // Set before the loading starts, so an error further down does not cause a second attempt at
    // the next show event.
    FGeopend = true;
    // The year in which the school year starts: 2023 gives a training period from 1 September 2023
    // to 30 June 2024.
    const int jaar = Dbchecks::GetSchooljaarFromID(FSJID);
    // All lists are closed before any parameter changes, so that the opening below loads with the
    // new values, also when Openen is called again.
    for (TQumoCachedClientDataSet* lijst : {FOpleidingen, FGroepen, FEenheden, FKlassen, FKlasEenheden})
        lijst->Close();
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FOpleidingen->ParamByName(S("Begindatum"))->SetValue(QDate(jaar, 9, 1));
    FOpleidingen->ParamByName(S("Einddatum"))->SetValue(QDate(jaar + 1, 6, 30));
    FGroepen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FEenheden->ParamByName(S("IS_ID"))->SetValue(FISID);
    FKlassen->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FKlassen->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    FKlasEenheden->ParamByName(S("IS_ID"))->SetValue(FISID);
    FKlasEenheden->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    for (TQumoCachedClientDataSet* lijst : {FOpleidingen, FGroepen, FEenheden, FKlassen, FKlasEenheden})
        lijst->Open();
    FGrid->SetColumnOrder({S("KL_TRAJECTCODE"), S("KL_CODE"), S("EE_CODE"), S("KL_OMSCHRIJVING"), S("EE_NAAMGEBRUIKER"),
                           S("KH_LESVAN"), S("KH_LESTOT"), S("AG_CODE"), S("AG_OMSCHRIJVING")});
    // While no look-up has a choice the ids are all -1, and this switches every filter off before
    // the preset class unit is searched.
    Filter();
    // An id of zero or less means no preset, and the search is skipped.
    if (FKHID > 0 && !FKlasEenheden->Locate(S("KH_ID"), FKHID))
        Qumoutils::RaiseClientError(S("Klaseenheid met ID %1 niet gevonden in de lijst!").arg(FKHID));
}

// Works out all four filters anew from the stored ids, so the result does not depend on which
// look-up changed. With FOOID 12, FAGID 34 and no unit or class, the groups get
// "(AG_OFFOSPOPLEIDING_FK=12)" and the units and class units "(AG_ID=34)".
void TSelectKlaseenheidForm::Filter()
{
    const QString opleiding = IDFilter("AG_OFFOSPOPLEIDING_FK", FOOID);
    const QString ingericht = IDFilter("TR_OPLEIDING_FK", FIOID);
    const QString groep = IDFilter("AG_ID", FAGID);
    const QString eenheid = IDFilter("EE_ID", FEEID);
    const QString klas = IDFilter("KL_ID", FKLID);
    ZetFilter(*FGroepen, opleiding);
    ZetFilter(*FEenheden, FAGID != -1 ? groep : opleiding);
    ZetFilter(*FKlassen, ingericht);
    // The grid gets one condition, not a combination: class goes before unit, unit before group,
    // group before training. With FEEID 56 and FAGID 34 it is "(EE_ID=56)".
    QString meest = opleiding;
    if (FKLID != -1)
        meest = klas;
    else if (FEEID != -1)
        meest = eenheid;
    else if (FAGID != -1)
        meest = groep;
    ZetFilter(*FKlasEenheden, meest);
}

void TSelectKlaseenheidForm::Ok()
{
    if (!FKlasEenheden->Active() || FKlasEenheden->IsEmpty())
        Qumoutils::RaiseClientError(S("Gelieve een klaseenheid te selecteren."));
    TDataSet& d = *FKlasEenheden;
    const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
    // A null id becomes -1, the value the id members also start with.
    const auto getal = [&d](const char* veld) {
        const TField* field = d.FieldByName(S(veld));
        return field->IsNull() ? -1 : field->AsInteger();
    };
    // From here the ids describe the chosen row and no longer the look-ups: FAGID, FEEID and FKLID
    // are overwritten. Filter is not called afterwards, so the lists keep the filters they had.
    FKHID = getal("KH_ID");
    FAGID = getal("AG_ID");
    FOEID = getal("OE_ID");
    FEEID = getal("EE_ID");
    FKLID = getal("KL_ID");
    FTrajectCode = tekst("KL_TRAJECTCODE");
    FKlasCode = tekst("KL_CODE");
    FKlasOmschrijving = tekst("KL_OMSCHRIJVING");
    FAGCode = tekst("AG_CODE");
    FAGOmschrijving = tekst("AG_OMSCHRIJVING");
    FEECode = tekst("EE_CODE");
    FEENaam = tekst("EE_NAAMGEBRUIKER");
    FKH_VAN = d.FieldByName(S("KH_LESVAN"))->AsDate();
    FKH_TOT = d.FieldByName(S("KH_LESTOT"))->AsDate();
    // The row holds only the id of the official unit; its code and name come from the units list,
    // so FOEID must be filled by now.
    OfficieleEenheid(*FEenheden, FOEID, FOECode, FOENaam);
    accept();
}
