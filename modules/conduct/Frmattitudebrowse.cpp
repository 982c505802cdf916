/*
 * Builds read-only pick lists for the attitude screens; each constructor gives its base class a
 * provider and key and then sets the captions, columns and parameters. Selection runs down the
 * chain of master browsers: the master's key fills the query, and the fields named in
 * SetFieldsToParams are handed on. The class lists fill their remaining parameters in
 * DoBeforeOpen, just before the query runs. The class list of a teacher also needs an institution,
 * which it looks up along the master chain when the master is set.
 */
#include "Frmattitudebrowse.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cInstellingen = "TBrowseAttitudeInstellingenForm";

} // namespace

TBrowseAttitudeInstellingenForm::TBrowseAttitudeInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("Rapport Attitudemodel Overzicht instellingen"));
    SetFieldsToParams({S("IS_ID")});
}

TBrowseAttitudeInstellingenKlassenForm::TBrowseAttitudeInstellingenKlassenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPSelectKlasPerIS"), S("KL_ID"))
{
    SetCaption(S("Rapport Attitudemodel Overzicht klassen"));
    SetGroup(S("Rapporten"));
    SetTabCaption(S("Klassen"));
    SetColumns({{S("KL_CODE"), S("Klas")}, {S("KL_OMSCHRIJVING"), S("Omschrijving")}});
    SetSortField(S("KL_CODE"));
    SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));
    SetFieldsToParams({S("KL_ID"), S("IS_ID")});
}

void TBrowseAttitudeInstellingenKlassenForm::DoBeforeOpen()
{
    SetWerkdatumParam();
}

TBrowseAttitudePersoneelForm::TBrowseAttitudePersoneelForm(QWidget* parent)
    : TBrowseVakleerkrachtenBasisForm(parent, S("DSPVakLeerKrachten"),
                                      {"Rapport Ingave Attitudes overzicht vakleerkrachten",
                                       "Ingave attitudes per vakleraar", cInstellingen})
{
    // The calculated field holds at most 50 characters and stays out of the grid. It joins PS_NAAM
    // and PS_VOORNAAM with one space, so an empty first name leaves a trailing space.
    TField* omschrijving = CDSBrowse()->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 50);
    omschrijving->SetVisible(false);
    CDSBrowse()->OnCalcFields = [](TDataSet& dataSet) {
        if (TField* field = dataSet.FindField(S("PS_OMSCHRIJVING")))
            field->SetAsString(dataSet.FieldByName(S("PS_NAAM"))->AsString() + u' '
                               + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString());
    };
    SetFieldsToParams({S("PS_ID")});
}

TBrowseAttitudePersoneelKlassenForm::TBrowseAttitudePersoneelKlassenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPSelectPersoneelAttitudeKlas"), S("KL_ID"))
{
    SetCaption(S("Rapport Ingave Attitudes Klassen van een personeelslid"));
    SetGroup(S("Rapporten"));
    SetTabCaption(S("Klassen met een attitudemodel"));
    SetColumns({{S("KL_CODE"), S("Klas")}, {S("KL_OMSCHRIJVING"), S("Omschrijving")}});
    SetSortField(S("KL_CODE"));
    SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S("PS_ID"));
    SetDefaultBrowserForm(S("TBrowseAttitudePersoneelForm"));
    SetFieldsToParams({S("KL_ID"), S("DM_ID")});
}

void TBrowseAttitudePersoneelKlassenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Stored before the base class takes the master, so that an open started from there already
    // finds the institution. Without a master the pointer is cleared, so no source of an earlier
    // chain lingers.
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TBrowseBasisForm::DoSetMasterBrowser(master);
}

void TBrowseAttitudePersoneelKlassenForm::DoBeforeOpen()
{
    // Opened on its own (no chain yet) the list stays empty.
    if (!MasterBrowserSource())
        return;
    // This has to raise rather than return, because the next statement dereferences FInstelling
    // and its dataset.
    if (!FInstelling || !FInstelling->DataSet())
        Qumoutils::RaiseClientError(S("Kon de instelling van het personeelslid niet bepalen."));
    // PS_ID comes from the master key; the institution and the work year are set by hand and read
    // again at each open.
    CDSBrowse()->ParamByName(S("IS_ID"))->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    CDSBrowse()->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
}
