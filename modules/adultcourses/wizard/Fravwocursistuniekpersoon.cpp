// The participant page and Davinci's unique-person register: job 415 is
// run for the national number, its answer (items name=value separated by
// "@" in the memo of the job's row) fills names, address and nationality,
// and the birth and address municipality are matched with the municipality
// list (exactly, loosely, by adding a missing foreign one through job 245,
// or by the user's choice).

#include "Fravwocursist.h"

#include "Dlgselectdeelgemeente.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QLineEdit>

namespace {

constexpr int cJobUniekPersoon = 415;
constexpr int cJobBuitenlandseGemeente = 245;
// Compared as text with the register's country code, so the leading zeros matter: "150" would
// count as a foreign country.
const char* const cBelgie = "00150";

// Every letter in lower case, then the first character and every character
// after a blank in upper case.
QString Kapitaliseer(const QString& tekst)
{
    QString result = tekst.toLower();
    // Only a blank starts a new word: "VAN DEN BERG" becomes "Van Den Berg", while the letter
    // after a hyphen stays in lower case.
    for (int i = 0; i < result.size(); ++i) {
        if (i == 0 || result.at(i - 1) == QLatin1Char(' '))
            result[i] = result.at(i).toUpper();
    }
    return result;
}

// Holds copied values, so a row stays usable after FGemeenten has moved or been reloaded.
struct TGemeenteRij
{
    qint64 ID = 0;
    QString Deelgemeente;
    QString Postnummer;
};

} // namespace

void TVWOInsCursistFrame::RaadpleegUniekPersoon(const QString& nummer)
{
    // A row left by an earlier query under the same FJobID could otherwise be read as the answer
    // to this one.
    TVWOInschrijvingFrame::ClearJob(cJobUniekPersoon, FJobID, QVariant());
    try {
        TVWOInschrijvingFrame::ExecuteJob(cJobUniekPersoon, FJobID,
                                          TQumoForm::CreateJobData({DatabaseName, nummer, ISIDLiveCall, true}));
        FSelectUP->Close();
        FSelectUP->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
        FSelectUP->ParamByName(S("J_JOBTYPE"))->SetAsInteger(cJobUniekPersoon);
        FSelectUP->Open();
        // Without an answer row the page keeps what the user had typed.
        if (!FSelectUP->IsEmpty())
            ApplyUniekPersoon(FSelectUP->FieldByName(S("J_MEMO"))->AsString());
    } catch (...) {
        // The job's row is removed on failure too, whether the job, the select or the filling of
        // the page raised, and the exception still reaches the caller.
        FSelectUP->Close();
        TVWOInschrijvingFrame::ClearJob(cJobUniekPersoon, FJobID, QVariant());
        throw;
    }
    FSelectUP->Close();
    TVWOInschrijvingFrame::ClearJob(cJobUniekPersoon, FJobID, QVariant());
}

// "AdresStraat=KERKSTRAAT@AdresHuisnummer=12" puts Kerkstraat and 12 on the page. A key missing
// from the answer gives an empty string and so clears its field; of a repeated key the last value
// counts.
void TVWOInsCursistFrame::ApplyUniekPersoon(const QString& antwoord)
{
    QHash<QString, QString> items;
    for (const QString& item : antwoord.split(QLatin1Char('@'))) {
        const qsizetype is = item.indexOf(QLatin1Char('='));
        // Items without "=" (index -1) or without a name before it (index 0) are dropped. Only the
        // first "=" splits, so a value may contain more of them.
        if (is > 0)
            items.insert(item.left(is).trimmed(), item.mid(is + 1));
    }
    ENaam->setText(Kapitaliseer(items.value(S("Naam"))).left(50));
    EVoornaam->setText(Kapitaliseer(items.value(S("Voornaam"))).left(50));
    EStraat->setText(Kapitaliseer(items.value(S("AdresStraat"))));
    ENr->setText(items.value(S("AdresHuisnummer")).left(5));
    EBus->setText(items.value(S("AdresBusnummer")).left(4));
    CentrumToontVerblijf = items.value(S("Verblijfsstatusaantonen")) == S("+");
    // The nationality list is the page's (the comparison dialog shows it);
    // the nationality itself is handed on with the row.
    if (FNationaliteiten && FNationaliteiten->Active())
        FNationaliteiten->Locate(S("NA_NISCODE"), items.value(S("NationaliteitNIS")));

    qint64 geboorte = BepaalGemeente(items, true);
    SCGebPostcode->SetLookupID(geboorte);
    qint64 adres = BepaalGemeente(items, false);
    SCAdresPostCode->SetLookupID(adres);
    // One miss repeats both look-ups, since BepaalGemeente may have extended and reloaded the list
    // for one of them. The repeat is a full one, so its dialogs can appear again.
    if (geboorte <= 0 || adres <= 0) {
        geboorte = BepaalGemeente(items, true);
        SCGebPostcode->SetLookupID(geboorte);
        adres = BepaalGemeente(items, false);
        SCAdresPostCode->SetLookupID(adres);
    }
}

