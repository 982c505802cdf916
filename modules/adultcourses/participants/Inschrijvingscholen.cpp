/*
 * Two hash tables keyed by SC_ID, one for own institutions and one for other schools, supply the
 * texts of an enrolment row. LeesInstellingen and LeesScholen have to run before BerekenVelden,
 * which reads only these tables, and again when a list changes. NieuweRij and MagBewerken are
 * static and use none of this state.
 */
#include "Inschrijvingscholen.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "db/Db.h"
#include "rtl/Literal.h"

void TInschrijvingScholen::LeesInstellingen(TDataSet& instellingen)
{
    FEigen.clear();
    for (instellingen.First(); !instellingen.Eof(); instellingen.Next()) {
        const TField* school = instellingen.FieldByName(S("SC_ID"));
        // Rows are matched on the school's id, so an institution without one gets no entry.
        if (school->IsNull())
            continue;
        QString naam = instellingen.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
        // A name of only spaces counts as missing; any other is stored untrimmed.
        if (naam.trimmed().isEmpty())
            naam = instellingen.FieldByName(S("SC_NAAM"))->AsString();
        // When two institutions share a school, the later row replaces the earlier one.
        FEigen.insert(school->AsLargeInt(), {instellingen.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                             instellingen.FieldByName(S("IS_CODE"))->AsString(), naam});
    }
    instellingen.First();
}

void TInschrijvingScholen::LeesScholen(TDataSet& scholen)
{
    FAndere.clear();
    for (scholen.First(); !scholen.Eof(); scholen.Next())
        FAndere.insert(scholen.FieldByName(S("SC_ID"))->AsLargeInt(),
                       {scholen.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(), QString(),
                        scholen.FieldByName(S("SC_NAAM"))->AsString()});
    scholen.First();
}

void TInschrijvingScholen::BerekenVelden(TDataSet& inschrijving) const
{
    const TField* school = inschrijving.FieldByName(S("IU_SCHOOL_FK"));
    TTekst tekst;
    if (!school->IsNull()) {
        const qint64 id = school->AsLargeInt();
        // An own institution goes first: an id in both tables shows the own code and name. An id
        // in neither yields an empty TTekst, so all three fields are cleared, as for a null
        // school.
        tekst = FEigen.contains(id) ? FEigen.value(id) : FAndere.value(id);
    }
    inschrijving.FieldByName(S("IU_SCHOOLNR"))->SetAsString(tekst.Nummer);
    inschrijving.FieldByName(S("IU_SCHOOLCODE"))->SetAsString(tekst.Code);
    inschrijving.FieldByName(S("IU_SCHOOLNAAM"))->SetAsString(tekst.Naam);
}

void TInschrijvingScholen::NieuweRij(TDataSet& inschrijving, const QVariant& leerling)
{
    // Only null fields are filled, so values set before the call survive.
    if (inschrijving.FieldByName(S("IU_LEERLING_FK"))->IsNull())
        inschrijving.FieldByName(S("IU_LEERLING_FK"))->SetValue(leerling);
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    if (inschrijving.FieldByName(S("IU_DATUMAANMELDING"))->IsNull())
        inschrijving.FieldByName(S("IU_DATUMAANMELDING"))->SetAsDate(werkdatum);
    if (inschrijving.FieldByName(S("IU_DATUMINSCHRIJVING"))->IsNull())
        inschrijving.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetAsDate(werkdatum);
    if (inschrijving.FieldByName(S("IU_DATUMUITSCHRIJVING"))->IsNull())
        inschrijving.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(Adminprefs::EndOfWerkJaar());
    if (inschrijving.FieldByName(S("IU_FLAGS"))->IsNull())
        inschrijving.FieldByName(S("IU_FLAGS"))->SetAsInteger(0);
}

bool TInschrijvingScholen::MagBewerken(TDMQumo* sessie, const TField* instelling)
{
    auto* admin = dynamic_cast<TQumoAdminDataModule*>(sessie);
    // The edit rule is asked only for an admin session with an institution field; otherwise the
    // answer is true.
    return admin == nullptr || instelling == nullptr || admin->AllowLeerlingEdit(instelling);
}
