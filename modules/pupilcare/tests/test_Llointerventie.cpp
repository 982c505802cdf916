// The pupil card and the interventions of a pupil, opened from the pupil
// list on Lotte Peeters of the demo school: the card and its work date,
// the records the server and the view let through, the levels, the
// remark overflow, the validity of a motive, the period filter and the
// prints.

#include "Fralloleerlingfiche.h"
#include "Frmllointerventie.h"
#include "Pupilcaretest.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

constexpr int cEersteLes = 13371;
constexpr int cPrive = 13372;
constexpr int cLang = 13373;
constexpr int cEvaluatie = 13374;

class LlointerventieTest : public TPupilcareTest
{
protected:
    LlointerventieTest() : TPupilcareTest("LlointerventieTest") {}

    TLLOInterventieForm* Open()
    {
        return OpenOp<TLLOInterventieForm>(Lotte);
    }
};

TEST_F(LlointerventieTest, TheCardShowsThePupilAtTheWorkDateAndReadsOnlyWhenThatChanges)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOleerlingFicheFrame* card = form->LLOleerlingFicheFr();
    TQumoClientDataSet* data = card->CDSLLOLeerlingData();
    ASSERT_TRUE(data->Active());
    EXPECT_EQ(data->FieldByName(S("LL_OMSCHRIJVING"))->AsString(), S("Lotte Peeters"));
    EXPECT_EQ(data->FieldByName(S("LL_VADEROMSCHRIJVING"))->AsString(), S("Vader:  Jan Peeters"));
    EXPECT_TRUE(card->ImgVrouw()->isVisibleTo(card));
    EXPECT_FALSE(card->ImgMan()->isVisibleTo(card));

    // The same pupil, school and work date read nothing: a changed name
    // shows only once the work date changes.
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'Peeters-Claes' WHERE LL_ID = 1"));
    card->ShowDataFor(Lotte, -1, QDateTime(QDate(2020, 1, 1), QTime()));
    EXPECT_EQ(data->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 18), QTime(8, 0));
    card->ShowDataFor(Lotte, -1, QDateTime());
    EXPECT_EQ(data->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters-Claes"));

    card->ShowDataFor(-1, -1, QDateTime());
    EXPECT_FALSE(data->Active());
}

TEST_F(LlointerventieTest, OnlyReadableRecordsReachTheViewAndNoOneElsesPrivateOnes)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    // The administrator is no follower of Lotte: every role, the highest levels.
    EXPECT_EQ(form->Frame()->RolFilter(), 0x1FFFE);
    EXPECT_EQ(form->Frame()->UserLevel(), 4);
    EXPECT_EQ(form->Frame()->UserReadLevel(), 5);
    EXPECT_EQ(Waarden(*cds, "LI_ID"), (QStringList{S("13371"), S("13373"), S("13374")}));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_LEERLING_FK = 1")), QStringList{S("4")});
}

} // namespace
