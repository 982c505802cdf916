#pragma once
// A list-choice dialog: the user picks one line of a list and presses OK.
//
//     int index = 0;                          // the line chosen at the start
//     if (Basegui::SelectItem(this, "Lezer", "Kies een lezer", lines, index))
//         use(lines.at(index));
//
// A double click on a line is OK. Without a line chosen OK stays disabled.

#include "qumogui_export.h"

#include "Qumodlg.h"
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class QUMOGUI_EXPORT TSelectItemForm : public TQumoDlg
{
public:
    explicit TSelectItemForm(QWidget* parent = nullptr);
    ~TSelectItemForm() override;

    void SetPrompt(const QString& prompt);
    void SetItems(const QStringList& items, int index);
    // The chosen line; -1 when none.
    int ItemIndex() const;
    QListWidget* Items() const { return FItems; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BCancel() const { return FCancel; }

private:
    QLabel* FPrompt;
    QListWidget* FItems;
    QPushButton* FOK;
    QPushButton* FCancel;
};

namespace Basegui {

// Shows the dialog with the lines; true (and `index` the chosen line) when
// the user pressed OK on a line, false for any other answer.
QUMOGUI_EXPORT bool SelectItem(QWidget* owner, const QString& caption, const QString& prompt,
                               const QStringList& items, int& index);

} // namespace Basegui
