#pragma once
// The staff checks' test fixture: one assignment in a local dataset and a
// checks module wired to answer its look-ups from it, set by "NAAM=waarde"
// texts over a record that passes every rule.

#include "staff/Dmperschecks.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace Perschecktest {

using namespace Dmperschecks;

inline QDateTime DT(const QString& iso)
{
    return QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0));
}

// Fields whose value in a case is a code: the fixture stores an id and the
// look-up events answer the code from a small code table.
inline const QStringList kCodeVelden = {
    QStringLiteral("ambt"), QStringLiteral("vak"), QStringLiteral("gelijkvak"), QStringLiteral("hs"),
    QStringLiteral("graad"), QStringLiteral("richtgraad"), QStringLiteral("leerjaar"), QStringLiteral("ondv"),
    QStringLiteral("ondvgelijk"), QStringLiteral("oplv"), QStringLiteral("ato"), QStringLiteral("rw"),
    QStringLiteral("tadd"), QStringLiteral("oom"), QStringLiteral("mandaat"), QStringLiteral("pool"),
    QStringLiteral("module"), QStringLiteral("opleiding"), QStringLiteral("studiegebied")};

inline const QHash<QString, QString> kKeyVeld = {
    {QStringLiteral("ambt"), QStringLiteral("OP_AMBT_FK")},
    {QStringLiteral("vak"), QStringLiteral("OP_VAK_FK")},
    {QStringLiteral("gelijkvak"), QStringLiteral("OP_GELIJKSTELVAK_FK")},
    {QStringLiteral("hs"), QStringLiteral("OP_HOOFDSTRUCTUUR_FKP")},
    {QStringLiteral("graad"), QStringLiteral("OP_GRAAD_FKP")},
    {QStringLiteral("richtgraad"), QStringLiteral("OP_RICHTGRAAD_FKP")},
    {QStringLiteral("leerjaar"), QStringLiteral("OP_LEERJAAR_FKP")},
    {QStringLiteral("ondv"), QStringLiteral("OP_ONDERWIJSVORM_FKP")},
    {QStringLiteral("ondvgelijk"), QStringLiteral("OP_GELIJKSTELONDV_FKP")},
    {QStringLiteral("oplv"), QStringLiteral("OP_OPLEIDINGSVORM_FKP")},
    {QStringLiteral("ato"), QStringLiteral("OP_ADMTOESTAND_FKP")},
    {QStringLiteral("rw"), QStringLiteral("OP_MELDINGRW_FKP")},
    {QStringLiteral("tadd"), QStringLiteral("OP_TADD_FKP")},
    {QStringLiteral("oom"), QStringLiteral("OP_TIVOLI_FKP")},
    {QStringLiteral("mandaat"), QStringLiteral("OP_MANDAAT_FKP")},
    {QStringLiteral("pool"), QStringLiteral("OP_HERWAARDERING_FKP")},
    {QStringLiteral("module"), QStringLiteral("OP_VWOMODULE_FK")},
    {QStringLiteral("opleiding"), QStringLiteral("OP_OFFOSPOPLEIDING_FK")},
    {QStringLiteral("studiegebied"), QStringLiteral("OP_VWOSTUDIEGEBIED_FK")},
};

// A reported temporary assignment that passes every rule: office 100
// (teaching staff, needs a subject) in main structure 311, grade 2, ASO,
// 20 of 20 hours from 1/9/2020 to 30/6/2021.
inline const char* const kBasis =
    "OP_BEGINDATUM=2020-09-01;OP_EINDDATUM=2021-06-30;OP_AANTALUREN=20;OP_VOLLEDIGEUREN=20;OP_SCHAAL=0;OP_FLAGS=0;"
    "OP_INRL=+;OP_PERSONEEL_FK=1;OP_SCHOOL_FK=3;"
    "ambt=00000100;vak=0100;hs=311;graad=2;ondv=ASO;ato=2;rw=NVT;tadd=0;oom=0;mandaat=0;pool=0;"
    "cat=3;regl=3;soort=1;vaknodig=+";

// One assignment in a local dataset and a checks module wired to answer
// from it.
struct Opdracht
{
    TDataSet ds;
    TDataSet tabelA;
    TPersChecksDataModule dm;
    QHash<int, QString> codes;
    QHash<QString, QString> antwoord; // the look-up answers of the case
    int volgendID = 1000;

