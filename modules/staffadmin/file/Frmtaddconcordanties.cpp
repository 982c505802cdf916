/*
 * Builds two separate staff tabs that edit records whose readable columns come from other
 * datasets. In the assessment form CalcFields looks up post, subject, assessment and school by the
 * keys in the record; in the concordance form look-up fields do this. Both therefore open their
 * reference lists in BeforeOpen of the edited dataset, so that the first row already finds its
 * texts. Setting the master then ties the records to a staff member, and in the second form it
 * also reloads the concordances for the institution.
 */
#include "Frmtaddconcordanties.h"

#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cBeoordelingProvider = "DSPBeoordelingADD";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cOffVakProvider = "DSPSelectOffVak";
constexpr auto cCodeProvider = "ParmDropDown";
constexpr auto cIndConcordantieProvider = "DSPOfficieelVakIndConcordantie";
constexpr auto cConcordantieProvider = "DSPSelectOffVakConcordanties";

} // namespace

// --- TADD assessments

QString TPersoneelTADDBeoordelingForm::AmbtOmschrijving(const QString& code, const QString& omschrijving)
{
    bool ok = false;
    // toInt accepts leading zeros, so "0237" counts as 237. A code with letters sets ok to false
    // and keeps its own description.
    const int nummer = code.trimmed().toInt(&ok);
    if (ok) {
        // The bounds are inclusive and the gaps are meant to fall through: 238 gives
        // "administratief medewerker", while 239 matches no range and returns omschrijving
        // unchanged.
        if ((nummer >= 236 && nummer <= 238) || (nummer >= 242 && nummer <= 245) || (nummer >= 272 && nummer <= 274))
            return S("administratief medewerker");
        if (nummer >= 251 && nummer <= 252)
            return S("zorgcoördinator");
        if (nummer >= 253 && nummer <= 257)
            return S("ict-coördinator");
    }
    return omschrijving;
}

