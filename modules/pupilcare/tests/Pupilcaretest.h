#pragma once
// The fixture of the follow-up screens: the pupil module (whose pupil list
// the views open from) and this module loaded on the demo school, and a
// view opened from the pupil list on one pupil as the list's link opens it.

#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

    // Types the text over the editor's text and leaves the editor, as a
    // user does.
    static void Tik(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    template <class T = QWidget>
    static T* Control(QWidget* form, const char* name)
    {
        auto* control = form->findChild<T*>(S(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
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
