/*
 * Maintains the curricula a participant followed at schools other than the master's.
 * DoSetMasterBrowser picks up the school and institution; the next open of the curricula sets the
 * school parameter, opens the unit and group lists and filters the school choice. BerekenVelden
 * fills the code and name columns from those lists. Choosing a unit fills in its group, and
 * choosing a group can fill in a unit, with FRegelBezig keeping one rule from setting off the
 * other.
 */
#include "Frmcursistanderecurricula.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPAndereCurriculum";
// The OE_CODE of the unit that GroepGewijzigd fills in for a group without units. The rule does
// nothing when the list has no unit with this code.
constexpr auto cGeenEenheid = "999999";

} // namespace

TCursistAndereCurriculaForm::TCursistAndereCurriculaForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Curs Curricula in andere scholen"));
    SetTabCaption(S("Curricula in andere scholen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));

    FEenheden = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectEenheid")));
    FEenheden->SetName(S("CDSEenheden"));
    FEenheden->SetIDField(S("OE_ID"));
    FGroepen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectOSPAdmGroep")));
    FGroepen->SetName(S("CDSAdmGroepen"));
    FGroepen->SetIDField(S("AG_ID"));
    FEvaluatie = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("EOER")));
    FEvaluatie->SetName(S("CDSEvaluatie"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSCurricula"));
    FCDS->SetIDField(S("CU_ID"));
    FCDS->SetChangedByField(S("CU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("CU_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("CU_VAN"));
    // The rows hold only the ids of unit and group; these four fields carry the readable side for
    // the grid and the status line, and BerekenVelden fills them.
    FCDS->AddCalcField(S("OE_CODE"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("OE_NAAM"), TFieldType::ftString, 150);
    FCDS->AddCalcField(S("AG_CODE"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("AG_OMSCHRIJVING"), TFieldType::ftString, 200);
    FCDS->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    FCDS->OnNewRecord = [this](TDataSet& d) { NieuweRij(d); };
    // The school is asked for at each open, so a change of master takes effect here. Both lists
    // have to be open before the rows come in, because BerekenVelden leaves the codes blank while
    // a list is closed.
    FCDS->BeforeOpen = [this](TDataSet&) {
        FCDS->ParamByName(S("SC_ID"))->SetValue(SchoolID());
        if (!FEenheden->Active())
            FEenheden->Open();
        if (!FGroepen->Active())
            FGroepen->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"CU_ID", "Id"},
                            {"CU_INUIT_FK", "Inschrijving"},
                            {"CU_EENHEID_FK", "Eenheid ID"},
                            {"CU_ADMGROEP_FK", "Admgroep ID"},
                            {"CU_VAN", "Van"},
                            {"CU_TOT", "Tot"},
                            {"CU_EVALUATIERESULTAAT_FKP", "Evaluatieresultaat"},
                            {"CU_GETUIGSCHRIFTBEHAALD", "Getuigschrift behaald"},
                            {"CU_EVALUATIERESULTAAT", "Evaluatieresultaat"},
                            {"OE_CODE", "Eenheid"},
                            {"OE_NAAM", "Eenheid omschrijving"},
                            {"AG_CODE", "Adm. groep"},
                            {"AG_OMSCHRIJVING", "Adm. groep omschrijving"}});
        d.FieldByName(S("CU_EENHEID_FK"))->OnChange = [this](TField& f) { EenheidGewijzigd(f); };
        d.FieldByName(S("CU_ADMGROEP_FK"))->OnChange = [this](TField& f) { GroepGewijzigd(f); };
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("CU_VAN"), S("CU_TOT"), S("AG_CODE"), S("OE_CODE"), S("CU_GETUIGSCHRIFTBEHAALD"),
                                   S("CU_EVALUATIERESULTAAT"), S("AG_OMSCHRIJVING"), S("OE_NAAM")});
        // The school choice offers the other schools only.
        FInuit->SetFilter(S("(SC_ID<>%1)").arg(SchoolID()));
        FInuit->SetFiltered(true);
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    SetStatusFields({S("CU_VAN"), S("OE_CODE")});

    FInuit = CreateClientDataSet(S("DSPSelectOSPInuit"), S("CDSInuit"));
    FInuit->SetIDField(S("IU_ID"));
    // One line of text per enrolment, made of the school's number, the register number and the
    // school's name, because the lookup shows a single field.
    FInuit->AddCalcField(S("IU_TEKST"), TFieldType::ftString, 160);
    FInuit->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("IU_TEKST"))
            ->SetAsString(S("%1 %2 %3").arg(d.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                          d.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString(),
                                          d.FieldByName(S("SC_NAAM"))->AsString()));
    };
    SetMasterKey(FInuit, S("LL_ID"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBCurricula")));
    FGrid = Named<TQumoDBgrid>(S("GRCurricula"), this);
    // The grid is for choosing a row; its values are edited in the panel below, which is bound to
    // the same data source.
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDS);
    layout->addWidget(FGrid, 1);
    auto* paneel = new QWidget(this);
    auto* form = new QFormLayout(paneel);
    // Makes one labelled lookup row: the list supplies the id and the text shown, and the chosen
    // id goes into the given curriculum field. The rows appear in the order of the calls.
    const auto opzoeking = [this, paneel, form](const char* label, const char* naam, TDataSet* lijst,
                                                const char* id, const char* tekst, const char* veld) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), paneel);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        edit->Bind(FDS, S(veld));
        auto* caption = Buddylabel::Label(S(label), edit->Editor(), paneel);
        form->addRow(caption, edit);
        return edit;
    };
    FSchool = opzoeking("&School", "LUSchool", FInuit, "IU_ID", "IU_TEKST", "CU_INUIT_FK");
    auto* schoolInfo = Named<QLabel>(S("LSchoolInfo"), paneel);
    form->addRow(QString(), schoolInfo);
    FSchool->OnChange = [this, schoolInfo] {
        if (!FInuit->Active()) {
            schoolInfo->clear();
            return;
        }
        // The lookup gives three values only when the enrolment is found; otherwise the label is
        // emptied. An enrolment without an end date shows nothing between the dash and the
        // school's name, since an invalid date turns into an empty text.
        const QVariantList waarden = FInuit->Lookup(S("IU_ID"), FSchool->GetLookupID(),
                                                    S("IU_DATUMINSCHRIJVING;IU_DATUMUITSCHRIJVING;SC_NAAM"))
                                         .toList();
        schoolInfo->setText(waarden.size() == 3 ? S("%1 - %2 %3").arg(waarden.at(0).toDate().toString(S("dd/MM/yyyy")),
                                                                     waarden.at(1).toDate().toString(S("dd/MM/yyyy")),
                                                                     waarden.at(2).toString())
                                                : QString());
    };
    FEenheid = opzoeking("&Eenheid", "LUEenheid", FEenheden, "OE_ID", "OE_CODE", "CU_EENHEID_FK");
    // The search opens the units screen and hands no id back: the argument stays untouched and the
    // result is false. The group search below works the same way.
    FEenheid->OnSearch = [this](qint64&) {
        Mgrdock::NewQumoForm(this, S("TCVOOffEenhedenForm"));
        return false;
    };
    FGroep = opzoeking("&Adm. groep", "LUAdmGroep", FGroepen, "AG_ID", "AG_CODE", "CU_ADMGROEP_FK");
    FGroep->OnSearch = [this](qint64&) {
        Mgrdock::NewQumoForm(this, S("TAdmGroepenForm"));
        return false;
    };
    // The control names come from the field names, giving "EDCU_VAN" and "EDCU_TOT".
    for (const auto& [veld, label] : {std::pair{"CU_VAN", "Va&n"}, std::pair{"CU_TOT", "T&ot"}}) {
        auto* datum = Named<TQumoDBDateEdit>(S("ED") + S(veld), paneel);
        datum->Bind(FDS, S(veld));
        form->addRow(S(label), datum);
    }
    auto* evaluatie = Named<TQumoParamLookupCombo>(S("CBEvaluatie"), paneel);
    evaluatie->SetParamType(S("EOER"));
    evaluatie->Bind(FDS, S("CU_EVALUATIERESULTAAT_FKP"));
    form->addRow(S("Evaluatie&resultaat"), evaluatie);
    auto* behaald = Named<TQumoDBCheckBox>(S("CBGetuigschrift"), paneel);
    behaald->setText(S("&Getuigschrift behaald"));
    behaald->Bind(FDS, S("CU_GETUIGSCHRIFTBEHAALD"));
    form->addRow(QString(), behaald);
    layout->addWidget(paneel);
}

