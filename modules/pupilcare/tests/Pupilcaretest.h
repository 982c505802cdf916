#pragma once
// The fixture of the follow-up screens: the pupil module (whose pupil list
// the views open from) and this module loaded on the demo school, and a
// view opened from the pupil list on one pupil as the list's link opens it.

#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"

#include <QStringList>

class TPupilcareTest : public TModuleTest
{
protected:
    static constexpr int Lotte = 1;

    explicit TPupilcareTest(const char* key) : TModuleTest(key) {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupiladmin");
        LoadModule("pupilcare");
    }

    template <class T>
    T* OpenOp(int leerling)
    {
        return OpenFromList<T>("TLeerlingBrowseForm", "LL_ID", leerling);
    }

    // The values of a field over the rows the dataset shows.
    static QStringList Waarden(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }
};
