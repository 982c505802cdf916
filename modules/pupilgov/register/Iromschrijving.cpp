/*
 * Turns a capacity row into readable text by looking up its level in the dataset that belongs to
 * its type. The constructor creates the look-ups, Open fills them for an institution, and Van
 * reads them. SetInstelling supplies the text for the school level, which has no look-up. Call
 * both Open and SetInstelling when the institution changes, or Van mixes texts of two
 * institutions.
 */
#include "Iromschrijving.h"

#include "Irtypes.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <utility>

using namespace Irtypes;

TIROmschrijvingen::TIROmschrijvingen(const TMaak& maak)
{
    // The datasets come from the caller's factory and are kept as plain pointers that this class
    // does not delete, so they must exist for as long as Open and Van are used.
    const auto leesbaar = [&maak](const char* provider, const char* name) {
        TQumoClientDataSet* ds = maak(S(provider), S(name));
        ds->SetReadOnly(true);
        return ds;
    };
    FSchooljaren = leesbaar("DSPSelectSJ", "CDSOmsSchooljaren");
    FSites = leesbaar("DSPSelectVPPerIS", "CDSOmsSites");
    FKlassen = leesbaar("DSPSelectKL", "CDSOmsKlassen");
    FAG = leesbaar("DSPIRBeschikbareAG", "CDSOmsAG");
    FCombinaties = leesbaar("DSPIRSelectAdmGroepCombinaties", "CDSOmsCombinaties");
    // The four code tables share one provider; the type serves both as dataset name and as the
    // P_TYPE parameter that selects the codes.
    const auto code = [&leesbaar](const char* type) {
        TQumoClientDataSet* ds = leesbaar("ParmDropDown", type);
        ds->ParamByName(S("P_TYPE"))->SetValue(S(type));
        return ds;
    };
    FHoof = code("HOOF");
    FLeerjaar = code("KGLJ");
    FTPBO = code("TPBO");
    FKGOV = code("KGOV");
}

void TIROmschrijvingen::Open(int isID)
{
    // These do not depend on the institution, so they stay open on later calls.
    for (TQumoClientDataSet* ds : {FSchooljaren, FHoof, FLeerjaar, FTPBO, FKGOV})
        if (!ds->Active())
            ds->Open();
    for (TQumoClientDataSet* ds : {FSites, FKlassen, FAG, FCombinaties}) {
        // Closed first so that the rows are fetched again with the new IS_ID. Without a valid
        // institution they stay closed, and no rows of the previous one remain.
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(isID);
        if (isID > 0)
            ds->Open();
    }
}

void TIROmschrijvingen::SetInstelling(const QString& code, const QString& naam, bool campus)
{
    FISCode = code;
    FISNaam = naam;
    FCampus = campus;
}

QString TIROmschrijvingen::Van(const TDataSet& rij) const
{
    const TField* typeVeld = rij.FindField(S("IRC_NIVEAUTYPE"));
    // A missing field and a NULL both give -1. The stored value goes through MaskType before it is
    // compared with the level types.
    const int type = typeVeld == nullptr || typeVeld->IsNull() ? -1 : MaskType(typeVeld->AsInteger());
    const TField* niveauVeld = rij.FindField(S("IRC_NIVEAU_FK"));
    const QVariant niveau = niveauVeld == nullptr || niveauVeld->IsNull() ? QVariant() : niveauVeld->Value();
    const auto opzoeken = [&niveau](TDataSet* ds, const char* sleutel, const char* code,
                                    const char* naam) -> std::pair<QString, QString> {
        // A closed look-up or a row without a level gives an empty code and name instead of a
        // failing Lookup.
        if (ds == nullptr || !ds->Active() || niveau.isNull())
            return {};
        return {ds->Lookup(S(sleutel), niveau, S(code)).toString(), ds->Lookup(S(sleutel), niveau, S(naam)).toString()};
    };
    std::pair<QString, QString> tekst;
    switch (type) {
    case irtcSchool:
        tekst = {FISCode, FISNaam};
        break;
    case irtcVestigingsplaats:
        tekst = opzoeken(FSites, "VP_ID", "VP_CODE", "VP_NAAM");
        break;
    case irtcHoofdstructuur:
        tekst = opzoeken(FHoof, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcLeerjaar:
        tekst = opzoeken(FLeerjaar, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcGeboortejaar:
        // A school year has no separate name here, so its code fills both places.
        tekst = opzoeken(FSchooljaren, "SJ_ID", "SJ_CODE", "SJ_CODE");
        break;
    case irtcTypeBuitengewoon:
        tekst = opzoeken(FTPBO, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcPedagogisheEenheid:
        tekst = opzoeken(FKlassen, "KL_ID", "KL_CODE", "KL_OMSCHRIJVING");
        break;
    case irtcAdmGroep:
        tekst = opzoeken(FAG, "AG_ID", "AG_CODE", "AG_OMSCHRIJVING");
        break;
    case irtcAdmGroepCombinatie:
        tekst = opzoeken(FCombinaties, "IRA_ID", "IRA_CODE", "IRA_OMSCHRIJVING");
        break;
    case irtcOpleidingsvorm:
        tekst = opzoeken(FKGOV, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    default:
        break;
    }
    return Omschrijving(type, tekst.first, tekst.second, FCampus);
}
