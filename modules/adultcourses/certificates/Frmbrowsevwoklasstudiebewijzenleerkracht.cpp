/*
 * Sets up the class list of one teacher, with links to award and print study certificates. The
 * constructor passes the provider to the base form and arranges the links; later the master must
 * supply an institution, and the user's id is filled in before the query opens. Both overrides
 * extend the base behaviour instead of replacing it.
 */
#include "Frmbrowsevwoklasstudiebewijzenleerkracht.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {
constexpr auto cProvider = "DSPSelectKlassenLesgeverStudiebewijzen";
}

TBrowseVWOKlasStudiebewijzenLeerkrachtForm::TBrowseVWOKlasStudiebewijzenLeerkrachtForm(QWidget* parent)
    : TBrowseVWOKlasForm(parent, S(cProvider))
{
    SetCaption(S("VWO Hulpschermen: Klassikaal klassen per leerkracht"));
    SetRightsKey(S("TBrowseVWOKlasStudiebewijzenLeerkrachtForm"));
    // Names the form by its class name as text, so renaming that class means changing this string
    // too.
    SetDefaultBrowserForm(S("TBrowseVWOInstellingKlasHulpschermenForm"));
    AddFormLink(S("Studiebewijzen per leerkracht"), S("Studiebewijzen per leerkracht"),
                S("TVWOStudiebewijzenToekennenPerLeerkrachtForm"));
    AddFormLink(S("Afdruk studiebewijzen per leerkracht"), S("Afdruk studiebewijzen per leerkracht"),
                S("TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm"));
    // Relies on the base form having added this link already, since the result is used directly.
    FindFormLink(S("Cursisten"))->Hidden = true;
    // Refers to the first link added above by its name, so the two texts must stay equal.
    SetDefaultLink(S("Studiebewijzen per leerkracht"));
    ShowLinkBar();
}

void TBrowseVWOKlasStudiebewijzenLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSet* ds = master ? master->DataSet() : nullptr;
    // A missing master, a master without a dataset and a dataset without IS_ID are all refused
    // before the base form connects to it.
    if (!ds || !ds->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kan de instellings ID niet vinden"));
    TBrowseVWOKlasForm::DoSetMasterBrowser(master);
}

void TBrowseVWOKlasStudiebewijzenLeerkrachtForm::DoBeforeOpen()
{
    TBrowseVWOKlasForm::DoBeforeOpen();
    // Set after the base has done its own preparation. Without a connection the id is -1, and a
    // query without this parameter is left alone.
    if (TParam* param = CDSBrowse()->FindParam(S("U_ID")))
        param->SetValue(GetConnection() ? GetConnection()->UserID() : -1);
}

QString TBrowseVWOKlasStudiebewijzenLeerkrachtForm::RecordOmschrijving() const
{
    TQumoClientDataSet* ds = CDSBrowse();
    // Fields are read only when there is a current record; otherwise the description is empty.
    if (!ds->Active() || ds->IsEmpty())
        return QString();
    return QStringList{ds->FieldByName(S("IS_CODE"))->AsString(), ds->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                       ds->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()}
        .join(S(" - "));
}