    explicit Opdracht(bool dvPersoneel = false)
    {
        auto& defs = ds.FieldDefs();
        defs.Add(QStringLiteral("OP_BEGINDATUM"), TFieldType::ftDateTime);
        defs.Add(QStringLiteral("OP_EINDDATUM"), TFieldType::ftDateTime);
        for (const char* n : {"OP_AANTALUREN", "OP_VOLLEDIGEUREN", "OP_TBSOB", "OP_TBSOBAFSTAND"})
            defs.Add(QLatin1StringView(n), TFieldType::ftFloat);
        for (const char* n : {"OP_SCHAAL", "OP_FLAGS", "OP_VERVANGTPERSONEEL_FK", "OP_VERVANGTDO_FK",
                              "OP_VERVANGTOPDRACHT_FK", "OP_SCHOOL_FK"})
            defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
        defs.Add(dvPersoneel ? QStringLiteral("DV_PERSONEEL_FK") : QStringLiteral("OP_PERSONEEL_FK"),
                 TFieldType::ftInteger);
        for (const char* n : {"OP_INRL", "OP_INPERS", "OP_TAO", "OP_GEENKANDIDAATVEVO", "OP_GEENKANDIDAATTAAL",
                              "OP_VOLLEDIGJAAR", "OP_GEENKANDIDAATHOOFDAMBT"})
            defs.Add(QLatin1StringView(n), TFieldType::ftString, 1);
        for (const QString& key : kKeyVeld)
            defs.Add(key, TFieldType::ftInteger);
        ds.CreateDataSet();
        ds.FieldByName(QStringLiteral("OP_AANTALUREN"))->SetDisplayLabel(QStringLiteral("Aantal uren"));
        ds.Append();
        ds.Post();

        auto& tabelDefs = tabelA.FieldDefs();
        for (const QString& naam : SCombinatieTabelAVelden())
            tabelDefs.Add(naam, naam == QLatin1StringView("CA_HOOFDSTRUCTUREN") ? TFieldType::ftString
                                : naam == QLatin1StringView("CA_TAO") || naam == QLatin1StringView("CA_RW")
                                    ? TFieldType::ftString
                                    : TFieldType::ftInteger,
                          naam == QLatin1StringView("CA_HOOFDSTRUCTUREN") ? 400 : 1);
        tabelA.CreateDataSet();
        dm.SetCombinatieTabelA(&tabelA);

        const auto code = [this](int id) { return codes.value(id); };
        for (TGetCode* ev : {&dm.OnGetAmbtCode, &dm.OnGetVakCode, &dm.OnGetHOOFCode, &dm.OnGetGraadCode,
                             &dm.OnGetRichtGraadCode, &dm.OnGetLeerjaarCode, &dm.OnGetOnderwijsvormCode,
                             &dm.OnGetOpleidingsvormCode, &dm.OnGetATOCode, &dm.OnGetRWCode, &dm.OnGetTADDCode,
                             &dm.OnGetTivoliCode, &dm.OnGetMandaatCode, &dm.OnGetPoolCode, &dm.OnGetModuleCode,
                             &dm.OnGetOpleidingVWOCode, &dm.OnGetStudiegebiedVWOCode})
            *ev = code;
        const auto ambtAntwoord = [this](const char* naam) {
            return [this, naam](int id) {
                return id == Veld("OP_AMBT_FK")->AsInteger() ? antwoord.value(QLatin1StringView(naam)) : QString();
            };
        };
        dm.OnGetAmbtCategorie = ambtAntwoord("cat");
        dm.OnGetAmbtCategorieRegl = ambtAntwoord("regl");
        dm.OnGetAmbtSoort = ambtAntwoord("soort");
        dm.OnGetAmbtNeedsVak = ambtAntwoord("vaknodig");
        dm.OnGetVakNeedsGelijkStelling = [this](int vak, int, int, int, const QDateTime&, TDataSet&) {
            if (vak == Veld("OP_VAK_FK")->AsInteger())
                return antwoord.value(QStringLiteral("gelijknodig"));
            return antwoord.value(QStringLiteral("gggelijknodig"));
        };
        dm.OnGetIsHomogeneOpdracht = [this](TField*, TField*) { return Ja("homogeen"); };
        dm.OnGetIsCLIL = [this](int) { return !antwoord.contains(QStringLiteral("clil")) || Ja("clil"); };
        dm.OnCheckModuleOpleidingCombinatie = [this](int, int, bool& allow) { allow = !Nee("allowMO"); };
        dm.OnCheckCheckModuleStudiegebiedCombinatie = [this](int, int, bool& allow) { allow = !Nee("allowMS"); };
        dm.OnCheckOpleidingStudiegebiedCombinatie = [this](int, int, bool& allow) { allow = !Nee("allowSO"); };
        dm.OnGetPensioenDatum = [this] { return DT(antwoord.value(QStringLiteral("pensioen"))); };
        dm.OnGetGeboorteDatum = [this] { return DT(antwoord.value(QStringLiteral("geboorte"))); };
    }

    bool Ja(const char* naam) const { return antwoord.value(QLatin1StringView(naam)) == QLatin1StringView("+"); }
    bool Nee(const char* naam) const { return antwoord.value(QLatin1StringView(naam)) == QLatin1StringView("-"); }
    TField* Veld(const char* naam) const { return ds.FieldByName(QLatin1StringView(naam)); }

