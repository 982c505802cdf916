#pragma once
// "Meer details": what a class of the courses page costs and asks. A tree
// of its organised module variants, each with its fee (lesson periods for
// the fee as whole currency units plus the extra amount), its materials
// (price times number) and the competences it requires, with the totals;
// the class calendar (shown only when it has lines) and the class memos.
//
//     TVWOKlasMoreDetailsForm dialog(page);
//     dialog.SetMemos(memos);                   // a copy of the class memos
//     dialog.SetCDSModules(moduleVariants);     // "DSPIWVWOKlasModuleDetails"
//     dialog.SetCDSDetails(details);            // "DSPIWIngModuleVariantDetails"
//     dialog.SetKlasTitel(...); dialog.SetKlasKalender(...);
//     dialog.ToonDetails();                     // fills the tree and shows it modally

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>

#include <utility>

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOKlasMoreDetailsForm : public TQumoDlg
{
public:
    explicit TVWOKlasMoreDetailsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModules() const { return FModules; }
    void SetCDSModules(TQumoClientDataSet* modules);
    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    void SetCDSDetails(TQumoClientDataSet* details);
    QString KlasTitel() const;
    void SetKlasTitel(const QString& titel);
    QString KlasKalender() const;
    void SetKlasKalender(const QString& kalender);
    // The memo dataset gets a copy of the class memos (description, memo).
    void SetMemos(const QList<std::pair<QString, QString>>& memos);
    TQumoClientDataSet* CDSKlasMemoDetails() const { return FMemos; }

    // Fills the tree and shows or hides the calendar.
    void FillDetails();
    // FillDetails, then the dialog modally.
    int ToonDetails();

    // A node's text: description and amount separated by ";".
    static QString NodeText(const QTreeWidgetItem* item);

    QTreeWidget* TVDetails = nullptr;
    QPlainTextEdit* MKalender = nullptr;
    QPlainTextEdit* MMemo = nullptr;
    QLabel* LTitel = nullptr;
    TQumoDBgrid* GRMemos = nullptr;
    QSplitter* SPKalender = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidgetItem* Voeg(QTreeWidgetItem* ouder, const QString& tekst);
    void ToonMemo();

    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FMemos = nullptr;
    TDataSource* FMemoSource = nullptr;
    TScreenData FData{this};
};
