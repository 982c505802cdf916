/*
 * Sets up the editors for countries and nationalities on the shared table form, which does the
 * loading, the row rights and the grid. The countries add a check before posting; the
 * nationalities add two reports and pass the current row's id to them.
 */
#include "Frmlanden.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QDate>

using Offtabelregels::TRechtenRegel;

TLandenForm::TLandenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPLanden", "LN_ID", "LN_NAAM", "LN_RECORDTYPE", TRechtenRegel::rrB})
{
    SetCaption(S("Landen"));
    SetTabCaption(S("Landen"));
    // Both exclusion flags start set because a user-made country is admitted for neither purpose;
    // the two Vlag checkboxes below edit bits 0 and 1 of the same field.
    SetNieuw({{"LN_RECORDTYPE", S("U")},
              {"LN_AANVANGSDATUM", QDate(1900, 1, 1)},
              {"LN_EINDDATUM", QDate(2999, 12, 31)},
              {"LN_FLAGS", Offtabelregels::LandNietGeboorteland | Offtabelregels::LandNietDomicilieland}});
    Tekst("LN_NISCODE", "NIS-code");
    Tekst("LN_NAAM", "Naam");
    Tekst("LN_ISOCODE", "ISO-code");
    Vink("LN_EU", "EU");
    Vink("LN_ACTIEF", "Actief");
    Datum("LN_AANVANGSDATUM", "Aanvangsdatum");
    Datum("LN_EINDDATUM", "Einddatum");
    Vlag("LN_FLAGS", 0, "Niet toegelaten als geboorteland");
    Vlag("LN_FLAGS", 1, "Niet toegelaten als domicilieland");
    Kolom("LN_RECORDTYPE", "Type");
    // An empty text means that type and flags agree; any other text is raised as the error, which
    // stops the post.
    CDSTabel()->BeforePost = [](TDataSet& dataSet) {
        const QString fout = Offtabelregels::LandFout(dataSet.FieldByName(S("LN_RECORDTYPE"))->AsString(),
                                                      dataSet.FieldByName(S("LN_FLAGS"))->AsInteger());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
}

TNationaliteitForm::TNationaliteitForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPNationaliteit", "NA_ID", "NA_OMSCHRIJVING", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Nationaliteiten"));
    SetTabCaption(S("Overzicht"));
    Tekst("NA_NISCODE", "NIS-code");
    Tekst("NA_OMSCHRIJVING", "Omschrijving");
    Vink("NA_VLUCHTELING", "Vluchteling");
    Datum("NA_GELDIGVAN", "Geldig van");
    Datum("NA_GELDIGTOT", "Geldig tot");
    AddReportDef(S("Fiche"), S("FNation.arf"), true);
    AddReportDef(S("Overzicht"), S("ONation.arf"));
}

void TNationaliteitForm::DoOnGetPrintParams(QStringList& params)
{
    TOffTabelForm::DoOnGetPrintParams(params);
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    // With 12 as the current id this adds "NA_ID=12"; without a row it adds "NA_ID=-1", so the
    // parameter is present in both cases.
    params << S("NA_ID=%1").arg(rij ? CDSTabel()->FieldByName(S("NA_ID"))->AsInteger() : -1);
}