    // "NAAM=waarde;..." over the current values. A dataset field (OP_...)
    // takes the value (empty = null); a code field stores a new id whose code
    // is the value (empty = null key); "-event" unassigns an event; anything
    // else is a look-up answer.
    void Zet(const QString& opzet)
    {
        ds.Edit();
        for (const QString& deel : opzet.split(u';', Qt::SkipEmptyParts)) {
            const QString naam = deel.section(u'=', 0, 0);
            const QString waarde = deel.section(u'=', 1);
            if (naam.startsWith(u'-')) {
                Unassign(naam.mid(1));
            } else if (naam.startsWith(QLatin1StringView("OP_")) || naam.startsWith(QLatin1StringView("DV_"))) {
                TField* f = ds.FindField(naam);
                if (!f && naam == QLatin1StringView("OP_PERSONEEL_FK"))
                    f = ds.FieldByName(QStringLiteral("DV_PERSONEEL_FK"));
                if (!f)
                    f = ds.FieldByName(naam);
                if (waarde.isEmpty())
                    f->Clear();
                else if (f->DataType() == TFieldType::ftDateTime)
                    f->SetAsDateTime(Sysutils::QDateTimeToDateTime(DT(waarde)));
                else
                    f->SetAsString(waarde);
            } else if (kCodeVelden.contains(naam)) {
                TField* f = ds.FieldByName(kKeyVeld.value(naam));
                if (waarde.isEmpty()) {
                    f->Clear();
                } else {
                    codes.insert(++volgendID, waarde);
                    f->SetAsInteger(volgendID);
                }
            } else {
                antwoord.insert(naam, waarde);
            }
        }
        ds.Post();
    }

    void Unassign(const QString& event)
    {
        if (event == QLatin1StringView("atoevent"))
            dm.OnGetATOCode = nullptr;
        else if (event == QLatin1StringView("gelijkevent"))
            dm.OnGetVakNeedsGelijkStelling = nullptr;
        else if (event == QLatin1StringView("pensioenevent"))
            dm.OnGetPensioenDatum = nullptr;
        else
            FAIL() << "unknown event " << event.toStdString();
    }

    QString CodeVan(const char* naam) const { return codes.value(Veld(naam)->AsInteger()).trimmed(); }

    // These cases are about the other rules, so the loaded combination table
    // admits the record's own combination (as stored and with OOM 0, the
    // form some OOM codes are looked up in) in its own main structure. The
    // table rules themselves are tested against the department's rows.
    void TabelAVoorDezeOpdracht()
    {
        tabelA.EmptyDataSet();
        const QString rw = CodeVan("OP_MELDINGRW_FKP").left(1);
        const int oom = CodeVan("OP_TIVOLI_FKP").toInt();
        for (int o : {oom, 0}) {
            tabelA.Append();
            tabelA.FieldByName(QStringLiteral("CA_ATO"))->SetAsInteger(CodeVan("OP_ADMTOESTAND_FKP").toInt());
            tabelA.FieldByName(QStringLiteral("CA_TAO"))
                ->SetAsString(Veld("OP_TAO")->AsString() == QLatin1StringView("+") ? QStringLiteral("J") : QString());
            tabelA.FieldByName(QStringLiteral("CA_RW"))
                ->SetAsString(rw == QLatin1StringView("R") || rw == QLatin1StringView("W") ? rw : QString());
            tabelA.FieldByName(QStringLiteral("CA_TADD"))->SetAsInteger(CodeVan("OP_TADD_FKP").toInt());
            tabelA.FieldByName(QStringLiteral("CA_OOM"))->SetAsInteger(o);
            tabelA.FieldByName(QStringLiteral("CA_POOL"))->SetAsInteger(CodeVan("OP_HERWAARDERING_FKP").toInt());
            tabelA.FieldByName(QStringLiteral("CA_HOOFDSTRUCTUREN"))->SetAsString(CodeVan("OP_HOOFDSTRUCTUUR_FKP"));
            tabelA.Post();
        }
    }

    // The text of the refusal, or empty when the record passes; clientError
    // tells whether a combination-table rule refused it. "instelling=" sets
    // the institution number of the run.
    QString Check()
    {
        if (!eigenTabelA)
            TabelAVoorDezeOpdracht();
        dm.SetInstellingsNummer(antwoord.value(QStringLiteral("instelling")).toInt());
        clientError = false;
        try {
            dm.CheckOpdrachtRecord(ds);
        } catch (const EClientError& e) {
            clientError = true;
            return e.Message();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    }

    // Set when the test hands the module a combination table of its own.
    bool eigenTabelA = false;
    bool clientError = false;
};

struct Geval
{
    const char* naam;
    const char* opzet;     // over the passing record
    const char* verwacht; // exact text; "" = passes
};

// Each rule with a minimal record that fails it, and where it matters the
// neighbour that passes it (or shows which later rule comes next).
inline void PrintTo(const Geval& g, std::ostream* os)
{
    *os << g.naam;
}

// A test name from a case's description.
inline std::string GevalNaam(const char* naam, size_t index)
{
    std::string tekst;
    for (const char* c = naam; *c; ++c)
        tekst += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return tekst + "_" + std::to_string(index);
}

} // namespace Perschecktest
