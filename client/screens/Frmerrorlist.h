#pragma once
// A window with a list of error lines that the caller shows without
// waiting and keeps for the next time:
//
//     FErrors = std::make_unique<TErrorListForm>(this);
//     FErrors->SetCaption(QStringLiteral("Fouten bij het inlezen"));
//     FErrors->SetLines(lines);
//     FErrors->show();
//
// "&Sluiten" (and Escape) closes it; the print button "&Afdrukken" stays
// hidden.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QPlainTextEdit;
class QPushButton;

class BASESCREENS_EXPORT TErrorListForm : public TQumoForm
{
    QUMO_FORM_CLASS(TErrorListForm)
public:
    explicit TErrorListForm(QWidget* parent = nullptr);
    ~TErrorListForm() override;

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QPlainTextEdit* MemoFouten() const { return FMemo; }
    QPushButton* BSluiten() const { return FSluiten; }
    QPushButton* BAfdrukken() const { return FAfdrukken; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* FMemo = nullptr;
    QPushButton* FSluiten = nullptr;
    QPushButton* FAfdrukken = nullptr;
};