// Returns the GM_ID of the municipality, or 0 when the list is closed, the user chooses none or
// nothing fits. It tries the list first, then job 245 for a foreign place, and shows the
// register's answer when all of that fails.
qint64 TVWOInsCursistFrame::BepaalGemeente(const QHash<QString, QString>& items, bool geboorte)
{
    const QString land = items.value(geboorte ? S("GeboortelandNIS") : S("AdresLandNIS"));
    const QString naam = items.value(geboorte ? S("GeboortegemeenteOmschrijving") : S("AdresGemeenteOmschrijving"));
    const QString nis = items.value(geboorte ? S("GeboorteGemeenteNis") : S("AdresGemeenteNIS"));
    const QString landNaam = items.value(geboorte ? S("GeboortelandOmschrijving") : S("AdresLandOmschrijving"));
    const QString postcode = geboorte ? QString() : items.value(S("AdresPostcode"));
    const QString soort = geboorte ? S("geboortegemeente") : S("adresgemeente");
    // The five values go into one arg() call, so a "%1" inside a register text is not taken for a
    // placeholder.
    const QString antwoordTekst = S("Het resultaat van de raadpleging uniek persoon:\r\n  Land NIS code: %1\r\n"
                                    "  Land omschrijving: %2\r\n  Gemeente NIS code: %3\r\n"
                                    "  Gemeente postcode: %4\r\n  Gemeente omschrijving: %5")
                                      .arg(land, landNaam, nis, postcode, naam);
    if (!FGemeenten || !FGemeenten->Active())
        return 0;

    // A copy of the list as it is now.
    QList<QPair<TGemeenteRij, QStringList>> lijst; // row, [country, sub-municipality, merged municipality]
    FGemeenten->First();
    while (!FGemeenten->Eof()) {
        TGemeenteRij rij{FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt(),
                         FGemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString(),
                         FGemeenten->FieldByName(S("GM_POSTNUMMER"))->AsString()};
        lijst.append({rij, {FGemeenten->FieldByName(S("LN_NISCODE"))->AsString(), rij.Deelgemeente,
                            FGemeenten->FieldByName(S("GM_FUSIEGEMEENTE"))->AsString()}});
        FGemeenten->Next();
    }
    // A Belgian address is matched on postcode alone and its name is ignored. A place of birth has
    // no postcode here and goes by name, also within Belgium.
    const bool belgischAdres = !geboorte && land == QLatin1String(cBelgie);
    // The country must agree in both modes. Exact mode compares the whole sub-municipality name;
    // loose mode accepts a part of it or of the merged municipality, so "Gent" also finds
    // "Gentbrugge". The test for an empty name is needed because every text contains the empty
    // string.
    const auto filter = [&](bool los) {
        QList<TGemeenteRij> rijen;
        for (const auto& [rij, sleutels] : lijst) {
            if (sleutels[0].compare(land, Qt::CaseInsensitive) != 0)
                continue;
            bool past;
            if (belgischAdres)
                past = rij.Postnummer == postcode;
            else if (los)
                past = !naam.isEmpty() && (sleutels[1].contains(naam, Qt::CaseInsensitive) ||
                                           sleutels[2].contains(naam, Qt::CaseInsensitive));
            else
                past = sleutels[1].compare(naam, Qt::CaseInsensitive) == 0;
            if (past)
                rijen << rij;
        }
        return rijen;
    };
    // Puts the candidates in a data set of their own for the dialog, so browsing there does not
    // move FGemeenten.
    const auto kies = [&](const QList<TGemeenteRij>& rijen) -> qint64 {
        TQumoClientDataSet keuzes;
        keuzes.FieldDefs().Add(S("GM_ID"), TFieldType::ftInteger);
        keuzes.FieldDefs().Add(S("GM_DEELGEMEENTE"), TFieldType::ftString, 80);
        keuzes.FieldDefs().Add(S("GM_POSTNUMMER"), TFieldType::ftString, 10);
        keuzes.CreateDataSet();
        for (const TGemeenteRij& rij : rijen) {
            keuzes.Append();
            keuzes.FieldByName(S("GM_ID"))->SetAsLargeInt(rij.ID);
            keuzes.FieldByName(S("GM_DEELGEMEENTE"))->SetAsString(rij.Deelgemeente);
            keuzes.FieldByName(S("GM_POSTNUMMER"))->SetAsString(rij.Postnummer);
            keuzes.Post();
        }
        keuzes.First();
        const qint64 id = KiesDeelgemeente(
            &keuzes, S("Er zijn meerdere mogelijkheden voor de %1.\r\nGelieve een keuze te maken a.u.b..\r\n").arg(soort) +
                         antwoordTekst);
        return id > 0 ? id : 0;
    };

    // The exact pass goes first, so that one full match wins over several partial ones. More than
    // one match ends the search with the user's choice, and a declined choice does not lead to
    // adding a municipality.
    for (const bool los : {false, true}) {
        const QList<TGemeenteRij> rijen = filter(los);
        if (rijen.size() == 1)
            return rijen.first().ID;
        if (rijen.size() > 1)
            return kies(rijen);
    }

    // A foreign municipality the list lacks is added.
    if (land != QLatin1String(cBelgie) && !naam.isEmpty()) {
        // Stays -1 when the country is not found; the job then still gets the country's code next
        // to it.
        qint64 landID = -1;
        if (FLanden) {
            if (!FLanden->Active())
                FLanden->Open();
            // Looked up without moving the diploma country's list.
            const QVariant id = FLanden->Lookup(S("LN_NISCODE"), land, S("LN_ID"));
            if (id.isValid() && !id.isNull())
                landID = id.toLongLong();
        }
        TVWOInschrijvingFrame::ExecuteJob(cJobBuitenlandseGemeente, -1,
                                          TQumoForm::CreateJobData({-1, naam, postcode, landID, land}));
        // The job adds the municipality outside this data set, so the list is read again before
        // the new row can be located. If it is still absent, the message below follows.
        Reload(FGemeenten);
        if (!FGemeenten->Active())
            FGemeenten->Open();
        if (FGemeenten->Locate(S("LN_NISCODE;GM_DEELGEMEENTE"), QVariantList{land, naam}, loCaseInsensitive))
            return FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt();
    }
    Qumodlg::ShowMessage(S("De %1 van de raadpleging uniek persoon kon niet bepaald worden\r\n").arg(soort) +
                         antwoordTekst);
    return 0;
}
