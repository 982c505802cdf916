/*
 * Moves the references to one row of a code table over to another row of the same table and can
 * then delete the old row. A constant table describes each remap: its provider name, the rights
 * key, the code table's columns and the columns that refer to it. Registration turns each
 * description into a provider, and opening that provider runs one generic routine. That routine
 * validates the parameters, both rows and the deletion rules before its first update, then
 * rewrites the references column by column, deletes if asked and answers with the number moved.
 */
#include "jobs/Remapcodesjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace {

using Remapcodesjobs::TRemapDef;

// One entry per provider, in the field order of TRemapDef. The nested pairs drive the updates: a
// referring column that is not listed is neither moved nor counted, and still holds the old id
// when the old row is deleted. A table occurs once per referring column, so OPLEIDINGMODULE is
// listed twice for modules. The registered providers keep references into this list, so it must
// outlive them and stay unchanged.
const QList<TRemapDef> cRemaps = {
    {"DSPRemapGemeente", "TRemapGemeenteForm", "GEMEENTE", "GM_ID", "GM_POSTNUMMER", "GM_RECORDTYPE", false,
     {{"ARBEIDSONGEVALAANGIFTE", "AOA_DIENSTGEMEENTE_FK"}, {"ARBEIDSONGEVALAANGIFTE", "AOA_GEMEENTEONGEVAL_FK"},
      {"ARBEIDSONGEVALAANGIFTE", "AOA_GEMEENTEZIEKENHUIS_FK"}, {"ARBEIDSONGEVALAANGIFTE", "AOA_GETUIGEGEMEENTE1_FK"},
      {"ARBEIDSONGEVALAANGIFTE", "AOA_GETUIGEGEMEENTE2_FK"}, {"ARBEIDSONGEVALAANGIFTE", "AOA_GETUIGEGEMEENTE3_FK"},
      {"ARBEIDSONGEVALAANGIFTE", "AOA_MEDISCHEDIENSTGEMEENTE_FK"},
      {"ARBEIDSONGEVALAANGIFTE", "AOA_ZIEKENFONDSGEMEENTE_FK"}, {"BEDRIJF", "BD_GEMEENTE_FK"},
      {"CAMPUS", "CA_GEMEENTE_FK"}, {"EXTERNADRES", "EA_GEMEENTE_FK"}, {"GEBOUW", "GB_GEMEENTE_FK"},
      {"INRICHTENDEMACHTCONTACT", "MC_GEMEENTE_FK"}, {"INSTELLINGCONTACT", "IC_GEMEENTE_FK"},
      {"LEERLING", "LL_GEBOORTEGEMEENTE_FK"}, {"LEERLINGADRES", "LA_GEMEENTE_FK"},
      {"LEERLINGPROBAFW", "LP_LPVERANTWGEMEENTE_FK"}, {"LEERLINGPROBAFW", "LP_LPVERANTWGEMEENTE2_FK"},
      {"PERSONEEL", "PS_GEBOORTEGEMEENTE_FK"}, {"PERSONEEL", "PS_PARTNERPLAATSHUWELIJK_FK"},
      {"PERSONEELADRES", "PA_GEMEENTE_FK"}, {"PERSONEELCUMUL", "PC_GEMEENTE_FK"},
      {"SCHOLENGEMEENSCHAP", "SG_GEMEENTE_FK"}, {"SCHOLENGEMEENSCHAPCONTACT", "GC_GEMEENTE_FK"},
      {"SCHOOL", "SC_GEMEENTE_FK"}, {"SCHULDEISER", "SH_GEMEENTE_FK"}, {"VESTIGINGSPLAATS", "VP_GEMEENTE_FK"},
      {"VWOLESPLAATS", "VLP_GEMEENTE_FK"}, {"VWOOFFLESPLAATS", "VOLP_GEMEENTE_FK"}}},
    {"DSPRemapAmbt", "TRemapAmbtForm", "AMBT", "AM_ID", "AM_CODE", "AM_RECORDTYPE", false,
     {{"AL3DETAIL", "AL3D_AMBT_FK"}, {"AMBTCONTROLE", "AC_AMBT_FK"}, {"ANCIENNITEITADD", "AA_AMBT_FK"},
      {"ANCIENNITEITADDP", "AP_AMBT_FK"}, {"ANCIENNITEITSYNTHESE", "AS_AMBT_FK"}, {"ANCIENNITEITVAK", "AV_AMBT_FK"},
      {"ANCIENNITEITVB", "AB_AMBT_FK"}, {"ANCIENNITEITVBSG", "ABSG_AMBT_FK"}, {"BEOORDELINGADD", "BAD_AMBT_FK"},
      {"DIENSTATTESTDETAIL", "DAD_AMBT_FK"}, {"DIENSTVERBAND", "DV_HOOFDAMBT_FK"},
      {"OFFICIEELVAKAMBT", "OA_AMBT_FK"}, {"OPDRACHT", "OP_AMBT_FK"}, {"OVEREENKOMSTDETAIL", "OKD_AMBT_FK"},
      {"PERS02D", "PS2D_AMBT_FK"}, {"PERS05D", "PS5D_AMBT_FK"}, {"PERS07D", "PS7D_AMBT_FK"},
      {"PERS19BISDETAIL", "P19BD_AMBT_FK"}, {"PERSV", "PSV_AMBT_FK"}, {"PERSVB", "PV_AMBT_FK"},
      {"PERSVD", "PSVD_AMBT_FK"}, {"UURVERDELING", "UV_AMBT_FK"}}},
    {"DSPRemapOffVak", "TRemapOffVakForm", "OFFICIEELVAK", "OV_ID", "OV_CODE", "OV_RECORDTYPE", false,
     {{"ANCIENNITEITSYNTHESE", "AS_VAK_FK"}, {"ANCIENNITEITVAK", "AV_VAK_FK"},
      {"DKOLOOPBAAN", "DKB_OFFICIEELVAK_FK"}, {"DKOVAKKENGROEPDETAIL", "DVD_OFFICIEELVAK_FK"},
      {"INGERICHTVAK", "IV_OFFICIEELVAK_FK"}, {"INSTELLINGGROEPINGVAK", "IGV_OFFICIEELVAK_FK"},
      {"LESVERDELINGDETAIL", "LTD_OFFICIEELVAK_FK"}, {"OFFICIEELVAKAMBT", "OA_OFFICIEELVAK_FK"},
      {"OFFICIEELVAKCONCORDANTIE", "OVC_NIEUWVAK_FK"}, {"OFFICIEELVAKCONCORDANTIE", "OVC_OUDVAKGELIJK_FK"},
      {"OFFICIEELVAKCONCORDANTIE", "OVC_OUDVAK_FK"}, {"UURVERDELING", "UV_OFFVAK_FK"},
      {"VWOINGMODULEVARDOC3B", "VD3_OFFICIEELVAK_FK"}}},
    {"DSPRemapAdmGroep", "TRemapAdmGroepForm", "ADMGROEP", "AG_ID", "AG_CODE", "AG_RECORDTYPE", true,
     {{"AANWEZIGHEIDSREGISTER", "AR_ADMGROEP_FK"}, {"ADMGROEPBASISOPTIE", "AGB_ADMGROEP_FK"},
      {"ADMGROEPBKWS", "AGK_ADMGROEP_FK"}, {"CURRICULUM", "CU_ADMGROEP_FK"},
      {"DKOADMGROEPVERVOLG", "DAV_FROMADMGROEP_FK"}, {"DKOADMGROEPVERVOLG", "DAV_TOADMGROEP_FK"},
      {"DKOAGCONCORDANTIE", "DAC_NEWADMGROEP_FK"}, {"DKOAGCONCORDANTIE", "DAC_OLDADMGROEP_FK"},
      {"DKOINGOPLEIDINGSAANBODAG", "DOA_ADMGROEP_FK"}, {"DKOVERIFICATIE", "DKV_ADMGROEP_FK"},
      {"GETUIGSCHRIFTCLAUSULERING", "GTC_ADMGROEP_FK"}, {"GEWEIGERDEINSCHRIJVING", "DWE_ADMGROEP_FK"},
      {"INGADMGROEP", "IAG_ADMGROEP_FK"}, {"IRAGCOMBINATIEDETAIL", "IRD_ADMGROEP_FK"},
      {"IRCAPACITEIT", "IRC_ADMGROEP_FK"}, {"IRINSCHRIJVING", "IRI_ADMGROEP_FK"}, {"KLASEENHEID", "KH_ADMGROEP_FK"},
      {"LEERLINGCONTRACT", "LC_ADMGROEP_FK"}, {"LESVERDELINGDETAIL", "LTD_ADMGROEP_FK"},
      {"LOOPBAAN", "LB_ADMGROEP_FK"}, {"OFFICIEELEENHEID", "OE_ADMGROEP_FK"}, {"OPDRACHT", "OP_ADMGROEP_FK"},
      {"STANDAARDCLAUSULERINGDETAIL", "SCD_ADMGROEP_FK"}, {"TOELATINGSVOORWAARDE", "TV_ADMGROEP_FK"},
      {"VAKKENPAKKET", "VK_ADMGROEP_FK"}}},
    {"DSPRemapOffEenheid", "TRemapOffEenheidForm", "OFFICIEELEENHEID", "OE_ID", "OE_CODE", "OE_RECORDTYPE", true,
     {{"CURRICULUM", "CU_EENHEID_FK"}, {"EENHEID", "EE_OFFICIEELEENHEID_FK"},
      {"EENHEIDVWOMODULECONCORDANTIE", "EMC_OFFEENHEID_FK"}}},
    {"DSPRemapModule", "TRemapOffModuleForm", "MODULE", "MO_ID", "MO_CODE", "MO_RECORDTYPE", false,
     {{"ADMGROEP", "AG_MODULE_FK"}, {"GETUIGSCHRIFT", "GT_MODULE_FK"}, {"LOOPBAANMODULE", "LD_MODULE_FK"},
      {"OFFMODULECLUSTER", "OMC_MODULE_FK"}, {"OPLEIDINGMODULE", "OMO_MODULE_FK"},
      {"OPLEIDINGMODULE", "OMO_OPLEIDING_FK"}, {"VAKKENPAKKETMODULE", "VM_MODULE_FK"}}},
};

