// The attendance model: the absence codes of an institution loaded from
// their rows, looked up by character and counted into the summary, the
// attendance that belongs to a lesson moment and a participant's career
// periods.

#include "Vwoingaveparticipaties.h"

#include "pupils/Osplesmoment.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

using namespace Vwoingaveparticipaties;

namespace {

struct TCodeRij
{
    int ID;
    const char* Code;
    const char* Omschrijving;
    int Kleur;
    const char* Status;
};

void VulCodes(TDataSet& codes, std::initializer_list<TCodeRij> rijen)
{
    codes.FieldDefs().Add(S("VAC_ID"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("VAC_CODE"), TFieldType::ftString, 1);
    codes.FieldDefs().Add(S("VAC_OMSCHRIJVING"), TFieldType::ftString, 80);
    codes.FieldDefs().Add(S("VAC_KLEUR"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("VAC_FLAGS"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("ParticStatus"), TFieldType::ftString, 30);
    codes.CreateDataSet();
    for (const TCodeRij& rij : rijen) {
        codes.Append();
        codes.FieldByName(S("VAC_ID"))->SetValue(rij.ID);
        codes.FieldByName(S("VAC_CODE"))->SetValue(S(rij.Code));
        codes.FieldByName(S("VAC_OMSCHRIJVING"))->SetValue(S(rij.Omschrijving));
        codes.FieldByName(S("VAC_KLEUR"))->SetValue(rij.Kleur);
        codes.FieldByName(S("VAC_FLAGS"))->SetValue(0);
        codes.FieldByName(S("ParticStatus"))->SetValue(S(rij.Status));
        codes.Post();
    }
}

} // namespace

TEST(VwoAfwezigheidsCodes, LoadLooksUpByCapitalWithTheLaterCodeWinning)
{
    TDataSet rows;
    VulCodes(rows, {{1, "a", "Aanwezig klein", 100, "AANWEZIG"},
                    {2, "A", "Aanwezig", 200, "AANWEZIG"},
                    {3, "", "Leeg", 300, ""},
                    {4, "G", "Gewettigd", 400, "VERANTW_AFWEZIG"},
                    {5, "O", "Ongewettigd", 500, "AFWEZIG"},
                    {6, "L", "Laat", 600, "aanwezig"}});
    TVWOAfwezigheidsCodeList list;
    list.LoadFromDataset(&rows);
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.GetC(2)->FCode, QLatin1Char(' ')); // an empty code loads as a blank

    const struct
    {
        char Asked;
        int ID; // -1: none
        bool Gewettigd;
        bool Ongewettigd;
    } cases[] = {{'a', 2, false, false}, {'A', 2, false, false}, {' ', 3, false, false}, {'g', 4, true, false},
                 {'O', 5, false, true},  {'l', 6, false, false}, {'Z', -1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.Asked));
        const TVWOAfwezigheidsCode* code = list.FindCode(QLatin1Char(c.Asked));
        EXPECT_EQ(list.ValidCode(QLatin1Char(c.Asked)), c.ID != -1);
        if (c.ID == -1) {
            EXPECT_EQ(code, nullptr);
            continue;
        }
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->FID, c.ID);
        EXPECT_EQ(code->FGewettigd, c.Gewettigd);
        EXPECT_EQ(code->FOngewettigd, c.Ongewettigd); // compared exactly: "aanwezig" is no status
        EXPECT_EQ(list.CodeColor(QLatin1Char(c.Asked)), code->FKleur);
    }
    EXPECT_EQ(list.CodeStatus(QLatin1Char('A')), S("AANWEZIG"));

    // a reload drops the old table
    TDataSet andere;
    VulCodes(andere, {{9, "Z", "Ziek", 900, "VERANTW_AFWEZIG"}});
    list.LoadFromDataset(&andere);
    EXPECT_EQ(list.FindCode(QLatin1Char('A')), nullptr);
    ASSERT_NE(list.FindCode(QLatin1Char('z')), nullptr);
    EXPECT_EQ(list.FindCode(QLatin1Char('z'))->FID, 9);
}

TEST(VwoAfwezigheidsCodes, AnUnknownCharacterHasTheWindowColourNoStatusAndKbiX)
{
    TVWOAfwezigheidsCodeList list;
    TVWOAfwezigheidsCode* code = list.AddCode();
    code->FCode = QLatin1Char('K');
    code->FCodeKBI = S("Q1");
    code->FCodeDepartement = S("DEP");
    EXPECT_EQ(list.CodeColor(QLatin1Char('?')), TOSPAfwezigheidsCodeList::WindowColor());
    EXPECT_EQ(list.CodeStatus(QLatin1Char('?')), QString());
    EXPECT_EQ(list.DepartementCode(QLatin1Char('?')), QString());
    EXPECT_EQ(list.KBICode(QLatin1Char('?')), QLatin1Char('X'));
    EXPECT_EQ(list.KBICode(QLatin1Char('k')), QLatin1Char('Q'));
    EXPECT_EQ(list.DepartementCode(QLatin1Char('K')), S("DEP"));
}

