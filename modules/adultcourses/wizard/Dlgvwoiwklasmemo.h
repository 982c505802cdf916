#pragma once
// "Klasmemo's": the memos of kind "IWM" of a class a participant is being
// enrolled in, shown before the enrolment goes on. It only informs:
// nothing typed in the memo is kept.
//
//     TVWOIWKlasMemoForm dialog(this);
//     dialog.SetMemos(S("NT2A1"), {{S("Boeken"), S("Breng uw boeken mee.")}});
//     dialog.exec();

#include "widgets/Qumodlg.h"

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
    // Owns: the copy of the memos and its source.
    ~TVWOIWKlasMemoForm() override;

    // The class code and a copy of its memos (description, memo).
    void SetMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos);

    TQumoClientDataSet* CDSVWOIWKlasMemo() const { return FMemos.get(); }

private:
    void ToonMemo();

    std::unique_ptr<TQumoClientDataSet> FMemos;
    std::unique_ptr<TDataSource> FSource;
    QLabel* LBKlas = nullptr;
    TQumoDBgrid* GRMemos = nullptr;
    QPlainTextEdit* MMemo = nullptr;
};

// Shows the memos of the class (the courses page's memo step).
void ToonKlasMemos(const QString& klasCode, const QList<std::pair<QString, QString>>& memos,
                   QWidget* parent = nullptr);
