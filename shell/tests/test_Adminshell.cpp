// The administration's own rules of the main window: which screens the
// user's menu offers.

#include "Adminmainform.h"
#include "types/Admtypescodes.h"

#include <gtest/gtest.h>

namespace {

struct MenuCase
{
    const char* Name;
    QString FormClass;
    TMaatwerktype Maatwerk;
    bool Ancienniteit;
    bool Office;
    bool AllowDKO;
    bool Listed;
};

} // namespace

TEST(MenuFilter, ScreensFollowTheDatabaseOptionsAndTheUser)
{
    const auto V = TMaatwerktype::mtVendal;
    const auto N = TMaatwerktype::mtNone;
    const MenuCase cases[] = {
        {"assignment docs SG without custom work", "TAanstellingsDocVersturenSGForm", N, true, true, true, false},
        {"assignment docs IS without custom work", "TAanstellingsDocVersturenISForm", N, true, true, true, false},
        {"assignment docs SG with Vendal", "TAanstellingsDocVersturenSGForm", V, false, false, false, true},
        {"assignment docs IS with Vendal, other case", "taanstellingsdocversturenisform", V, false, false, false, true},
        {"assignment docs, case ignored", "TAANSTELLINGSDOCVERSTURENSGFORM", N, true, true, true, false},
        {"seniority per partition off", "TPersoneelIndienstInPartitieForm", V, false, true, true, false},
        {"seniority per partition on", "TPersoneelIndienstInPartitieForm", N, true, false, false, true},
        {"verification not allowed", "TDKOLeerlingVerificatieForm", V, true, true, false, false},
        {"verification allowed", "tdkoleerlingverificatieform", N, false, false, true, true},
        {"Azure without sync", "TAzureActiveDirectoriesForm", V, true, false, true, false},
        {"Azure with sync", "TAzureActiveDirectoriesForm", N, false, true, false, true},
        {"TO365 without sync", "TO365TenantForm", V, true, false, true, false},
        {"TO365 with sync", "TO365TenantForm", N, false, true, false, true},
        {"lower-case to365 untouched", "to365TenantForm", V, true, false, true, true},
        {"other screen passes", "TLeerlingBrowseForm", N, false, false, false, true},
    };
    for (const MenuCase& c : cases) {
        QString formClass = c.FormClass;
        Adminmainform::FilterMenu(formClass, c.Maatwerk, c.Ancienniteit, c.Office, [&c] { return c.AllowDKO; });
        EXPECT_EQ(!formClass.isEmpty(), c.Listed) << c.Name;
        if (c.Listed) {
            EXPECT_EQ(formClass, c.FormClass) << c.Name;
        }
    }
    // An emptied class stays empty; the verification rule is not asked then.
    QString empty;
    bool asked = false;
    Adminmainform::FilterMenu(empty, N, false, false, [&asked] { return asked = true; });
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(asked);
}

TEST(MenuFilter, PupilVerificationForUserZeroOrAListedName)
{
    const QStringList names = {QStringLiteral("Jan"), QStringLiteral("secretariaat")};
    EXPECT_TRUE(Adminmainform::AllowDKOVerificatie(0, QStringLiteral("wie"), {}));
    EXPECT_TRUE(Adminmainform::AllowDKOVerificatie(7, QStringLiteral("SECRETARIAAT"), names));
    EXPECT_TRUE(Adminmainform::AllowDKOVerificatie(7, QStringLiteral("jan"), names));
    EXPECT_FALSE(Adminmainform::AllowDKOVerificatie(7, QStringLiteral("Janssens"), names));
    EXPECT_FALSE(Adminmainform::AllowDKOVerificatie(7, QStringLiteral("jan"), {}));
    EXPECT_FALSE(Adminmainform::AllowDKOVerificatie(-1, QString(), names));
}
