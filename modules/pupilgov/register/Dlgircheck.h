#pragma once
// The windows of the capacity check and the copy of capacities: the
// message window that lists the check's findings (TMessagesForm) and the
// choice of the school year to copy capacities from
// (TCopyCapaciteitenDialog).

#include "widgets/Qumodlg.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TDataSet;
class TQumoLookupEdit;

// A plain window with one memo of messages.
class TMessagesForm : public QWidget
{
public:
    explicit TMessagesForm(QWidget* parent = nullptr);

    void AddMessage(const QString& text);
    // "%1"-style format with its arguments.
    void AddMessage(const QString& format, const QStringList& args);
    void Clear();
    void SetMessages(const QString& text);
    void SetMessages(const QStringList& lines);
    QStringList Messages() const;

private:
    QPlainTextEdit* FMemo = nullptr;
};

class TCopyCapaciteitenDialog : public TQumoDlg
{
public:
    explicit TCopyCapaciteitenDialog(QWidget* parent = nullptr);

    // The school years to choose from; with exactly one it is chosen.
    void SetDataset(TDataSet* dataSet);
    int GetSJ() const;
    void SetSJ(int sjID);
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QPushButton* BOK() const { return FBOK; }

private:
    void UpdateOK();

    TQumoLookupEdit* FLESchooljaar = nullptr;
    QPushButton* FBOK = nullptr;
};
