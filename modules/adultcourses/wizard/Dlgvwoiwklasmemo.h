#pragma once
// "Klasmemo's": the memos of kind "IWM" of a class a participant is being
// enrolled in, shown before the enrolment goes on. It only informs:
// nothing typed in the memo is kept.
//
//     TVWOIWKlasMemoForm dialog(this);
//     dialog.SetMemos(S("NT2A1"), {{S("Boeken"), S("Breng uw boeken mee.")}});
//     dialog.exec();

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QLabel;
class QPlainTextEdit;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOIWKlasMemoForm : public TQumoDlg
{
public:
    explicit TVWOIWKlasMemoForm(QWidget* parent = nullptr);
    // The class code and a copy of its memos (description, memo).
    void SetMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos);

    TQumoClientDataSet* CDSVWOIWKlasMemo() const { return FMemos; }

private:
    void ToonMemo();

    TQumoClientDataSet* FMemos = nullptr;
    TDataSource* FSource = nullptr;
    QLabel* LBKlas = nullptr;
    TQumoDBgrid* GRMemos = nullptr;
    QPlainTextEdit* MMemo = nullptr;
    TScreenData FData{this};
};

// Shows the memos of the class (the courses page's memo step).
void ToonKlasMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos,
                   QWidget* parent = nullptr);
