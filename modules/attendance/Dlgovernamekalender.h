#pragma once
// The copy of a calendar: the new calendar's code, description and
// institution. "&Ok" only when all three are given.

#include "widgets/Qumodlg.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoLookupEdit;
class TQumoDBForm;

class TOvernameKalenderForm : public TQumoDlg
{
public:
    // The institutions come from the screen's connection.
    explicit TOvernameKalenderForm(TQumoDBForm* owner);
    ~TOvernameKalenderForm() override;

    // The text above the edits, with the copied calendar ("code: description").
    void SetOudeKalender(const QString& oudeKalender);
    const QString& OudeKalender() const { return FOudeKalender; }
    QString Code() const;
    void SetCode(const QString& value);
    QString Omschrijving() const;
    void SetOmschrijving(const QString& value);
    int ISID() const { return FISID; }
    void SetISID(int value);

    QLabel* LText = nullptr;
    QLineEdit* EDCode = nullptr;
    QLineEdit* EDOmschrijving = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QLabel* LInstelling = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BAnnuleren = nullptr;

private:
    void UpdateOk();
    void InstellingChange();

    std::unique_ptr<TQumoCachedClientDataSet> CDSInstellingen;
    QString FOudeKalender;
    int FISID = -1;
};
