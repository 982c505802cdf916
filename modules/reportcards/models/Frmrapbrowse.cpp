/*
 * Builds the model lists from one definition per list: each constructor hands its texts, provider,
 * key, master field, sort order and columns to TRapModelBrowseForm, which applies them all. The
 * master field ties a list to its parent, so a detail list names the key of the list above it,
 * such as MU_ID under the points models. Lists marked as top level also get the institution form
 * as default master and set the work date before they open. Any list passes its own group on to
 * the browser it follows.
 */
#include "models/Frmrapbrowse.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// The form is named by text, so this has to stay equal to the class name of the institution form
// below. The constructor of TTekortenModelForm repeats the same text.
const QString cInstellingen = QStringLiteral("TRapBrowseInstellingForm");

// Turns pairs of literals into strings. The columns keep the order in which they are written, and
// a field named twice would give two columns.
QList<std::pair<QString, QString>> Kolommen(std::initializer_list<std::pair<const char*, const char*>> kolommen)
{
    QList<std::pair<QString, QString>> result;
    for (const auto& [veld, titel] : kolommen)
        result.append({S(veld), S(titel)});
    return result;
}

// The columns of the subject-part lists.
QList<std::pair<QString, QString>> VakOnderdeelKolommen()
{
    // Shared by the three subject-part lists (per points model, subject model and class), so a
    // change here shows in all three. Their sort order runs over the first three of these fields.
    return Kolommen({{"MB_CODE", "Vakkenblok"}, {"MA_CODE", "Vak"}, {"MN_CODE", "Vakonderdeel"}, {"MN_OMSCHRIJVING", ""}});
}

// Shared by the period lists of a points model and of a period model, which both sort on
// PE_VOLGORDE. The list per class builds its own columns and sorts on PE_CODE.
QList<std::pair<QString, QString>> PeriodeKolommen()
{
    return Kolommen({{"PE_CODE", ""}, {"PE_OMSCHRIJVING", ""}, {"PE_VOLGORDE", ""}});
}

} // namespace

TRapBrowseInstellingForm::TRapBrowseInstellingForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("Rapport Instellingen"));
    // IS_ID is the master field of the top-level lists in this file, so this list has to supply it
    // to them.
    SetFieldsToParams({S("IS_ID")});
    AddReportDef(S("Overzicht vaktitularissen per klas"), S("VaktitularissenPerKlas.arf"));
}

// The definition is only needed during construction: its texts are turned into strings here.
// FTopLevel alone is kept, because DoBeforeOpen needs it later.
TRapModelBrowseForm::TRapModelBrowseForm(QWidget* parent, const TDef& def)
    : TBrowseBasisForm(parent, S(def.Provider), S(def.Key)), FTopLevel(def.TopLevel)
{
    SetCaption(S(def.Caption));
    SetGroup(S(def.Group));
    SetTabCaption(S(def.TabCaption));
    SetColumns(def.Columns);
    SetSortField(S(def.Order));
    SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S(def.MasterField));
    // A detail list gets no default browser, since its master field has a value only under the
    // list it was opened from.
    if (FTopLevel)
        SetDefaultBrowserForm(cInstellingen);
}

void TRapModelBrowseForm::DoBeforeOpen()
{
    // The parameter has to be filled before the provider is asked for rows. Detail lists skip it.
    if (FTopLevel)
        SetWerkdatumParam();
}

void TRapModelBrowseForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base class handles the master first, because the browser form is asked for right after
    // it.
    TBrowseBasisForm::DoSetMasterBrowser(master);
    // The browser takes over the group of this list, replacing its own. A period list with group
    // "Puntenmodel" opened under the points models, whose group is "Punten", moves that browser to
    // "Puntenmodel".
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

TBrowsePuntenModelForm::TBrowsePuntenModelForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten Puntenmodellen", "Punten", "Puntenmodellen", "DSPBrowsePuntenModel",
                                   "MU_ID", "IS_ID", "MU_CODE",
                                   Kolommen({{"MU_CODE", ""}, {"MU_OMSCHRIJVING", ""}, {"MU_OUDMODEL", "Oud model"}}),
                                   true})
{
    // Bit 1 of MU_OPTIES: a model that holds an older report sheet.
    CDSBrowse()->AddCalcField(S("MU_OUDMODEL"), TFieldType::ftBoolean);
    // With MU_OPTIES 6 the test gives 6 & 2 = 2, so true; with 5 it gives 0, so false. MU_OPTIES
    // is read without a null check and has to be among the provider's fields.
    CDSBrowse()->OnCalcFields = [](TDataSet& dataSet) {
        TField* oud = dataSet.FindField(S("MU_OUDMODEL"));
        if (oud)
            oud->SetAsBoolean((dataSet.FieldByName(S("MU_OPTIES"))->AsInteger() & 2) != 0);
    };
    // Both linked lists take MU_ID, the key of this list, as master field; that ties their rows to
    // the selected points model.
    AddFormLink(S("Periodes"), S("Periodes"), TBrowsePeriodePUMForm::StaticClassName(), true);
    AddFormLink(S("Vakonderdelen"), S("Vakonderdelen"), TBrowseVakOnderdeelPUMForm::StaticClassName());
}