TPersoneelTADDBeoordelingForm::TPersoneelTADDBeoordelingForm(QWidget* parent) : TDiensverbandSelectionInputForm(parent)
{
    SetCaption(S("PS Steekkaart TADD Beoordeling"));
    SetTabCaption(S("TADD Beoordeling"));
    SetGroup(S("Personeel"));

    FAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    FAmbt->SetReadOnly(true);
    FAmbt->AddCalcField(S("AM_Ambtomschrijving"), TFieldType::ftString, 150);
    // Puts the grouped description in a field of its own, so that the look-up in CalcFields below
    // can ask for it by name like a stored field.
    FAmbt->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AM_Ambtomschrijving"))
            ->SetAsString(AmbtOmschrijving(dataSet.FieldByName(S("AM_CODE"))->AsString(),
                                           dataSet.FieldByName(S("AM_OMSCHRIJVING"))->AsString()));
    };
    FAmbt->AfterOpen = [](TDataSet& dataSet) { dataSet.SetDisplayLabels({{"AM_CODE", "Code"}}); };
    FOffVak = CreateClientDataSet(S(cOffVakProvider), S("CDSOffVak"));
    FOffVak->SetReadOnly(true);
    FOffVak->AddCalcField(S("OV_RUBROMSCHR"), TFieldType::ftString, 100);
    // Joins description and classification: "Wiskunde" with "AV" becomes "Wiskunde (AV)".
    // CalcFields takes this text for BAD_Vak.
    FOffVak->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OV_RUBROMSCHR"))
            ->SetAsString(S("%1 (%2)").arg(dataSet.FieldByName(S("OV_OMSCHRIJVING"))->AsString(),
                                           dataSet.FieldByName(S("OV_RUBRICERING"))->AsString()));
    };
    FBeoordelingen = CreateClientDataSet(S(cCodeProvider), S("CDSBeoordelingen"));
    FBeoordelingen->SetReadOnly(true);

    FBeoordeling = CreateClientDataSet(S(cBeoordelingProvider), S("CDSPersoneelBeoordelingADD"));
    Recordkeys::SetKeyAndStamp(FBeoordeling, "BAD_");
    // Name and maximum length of the calculated texts. CalcFields, the labels, the hidden fields
    // and the column order use the same names, so a rename has to be made in all of them.
    for (const auto& [naam, grootte] : {std::pair{"BAD_Vak", 100}, std::pair{"BAD_Ambt", 150},
                                        std::pair{"BAD_Beoordeling", 80}, std::pair{"BAD_Ambtcode", 10},
                                        std::pair{"BADSCHOOL", 125}, std::pair{"BADIS_CODE", 5}})
        FBeoordeling->AddCalcField(S(naam), TFieldType::ftString, grootte);
    FBeoordeling->AddCalcField(S("BADISID"), TFieldType::ftInteger);
    FBeoordeling->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // The contracts the school look-up offers are read with the list.
    FBeoordeling->BeforeOpen = [this](TDataSet&) {
        for (TQumoClientDataSet* ds : {CDSDienstVerband(), FAmbt, FOffVak})
            if (!ds->Active())
                ds->Open();
        if (!FBeoordelingen->Active()) {
            // The parameters are fetched first, so that P_TYPE is there to be set; the code list
            // is shared by many types and must be narrowed before it opens.
            FBeoordelingen->FetchParams();
            FBeoordelingen->ParamByName(S("P_TYPE"))->SetValue(S("BADD"));
            FBeoordelingen->Open();
        }
    };
    // Closing only the contracts makes BeforeOpen read them again with the next list, for instance
    // for another staff member. The posts, subjects and assessment codes stay open.
    FBeoordeling->AfterClose = [this](TDataSet&) { CDSDienstVerband()->Close(); };
    FBeoordeling->OnNewRecord = [](TDataSet& dataSet) {
        // Today is only a default: a date that is already in the new record is kept.
        if (dataSet.FieldByName(S("BAD_GELDIGOP"))->IsNull())
            dataSet.FieldByName(S("BAD_GELDIGOP"))->SetAsDate(QDate::currentDate());
    };
    FBeoordeling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BAD_DIENSTVERBAND_FK", "Dienstverband ID"},
                                  {"BAD_AMBT_FK", "Ambt ID"},
                                  {"BAD_BEOORDELING_FKP", "Beoordeling ID"},
                                  {"BAD_VAK_FK", "vak ID"},
                                  {"BAD_GELDIGOP", "Geldig op"},
                                  {"BAD_Vak", "Vak"},
                                  {"BAD_Ambt", "Ambt omschrijving"},
                                  {"BAD_Beoordeling", "Beoordeling"},
                                  {"BAD_Ambtcode", "Ambt code"},
                                  {"BADSCHOOL", "School"},
                                  {"BADIS_CODE", "Instelling code"}});
        // Hidden fields stay in the dataset: the keys are still needed by the look-ups and by
        // CalcFields. BAD_Vak and BAD_Ambtcode are filled as well but not shown in the list.
        dataSet.HideFields({"BAD_ID", "BAD_DIENSTVERBAND_FK", "BAD_AMBT_FK",
                            "BAD_BEOORDELING_FKP", "BAD_VAK_FK", "BAD_VERANDERDDOOR", "BAD_VERANDERDOP", "BAD_Vak",
                            "BAD_Ambtcode", "BADISID"});
        dataSet.FieldByName(S("BAD_GELDIGOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSBeoordeling = CreateDataSource(FBeoordeling);
    SetMainDataSource(FDSBeoordeling);

    LCDienstVerband()->Bind(FDSBeoordeling, S("BAD_DIENSTVERBAND_FK"));
    auto* fiche = Named<QWidget>(S("PBeoordeling"), TSFiche());
    Pstabs::TFieldRows rows(fiche, FDSBeoordeling);
    rows.Date("BAD_GELDIGOP", "EGeldigOp");
    auto* ambt = Schermdelen::Keuze(fiche, "LEAmbt", FAmbt, "AM_ID", "AM_CODE");
    ambt->SetSearchTitle(S("Selecteer een ambt"));
    ambt->Bind(FDSBeoordeling, S("BAD_AMBT_FK"));
    rows.Add("BAD_AMBT_FK", ambt);
    // The codes NVT and X are left out of what can be chosen here; CalcFields looks in the full
    // list of type BADD.
    rows.Param("BAD_BEOORDELING_FKP", "LCBeoordeling", "BADD")->SetExcludedCodes({S("NVT"), S("X")});
    // Index 1 places these fields after the first item that the base form has already put in the
    // layout of the page.
    FicheLayout()->insertWidget(1, fiche);

    auto* tools = CreateRecordToolBar(S("TBBeoordeling"));
    auto* grid = Schermdelen::Grid(this, "GRBeoordeling", FDSBeoordeling);
    grid->SetColumnOrder({S("BADIS_CODE"), S("BAD_GELDIGOP"), S("BAD_Beoordeling"), S("BAD_Ambt"), S("BADSCHOOL")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(PageControl());
    resize(820, 560);
}

void TPersoneelTADDBeoordelingForm::InitDataModule()
{
    // Opened early for the look-ups of the form; BeforeOpen of the assessments then finds them
    // active and skips them.
    FAmbt->Open();
    FOffVak->Open();
}

void TPersoneelTADDBeoordelingForm::DoSetMasterBrowser(TDataSource* master)
{
    TDiensverbandSelectionInputForm::DoSetMasterBrowser(master);
    // The base call comes first, since PSDS is used here as the master. The assessments follow its
    // PS_ID, and are opened only when setting the master has not already done so.
    FBeoordeling->SetMasterdataSource(PSDS(), S("PS_ID"));
    if (!FBeoordeling->Active())
        FBeoordeling->Open();
}

void TPersoneelTADDBeoordelingForm::CalcFields(TDataSet& dataSet)
{
    const QVariant ambt = dataSet.FieldByName(S("BAD_AMBT_FK"))->Value();
    // A null key or a closed list leaves the calculated field untouched. Both values come from the
    // same post: the first is the grouped description, the second the plain code.
    if (FAmbt->Active() && !ambt.isNull()) {
        dataSet.FieldByName(S("BAD_Ambt"))->SetValue(FAmbt->Lookup(S("AM_ID"), ambt, S("AM_Ambtomschrijving")));
        dataSet.FieldByName(S("BAD_Ambtcode"))->SetValue(FAmbt->Lookup(S("AM_ID"), ambt, S("AM_CODE")));
    }
    const QVariant vak = dataSet.FieldByName(S("BAD_VAK_FK"))->Value();
    if (FOffVak->Active() && !vak.isNull())
        dataSet.FieldByName(S("BAD_Vak"))->SetValue(FOffVak->Lookup(S("OV_ID"), vak, S("OV_RUBROMSCHR")));
    const QVariant beoordeling = dataSet.FieldByName(S("BAD_BEOORDELING_FKP"))->Value();
    if (FBeoordelingen->Active() && !beoordeling.isNull())
        dataSet.FieldByName(S("BAD_Beoordeling"))
            ->SetValue(FBeoordelingen->Lookup(S("P_ID"), beoordeling, S("P_OMSCHRIJVING")));
    // School fields only for a contract the list offers (the institutions
    // the user may see).
    TQumoClientDataSet* contracten = CDSDienstVerband();
    const QVariant dv = dataSet.FieldByName(S("BAD_DIENSTVERBAND_FK"))->Value();
    // The three school fields are the last to be filled, so returning early from here on costs
    // nothing but those fields.
    if (!contracten->Active() || dv.isNull())
        return;
    const QVariant isID = contracten->Lookup(S("DV_ID"), dv, S("IS_ID"));
    // Invalid means that the contract is not in the list, null that it has no institution; in both
    // cases there is no school to show.
    if (!isID.isValid() || isID.isNull())
        return;
    // An empty set of allowed institutions means no limit. With 12 and 15 allowed, a contract at
    // 20 stops here: the assessment stays in the list, but its school columns stay blank.
    if (!AllowedISIds().IsEmpty() && !AllowedISIds().Contains(isID.toInt()))
        return;
    // Cut to 125 characters, the length BADSCHOOL was given in the constructor.
    dataSet.FieldByName(S("BADSCHOOL"))->SetAsString(contracten->Lookup(S("DV_ID"), dv, S("School")).toString().left(125));
    dataSet.FieldByName(S("BADISID"))->SetValue(isID);
    dataSet.FieldByName(S("BADIS_CODE"))->SetValue(contracten->Lookup(S("DV_ID"), dv, S("IS_CODE")));
}

// --- individual concordances

TIndividueleConcordantiesForm::TIndividueleConcordantiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Individuele concordanties"));
    SetTabCaption(S("Individuele concordanties"));
    SetGroup(S("Personeel"));

    FConcordanties = CreateClientDataSet(S(cConcordantieProvider), S("CDSConcordanties"));
    FConcordanties->SetReadOnly(true);
    FDiplomas = CreateClientDataSet(S(cCodeProvider), S("CDSDiplomas"));
    FDiplomas->SetReadOnly(true);

    FIndConcordantie = CreateClientDataSet(S(cIndConcordantieProvider), S("CDSIndConcordantie"));
    Recordkeys::SetKeyAndStamp(FIndConcordantie, "OVI_");
    // Each row gives the name of the look-up field, the field of the concordance it shows and its
    // length.
    const struct
    {
        const char* Naam;
        const char* Bron;
        int Grootte;
    } opzoekingen[] = {{"OVI_OUDVAK_CODE", "OVC_OUDVAKCODE", 8},
                       {"OVI_OUDVAK_OMSCHRIJVING", "OVC_OUDVAKOMS", 80},
                       {"OVI_OUDVAK_GELIJK_CODE", "OVC_OUDVAKGELIJKCODE", 8},
                       {"OVI_OUDVAK_GELIJK_OMSCHRIJVING", "OVC_OUDVAKGELIJKOMS", 80},
                       {"OVI_NIEUWVAK_CODE", "OVC_NIEUWVAKCODE", 8},
                       {"OVI_NIEUWVAK_OMSCHRIJVING", "OVC_NIEUWVAKOMS", 80}};
    // All of these hang on the one key OVI_CONCORDANTIE_FK, so choosing another concordance
    // changes the old, the equated and the new subject together.
    for (const auto& o : opzoekingen)
        FIndConcordantie->AddLookupField(S(o.Naam), TFieldType::ftString, o.Grootte, S("OVI_CONCORDANTIE_FK"),
                                         FConcordanties, S("OVC_ID"), S(o.Bron));
    FIndConcordantie->AddLookupField(S("OVI_DIPLOMA_CODE"), TFieldType::ftString, 10, S("OVI_DIPLOMA_FKP"), FDiplomas,
                                     S("P_ID"), S("P_CODE"));
    FIndConcordantie->AddLookupField(S("OVI_DIPLOMA_OMSCHRIJVING"), TFieldType::ftString, 80, S("OVI_DIPLOMA_FKP"),
                                     FDiplomas, S("P_ID"), S("P_OMSCHRIJVING"));
    // The look-up fields draw on both lists, so these are opened before the records. Concordances
    // that DoSetMasterBrowser has opened for an institution are kept as they are.
    FIndConcordantie->BeforeOpen = [this](TDataSet&) {
        if (!FDiplomas->Active()) {
            FDiplomas->FetchParams();
            FDiplomas->ParamByName(S("P_TYPE"))->SetValue(S("VOVE"));
            FDiplomas->Open();
        }
        if (!FConcordanties->Active())
            FConcordanties->Open();
    };
    FIndConcordantie->OnNewRecord = [this](TDataSet& dataSet) {
        // A new record gets the staff member for whom the list was opened, taken from the
        // parameter of the query. The field is hidden, so the user cannot fill it in.
        dataSet.FieldByName(S("OVI_PERSONEEL_FK"))->SetValue(FIndConcordantie->ParamByName(S("PS_ID"))->Value());
    };
    FIndConcordantie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OVI_OUDVAK_CODE", "Oud vak code"},
                                  {"OVI_OUDVAK_OMSCHRIJVING", "Oud vak omschrijving"},
                                  {"OVI_OUDVAK_GELIJK_CODE", "Oud gelijkgesteld vak code"},
                                  {"OVI_OUDVAK_GELIJK_OMSCHRIJVING", "Oud gelijkgesteld vak code omschrijving"},
                                  {"OVI_NIEUWVAK_CODE", "Nieuw vak code"},
                                  {"OVI_NIEUWVAK_OMSCHRIJVING", "Nieuw vak omschrijving"},
                                  {"OVI_DIPLOMA_CODE", "Diploma code"},
                                  {"OVI_DIPLOMA_OMSCHRIJVING", "Diploma omschrijving"},
                                  {"OVI_CONCORDANTIE_FK", "Oud vak"},
                                  {"OVI_DIPLOMA_FKP", "Voldoende/Vereist diploma"}});
        dataSet.HideFields({"OVI_ID", "OVI_PERSONEEL_FK", "OVI_CONCORDANTIE_FK", "OVI_DIPLOMA_FKP",
                            "OVI_VERANDERDDOOR", "OVI_VERANDERDOP"});
    };
    FDSIndConcordantie = CreateDataSource(FIndConcordantie);
    SetMainDataSource(FDSIndConcordantie);
    // PS_ID of the master selects the records; OnNewRecord reads the same parameter back.
    SetMasterKey(FIndConcordantie, S("PS_ID"));

    auto* tools = CreateRecordToolBar(S("TBConcordanties"));
    auto* grid = Schermdelen::Grid(this, "GRConcordanties", FDSIndConcordantie);

    auto* details = Named<QGroupBox>(S("GBDetails"), S(" Details "), this);
    Pstabs::TFieldRows rows(details, FDSIndConcordantie);
    auto* oudVak = Schermdelen::Keuze(details, "LEOudVak", FConcordanties, "OVC_ID", "OVC_OUDVAKCODE");
    oudVak->SetSearchTitle(S("Selecteer een concordantie"));
    oudVak->Bind(FDSIndConcordantie, S("OVI_CONCORDANTIE_FK"));
    rows.Add("OVI_CONCORDANTIE_FK", oudVak);
    rows.Param("OVI_DIPLOMA_FKP", "LCDiploma", "VOVE");
    // These show look-up fields, which follow from the chosen concordance. They are read-only
    // because the choice is made in LEOudVak.
    for (const auto& [veld, naam] :
         {std::pair{"OVI_OUDVAK_GELIJK_CODE", "EOudGelijkCode"}, std::pair{"OVI_OUDVAK_GELIJK_OMSCHRIJVING", "EOudGelijk"},
          std::pair{"OVI_NIEUWVAK_CODE", "ENieuwCode"}, std::pair{"OVI_NIEUWVAK_OMSCHRIJVING", "ENieuw"}})
        rows.Edit(veld, naam)->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(details);
    resize(900, 560);
}

void TIndividueleConcordantiesForm::InitDataModule()
{
    // Only prepares the diploma list; it is opened when the records need it, in BeforeOpen.
    FDiplomas->FetchParams();
    FDiplomas->ParamByName(S("P_TYPE"))->SetValue(S("VOVE"));
}

void TIndividueleConcordantiesForm::DoSetMasterBrowser(TDataSource* master)
{
    // The institution may sit in another data source than the given one, so it is searched for by
    // its IS_ID field. Without a master there is nothing to search.
    TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    // A parameter only takes effect at the next open, hence the close before it is set and the
    // open after it.
    FConcordanties->Close();
    FConcordanties->FetchParams();
    FConcordanties->ParamByName(S("IS_ID"))
        ->SetValue(instelling && instelling->DataSet() && !instelling->DataSet()->IsEmpty()
                       ? instelling->DataSet()->FieldByName(S("IS_ID"))->Value()
                       : QVariant(-1));
    FConcordanties->Open();
    // The base call comes last, so that records it brings in find the concordances of this
    // institution already open.
    TQumoDBForm::DoSetMasterBrowser(master);
}