// The school is required once there is a master, while a missing institution is accepted and
// becomes -1. Without a master the school is dropped, and SchoolID() gives -1 from then on.
void TCursistAndereCurriculaForm::DoSetMasterBrowser(TDataSource* master)
{
    FSchoolMaster = nullptr;
    if (master != nullptr) {
        FSchoolMaster = FindDataSourceWithField(master, S("SC_ID"));
        if (FSchoolMaster == nullptr)
            Qumoutils::RaiseClientError(S("Interne fout: geen school ID gevonden !"));
        // The units list takes the institution of the chain.
        TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
        const TField* id = instelling != nullptr && instelling->DataSet() != nullptr
                               ? instelling->DataSet()->FindField(S("IS_ID"))
                               : nullptr;
        // Closed so that the new institution counts: BeforeOpen opens the list only when it is not
        // active, and would otherwise go on with the units of the previous one.
        FEenheden->Close();
        FEenheden->ParamByName(S("IS_ID"))->SetValue(id != nullptr && !id->IsNull() ? id->AsInteger() : -1);
    }
    // The rows close before the base class takes the new master, so the next open runs through
    // BeforeOpen and AfterOpen with the new school.
    FCDS->Close();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Looks at the master's current row at each call instead of keeping a copy. The result is -1
// without a master, a dataset, the field or a value.
int TCursistAndereCurriculaForm::SchoolID() const
{
    if (FSchoolMaster == nullptr || FSchoolMaster->DataSet() == nullptr)
        return -1;
    const TField* school = FSchoolMaster->DataSet()->FindField(S("SC_ID"));
    return school == nullptr || school->IsNull() ? -1 : school->AsInteger();
}

// The four texts start empty and are written in each case, so a row with no unit or group, or with
// an id the list does not know, shows blanks. A lookup counts as found only when it returns both
// values asked for.
void TCursistAndereCurriculaForm::BerekenVelden(TDataSet& d)
{
    QString oeCode;
    QString oeNaam;
    QString agCode;
    QString agOmschrijving;
    const TField* eenheid = d.FieldByName(S("CU_EENHEID_FK"));
    if (!eenheid->IsNull() && FEenheden->Active()) {
        const QVariantList w = FEenheden->Lookup(S("OE_ID"), eenheid->AsInteger(), S("OE_CODE;OE_NAAM")).toList();
        if (w.size() == 2) {
            oeCode = w.at(0).toString();
            oeNaam = w.at(1).toString();
        }
    }
    const TField* groep = d.FieldByName(S("CU_ADMGROEP_FK"));
    if (!groep->IsNull() && FGroepen->Active()) {
        const QVariantList w = FGroepen->Lookup(S("AG_ID"), groep->AsInteger(), S("AG_CODE;AG_OMSCHRIJVING")).toList();
        if (w.size() == 2) {
            agCode = w.at(0).toString();
            agOmschrijving = w.at(1).toString();
        }
    }
    d.FieldByName(S("OE_CODE"))->SetAsString(oeCode);
    d.FieldByName(S("OE_NAAM"))->SetAsString(oeNaam);
    d.FieldByName(S("AG_CODE"))->SetAsString(agCode);
    d.FieldByName(S("AG_OMSCHRIJVING"))->SetAsString(agOmschrijving);
}

// Gives a new row its starting values. A result already present is kept, and -1 from GetDefaultID
// means there is no default, so the field then stays null.
void TCursistAndereCurriculaForm::NieuweRij(TDataSet& d)
{
    TField* evaluatie = d.FieldByName(S("CU_EVALUATIERESULTAAT_FKP"));
    if (evaluatie->IsNull()) {
        const qint64 standaard = FEvaluatie->GetDefaultID();
        if (standaard != -1)
            evaluatie->SetAsLargeInt(standaard);
    }
    d.FieldByName(S("CU_GETUIGSCHRIFTBEHAALD"))->SetAsString(S("+"));
}

// A unit brings its own group: choosing a unit whose AG_ID is 7 sets CU_ADMGROEP_FK to 7, over any
// group chosen before. A cleared unit, or one without a known group, leaves the group alone.
void TCursistAndereCurriculaForm::EenheidGewijzigd(TField& field)
{
    if (FRegelBezig || field.IsNull())
        return;
    const QVariant groep = FEenheden->Lookup(S("OE_ID"), field.AsInteger(), S("AG_ID"));
    if (groep.isNull())
        return;
    // Writing the group fires GroepGewijzigd, which returns at once while this is set. It is reset
    // on the error path too, or both rules would stay off for as long as the form lives.
    FRegelBezig = true;
    try {
        FCDS->FieldByName(S("CU_ADMGROEP_FK"))->SetValue(groep);
    } catch (...) {
        FRegelBezig = false;
        throw;
    }
    FRegelBezig = false;
}

// Works only while the unit is still empty, so a unit chosen by the user is not overwritten. If
// group 12 has no unit in the list, the unit with code "999999" is filled in; if it has one or
// more, the field stays empty.
void TCursistAndereCurriculaForm::GroepGewijzigd(TField& field)
{
    if (FRegelBezig || field.IsNull() || !FCDS->FieldByName(S("CU_EENHEID_FK"))->IsNull())
        return;
    // A group with units: the user chooses the unit.
    if (!FEenheden->Lookup(S("AG_ID"), field.AsInteger(), S("OE_ID")).isNull())
        return;
    const QVariant onbekend = FEenheden->Lookup(S("OE_CODE"), S(cGeenEenheid), S("OE_ID"));
    if (onbekend.isNull())
        return;
    // Without the flag, writing the unit would run EenheidGewijzigd, which could replace the group
    // just chosen by the one belonging to that unit.
    FRegelBezig = true;
    try {
        FCDS->FieldByName(S("CU_EENHEID_FK"))->SetValue(onbekend);
    } catch (...) {
        FRegelBezig = false;
        throw;
    }
    FRegelBezig = false;
}
