#include "Frmbrowsevakleerkrachten.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TBrowseVakleerkrachtenBasisForm::TBrowseVakleerkrachtenBasisForm(QWidget* parent, const QString& providerName,
                                                                 const TDef& def)
    : TBrowseBasisForm(parent, providerName, S("PS_ID"))
{
    SetCaption(S(def.Caption));
    SetGroup(S(def.Group));
    SetTabCaption(S("Overzicht personeelsleden"));
    SetColumns({{S("PS_CODE"), QString()}, {S("PS_NAAM"), QString()}, {S("PS_VOORNAAM"), QString()}});
    SetSortField(S("PS_NAAM;PS_VOORNAAM;PS_ID"));
    SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetDefaultBrowserForm(S(def.InstellingenForm));
    AddFormLink(S("Ingave punten per vakleraar"), S("Ingave punten per vakleraar"),
                S("TPuntenIngavePerVakleraarForm"), true);
}

void TBrowseVakleerkrachtenBasisForm::DoBeforeOpen()
{
    const int schooljaarID = Adminprefs::WerkJaarID();
    if (schooljaarID < 0)
        Qumoutils::RaiseClientError(S("Kon ID van huidig schooljaar niet bepalen."));
    CDSBrowse()->ParamByName(S("SJ_ID"))->SetValue(schooljaarID);
}

void TBrowseVakleerkrachtenBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TBrowseBasisForm::DoSetMasterBrowser(master);
    // The institution list takes the group of the teachers linked to it.
    if (!master || !FindDataSourceWithField(master, S("IS_ID")))
        return;
    if (TQumoForm* browser = GetMasterBrowserForm())
        browser->SetGroup(Group());
}
