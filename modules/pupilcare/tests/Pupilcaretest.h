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

    // A user who follows Lotte as her teacher (role 1: edit level 1, read
    // level 2) with all rights on the screen, signed in on a connection of
    // his own.
    std::shared_ptr<TCustomQumoConnection> Leerkracht(const char* rightsKey)
    {
        const int tutor = FServer.CreateUser(S("tutor"), {{S(rightsKey), 15}});
        Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
               "VALUES (13390, %1, 1, 1, 1, 2)").arg(tutor));
        return FServer.Login(S("tutor"));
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