TEST(VwoAfwezigheidsCodes, TheSummaryCountsLateAsPresentAndTheRestAsNotFilledIn)
{
    TDataSet rows;
    VulCodes(rows, {{1, "A", "Aanwezig", 0, "AANWEZIG"},
                    {2, "L", "Te laat", 0, "AANWEZIG"},
                    {3, "G", "Gewettigd", 0, "VERANTW_AFWEZIG"},
                    {4, "O", "Ongewettigd", 0, "AFWEZIG"},
                    {5, "N", "Niet gebruikt", 0, "AANWEZIG"}});
    TVWOAfwezigheidsCodeList list;
    list.LoadFromDataset(&rows);
    list.ResetAantallen();
    EXPECT_EQ(list.GetAantallenPerCodeString(12), QString()); // nothing counted

    // 12 participants: 7 present, 1 late, 1 justified, 2 unjustified, 1 without code
    const QString codes = S("AAAAAAALGOO");
    for (QChar c : codes)
        ++list.FindCode(c)->FAantal;
    EXPECT_EQ(list.GetAantallenPerCodeString(12),
              S("A: 7\r\nL: 1\r\nG: 1\r\nO: 2\r\n------------------------------\r\n"
                "Aanwezig: 8\r\nGewettigd afwezig: 1\r\nOngewettigd afwezig: 2\r\n"
                "Niet ingevulde participaties: 1"));

    list.ResetAantallen();
    EXPECT_EQ(list.GetAantallenPerCodeString(12), QString());
}

TEST(VwoParticipaties, TheAttendanceOfALessonMoment)
{
    TLessen lessen;
    const auto les = [&lessen](int id, int imv, int vmv, QDate datum, QTime van) {
        TLesItem* item = lessen.Add();
        item->FVWLID = id;
        item->FIMVID = imv;
        item->FVMVID = vmv;
        item->fdatum = datum;
        item->fvanuur = van;
        item->ftotuur = van.addSecs(3600 * 3);
        return item;
    };
    const QDate dag(2028, 10, 4);
    TLesItem* gevraagd = les(10, 1, 100, dag, QTime(18, 0));
    TLesItem* andereVariant = les(11, 2, 200, dag, QTime(18, 0));
    TLesItem* eigenVariant = les(12, 3, 300, dag, QTime(18, 0));
    TLesItem* eigenModule = les(13, 4, 400, dag, QTime(18, 0));
    TLesItem* ander = les(14, 4, 400, dag, QTime(19, 0));

    TCursisten cursisten;
    TCursistItem* cursist = cursisten.Add();
    cursist->FLLID = 7;
    cursist->FIMVID = 4;
    cursist->FVMVID = 300;
    const auto voeg = [cursist](TLesItem* item) {
        TParticipatie* p = cursist->fParticipaties->Add();
        p->FLes = item;
        p->FLesID = item->FVWLID;
        return p;
    };
    TParticipatie* pGevraagd = voeg(gevraagd);
    voeg(andereVariant);
    TParticipatie* pVariant = voeg(eigenVariant);
    TParticipatie* pModule = voeg(eigenModule);
    voeg(ander);

    const TParticipaties& lijst = *cursist->fParticipaties;
    EXPECT_EQ(lijst.GetParticipatieVoorLes(nullptr, false), nullptr);
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, false), pGevraagd);
    // open class: the own organised module variant at the same date and hour wins
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pModule);
    cursist->FIMVID = 99; // then the own module variant
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pVariant);
    cursist->FVMVID = 999; // then the lesson itself
    EXPECT_EQ(lijst.GetParticipatieVoorLes(gevraagd, true), pGevraagd);
    EXPECT_EQ(pModule->FCursist, cursist);

    EXPECT_EQ(cursisten.SearchParticipatie(7, 12), pVariant);
    EXPECT_EQ(cursisten.SearchParticipatie(8, 12), nullptr);
    EXPECT_EQ(lijst.FindlesParticipatie(99), nullptr);

    gevraagd->FAfkorting = S("SPA1");
    gevraagd->FModuleCode = S("M1");
    gevraagd->FModuleomschrijving = S("Spaans");
    EXPECT_EQ(gevraagd->DisplayName(), S("SPA1 04/10/2028 18:00"));
    gevraagd->FLC = S("SM");
    EXPECT_EQ(gevraagd->DisplayName(), S("SPA1 04/10/2028 18:00 SM"));
    EXPECT_EQ(gevraagd->GetModuleOmschrijving(), S("SPA1 M1 Spaans"));
}

TEST(VwoLoopbaanPeriodes, BothEndsOfAPeriodAreCovered)
{
    TLoopbaanPeriodes periodes;
    periodes.Add(QDate(2028, 9, 1), QDate(2028, 9, 30), 5);
    const struct
    {
        QDate Datum;
        int VMV;
        bool OpDatum;
        bool InVMV;
    } cases[] = {{QDate(2028, 9, 1), 5, true, true},     {QDate(2028, 9, 30), 5, true, true},
                 {QDate(2028, 8, 31), 5, false, false},  {QDate(2028, 10, 1), 5, false, false},
                 {QDate(2028, 9, 15), 6, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString().toStdString());
        EXPECT_EQ(periodes.HasLoopbaanOpDatum(c.Datum), c.OpDatum);
        EXPECT_EQ(periodes.HasLoopbaanOpDatumInVMV(c.VMV, c.Datum), c.InVMV);
    }
}
