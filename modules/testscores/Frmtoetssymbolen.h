#pragma once
// The pictures a school uses as quotation in symbol tests: at most five
// symbols of at most 24 × 24 pixels, each with its quotation value (the
// next one for a new symbol). "&Kiezen" or a double click on the picture
// loads a picture file into the current or new symbol.

#include "widgets/Qumodbform.h"

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBImage;

class TToetsSymbolenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsSymbolenForm)
public:
    explicit TToetsSymbolenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSToetsSymbolen() const { return FSymbolen; }
    QPushButton* BKiezen() const { return FKiezen; }
    TQumoDBImage* IMSymbool() const { return FSymbool; }
    // Loads the picture file into the current (or new) symbol; a picture
    // that is too large is refused and the edit cancelled.
    void LaadSymbool(const QString& fileName);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Kiezen();
    void UpdateKiezen();

    TQumoClientDataSet* FSymbolen = nullptr;
    TDataSource* FInstelling = nullptr;
    QPushButton* FKiezen = nullptr;
    TQumoDBImage* FSymbool = nullptr;
    int FAantal = 0;
};