// The two columns of a code row that the deletion rules look at.
struct TRij
{
    QString Code;
    QString RecordType;
};

// Doubles as the existence check: an id without a row raises RijOnbekend, so a normal return means
// that the row is there.
TRij LeesRij(TEmbeddedSession& session, const TRemapDef& def, int id)
{
    // Table and column names cannot be bound as SQL parameters, so they are filled in from the
    // constant definition; the id, which comes from the caller, is bound.
    QSqlQuery q = session.Exec(S("SELECT %1, %2 FROM %3 WHERE %4 = :ID")
                                   .arg(S(def.CodeKolom), S(def.RecordTypeKolom), S(def.Tabel), S(def.IDKolom)),
                               {{S("ID"), id}});
    if (!q.next())
        Qumoutils::RaiseServerError(S(Remapcodesjobs::RijOnbekend), {id});
    // Trimming lets a value padded with blanks, such as "O  ", still match the exact comparison
    // with "O" in Remap.
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

// Raises an error naming the parameter when the value does not convert to an integer, so a missing
// id never passes as 0.
int IntParam(const TParamValues& params, const char* name)
{
    bool ok = false;
    const int value = Builtinjobs::ParamValue(params, name).toInt(&ok);
    if (!ok)
        Qumoutils::RaiseServerError(S("Parameter %s ontbreekt of is geen getal."), {S(name)});
    return value;
}

TDataPacket Remap(const TRemapDef& def, TEmbeddedSession& session, const TParamValues& params)
{
    const int oud = IntParam(params, "OldId");
    const int nieuw = IntParam(params, "NewId");
    // Just the value 1 asks for deletion; any other number moves the references and keeps the old
    // row.
    const bool verwijderen = IntParam(params, "DeleteOld") == 1;
    // With equal ids the updates would change nothing, and a requested delete would then remove a
    // row that is still referred to.
    if (oud == nieuw)
        Qumoutils::RaiseServerError(S(Remapcodesjobs::GelijkeRijen));
    const TRij oudeRij = LeesRij(session, def, oud);
    // The result is dropped on purpose: the call is there to raise when the new row does not
    // exist, before references are pointed at it.
    LeesRij(session, def, nieuw);
    // The extra right and the two refusals apply to deletion alone. Someone without the delete
    // right can still move the references away from an official row.
    if (verwijderen) {
        session.RequireRight(S(def.Rechten), urDelete);
        if (oudeRij.RecordType == QLatin1String("O") && session.UserID() != 0)
            Qumoutils::RaiseServerError(S(Remapcodesjobs::OfficieelBlijft));
        // Unlike the rule above, this one has no exception for user 0. It is switched on for
        // administrative groups and official units.
        if (def.Code999Blijft && oudeRij.Code.startsWith(QLatin1String("999")))
            Qumoutils::RaiseServerError(S(Remapcodesjobs::Code999Blijft));
    }
    // Counts references, not distinct rows: an OFFICIEELVAKCONCORDANTIE row that names the old
    // subject in two of its columns adds 2.
    int aantal = 0;
    for (const auto& verwijzing : def.Verwijzingen) {
        QSqlQuery q = session.Exec(S("UPDATE %1 SET %2 = :NIEUW WHERE %2 = :OUD")
                                       .arg(S(verwijzing.Tabel), S(verwijzing.Kolom)),
                                   {{S("NIEUW"), nieuw}, {S("OUD"), oud}});
        // Qt reports -1 when the number of affected rows cannot be determined, which must not
        // lower the total: 3, -1 and 2 add up to 5.
        aantal += std::max(0, q.numRowsAffected());
    }
    // Comes after the updates, when the listed columns no longer hold the old id.
    if (verwijderen)
        session.Exec(S("DELETE FROM %1 WHERE %2 = :OUD").arg(S(def.Tabel), S(def.IDKolom)), {{S("OUD"), oud}});
    TDataPacket packet;
    packet.Fields = {Builtinjobs::PacketField("AANTAL", TFieldType::ftInteger)};
    packet.Rows.append(QVariantList{aantal});
    return packet;
}

} // namespace

namespace Remapcodesjobs {

const QList<TRemapDef>& Remaps() { return cRemaps; }

void RegisterRemapCodesJobs(TEmbeddedServer& server)
{
    // Describes an integer parameter that is not read-only, since the caller supplies its value.
    const auto param = [](const char* name) {
        TPacketField field = Builtinjobs::PacketField(name, TFieldType::ftInteger);
        field.ReadOnly = false;
        return field;
    };
    // The loop variable must stay a reference. The lambda captures def by reference and runs long
    // after this loop; it then refers to the element in cRemaps, whereas a copy per iteration
    // would be gone.
    for (const TRemapDef& def : cRemaps) {
        TComputedProvider remap{{param("OldId"), param("NewId"), param("DeleteOld")},
                                [&def](TEmbeddedSession& session, const TParamValues& params) {
                                    return Remap(def, session, params);
                                },
                                S(def.Rechten)};
        // Marks the provider as one whose opening changes data, unlike a plain read.
        remap.Writes = true;
        server.RegisterComputedProvider(S(def.Provider), std::move(remap));
    }
}

} // namespace Remapcodesjobs
