#include "Bericht0140.h"
#include "Zerozumatrix.h"

#include <gtest/gtest.h>

#include <memory>

// The course unit of record 0140 is one table that the matrix message writes
// and reads and the count message reads its version 1 by: a fault in it
// would move the same fields in both.

namespace {

template<class T>
std::unique_ptr<T> Lijn()
{
    return std::unique_ptr<T>(TZendingLijn::Create<T>(nullptr, nullptr));
}

} // namespace

TEST(TCursusEenheid, TheMatrixCourseAndAVersion1CountLineLayTheCourseUnitAlike)
{
    auto matrix = Lijn<TMatrixCursusIdentificatie>();
    matrix->SetInstellingsNummer(12345);
    matrix->SetHoofdStructuur(hs317);
    matrix->SetAdmGroep(3001);
    matrix->SetEenheid(999999);
    matrix->SetLineairModulair(1);
    matrix->SetNormaalContract(2);
    matrix->SetAantalLestijden(40);
    matrix->SetAangewendeLestijden(38);
    matrix->SetBegindatum(QDate(2006, 2, 15));
    matrix->SetEinddatum(QDate(2006, 6, 20));
    matrix->SetRegistratiemoment(QDate(2006, 3, 1));
    matrix->SetWachtlijst(0);
    matrix->SetCursuscode(QStringLiteral("00002A"));
    matrix->SetMaxDeelnemers(20);
    matrix->SetUitbestedingVDAB(0);

    // Positions 22-77: group, unit, system, contract, periods, periods used
    // and the three dates, as the count message wrote its version 1.
    const QString line = matrix->GetLine();
    EXPECT_EQ(line.mid(21, 56), QStringLiteral("003001"
                                               "999999"
                                               "01"
                                               "02"
                                               "00040"
                                               "00038"
                                               "15.02.2006"
                                               "20.06.2006"
                                               "01.03.2006"));
    const QStringList namen{QStringLiteral("Adm. groep"),       QStringLiteral("Module"),
                            QStringLiteral("Lineair/Modulair"), QStringLiteral("Normaal/Contract"),
                            QStringLiteral("Aantal lestijden"), QStringLiteral("Aangewende lestijden"),
                            QStringLiteral("Begindatum"),       QStringLiteral("Einddatum"),
                            QStringLiteral("Registratiemoment")};
    for (int i = 0; i < namen.size(); ++i)
        EXPECT_EQ(matrix->GetFieldNames(6 + i), namen.at(i)) << i;

    // The same course unit read back by either message.
    auto terug = Lijn<TMatrixCursusIdentificatie>();
    terug->SetAsString(line);
    auto telling = Lijn<TOSPIngEenheidLijn>();
    telling->SetAsString(line.left(77).leftJustified(210, QLatin1Char(' ')));
    EXPECT_TRUE(telling->Errors().isEmpty()) << telling->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(telling->VersieNummer(), 1);
    EXPECT_EQ(terug->AdmGroep(), 3001);
    EXPECT_EQ(telling->AdmGroep(), terug->AdmGroep());
    EXPECT_EQ(telling->Eenheid(), terug->Eenheid());
    EXPECT_EQ(telling->LineairModulair(), terug->LineairModulair());
    EXPECT_EQ(telling->NormaalContract(), terug->NormaalContract());
    EXPECT_EQ(telling->AantalLestijden(), terug->AantalLestijden());
    EXPECT_EQ(telling->AangewendeLestijden(), 38);
    EXPECT_EQ(terug->AangewendeLestijden(), 38);
    EXPECT_EQ(telling->Begindatum(), terug->Begindatum());
    EXPECT_EQ(telling->Einddatum(), QDate(2006, 6, 20));
    EXPECT_EQ(terug->Einddatum(), QDate(2006, 6, 20));
    EXPECT_EQ(telling->Registratiemoment(), terug->Registratiemoment());
}