TBrowsePeriodePUMForm::TBrowsePeriodePUMForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Modellen-Puntenmodel periodes ", "Puntenmodel", "Periodes",
                                   "DSPBrowsePeriodesPerPuntenModel", "PE_ID", "MU_ID", "PE_VOLGORDE", PeriodeKolommen(),
                                   false})
{
}

TBrowsePeriodeModelForm::TBrowsePeriodeModelForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten periodemodellen", "Punten", "Periodemodellen", "DSPBrowsePeriodeModel",
                                   "MP_ID", "IS_ID", "MP_CODE", Kolommen({{"MP_CODE", ""}, {"MP_OMSCHRIJVING", ""}}),
                                   true})
{
    // The linked list follows MP_ID, the key of this list.
    AddFormLink(S("Periodes"), S("Periodes"), TBrowsePeriodePEMForm::StaticClassName(), true);
}

// The master field MP_ID decides which rows appear: the periods of one period model, whatever
// points model or class the captions speak of.
TBrowsePeriodePEMForm::TBrowsePeriodePEMForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Ingave punten - periodes per puntenmodel", "Puntenmodel",
                                   "Ingave punten per klas", "DSPBrowsePeriodesPerPeriodeModel", "PE_ID", "MP_ID",
                                   "PE_VOLGORDE", PeriodeKolommen(), false})
{
}

TBrowseVakOnderdeelPUMForm::TBrowseVakOnderdeelPUMForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten Vakonderdelen per puntenmodel", "Punten", "Vakonderdelen",
                                   "DSPBrowseVakOnderdelenPerPuntenModel", "MN_ID", "MU_ID", "MB_CODE;MA_CODE;MN_CODE",
                                   VakOnderdeelKolommen(), false})
{
}

TBrowseVakkenModelForm::TBrowseVakkenModelForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten Vakkenmodellen", "Punten", "Vakkenmodellen", "DSPBrowseVakkenModel",
                                   "MV_ID", "IS_ID", "MV_CODE", Kolommen({{"MV_CODE", ""}, {"MV_OMSCHRIJVING", ""}}),
                                   true})
{
    // The linked list follows MV_ID, the key of this list.
    AddFormLink(S("Vakonderdelen"), S("Vakonderdelen"), TBrowseVakOnderdeelPVMForm::StaticClassName(), true);
}

TBrowseVakOnderdeelPVMForm::TBrowseVakOnderdeelPVMForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten Vakonderdelen per vakkenmodel", "Punten", "Vakonderdelen",
                                   "DSPBrowseVakOnderdelenPerVakkenModel", "MN_ID", "MV_ID", "MB_CODE;MA_CODE;MN_CODE",
                                   VakOnderdeelKolommen(), false})
{
}

// Follows KL_ID, which is not the key of a list built here, so it needs a master that supplies
// that field.
TBrowseVakonderdeelKlasForm::TBrowseVakonderdeelKlasForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten Vakonderdelen per klas", "Vakonderdelen per klas",
                                   "Vakonderdelen per klas", "DSPBrowseVakOnderdelenPerKlas", "MN_ID", "KL_ID",
                                   "MB_CODE;MA_CODE;MN_CODE", VakOnderdeelKolommen(), false})
{
}

TBrowsePeriodeKlasForm::TBrowsePeriodeKlasForm(QWidget* parent)
    : TRapModelBrowseForm(parent, {"Rapport Punten periodes per klas", "Periodes per klas", "Periodes per klas",
                                   "DSPBrowsePeriodesPerKlas", "PE_ID", "KL_ID", "PE_CODE",
                                   Kolommen({{"PE_CODE", ""}, {"PE_OMSCHRIJVING", ""}}), false})
{
}
