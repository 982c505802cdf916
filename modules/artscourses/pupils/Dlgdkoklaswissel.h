#pragma once
// The class change of one course line: the date from which the pupil
// follows the subject in another class and that class, chosen from the
// classes the courses screen's picker offers (without the line's own
// class), with the count of the class's pupils on that date as it will be
// with this pupil: red above the class's maximum.
//
//     TDKOKlasWisselForm dialog(this);
//     dialog.Init(klassen, huidigeKlas, GetConnection(), titel);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.Datum(), dialog.KlasID()

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TDKOKlasWisselForm : public TQumoDlg
{
public:
    explicit TDKOKlasWisselForm(QWidget* parent = nullptr);

    // Copies the rows of `klassen`, filtered to the classes other than
    // `huidigeKlas` within the list's own filter; counts on `connection`.
    void Init(TQumoClientDataSet* klassen, int huidigeKlas, const std::shared_ptr<TCustomQumoConnection>& connection,
              const QString& titel);

    QDate Datum() const;
    void SetDatum(const QDate& datum);
    qint64 KlasID() const;

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSAantal() const { return FAantal; }

    QDateEdit* EDDatum = nullptr;
    TQumoCustomLookupEdit* LUKlas = nullptr;
    QLabel* LAantal = nullptr;
    QLabel* LMaximum = nullptr;
    QPushButton* BOK = nullptr;

private:
    void Tellen();
    void UpdateOK();

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FAantal = nullptr;
    TScreenData FData{this};
};
