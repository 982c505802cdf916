#pragma once
// The fixture of the older course-participant module's tests on the demo
// school's centre (CVO Zonnedal), and the way a user goes in: the
// institution list on the centre, its link "Ooit ingeschreven cursisten" to
// the participant list on the participant, and that list's link to the
// screen under test.
//
//     TEST_F(CurscurriculaTest, ...)
//     {
//         auto* scherm = Open<TCursistEigenCurriculumForm>("Curriculum eigen school");
//         ...
//     }

#include "Adultcoursestest.h"
#include "Frmbrowsecursinstellingen.h"
#include "Frmbrowsecursistenooitinschool.h"

class TCursoudemoduleTest : public TAdultcoursesTest
{
protected:
    using TAdultcoursesTest::TAdultcoursesTest;

    static constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal
    static constexpr int cAydin = 97401;  // enrolled in the centre and, before, at Scheldeland

    // The institution list, as its menu entry opens it, on the institution.
    TBrowseCursInstellingForm* Instellingen(int instelling = cCentrum)
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseCursInstellingForm")); });
        auto* result = dynamic_cast<TBrowseCursInstellingForm*>(form);
        EXPECT_NE(result, nullptr);
        if (result != nullptr) {
            EXPECT_TRUE(result->CDSBrowse()->Locate(S("IS_ID"), instelling));
        }
        return result;
    }

    // The participant list as the link of the institution list on the
    // centre opens it, on the participant.
    TBrowseCursistenOoitInSchoolForm* Lijst(int leerling = cAydin)
    {
        FLijst = OpenLink<TBrowseCursistenOoitInSchoolForm>(Instellingen(), "Ooit ingeschreven cursisten");
        if (FLijst != nullptr) {
            EXPECT_TRUE(FLijst->CDSBrowse()->Locate(S("LL_ID"), leerling));
        }
        return FLijst;
    }

    // The screen the link of the participant list opens, on the
    // participant.
    template <class T>
    T* Open(const char* link, int leerling = cAydin)
    {
        return OpenLink<T>(Lijst(leerling), link);
    }

    // The participant list the last way in went through.
    TBrowseCursistenOoitInSchoolForm* FLijst = nullptr;
};
