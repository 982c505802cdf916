#pragma once
// Picks one of six counsellors, with phone and e-mail ("Selecteer een
// begeleider"), for the internship and pupil-contract screens:
//
//     TSelectbegeleiderForm form(this);
//     form.SetBegeleider(1, QStringLiteral("An Peeters"));
//     form.SetBegeleiderTel(1, QStringLiteral("09 123 45 67"));
//     form.SetSelectedBegeleider(huidigeNaam);            // preselect by name
//     if (form.ShowModal() == mrOk) naam = form.SelectedBegeleider();
//
// The grid SGBegeleider has three columns and seven rows: row 0 holds the
// headers, rows 1 to 6 the counsellors. Rows outside 1 to 6 are ignored by
// the setters and read as empty.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QString>

class QPushButton;
class QTableWidget;

class BASESCREENS_EXPORT TSelectbegeleiderForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSelectbegeleiderForm)
public:
    static constexpr int FirstRow = 1;
    static constexpr int LastRow = 6;

    explicit TSelectbegeleiderForm(QWidget* parent = nullptr);
    ~TSelectbegeleiderForm() override;

    QString GetBegeleider(int row) const;
    void SetBegeleider(int row, const QString& naam);
    QString GetBegeleidertel(int row) const;
    void SetBegeleiderTel(int row, const QString& telefoon);
    QString GetBegeleiderEmail(int row) const;
    void SetBegeleiderEmail(int row, const QString& email);

    // The selected row's counsellor; empty when no row 1 to 6 is selected.
    QString SelectedBegeleider() const { return GetSelectedbegeleider(); }
    // Selects the first of rows 1 to 6 with that name (case ignored); an
    // unknown name leaves the selection as it was.
    void SetSelectedBegeleider(const QString& naam);
    QString SelectedBegeleiderTel() const;
    QString SelectedBegeleiderEmail() const;

    QTableWidget* SGBegeleider() const { return FGrid; }
    QPushButton* BGereed() const { return FGereed; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString GetSelectedbegeleider() const;
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    int SelectedRow() const;

    QTableWidget* FGrid = nullptr;
    QPushButton* FGereed = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
